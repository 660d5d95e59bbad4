// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help window at the program's window scale: made through the start-up beside a
// main window with a scale, it grows with that scale, and its own keys step it.
#include "AboutUn.h"
#include "SpUn.h"
#include "application.h"
#include "help_scale.h"
#include "testing/qtest_main.h"
#include "window_scale.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// A main window as both programs' are to the start-up: it asks for the help, and it keeps its
// window scale as a child.
class ScaledForm : public QWidget {
    Q_OBJECT
public:
    ScaledForm() { resize(300, 200); }
    pop::WindowScale* scale = new pop::WindowScale(this);
signals:
    void helpRequested();
};

// Shows the help window from the main window, as F1 does, and runs `action` inside its modal
// loop; the window is closed afterwards whatever the action did.
void InHelpWindow(ScaledForm& form, const std::function<void(pop::TFormAbout&)>& action) {
    QTimer::singleShot(0, &form, [&action] {
        auto* help = qobject_cast<pop::TFormAbout*>(QApplication::activeModalWidget());
        if (help == nullptr || !QTest::qWaitForWindowActive(help)) {
            QTest::qFail("the help window became active", __FILE__, __LINE__);
            return;
        }
        action(*help);
        help->close();
    });
    emit form.helpRequested();
}

} // namespace

class HelpScaleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void helpGrowsWithTheProgramsScaleAndStepsIt();
    void helpKeysObeyTheMainWindowsLimit();
    void withoutAScaleTheKeysChangeNothing();

private:
    QTemporaryDir dir_;
    QString picture_;
};

void HelpScaleTest::initTestCase() {
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 40));
    picture_ = dir_.filePath(QStringLiteral("splash.jpg"));
    QVERIFY(image.save(picture_, "JPG", 90));
}

// The main window's scale was stepped before the help window was made (F1 before the first
// frame); the help window is made at that scale, follows every later step, and its Ctrl+−,
// Ctrl++ and Ctrl+0 step the main window's scale, whichever part of it has the focus.
void HelpScaleTest::helpGrowsWithTheProgramsScaleAndStepsIt() {
    auto* app = pop::TApplication::instance();
    QPointer<ScaledForm> form;
    pop::ProgramValues values;
    values.title = QStringLiteral("Рост популяций");
    values.splashPicture = picture_;
    values.createMainForm = [&form]() -> QWidget* {
        form = new ScaledForm;
        return form;
    };
    values.createHelpWindow = [] { return new pop::TFormAbout(pop::AboutConfig{}); };
    const pop::StartedProgram started = pop::StartProgram(*app, values);
    QVERIFY(form != nullptr);
    form->scale->setFactor(1.5);

    QList<double> seen;
    InHelpWindow(*form, [&](pop::TFormAbout& help) {
        seen << help.scaleFactor();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus, Qt::ControlModifier);
        seen << form->scale->factor() << help.scaleFactor();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
        seen << form->scale->factor() << help.scaleFactor();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0, Qt::ControlModifier);
        seen << form->scale->factor() << help.scaleFactor();
    });
    QCOMPARE(seen, (QList<double>{1.5, 1.25, 1.25, 1.75, 1.75, 1.0, 1.0}));

    // Hidden again, the help window still follows the main window's steps.
    form->scale->setFactor(2.0);
    double reopened = 0;
    InHelpWindow(*form, [&](pop::TFormAbout& help) { reopened = help.scaleFactor(); });
    QCOMPARE(reopened, 2.0);

    started.splash->close();
    form->close();
    app->SetMainForm(nullptr);
}

// A main window as wide as the screen cannot grow: Ctrl++ in the help window, greyed out there as
// in the main window, changes nothing; Ctrl+− is offered once there is a step to go back.
void HelpScaleTest::helpKeysObeyTheMainWindowsLimit() {
    ScaledForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->availableGeometry();
    form.resize(screen.width() - 10, 200);
    QVERIFY(!form.scale->canZoomIn());
    pop::TFormAbout help(pop::AboutConfig{});
    pop::FollowWindowScale(help, *form.scale);
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    auto* zoomIn = help.findChild<QAction*>(QStringLiteral("zoomInWindowAction"));
    auto* zoomOut = help.findChild<QAction*>(QStringLiteral("zoomOutWindowAction"));
    QVERIFY(zoomIn != nullptr && zoomOut != nullptr);
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(!zoomOut->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.scale->factor(), 1.0);
    QCOMPARE(help.scaleFactor(), 1.0);
    // A narrower main window may grow again, from either window.
    form.resize(300, 200);
    QVERIFY(zoomIn->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form.scale->factor(), 1.25);
    QVERIFY(zoomOut->isEnabled());
}

// A main window without a scale: the help window stays at 100 % and its keys do nothing.
void HelpScaleTest::withoutAScaleTheKeysChangeNothing() {
    QWidget plain;
    pop::TFormAbout help(pop::AboutConfig{});
    pop::FollowMainFormScale(help, &plain);
    pop::FollowMainFormScale(help, nullptr);
    help.show();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(help.scaleFactor(), 1.0);
    QCOMPARE(help.size(), QSize(431, 375));
}

POP_QTEST_MAIN(HelpScaleTest)
#include "help_scale_test.moc"
