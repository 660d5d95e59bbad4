// SPDX-License-Identifier: GPL-3.0-or-later
// The window-system test of a whole program: splash keys, the help window, resizes that repaint.
#include "desktop_check.h"

#include "AboutUn.h"
#include "SpUn.h"
#include "window_scale.h"
#include "x11_desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace pop::testing {

DesktopCheck::DesktopCheck(ProgramValues values, DesktopExpectations expected)
    : values_(std::move(values)), expected_(std::move(expected)) {}

void DesktopCheck::initTestCase() {
    if (!x11::HasWindowManager())
        QSKIP("needs an X server with a window manager: run it through ctest (x11_session.sh)");
}

void DesktopCheck::cleanup() {
    TApplication::instance()->SetMainForm(nullptr);
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->parentWidget() == nullptr)
            windows.emplace_back(window);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    started_ = {};
    QVERIFY(x11::Settle());
}

bool DesktopCheck::start() {
    started_ = StartProgram(*TApplication::instance(), values_);
    // The test dismisses the splash itself, or sees that it is still up: its 5 s never run out.
    if (started_.splash != nullptr)
        started_.splash->Timer1()->stop();
    // The window manager decides who gets the keyboard; on a desktop it is the main window, and
    // the splash keeps none.
    return started_.mainForm != nullptr &&
           QTest::qWaitFor([this] { return QApplication::activeWindow() == started_.mainForm; },
                           10000);
}

void DesktopCheck::splashIsOnTheScreenBeforeTheMainWindowIsMade() {
    // What the X server shows of the splash when the main window's making begins: its picture,
    // shown and painted before the message loop runs.
    QImage shown;
    QImage picture;
    ProgramValues values = values_;
    values.createMainForm = [&, create = values_.createMainForm]() -> QWidget* {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* splash = qobject_cast<TFormSp*>(window); splash && splash->isVisible()) {
                shown = x11::OnScreen(splash);
                picture = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
            }
        }
        return create();
    };
    started_ = StartProgram(*TApplication::instance(), values);
    started_.splash->Timer1()->stop();
    QVERIFY(!shown.isNull());
    // The middle of the ellipse, well inside its edge.
    const QRect middle(TFormSp::kWidth / 4, TFormSp::kHeight / 4, TFormSp::kWidth / 2,
                       TFormSp::kHeight / 2);
    QCOMPARE(shown.copy(middle), picture.copy(middle));
}

void DesktopCheck::keysBeneathTheSplashDismissIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dismisses");
    QTest::addColumn<bool>("builds"); // the key's own meaning in a main window that takes it
    QTest::newRow("Esc") << int(Qt::Key_Escape) << true << false;
    QTest::newRow("Enter") << int(Qt::Key_Return) << true << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true << false;
    QTest::newRow("a letter") << int(Qt::Key_A) << false << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false << false;
}

void DesktopCheck::keysBeneathTheSplashDismissIt() {
    QFETCH(int, key);
    QFETCH(bool, dismisses);
    QFETCH(bool, builds);
    QVERIFY(start());
    TFormSp* splash = started_.splash;
    QWidget* form = started_.mainForm;
    QCOMPARE(form->isEnabled(), expected_.enabledBeneathSplash);
    QCOMPARE(expected_.points(form), 0);

    x11::PressKey(Qt::Key(key));
    QVERIFY(x11::Settle());
    QCOMPARE(splash->Dismissed(), dismisses);
    QCOMPARE(splash->isVisible(), !dismisses);
    // The window the key went to keeps it: popgrowth's Enter builds as well.
    QCOMPARE(expected_.points(form) > 0, builds && expected_.enabledBeneathSplash);
    if (dismisses) {
        QVERIFY(form->isEnabled());
        QCOMPARE(QApplication::activeWindow(), form);
    }
}

void DesktopCheck::helpOpenedBeneathTheSplashClosesOnEsc_data() {
    QTest::addColumn<bool>("madeByTheKey");
    // The help window is made once the main window's first frame is shown, or by an F1 before.
    QTest::newRow("F1 before the help window is made") << true;
    QTest::newRow("F1 once it is made") << false;
}

void DesktopCheck::helpOpenedBeneathTheSplashClosesOnEsc() {
    QFETCH(bool, madeByTheKey);
    if (!expected_.enabledBeneathSplash)
        QSKIP("this program's main window takes no key beneath the splash, F1 included");
    QVERIFY(start());
    TFormSp* splash = started_.splash;
    const auto helpMade = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(),
                           [](QWidget* window) { return qobject_cast<TFormAbout*>(window); });
    };
    if (madeByTheKey && helpMade())
        QSKIP("the help window was made before the key could be pressed");
    if (!madeByTheKey)
        QVERIFY(QTest::qWaitFor(helpMade, 10000));

    // The help window runs its own loop: Esc is pressed from inside it, once the window manager
    // has made it the active window. Should Esc not close it, the test does, and fails.
    QPointer<TFormAbout> help;
    bool escPressed = false;
    bool closedByTest = false;
    QElapsedTimer sinceEsc;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!escPressed) {
            help = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
            if (help != nullptr && help->isActiveWindow()) {
                x11::PressKey(Qt::Key_Escape);
                escPressed = true;
                sinceEsc.start();
            }
        } else if (help != nullptr && help->isVisible() && sinceEsc.elapsed() > 5000) {
            closedByTest = true;
            help->close();
        }
    });
    watch.start(10);
    x11::PressKey(Qt::Key_F1);
    QVERIFY(QTest::qWaitFor([&] { return escPressed && (help == nullptr || help->isHidden()); },
                            20000));
    watch.stop();
    QVERIFY(help != nullptr);
    QVERIFY2(!closedByTest, "Esc did not close the help window");
    QVERIFY(splash->Dismissed());
    // The keyboard goes back to the main window.
    QTRY_COMPARE(QApplication::activeWindow(), started_.mainForm);
}

void DesktopCheck::resizesRepaintTheWholeWindow_data() {
    QTest::addColumn<int>("zoomSteps"); // Ctrl+= presses, 25 % each
    QTest::addColumn<bool>("maximise"); // else the window manager makes it taller and back
    QTest::newRow("100 %, maximised and restored") << 0 << true;
    QTest::newRow("150 %, maximised and restored") << 2 << true;
    QTest::newRow("200 %, maximised and restored") << 4 << true;
    QTest::newRow("100 %, made taller and back") << 0 << false;
    QTest::newRow("200 %, made taller and back") << 4 << false;
}

void DesktopCheck::resizesRepaintTheWholeWindow() {
    QFETCH(int, zoomSteps);
    QFETCH(bool, maximise);
    QVERIFY(start());
    QVERIFY(QMetaObject::invokeMethod(started_.splash->Timer1(), "timeout"));
    QWidget* form = started_.mainForm;
    QTRY_COMPARE(QApplication::activeWindow(), form);
    auto* scale = form->findChild<WindowScale*>();
    QVERIFY(scale != nullptr);
    for (int step = 1; step <= zoomSteps; ++step) {
        x11::PressKey(Qt::Key_Equal, Qt::ControlModifier);
        QTRY_COMPARE(scale->factor(), 1.0 + step * WindowScale::kStep);
    }
    QVERIFY(x11::SettleSize(form));
    const QSize normal = form->size();
    const auto* chart = form->findChild<QWidget*>(QStringLiteral("Chart1"));
    QVERIFY(chart != nullptr);
    // The upper panel: model buttons, cells, «Построить», «Помощь».
    const QRect panel(0, 0, normal.width(), chart->mapTo(form, QPoint(0, 0)).y());
    QVERIFY(panel.height() > 0);
    const int blackBefore = x11::BlackPixels(x11::OnScreen(form), panel);

    if (maximise) {
        form->showMaximized(); // a request to the window manager, which resizes the window
        QTRY_VERIFY(form->isMaximized() && form->size() != normal);
        QVERIFY(x11::Settle());
        form->showNormal();
    } else {
        const QSize taller = normal + QSize(0, 60);
        x11::ResizeByWindowManager(form, taller);
        QTRY_COMPARE(form->size(), taller);
        QVERIFY(x11::Settle());
        x11::ResizeByWindowManager(form, normal);
    }
    QTRY_COMPARE(form->size(), normal);
    QVERIFY(x11::Settle());
    const int blackAfter = x11::BlackPixels(x11::OnScreen(form), panel);
    // Text and frames are black too; what was never repainted is black by the thousand.
    const int allowed = blackBefore + panel.width() * panel.height() / 100;
    QVERIFY2(
        blackAfter <= allowed,
        qPrintable(QStringLiteral("%1 black pixels, %2 before").arg(blackAfter).arg(blackBefore)));
}

int RunDesktopCheck(int argc, char** argv, ProgramValues values, DesktopExpectations expected) {
    // Started by hand outside an X session, the test skips rather than failing to connect.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    TApplication app(argc, argv);
    DesktopCheck check(std::move(values), std::move(expected));
    return QTest::qExec(&check, argc, argv);
}

} // namespace pop::testing
