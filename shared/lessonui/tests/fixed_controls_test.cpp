// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of fixed controls: every way a pupil changes a cell or the model is refused, and all of
// them work again once the fix is lifted.
#include "fixed_controls.h"

#include "mask_edit.h"
#include "parameter_cell.h"
#include "spin_button.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using pop::FixedControls;
using pop::MaskEdit;
using pop::ParameterCell;
using pop::SpinButton;

namespace {

// A window with a cell of each kind and three model buttons, as the main windows have them.
struct Form {
    // The window is a member and parent of the group box, and the box owns its layout and buttons,
    // so destroying a Form takes them with it and leaves nothing to delete by hand.
    Form() {
        window.resize(300, 200);
        k1 = pop::MakeParameterCell({"K1", pop::CellKind::IntegerCell, " 1  ", "MEK1", "SBK1"},
                                    &window, {10, 10});
        r1 = pop::MakeParameterCell(
            {"R1", pop::CellKind::HundredthsCell, " 1,  ", "MaskEdit7", "CSpinButton7"}, &window,
            {10, 40});
        // The description given here, «Целое число», is the one fixedControlsSaySoAndComeBack
        // expects back after the release.
        k1->setAccessibleParameter(QStringLiteral("Ёмкость"), QStringLiteral("Целое число"));
        auto* box = new QGroupBox(&window);
        box->setGeometry(100, 10, 180, 100);
        auto* layout = new QVBoxLayout(box);
        for (int i = 0; i < 3; ++i) {
            buttons.push_back(new QRadioButton(QStringLiteral("Модель %1").arg(i + 1), box));
            layout->addWidget(buttons.back());
        }
        // The three buttons share a parent, so they exclude each other: checking another one would
        // uncheck this. The model test relies on index 0 being the chosen model and index 1 a free
        // one.
        buttons[0]->setChecked(true);
    }
    QWidget window;
    ParameterCell* k1;
    ParameterCell* r1;
    std::vector<QRadioButton*> buttons;
};

// Sends the event straight to the widget and returns once it is handled. The delta is in eighths
// of a degree, 120 being one notch of a common mouse wheel; the pixel delta stays empty, so only
// the angle tells the distance.
void Wheel(QWidget* target, int delta) {
    const QPointF at(target->rect().center());
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// One way a pupil changes a cell.
void ChangeCell(ParameterCell* cell, const QString& way) {
    MaskEdit* edit = cell->edit();
    SpinButton* spin = cell->spin();
    // The test calls this function twice on the same cell. Without dropping the focus first, the
    // second setFocus would bring no focus-in event, and the cursor would stay where the first
    // call left it.
    edit->clearFocus();
    edit->setFocus(Qt::TabFocusReason); // the whole text selected, as a pupil enters it
    if (way == QLatin1String("typing")) {
        QTest::keyClicks(edit, QStringLiteral("42"));
    } else if (way == QLatin1String("Delete")) {
        QTest::keyClick(edit, Qt::Key_Delete);
    } else if (way == QLatin1String("Backspace")) {
        // Home drops the selection made on entry, which Backspace would otherwise delete whole.
        // Two steps right put the cursor at position 2, so in 0100 just the character at index 1
        // goes.
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClick(edit, Qt::Key_Right); // behind the "1" of 0100 (or 01,00)
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (way == QLatin1String("Up")) {
        QTest::keyClick(edit, Qt::Key_Up);
    } else if (way == QLatin1String("Down")) {
        QTest::keyClick(edit, Qt::Key_Down);
    } else if (way == QLatin1String("paste")) {
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("cut")) {
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    } else if (way == QLatin1String("spin up")) {
        QTest::mouseClick(spin, Qt::LeftButton, {}, spin->halfRect(SpinButton::Half::Up).center());
    } else if (way == QLatin1String("spin held down")) {
        QTest::mousePress(spin, Qt::LeftButton, {},
                          spin->halfRect(SpinButton::Half::Down).center());
        // Two steps driven by hand while the button is still down, so the test need not wait for
        // time to pass.
        spin->tick();
        spin->tick();
        QTest::mouseRelease(spin, Qt::LeftButton, {},
                            spin->halfRect(SpinButton::Half::Down).center());
    } else if (way == QLatin1String("wheel over the edit")) {
        Wheel(edit, 120);
    } else if (way == QLatin1String("wheel over the spin button")) {
        // Two notches the other way: -240 / 120 = -2.
        Wheel(spin, -240);
    } else if (way == QLatin1String("a screen reader's set value")) {
        // The accessibility interface is called directly, with no key or mouse event, so a fix
        // that merely filtered input events would let this through.
        QAccessible::queryAccessibleInterface(edit)->setText(QAccessible::Value,
                                                             QStringLiteral("42"));
    } else if (way == QLatin1String("a screen reader's replace")) {
        // The end offset is exclusive: 0 and 2 cover the first two characters.
        QAccessible::queryAccessibleInterface(edit)->editableTextInterface()->replaceText(
            0, 2, QStringLiteral("99"));
    } else if (way == QLatin1String("a command's setValue")) {
        cell->setValue(42);
    } else if (way.startsWith(QLatin1String("the cell menu's "))) {
        // The edit's own context menu (a right click, the Menu key), its entry chosen.
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        const QPoint at = edit->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, edit->mapToGlobal(at));
        QApplication::sendEvent(edit, &event);
        // The popup is looked up as soon as sendEvent returns, so the edit has to show its menu
        // without blocking; a menu run in its own loop would hold the test above.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // "the cell menu's " is 16 characters long, so "the cell menu's Вставить" leaves
        // "Вставить".
        const QString entry = way.mid(16);
        // The whole text has to match. If no entry does, nothing is triggered, and the test
        // notices in its second half, where the released cell must change.
        for (QAction* action : menu->actions())
            if (action->text() == entry)
                action->trigger();
        // Triggering an action from code leaves the menu open, and the next lookup of the active
        // popup would find this one.
        menu->close();
    } else {
        // Each "way" in the data rows needs a branch above; a new row without one ends here.
        QFAIL("unknown way");
    }
}

} // namespace

class FixedControlsTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every data row, so each starts from a fresh form. The empty beep function keeps
    // refused input silent, and the window has to be active for the focus changes and keys to
    // reach the cells.
    void init() {
        MaskEdit::setBeepFunction([] {});
        form_ = std::make_unique<Form>();
        QVERIFY(pop::testing::ShowActive(form_->window));
    }
    // The form goes first, while the silent beep function is still in place.
    void cleanup() {
        form_.reset();
        MaskEdit::setBeepFunction(nullptr);
    }
    void fixedCellRefusesEveryWayIn_data();
    void fixedCellRefusesEveryWayIn();
    void fixedModelRefusesEveryWayIn_data();
    void fixedModelRefusesEveryWayIn();
    void fixedControlsSaySoAndComeBack();

private:
    std::unique_ptr<Form> form_;
};

void FixedControlsTest::fixedCellRefusesEveryWayIn_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("hundredths");
    // These strings serve both as row names and as the keys ChangeCell compares. Some hold
    // Cyrillic menu entries, hence fromUtf8 below.
    for (const char* way :
         {"typing", "Delete", "Backspace", "Up", "Down", "paste", "cut", "spin up",
          "spin held down", "wheel over the edit", "wheel over the spin button",
          "a screen reader's set value", "a screen reader's replace", "a command's setValue",
          "the cell menu's Вставить", "the cell menu's Вырезать", "the cell menu's Удалить"}) {
        QTest::newRow(way) << QString::fromUtf8(way) << false;
    }
    // True picks R1 instead of K1. The row names differ from the ways here, so that a failure
    // tells which cell it was.
    QTest::newRow("typing into hundredths") << QStringLiteral("typing") << true;
    QTest::newRow("Up in hundredths") << QStringLiteral("Up") << true;
}

void FixedControlsTest::fixedCellRefusesEveryWayIn() {
    QFETCH(QString, way);
    QFETCH(bool, hundredths);
    ParameterCell* cell = hundredths ? form_->r1 : form_->k1;
    // A local, so it is destroyed before cleanup() deletes the form, even when a failed check
    // returns early.
    FixedControls fixed;
    fixed.fix(&form_->window, form_->buttons, {"K1", "R1"});
    const QString text = cell->edit()->text();
    const std::int32_t value = cell->tag();
    ChangeCell(cell, way);
    QCOMPARE(cell->edit()->text(), text);
    QCOMPARE(cell->tag(), value);
    // Lifted, the same way changes the cell: the fix, not the way, refused it.
    fixed.release();
    ChangeCell(cell, way);
    // Either difference will do, so a way that alters just the shown text counts too.
    QVERIFY2(cell->tag() != value || cell->edit()->text() != text, qPrintable(way));
}

void FixedControlsTest::fixedModelRefusesEveryWayIn_data() {
    QTest::addColumn<QString>("way");
    // CheckBy gets the same names at the end of the test, so a new way has to be known there as
    // well.
    for (const char* way : {"mouse", "space", "arrow", "toggle action", "press action"})
        QTest::newRow(way) << QString::fromLatin1(way);
}

void FixedControlsTest::fixedModelRefusesEveryWayIn() {
    QFETCH(QString, way);
    FixedControls fixed;
    fixed.fix(&form_->window, form_->buttons, {"model"});
    QRadioButton* other = form_->buttons[1];
    if (way == QLatin1String("arrow")) {
        // The arrow starts from the chosen button, which stays enabled under the fix; Down would
        // move the choice on to the second one.
        form_->buttons[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form_->buttons[0], Qt::Key_Down);
    } else if (way == QLatin1String("space")) {
        other->setFocus(Qt::TabFocusReason);
        QTest::keyClick(other, Qt::Key_Space);
    } else if (way == QLatin1String("mouse")) {
        QTest::mouseClick(other, Qt::LeftButton);
    } else {
        // Both accessible actions are called on the button's interface, past the mouse and the
        // keyboard.
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(other)->actionInterface();
        QVERIFY(actions != nullptr);
        actions->doAction(way == QLatin1String("toggle action")
                              ? QAccessibleActionInterface::toggleAction()
                              : QAccessibleActionInterface::pressAction());
    }
    QTest::qWait(50); // the press action animates its click
    QVERIFY(form_->buttons[0]->isChecked());
    QVERIFY(!other->isChecked());
    fixed.release();
    pop::testing::CheckBy(other, way); // and free again
}

void FixedControlsTest::fixedControlsSaySoAndComeBack() {
    FixedControls fixed;
    // "nothing" names no control of the form: it is dropped without failing the rest, and names()
    // keeps the other two in the order given.
    fixed.fix(&form_->window, form_->buttons, {"model", "K1", "nothing"});
    QCOMPARE(fixed.names(), (std::vector<std::string>{"model", "K1"}));
    const QString words = QString::fromUtf8("Закреплено в уроке");
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type would be deduced. Both a chosen and an unchosen model button are in it.
    for (QWidget* widget : std::initializer_list<QWidget*>{form_->k1->edit(), form_->k1->spin(),
                                                           form_->buttons[0], form_->buttons[2]}) {
        QCOMPARE(widget->toolTip(), words);
        QCOMPARE(widget->accessibleDescription(), words);
    }
    QVERIFY(form_->buttons[0]->isEnabled()); // the model chosen still reads and takes the focus
    QVERIFY(!form_->buttons[1]->isEnabled());
    QVERIFY(form_->k1->edit()->isEnabled());
    // The cell is read-only rather than disabled, so it can still be focused and read aloud.
    QVERIFY(QAccessible::queryAccessibleInterface(form_->k1->edit())->state().readOnly);
    QCOMPARE(form_->r1->edit()->toolTip(), QString()); // not fixed
    // Fixing anew first lets go of what was fixed.
    fixed.fix(&form_->window, form_->buttons, {"R1"});
    // K1 and the model are missing from the new list, so both must be free without a release() in
    // between.
    QVERIFY(!form_->k1->isFixed());
    QVERIFY(form_->r1->isFixed());
    QVERIFY(form_->buttons[1]->isEnabled());
    fixed.release();
    QCOMPARE(form_->k1->edit()->accessibleDescription(), QStringLiteral("Целое число"));
    QCOMPARE(form_->k1->edit()->toolTip(), QString());
    // An equal palette shows that no colouring of the fix is left on the edit.
    QCOMPARE(form_->k1->edit()->palette(), form_->window.palette());
    QVERIFY(!QAccessible::queryAccessibleInterface(form_->k1->edit())->state().readOnly);
    QVERIFY(fixed.names().empty());
}

POP_QTEST_MAIN(FixedControlsTest)

#include "fixed_controls_test.moc"
