// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's window scale under a window manager: every step on the screen, frame and all, in
// the place the window had as far as the screen allows, and back there with Ctrl+0.
#include "InteractUn.h"

#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "testing/x11_desktop.h"
#include "window_scale.h"

#include <QAction>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <memory>

namespace x11 = pop::testing::x11;

class ScaleOnTheScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void stepsStayOnTheScreenAndCtrl0BringsTheWindowBack();
};

void ScaleOnTheScreenTest::initTestCase() {
    if (!x11::HasWindowManager())
        QSKIP("needs an X server with a window manager: run it through ctest (x11_session.sh)");
}

void ScaleOnTheScreenTest::stepsStayOnTheScreenAndCtrl0BringsTheWindowBack() {
    const double largest = pop::testing::LargestMainWindowStep();
    if (largest == 0)
        QSKIP("no figures for this screen: run it on 1024x768 or 1920x1080 (ctest does)");
    auto form = std::make_unique<pop::interaction::TForm1>();
    form->setEnabled(true); // as the splash window leaves it
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(x11::SettleSize(form.get()));
    const QRect screen = form->screen()->availableGeometry();
    const QRect start = x11::FrameOnServer(form.get());
    const QSize size = form->size();
    QVERIFY(screen.contains(start));
    QVERIFY(start.size() != size); // the window manager's frame is known
    const auto* scale = form->findChild<pop::WindowScale*>();
    QVERIFY(scale != nullptr);

    for (int step = 1; step <= 5; ++step) { // one more than 200 % needs
        x11::PressKey(Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY(x11::SettleSize(form.get()));
        QVERIFY(x11::Settle());
        const QString what = QStringLiteral("step %1").arg(step);
        QCOMPARE(scale->factor(), std::min(1.0 + step * pop::WindowScale::kStep, largest));
        const QRect frame = x11::FrameOnServer(form.get());
        QVERIFY2(screen.contains(frame), qPrintable(what));
        // Where it was, or moved just as far as the screen's edge needs.
        const QPoint expected(std::min(start.x(), screen.right() + 1 - frame.width()),
                              std::min(start.y(), screen.bottom() + 1 - frame.height()));
        QVERIFY2(frame.topLeft() == expected, qPrintable(QStringLiteral("%1: at %2,%3, not %4,%5")
                                                             .arg(what)
                                                             .arg(frame.x())
                                                             .arg(frame.y())
                                                             .arg(expected.x())
                                                             .arg(expected.y())));
    }
    QVERIFY(!form->findChild<QAction*>(QStringLiteral("zoomInWindowAction"))->isEnabled());

    x11::PressKey(Qt::Key_0, Qt::ControlModifier);
    QVERIFY(x11::SettleSize(form.get()));
    QVERIFY(x11::Settle());
    QCOMPARE(form->size(), size);
    QCOMPARE(x11::FrameOnServer(form.get()), start);
}

POP_QTEST_MAIN(ScaleOnTheScreenTest)
#include "popinteract_scale_x11_test.moc"
