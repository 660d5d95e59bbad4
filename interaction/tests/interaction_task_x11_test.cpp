// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's task window and worksheet under a window manager: the keys of the X server's
// keyboard open them active with the focus where the user types, Esc gives the main window back,
// from the time chart and from the phase plane alike.
#include "InteractUn.h"

#include "phase_plane.h"
#include "task_commands.h"
#include "task_window.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/x11_desktop.h"
#include "worksheet_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

namespace x11 = pop::testing::x11;
using pop::interaction::TForm1;

class TaskUnderAWindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keysOpenTheTaskActiveAndEscGivesTheWindowBack();
    void worksheetOpensActiveFromEitherView();

private:
    pop::TaskCommands* commands() const { return form_->Chart1->findChild<pop::TaskCommands*>(); }
    // The key pressed on the X server's keyboard and handled; then `window` is the active one.
    [[nodiscard]] bool pressAndWaitFor(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                       const std::function<QWidget*()>& window) {
        x11::PressKey(key, modifiers);
        return x11::Settle() && QTest::qWaitFor([&window] {
                   QWidget* expected = window();
                   return expected != nullptr && QApplication::activeWindow() == expected;
               });
    }

    std::unique_ptr<TForm1> form_;
};

void TaskUnderAWindowManagerTest::initTestCase() {
    if (!x11::HasWindowManager())
        QSKIP("needs an X server with a window manager: run it through ctest (x11_session.sh)");
}

void TaskUnderAWindowManagerTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true); // as the splash window leaves it
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QVERIFY(x11::Settle());
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Chart1->setFocus(Qt::OtherFocusReason);
}

void TaskUnderAWindowManagerTest::cleanup() {
    form_.reset();
}

void TaskUnderAWindowManagerTest::keysOpenTheTaskActiveAndEscGivesTheWindowBack() {
    const auto taskWindow = [this]() -> QWidget* { return commands()->taskWindow(); };
    const auto form = [this]() -> QWidget* { return form_.get(); };
    QVERIFY(pressAndWaitFor(Qt::Key_E, Qt::ControlModifier, taskWindow));
    pop::TaskWindow* window = commands()->taskWindow();
    QCOMPARE(QApplication::focusWidget(), window->answerEdit());
    // Beside the main window, on the screen: the chart it asks about stays in sight.
    // The window manager places a new window in its own time on a busy machine: wait for it.
    const auto placedBeside = [&] {
        const QRect taskFrame = x11::FrameOnServer(window);
        return form_->screen()->availableGeometry().contains(taskFrame) &&
               !taskFrame.intersects(x11::FrameOnServer(form_.get()));
    };
    QTRY_VERIFY_WITH_TIMEOUT(placedBeside(), 5000);

    // The digits and Enter of the keyboard reach the answer and check it; the score is read.
    x11::PressKey(Qt::Key_1);
    x11::PressKey(Qt::Key_Return);
    QVERIFY(x11::Settle());
    QCOMPARE(window->answerEdit()->text(), QStringLiteral("1"));
    QVERIFY(window->scoreText().startsWith(QStringLiteral("Оценка: ")));
    QCOMPARE(QApplication::focusWidget(), window->findChild<QLabel*>(QStringLiteral("scoreLabel")));

    QVERIFY(pressAndWaitFor(Qt::Key_Escape, {}, form));
    QVERIFY(!window->isVisible());
    QVERIFY(form_->isActiveWindow());

    // From the phase plane (Ctrl+F), the same key: the same window, the same variant.
    const int variant = window->variant();
    x11::PressKey(Qt::Key_F, Qt::ControlModifier);
    QVERIFY(x11::Settle());
    QVERIFY(form_->PhasePlane1->isVisible());
    QVERIFY(pressAndWaitFor(Qt::Key_E, Qt::ControlModifier, taskWindow));
    QCOMPARE(window->variant(), variant);
    QCOMPARE(QApplication::focusWidget(), window->answerEdit());
    QVERIFY(pressAndWaitFor(Qt::Key_Escape, {}, form));
}

void TaskUnderAWindowManagerTest::worksheetOpensActiveFromEitherView() {
    const auto dialog = [this]() -> QWidget* { return commands()->worksheetDialog(); };
    const auto form = [this]() -> QWidget* { return form_.get(); };
    for (const bool plane : {false, true}) {
        if (plane) {
            x11::PressKey(Qt::Key_F, Qt::ControlModifier);
            QVERIFY(x11::Settle());
            QVERIFY(form_->PhasePlane1->isVisible());
        }
        QVERIFY(pressAndWaitFor(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, dialog));
        pop::WorksheetDialog* sheet = commands()->worksheetDialog();
        QCOMPARE(QApplication::focusWidget(), sheet->variantBox());
        QVERIFY(pressAndWaitFor(Qt::Key_Escape, {}, form));
        QVERIFY(!sheet->isVisible());
    }
}

POP_QTEST_MAIN(TaskUnderAWindowManagerTest)
#include "interaction_task_x11_test.moc"
