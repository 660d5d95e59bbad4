// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the parameter cell under real keys and clicks: shown text, tag and notifications.
// Mouse events go through the window system, as a user's do, so that the application knows
// which buttons are down (the spin button looks at that on every repeat tick).
#define QTEST_QPA_MOUSE_HANDLING
#include "exceptions.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "spin_button.h"
#include "testing/window_helpers.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <memory>

using pop::CellKind;
using pop::MaskEdit;
using pop::ParameterCell;
using pop::SpinButton;

// Checks that the three faces of a ParameterCell, the text in its edit, the integer tag and the
// notifications, stay in step whichever way the value changes: typing, arrow keys, spin button,
// wheel, accessibility actions or code. Most keyboard tests are tables that addColumns() lays out
// and runRow() plays: it builds a window, enters the cell, attaches the spies, sends the keys and
// compares the result. The remaining tests drive the cell directly. The beep counter is shared and
// has to be reset before each row.
Q_DECLARE_METATYPE(pop::CellKind)

namespace {

constexpr CellKind kInt = CellKind::IntegerCell;
// The tag of a hundredths cell counts hundredths, so 30 stands for 00,30 and 1234 for 12,34. In an
// integer cell the tag is the number shown.
constexpr CellKind kHund = CellKind::HundredthsCell;
using pop::testing::BoundaryPoint;
using pop::testing::kTab; // enter the edit with Tab instead of a click

// Expected counts in the tables are totals for one row, which works because init() sets this back
// to zero before each of them.
int g_beeps = 0;
void countBeep() {
    ++g_beeps;
}

// A window with a plain edit in front of the cell, so that Tab enters the cell as a user does.
struct CellWindow {
    // The cell gets its start text from the same tag through FormatCellValue, so text and tag
    // agree before the first key is sent.
    CellWindow(CellKind kind, std::int32_t tag) {
        window.resize(200, 60);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 24);
        cell = new ParameterCell(kind, tag, QString::fromStdString(pop::FormatCellValue(kind, tag)),
                                 &window);
        cell->move(80, 10);
        // Kept as a flag, since a check macro in here could not stop the test that builds the
        // window.
        ok = pop::testing::ShowActive(window);
        before->setFocus(Qt::OtherFocusReason);
    }
    QWidget window;
    QLineEdit* before = nullptr;
    ParameterCell* cell = nullptr;
    bool ok = false;
};

// The edit inside the cell takes the focus, not the cell, so the entry goes to that edit.
void enter(CellWindow& w, int entry) {
    pop::testing::EnterEdit(w.before, w.cell->edit(), entry);
}

// Builds the key list of a table row.
class Ev {
public:
    // Adds a character key, which carries its text with it. The other overload takes keys such as
    // Delete or Up. Both return the object, so a row can chain them.
    Ev& operator<<(char c) {
        list_.addKeyClick(c);
        return *this;
    }
    Ev& operator<<(Qt::Key key) {
        list_.addKeyClick(key);
        return *this;
    }
    // Adds the same key the given number of times, each as a full press and release.
    Ev& with(Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1) {
        for (int i = 0; i < times; ++i)
            list_.addKeyClick(key, modifiers);
        return *this;
    }
    Ev& shift(Qt::Key key, int times = 1) { return with(key, Qt::ShiftModifier, times); }
    Ev& times(Qt::Key key, int count) { return with(key, Qt::NoModifier, count); }
    // Returns a reference into an object that in the tables is a temporary. The row copies the
    // list within the same expression, so nothing refers to the temporary afterwards.
    const QTestEventList& list() const { return list_; }

private:
    QTestEventList list_;
};

} // namespace

class ParameterCellTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void builtFromTheWindowDefinition_data();
    void builtFromTheWindowDefinition();

    void construction_data();
    void construction();
    void geometryAndOrder();
    void windowTabOrderOverCells();

    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void deletion_data();
    void deletion();
    void navigation_data();
    void navigation();
    void escape_data();
    void escape();
    void arrowSteps_data();
    void arrowSteps();

    void spinStepsWithoutTakingTheFocus();
    void spinRepeatSteps();
    void faultyTextKeepsTheTag();
    void valueFromCodeIsKeptInRange_data();
    void valueFromCodeIsKeptInRange();
    void accessibleParameter();
    void spinActionsStepTheCell();
    void wheelSteps_data();
    void wheelSteps();

private:
    // These two are declared outside the slots section, so QtTest does not take them for tests.
    static void addColumns();
    static void runRow();
};

// Must run before any key is sent: the tables compare beep counts, and without the hook the
// counter would stay at zero.
void ParameterCellTest::initTestCase() {
    MaskEdit::setBeepFunction(&countBeep);
}

void ParameterCellTest::init() {
    g_beeps = 0;
}

void ParameterCellTest::construction_data() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The digit stands third and the blanks count as zeros, which gives 0010 and the tag 10.
    QTest::newRow("integer '  1 ' is 10") << kInt << 10 << "  1 "
                                          << "0010";
    QTest::newRow("integer '  5 ' is 50") << kInt << 50 << "  5 "
                                          << "0050";
    QTest::newRow("integer ' 1  ' is 100") << kInt << 100 << " 1  "
                                           << "0100";
    // Two blanks, the comma, the 3 on the tenths and a blank give 00,30, that is 30 hundredths.
    QTest::newRow("hundredths '  ,3 ' is 30") << kHund << 30 << "  ,3 "
                                              << "00,30";
    QTest::newRow("hundredths ' 1,  ' is 100") << kHund << 100 << " 1,  "
                                               << "01,00";
}

void ParameterCellTest::construction() {
    QFETCH(CellKind, kind);
    QFETCH(int, tag);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    // Checks the row itself first: the stored text has to mean the tag that is passed beside it,
    // because the constructor receives both.
    QCOMPARE(pop::ParseCellText(kind, stored.toStdString()), tag);
    ParameterCell cell(kind, tag, stored);
    QCOMPARE(cell.kind(), kind);
    QCOMPARE(cell.tag(), tag);
    QCOMPARE(cell.edit()->text(), shown);
    // The length is fixed by the mask: four characters for an integer cell, five with the comma
    // for a hundredths cell.
    QCOMPARE(cell.edit()->maxLength(), shown.size());
}

void ParameterCellTest::geometryAndOrder() {
    CellWindow w(kHund, 30);
    QVERIFY(w.ok);
    ParameterCell* cell = w.cell;
    QCOMPARE(cell->size(), QSize(61, 25));
    QCOMPARE(cell->children().size(), 2);
    // The order of the children is also their stacking order, so the spin button has to come
    // second to lie above the edit.
    QCOMPARE(cell->children().at(0), cell->edit());
    QCOMPARE(cell->children().at(1), cell->spin());
    QCOMPARE(cell->edit()->geometry(), QRect(0, 0, 57, 24));
    // The button covers x 39 to 54 and y 2 to 21, entirely inside the edit, so the point (45, 10)
    // tested below belongs to both rectangles.
    QCOMPARE(cell->spin()->geometry(), QRect(39, 2, 16, 20));
    QCOMPARE(cell->edit()->font().pixelSize(), 13);
    QCOMPARE(cell->edit()->font().families().value(0), QStringLiteral("Arial"));
    // The spin button lies above the edit, and Tab goes from the edit past it.
    QCOMPARE(cell->childAt(45, 10), cell->spin());
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), cell->edit());
    // The spin button is no tab stop. The window has no other one behind the edit, so Tab wraps
    // round to the first control.
    QTest::keyClick(cell->edit(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.before);
}

void ParameterCellTest::windowTabOrderOverCells() {
    // A window lays its own tab order over the edits, against the order of creation.
    QWidget window;
    auto* first = new ParameterCell(kInt, 10, QStringLiteral("  1 "), &window);
    auto* second = new ParameterCell(kHund, 30, QStringLiteral("  ,3 "), &window);
    auto* third = new ParameterCell(kInt, 50, QStringLiteral("  5 "), &window);
    auto* button = new QLineEdit(&window);
    first->move(0, 0);
    second->move(0, 30);
    third->move(0, 60);
    button->move(0, 90);
    // Each call places its second widget behind its first, so the chain has to be built in
    // sequence: third, first, second, button.
    QWidget::setTabOrder(third->edit(), first->edit());
    QWidget::setTabOrder(first->edit(), second->edit());
    QWidget::setTabOrder(second->edit(), button);
    QVERIFY(pop::testing::ShowActive(window));
    third->edit()->setFocus(Qt::TabFocusReason);
    QList<QWidget*> order;
    // Four controls but five rounds: the fifth one shows that Tab returns from the last control to
    // the first.
    for (int i = 0; i < 5; ++i) {
        order << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const QList<QWidget*> expected = {third->edit(), first->edit(), second->edit(), button,
                                      third->edit()};
    QCOMPARE(order, expected);
}

// --- the tables of event lists -------------------------------------------------------------

void ParameterCellTest::addColumns() {
    // The rows fill the columns by position, so a new column has to be added at the same place in
    // each table that calls this, while runRow() reads them by name.
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<int>("entry"); // kTab, or the position clicked
    QTest::addColumn<QTestEventList>("events");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes"); // change notifications of the edit
    QTest::addColumn<int>("beeps");
}

// QFETCH reads the current row of whichever test is running, so it works from a helper. A failed
// check leaves only this function, so the calling tests do nothing after it.
void ParameterCellTest::runRow() {
    QFETCH(CellKind, kind);
    QFETCH(int, tag);
    QFETCH(int, entry);
    QFETCH(QTestEventList, events);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(int, changes);
    QFETCH(int, beeps);

    CellWindow w(kind, tag);
    QVERIFY(w.ok);
    MaskEdit* edit = w.cell->edit();
    enter(w, entry);
    QCOMPARE(QApplication::focusWidget(), edit);

    // Attached after the entry, so that moving the focus and placing the caret are not part of the
    // expected counts.
    QSignalSpy changeSpy(edit, &MaskEdit::changed);
    QSignalSpy valueSpy(w.cell, &ParameterCell::valueChanged);
    std::int32_t lastValue = w.cell->tag();
    int valueChanges = 0;
    QObject::connect(w.cell, &ParameterCell::valueChanged, w.cell, [&](std::int32_t v) {
        // The tag follows the text at every notification.
        QCOMPARE(v, w.cell->tag());
        // A notification that repeats the old value fails here. The check then leaves the lambda
        // before the counter is raised, so the totals below differ as well.
        QVERIFY(v != lastValue);
        lastValue = v;
        ++valueChanges;
    });
    events.simulate(edit);

    QCOMPARE(edit->text(), shown);
    QCOMPARE(w.cell->tag(), value);
    // Parses the text that is really shown, so that text and tag are compared with each other and
    // not only each with the table.
    QCOMPARE(pop::ParseCellText(kind, edit->text().toStdString()), w.cell->tag());
    QCOMPARE(changeSpy.count(), changes);
    QCOMPARE(valueSpy.count(), valueChanges);
    QCOMPARE(g_beeps, beeps);
}

// The counts follow from one rule: a key that leaves the shown text as it was notifies nothing,
// even if it moves the caret.
void ParameterCellTest::accepted_data() {
    addColumns();
    // Tab selected the whole text, so the 5 clears 0010 to zeros and lands on the first digit.
    // Clearing and writing together make one change.
    QTest::newRow("Tab then 5 gives 5000")
        << kInt << 10 << kTab << (Ev() << '5').list() << "5000" << 5000 << 1 << 0;
    // The texts run 0000, 0000, 0020, 0025. The first 0 clears the old 1, and the second finds a
    // zero already there.
    QTest::newRow("Tab then 0 0 2 5 gives 0025; the unchanged second 0 notifies nothing")
        << kInt << 10 << kTab << (Ev() << '0' << '0' << '2' << '5').list() << "0025" << 25 << 3
        << 0;
    QTest::newRow("caret on the first digit: 5 overwrites it")
        << kInt << 10 << 0 << (Ev() << '5').list() << "5010" << 5010 << 1 << 0;
    // From position 2 the texts are 0070 and 0077: each digit overwrites the one under the caret
    // and moves on by one.
    QTest::newRow("caret on the third digit: 7 7 fills the last two")
        << kInt << 10 << 2 << (Ev() << '7' << '7').list() << "0077" << 77 << 2 << 0;
    QTest::newRow("typing the digit that is there notifies nothing")
        << kInt << 10 << 2 << (Ev() << '1').list() << "0010" << 10 << 0 << 0;
    QTest::newRow("keypad digits type as digits")
        << kInt << 10 << kTab << Ev().with(Qt::Key_4, Qt::KeypadModifier).list() << "4000" << 4000
        << 1 << 0;
    // The 0 clears 01,00 to 00,00, the comma moves the caret to the tenths without a change, and
    // the 3 makes it 00,30: three keys, two changes.
    QTest::newRow("hundredths: Tab then 0 , 3 gives 00,30")
        << kHund << 100 << kTab << (Ev() << '0' << ',' << '3').list() << "00,30" << 30 << 2 << 0;
    QTest::newRow("hundredths: the keypad decimal key works as the comma")
        << kHund << 100 << kTab
        << ((Ev() << '0').with(Qt::Key_Period, Qt::KeypadModifier) << '3').list() << "00,30" << 30
        << 2 << 0;
    QTest::newRow("hundredths: the point of the Russian layout types the comma")
        << kHund << 100 << kTab << (Ev() << '0' << '.' << '3').list() << "00,30" << 30 << 2 << 0;
    // The 2 goes to the tens at once and the point does not shift it to the units, so the result
    // is 20,50 and not 02,50.
    QTest::newRow("hundredths: 2 . 5 gives what 2 , 5 gives")
        << kHund << 100 << kTab << (Ev() << '2' << '.' << '5').list() << "20,50" << 2050 << 2 << 0;
    // A click selects only one digit, and the jump over the comma clears nothing: the 1 of 01,00
    // stays and the 5 lands on the tenths.
    QTest::newRow("hundredths: the point with the caret on the first digit jumps over the comma")
        << kHund << 100 << 0 << (Ev() << '.' << '5').list() << "01,50" << 150 << 1 << 0;
    QTest::newRow("hundredths: comma with the caret on the first digit jumps over it")
        << kHund << 100 << 0 << (Ev() << ',' << '5').list() << "01,50" << 150 << 1 << 0;
    QTest::newRow("hundredths: comma with the caret on the second digit jumps over it")
        << kHund << 100 << 1 << (Ev() << ',' << '7').list() << "01,70" << 170 << 1 << 0;
    QTest::newRow("hundredths: digits pass over the comma by themselves")
        << kHund << 0 << kTab << (Ev() << '1' << '2' << '3' << '4').list() << "12,34" << 1234 << 4
        << 0;
    // After 1 and 2 the caret has already passed the comma, so the typed one is refused with a
    // beep. The caret keeps its place and 3 and 4 still land correctly.
    QTest::newRow("hundredths: 1 2 , 3 4 gives 12,34; the comma behind the comma beeps")
        << kHund << 0 << kTab << (Ev() << '1' << '2' << ',' << '3' << '4').list() << "12,34" << 1234
        << 4 << 1;
    // Shift+Right widens the caret from the 2 to the 3 behind the comma. The 9 clears both to
    // 10,04 and then takes the first place, giving 19,04 in one change.
    QTest::newRow("hundredths: a digit clears a selection across the comma")
        << kHund << 1234 << 1 << (Ev().shift(Qt::Key_Right) << '9').list() << "19,04" << 1904 << 1
        << 0;
}

void ParameterCellTest::accepted() {
    runRow();
}

void ParameterCellTest::refused_data() {
    addColumns();
    QTest::newRow("a letter after Tab")
        << kInt << 10 << kTab << (Ev() << 'a').list() << "0010" << 10 << 0 << 1;
    QTest::newRow("minus, space and point")
        << kInt << 10 << 0 << (Ev() << '-' << ' ' << '.').list() << "0010" << 10 << 0 << 3;
    QTest::newRow("a comma in an integer cell")
        << kInt << 10 << 1 << (Ev() << ',').list() << "0010" << 10 << 0 << 1;
    QTest::newRow("hundredths: a comma behind the comma")
        << kHund << 100 << 3 << (Ev() << ',').list() << "01,00" << 100 << 0 << 1;
    QTest::newRow("hundredths: a point behind the comma, as a comma there")
        << kHund << 100 << 3 << (Ev() << '.').list() << "01,00" << 100 << 0 << 1;
    // The 5 fills the last position and gives 01,05, which is the one change. The caret then
    // stands behind all digits, where the comma beeps.
    QTest::newRow("hundredths: a comma behind the last digit")
        << kHund << 100 << 4 << (Ev() << '5' << ',').list() << "01,05" << 105 << 1 << 1;
    // The first four digits give 1010, 1210, 1230 and 1234. The fifth has no position left and
    // does not overwrite the last one.
    QTest::newRow("a fifth digit behind the last one")
        << kInt << 10 << 0 << (Ev() << '1' << '2' << '3' << '4' << '5').list() << "1234" << 1234
        << 4 << 1;
    // The x must not drop the selection made by Tab: only a kept selection lets the 7 clear the 1
    // and give 7000 instead of 7010.
    QTest::newRow("a letter keeps the selection: the next digit still clears it")
        << kInt << 10 << kTab << (Ev() << 'x' << '7').list() << "7000" << 7000 << 1 << 1;
    // Enter is left to the window, so the edit neither changes nor beeps for it.
    QTest::newRow("Enter changes nothing")
        << kInt << 10 << 1
        << (Ev() << Qt::Key_Return).with(Qt::Key_Enter, Qt::KeypadModifier).list() << "0010" << 10
        << 0 << 0;
}

void ParameterCellTest::refused() {
    runRow();
}

void ParameterCellTest::deletion_data() {
    addColumns();
    // Delete does not move the caret, so the 3 goes into the place that was just cleared: 0010,
    // 0000, 0030.
    QTest::newRow("Delete clears the digit under the caret and keeps the caret")
        << kInt << 10 << 2 << (Ev() << Qt::Key_Delete << '3').list() << "0030" << 30 << 2 << 0;
    // Backspace clears the 3 in front of the caret, giving 1204, and moves onto that place, which
    // the 9 then fills.
    QTest::newRow("Backspace clears the digit in front and moves back")
        << kInt << 1234 << 3 << (Ev() << Qt::Key_Backspace << '9').list() << "1294" << 1294 << 2
        << 0;
    // Four typed digits make four changes, and the Backspace that turns 1234 into 1230 makes the
    // fifth.
    QTest::newRow("Backspace behind the last digit clears it")
        << kInt << 10 << kTab << (Ev() << '1' << '2' << '3' << '4' << Qt::Key_Backspace).list()
        << "1230" << 1230 << 5 << 0;
    // Having nothing to clear is not an error: neither this row nor the next expects a beep.
    QTest::newRow("Backspace on the first digit does nothing")
        << kInt << 1234 << 0 << (Ev() << Qt::Key_Backspace).list() << "1234" << 1234 << 0 << 0;
    QTest::newRow("Delete behind the last digit does nothing")
        << kInt << 1234 << 4 << (Ev() << Qt::Key_Delete).list() << "1234" << 1234 << 0 << 0;
    QTest::newRow("Delete after Tab gives 0000")
        << kInt << 1234 << kTab << (Ev() << Qt::Key_Delete).list() << "0000" << 0 << 1 << 0;
    // The Right keys are needed because Delete leaves the caret where it is. Without them the same
    // digit would be cleared four times.
    QTest::newRow("deleting every digit one by one gives 0000")
        << kInt << 1234 << 0
        << (Ev() << Qt::Key_Delete << Qt::Key_Right << Qt::Key_Delete << Qt::Key_Right
                 << Qt::Key_Delete << Qt::Key_Right << Qt::Key_Delete)
               .list()
        << "0000" << 0 << 4 << 0;
    QTest::newRow("hundredths: Backspace after Tab keeps the comma")
        << kHund << 1234 << kTab << (Ev() << Qt::Key_Backspace).list() << "00,00" << 0 << 1 << 0;
    // From position 3 the digit in front is the 2, as the comma is skipped. It becomes 10,34 with
    // the caret on that zero, and the 7 makes 17,34.
    QTest::newRow("hundredths: Backspace behind the comma clears the digit in front of it")
        << kHund << 1234 << 3 << (Ev() << Qt::Key_Backspace << '7').list() << "17,34" << 1734 << 2
        << 0;
    QTest::newRow("hundredths: Delete on the digit after the comma")
        << kHund << 1234 << 3 << (Ev() << Qt::Key_Delete).list() << "12,04" << 1204 << 1 << 0;
}

void ParameterCellTest::deletion() {
    runRow();
}

void ParameterCellTest::navigation_data() {
    addColumns();
    QTest::newRow("Home after Tab puts the caret on the first digit")
        << kInt << 10 << kTab << (Ev() << Qt::Key_Home << '5').list() << "5010" << 5010 << 1 << 0;
    // End goes behind the last digit, and Left then covers the digit at position 3, so the 7 turns
    // 0010 into 0017.
    QTest::newRow("End then Left lands on the last digit")
        << kInt << 10 << 0 << (Ev() << Qt::Key_End << Qt::Key_Left << '7').list() << "0017" << 17
        << 1 << 0;
    QTest::newRow("Left on the first digit stays there")
        << kInt << 10 << 0 << (Ev() << Qt::Key_Left << '5').list() << "5010" << 5010 << 1 << 0;
    // Right collapses the full selection to its far end, where no position is left, so the 5 is
    // refused with a beep.
    QTest::newRow("Right after Tab goes behind the last digit")
        << kInt << 10 << kTab << (Ev() << Qt::Key_Right << '5').list() << "0010" << 10 << 0 << 1;
    QTest::newRow("Left after Tab goes to the first digit")
        << kInt << 10 << kTab << (Ev() << Qt::Key_Left << '5').list() << "5010" << 5010 << 1 << 0;
    // The caret goes from position 1 straight to 3, so the 9 lands on the tenths. The next row
    // makes the same jump back.
    QTest::newRow("hundredths: Right passes over the comma")
        << kHund << 100 << 1 << (Ev() << Qt::Key_Right << '9').list() << "01,90" << 190 << 1 << 0;
    QTest::newRow("hundredths: Left passes back over the comma")
        << kHund << 100 << 3 << (Ev() << Qt::Key_Left << '9').list() << "09,00" << 900 << 1 << 0;
    QTest::newRow("hundredths: a click on the comma puts the caret on the digit after it")
        << kHund << 100 << 2 << (Ev() << '9').list() << "01,90" << 190 << 1 << 0;
    // The caret already covers the 1, so one Shift+Right selects 1 and 2. The 5 clears both to
    // 0034 and gives 5034.
    QTest::newRow("Shift+Right widens the caret; a digit clears the selection first")
        << kInt << 1234 << 0 << (Ev().shift(Qt::Key_Right) << '5').list() << "5034" << 5034 << 1
        << 0;
    // Digits 2 and 3 are selected and Left puts the caret on the 2, so the 9 gives 1934. In the
    // next row Right goes past the 3 and the 9 replaces the 4.
    QTest::newRow("Left over two selected digits goes to the first of them")
        << kInt << 1234 << 1 << (Ev().shift(Qt::Key_Right) << Qt::Key_Left << '9').list() << "1934"
        << 1934 << 1 << 0;
    QTest::newRow("Right over two selected digits goes behind them")
        << kInt << 1234 << 1 << (Ev().shift(Qt::Key_Right) << Qt::Key_Right << '9').list() << "1239"
        << 1239 << 1 << 0;
    QTest::newRow("Shift+Right then Delete clears both digits")
        << kInt << 1234 << 0 << (Ev().shift(Qt::Key_Right) << Qt::Key_Delete).list() << "0034" << 34
        << 1 << 0;
    // Three presses select the digits 4, 3 and 2, because the comma costs no press. Delete clears
    // them and leaves 10,00.
    QTest::newRow("hundredths: Shift+Left from the end over the comma")
        << kHund << 1234 << 0
        << ((Ev() << Qt::Key_End).shift(Qt::Key_Left, 3) << Qt::Key_Delete).list() << "10,00"
        << 1000 << 1 << 0;
    // The caret covers the 3, and that digit stays in the selection when it grows to the left, so
    // three digits are cleared and only the 4 remains.
    QTest::newRow("Shift+Home selects back to the start, the digit under the caret included")
        << kInt << 1234 << 2 << (Ev().shift(Qt::Key_Home) << Qt::Key_Backspace).list() << "0004"
        << 4 << 1 << 0;
    QTest::newRow("Shift+Right then Shift+Left comes back to the caret")
        << kInt << 1234 << 1 << (Ev().shift(Qt::Key_Right).shift(Qt::Key_Left) << '9').list()
        << "1934" << 1934 << 1 << 0;
    // The selection covers 2, 3 and 4. The 8 clears them to 1000 and takes the first of their
    // places.
    QTest::newRow("Shift+End selects to the end")
        << kInt << 1234 << 1 << (Ev().shift(Qt::Key_End) << '8').list() << "1800" << 1800 << 1 << 0;
}

void ParameterCellTest::navigation() {
    runRow();
}

// The change counts include the restoring itself whenever it alters the text. The text that Escape
// returns to is taken at focus-in and again after a step that changed the value.
void ParameterCellTest::escape_data() {
    addColumns();
    // The texts run 5000, 5500 and back to 0010, which makes three changes.
    QTest::newRow("Escape after typing restores the text of the focus-in")
        << kInt << 10 << kTab << (Ev() << '5' << '5' << Qt::Key_Escape).list() << "0010" << 10 << 3
        << 0;
    QTest::newRow("Escape without typing changes nothing")
        << kInt << 10 << kTab << (Ev() << Qt::Key_Escape).list() << "0010" << 10 << 0 << 0;
    // The step to 5001 becomes the new restore point and puts the caret on the first digit. The 7
    // then gives 7001, and Escape returns to 5001, not to 0010.
    QTest::newRow("Escape after a step restores the stepped text")
        << kInt << 10 << kTab << (Ev() << '5' << Qt::Key_Up << '7' << Qt::Key_Escape).list()
        << "5001" << 5001 << 4 << 0;
    QTest::newRow("Escape right after a step changes nothing")
        << kInt << 10 << kTab << (Ev() << '5' << Qt::Key_Up << Qt::Key_Escape).list() << "5001"
        << 5001 << 2 << 0;
    QTest::newRow("Escape after Delete brings the digit back")
        << kInt << 10 << 2 << (Ev() << Qt::Key_Delete << Qt::Key_Escape).list() << "0010" << 10 << 2
        << 0;
    // The changes are 5010, 0010, 6010 and 0010. The restore point outlives the first Escape, so
    // the typing after it can be taken back as well.
    QTest::newRow("a second Escape does nothing more")
        << kInt << 10 << 0
        << (Ev() << '5' << Qt::Key_Escape << '6' << Qt::Key_Escape << Qt::Key_Escape).list()
        << "0010" << 10 << 4 << 0;
    QTest::newRow("hundredths: Escape after typing across the comma")
        << kHund << 30 << kTab << (Ev() << '4' << '2' << '1' << Qt::Key_Escape).list() << "00,30"
        << 30 << 4 << 0;
    QTest::newRow("Escape after typing the same digit back notifies nothing")
        << kInt << 10 << 0 << (Ev() << '0' << Qt::Key_Escape).list() << "0010" << 10 << 0 << 0;
    // Four nines make four changes and Escape makes the fifth. Up at 9999 steps nowhere: had it
    // renewed the restore point, Escape would leave 9999.
    QTest::newRow("a step at a limit keeps the restore point of the focus-in")
        << kInt << 10 << kTab
        << (Ev() << '9' << '9' << '9' << '9' << Qt::Key_Up << Qt::Key_Escape).list() << "0010" << 10
        << 5 << 0;
}

void ParameterCellTest::escape() {
    runRow();
}

void ParameterCellTest::arrowSteps_data() {
    addColumns();
    QTest::newRow("Up steps an integer cell by 1")
        << kInt << 10 << 0 << (Ev() << Qt::Key_Up).list() << "0011" << 11 << 1 << 0;
    QTest::newRow("Shift+Up steps up like Up")
        << kInt << 10 << 0 << Ev().shift(Qt::Key_Up).list() << "0011" << 11 << 1 << 0;
    QTest::newRow("Ctrl+Down steps down like Down")
        << kInt << 10 << 0 << Ev().with(Qt::Key_Down, Qt::ControlModifier).list() << "0009" << 9
        << 1 << 0;
    // Stepping an integer cell down stops at 1. Zero can still be typed, as the row with 0000
    // shows, and Down then leaves it alone.
    QTest::newRow("integer at 1: Down leaves 1 and notifies nothing")
        << kInt << 1 << 0 << (Ev() << Qt::Key_Down).list() << "0001" << 1 << 0 << 0;
    QTest::newRow("integer at 9999: Up leaves 9999 and notifies nothing")
        << kInt << 9999 << 0 << Ev().times(Qt::Key_Up, 2).list() << "9999" << 9999 << 0 << 0;
    // Delete gives 0000, Down does nothing, not even lift the value to 1, and Up gives 0001: two
    // changes for three keys.
    QTest::newRow("typed 0000: Down leaves 0, Up gives 0001")
        << kInt << 10 << kTab << (Ev() << Qt::Key_Delete << Qt::Key_Down << Qt::Key_Up).list()
        << "0001" << 1 << 2 << 0;
    // A hundredths step is 10, and 5 minus 10 is cut off at 0. The floor here is 0 and not 1 as in
    // an integer cell.
    QTest::newRow("hundredths at 00,05: Down gives 00,00")
        << kHund << 5 << 0 << (Ev() << Qt::Key_Down).list() << "00,00" << 0 << 1 << 0;
    QTest::newRow("hundredths at 00,10: Down gives 00,00")
        << kHund << 10 << 0 << (Ev() << Qt::Key_Down).list() << "00,00" << 0 << 1 << 0;
    // Steps are not rounded to tenths: 11 minus 10 leaves 1, so the odd hundredth is kept.
    QTest::newRow("hundredths at 00,11: Down gives 00,01")
        << kHund << 11 << 0 << (Ev() << Qt::Key_Down).list() << "00,01" << 1 << 1 << 0;
    QTest::newRow("hundredths at 00,00: Down notifies nothing")
        << kHund << 0 << 0 << (Ev() << Qt::Key_Down).list() << "00,00" << 0 << 0 << 0;
    QTest::newRow("hundredths at 99,85: Up gives 99,95")
        << kHund << 9985 << 0 << (Ev() << Qt::Key_Up).list() << "99,95" << 9995 << 1 << 0;
    // 9989 plus 10 is exactly 9999 and needs no cutting off. In the next row 9990 plus 10 would be
    // 10000 and is held at 9999.
    QTest::newRow("hundredths at 99,89: Up gives 99,99")
        << kHund << 9989 << 0 << (Ev() << Qt::Key_Up).list() << "99,99" << 9999 << 1 << 0;
    QTest::newRow("hundredths at 99,90: Up gives 99,99")
        << kHund << 9990 << 0 << (Ev() << Qt::Key_Up).list() << "99,99" << 9999 << 1 << 0;
    QTest::newRow("hundredths at 99,99: Up notifies nothing")
        << kHund << 9999 << 0 << (Ev() << Qt::Key_Up).list() << "99,99" << 9999 << 0 << 0;
    // The step starts from the typed text: 1234 plus 10 gives 1244. Four digits and one step make
    // five changes.
    QTest::newRow("hundredths: typed 12,34 then Up shows 12,44")
        << kHund << 0 << kTab << (Ev() << '1' << '2' << '3' << '4' << Qt::Key_Up).list() << "12,44"
        << 1244 << 5 << 0;
    QTest::newRow("hundredths: ten Ups from 02,00 show 03,00")
        << kHund << 200 << 0 << Ev().times(Qt::Key_Up, 10).list() << "03,00" << 300 << 10 << 0;
    // The click was on the last digit, but after the step the 9 replaces the first one, turning
    // 0011 into 9011.
    QTest::newRow("a step puts the caret on the first digit")
        << kInt << 10 << 3 << (Ev() << Qt::Key_Up << '9').list() << "9011" << 9011 << 2 << 0;
}

void ParameterCellTest::arrowSteps() {
    runRow();
}

// --- the spin button inside the cell --------------------------------------------------------

void ParameterCellTest::spinStepsWithoutTakingTheFocus() {
    CellWindow w(kInt, 10);
    QVERIFY(w.ok);
    QSignalSpy changeSpy(w.cell->edit(), &MaskEdit::changed);
    QSignalSpy valueSpy(w.cell, &ParameterCell::valueChanged);
    SpinButton* spin = w.cell->spin();
    // The points come from the button's own geometry, so the test does not depend on its size.
    const QPoint up = spin->halfRect(SpinButton::Half::Up).center();
    const QPoint down = spin->halfRect(SpinButton::Half::Down).center();
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QTest::mouseClick(spin, Qt::LeftButton, {}, up);
    QCOMPARE(w.cell->edit()->text(), QStringLiteral("0012"));
    QTest::mouseClick(spin, Qt::LeftButton, {}, down);
    QCOMPARE(w.cell->tag(), 11);
    // Each click is one step: 10, 11, 12 and back to 11.
    QCOMPARE(changeSpy.count(), 3);
    QCOMPARE(valueSpy.count(), 3);
    QCOMPARE(valueSpy.last().at(0).toInt(), 11);
    // The focus stays where the user was typing, although another control was clicked three times.
    QCOMPARE(QApplication::focusWidget(), w.before);
}

void ParameterCellTest::spinRepeatSteps() {
    CellWindow w(kHund, 200);
    QVERIFY(w.ok);
    QSignalSpy changeSpy(w.cell->edit(), &MaskEdit::changed);
    SpinButton* spin = w.cell->spin();
    const QPoint up = spin->halfRect(SpinButton::Half::Up).center();
    QTest::mousePress(spin, Qt::LeftButton, {}, up);
    // The press alone steps nothing. The steps come from the repeat ticks and from the release.
    QCOMPARE(w.cell->tag(), 200);
    // The ticks are called directly, so the test does not have to wait for the timer and cannot
    // depend on its timing.
    spin->tick(); // 400 ms
    spin->tick(); // 500 ms
    QCOMPARE(w.cell->edit()->text(), QStringLiteral("02,20"));
    // With the pointer outside the button the repeat pauses: the next tick leaves 220, and it goes
    // on once the pointer is back over the same half.
    QTest::mouseMove(spin, QPoint(-20, 40));
    spin->tick();
    QCOMPARE(w.cell->tag(), 220);
    QTest::mouseMove(spin, up);
    spin->tick();
    QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    QCOMPARE(w.cell->tag(), 240);
    QCOMPARE(w.cell->edit()->text(), QStringLiteral("02,40"));
    // Two ticks, the tick after coming back and the release make four steps of 10, from 200 to
    // 240.
    QCOMPARE(changeSpy.count(), 4);
}

void ParameterCellTest::faultyTextKeepsTheTag() {
    // Only code can put a non-digit into a digit position; the change handler then fails, the
    // tag keeps its value and the text stays as it is, for the application's error box.
    ParameterCell cell(kInt, 10, QStringLiteral("  1 "));
    QSignalSpy valueSpy(&cell, &ParameterCell::valueChanged);
    // The change handler runs inside setText, so its exception comes out of that call and can be
    // caught here.
    try {
        cell.edit()->setText(QStringLiteral("12a4"));
        // Reached only when nothing was thrown. Without it the test would pass over a handler that
        // accepted the text.
        QFAIL("the change handler did not fail");
    } catch (const pop::EConvertError& error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("'12a4' is not a valid integer value"));
    }
    QCOMPARE(cell.tag(), 10);
    QCOMPARE(cell.edit()->text(), QStringLiteral("12a4"));
    QCOMPARE(valueSpy.count(), 0);
    // The next step writes a valid text again.
    cell.step(pop::StepDirection::Up);
    // The step starts from the kept tag 10 and not from the faulty text, so it gives 11 and
    // rewrites the whole text.
    QCOMPARE(cell.edit()->text(), QStringLiteral("0011"));
    QCOMPARE(cell.tag(), 11);
}

void ParameterCellTest::valueFromCodeIsKeptInRange_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tag");
    // From code an integer cell may become 0, although the Down key stops at 1.
    QTest::newRow("zero stays zero") << int(kInt) << 0 << "0000" << 0;
    QTest::newRow("below zero gives zero") << int(kInt) << -5 << "0000" << 0;
    QTest::newRow("inside the range as it is") << int(kInt) << 42 << "0042" << 42;
    QTest::newRow("above 9999 gives 9999") << int(kInt) << 10000 << "9999" << 9999;
    QTest::newRow("hundredths: zero") << int(kHund) << 0 << "00,00" << 0;
    // The ceiling is the largest number the four digits can show, 9999 hundredths, so 123456 comes
    // out as 99,99.
    QTest::newRow("hundredths: above the range") << int(kHund) << 123456 << "99,99" << 9999;
}

// A value set from code (a fitted parameter, a duration covering the data) lands in the cell's
// range, and is told once as a change when it differs from the old one.
void ParameterCellTest::valueFromCodeIsKeptInRange() {
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(int, tag);
    const auto cellKind = static_cast<CellKind>(kind);
    // All rows start from 10 and none of them ends there, so each first setValue has to give
    // exactly one notification.
    ParameterCell cell(cellKind, 10, QString::fromStdString(pop::FormatCellValue(cellKind, 10)));
    QSignalSpy valueSpy(&cell, &ParameterCell::valueChanged);
    cell.setValue(value);
    QCOMPARE(cell.tag(), tag);
    QCOMPARE(cell.edit()->text(), text);
    QCOMPARE(valueSpy.count(), 1);
    // The signal carries the value after the limits were applied, not the one that was asked for.
    QCOMPARE(valueSpy.front().front().value<std::int32_t>(), tag);
    cell.setValue(value); // the same value again changes nothing
    QCOMPARE(valueSpy.count(), 1);
}

void ParameterCellTest::accessibleParameter() {
    ParameterCell cell(kHund, 30, QStringLiteral("  ,3 "));
    cell.setAccessibleParameter(QStringLiteral("Скорость роста"),
                                QStringLiteral("Стрелки вверх и вниз меняют значение"));
    QCOMPARE(cell.edit()->accessibleName(), QStringLiteral("Скорость роста"));
    QCOMPARE(cell.edit()->accessibleDescription(),
             QStringLiteral("Стрелки вверх и вниз меняют значение"));
    // The spin button is named after its parameter and points to the keys that do its work.
    QCOMPARE(cell.spin()->accessibleName(), QStringLiteral("Скорость роста: больше / меньше"));
    QVERIFY2(cell.spin()->accessibleDescription().contains(QStringLiteral("стрелки вверх и вниз")),
             qPrintable(cell.spin()->accessibleDescription()));
    QVERIFY(cell.spin()->accessibleDescription().contains(QStringLiteral("«Скорость роста»")));

    // The host is no second item with the edit's name: a nameless filler around the two.
    QAccessibleInterface* host = QAccessible::queryAccessibleInterface(&cell);
    QVERIFY(host != nullptr);
    QVERIFY(host->text(QAccessible::Name).isEmpty());
    QCOMPARE(host->role(), QAccessible::Client);
    // The order of the children is fixed as well: the edit comes first and the spin button second.
    QCOMPARE(host->childCount(), 2);
    QCOMPARE(host->child(0)->text(QAccessible::Name), QStringLiteral("Скорость роста"));
    QCOMPARE(host->child(0)->role(), QAccessible::EditableText);
    QCOMPARE(host->child(1)->text(QAccessible::Name),
             QStringLiteral("Скорость роста: больше / меньше"));
}

void ParameterCellTest::spinActionsStepTheCell() {
    ParameterCell cell(kHund, 30, QStringLiteral("  ,3 "));
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(cell.spin())->actionInterface();
    QVERIFY(actions != nullptr);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    actions->doAction(QAccessibleActionInterface::increaseAction());
    // An action does the same step as the button: from 30 up to 40, then twice down to 20.
    QCOMPARE(cell.edit()->text(), QStringLiteral("00,40"));
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(cell.tag(), 20);
    QCOMPARE(cell.edit()->text(), QStringLiteral("00,20"));
    // Disabling the cell also disables the button inside it. It then offers no actions, and asking
    // for one all the same leaves the value alone.
    cell.setEnabled(false);
    QVERIFY(actions->actionNames().isEmpty());
    actions->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(cell.tag(), 20);
}

void ParameterCellTest::wheelSteps_data() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("over");      // the control under the pointer
    // One notch is 120. A cell collects smaller parts until they make up a whole notch.
    QTest::addColumn<QList<int>>("deltas"); // one wheel event each, eighths of a degree
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("greyed"); // edit and spin button disabled, as a window greys a row
    QTest::addColumn<QString>("shown");
    const int none = Qt::NoModifier;
    QTest::newRow("a notch away from the user steps up")
        << kInt << 10 << "edit" << QList<int>{120} << none << false << "0011";
    QTest::newRow("a notch towards the user steps a hundredths cell down by 0,10")
        << kHund << 100 << "edit" << QList<int>{-120} << none << false << "00,90";
    QTest::newRow("over the spin button as over the edit")
        << kInt << 10 << "spin" << QList<int>{120, 120} << none << false << "0012";
    QTest::newRow("two notches in one event step twice")
        << kInt << 10 << "edit" << QList<int>{240} << none << false << "0012";
    // Four parts of 40 make 160: the step comes when the third one reaches 120, and the remaining
    // 40 are not enough for another.
    QTest::newRow("parts of a notch add up to one step")
        << kInt << 10 << "edit" << QList<int>{40, 40, 40, 40} << none << false << "0011";
    QTest::newRow("parts short of a notch step nothing")
        << kInt << 10 << "edit" << QList<int>{60, 50} << none << false << "0010";
    // The sum runs 60, 0, 60 and stays below a notch. If the backward part were ignored, the third
    // event would reach 120 and step.
    QTest::newRow("turning back takes the part away again")
        << kInt << 10 << "edit" << QList<int>{60, -60, 60} << none << false << "0010";
    QTest::newRow("the ceiling holds")
        << kInt << 9999 << "edit" << QList<int>{120} << none << false << "9999";
    QTest::newRow("Shift steps as without it")
        << kInt << 10 << "edit" << QList<int>{120} << int(Qt::ShiftModifier) << false << "0011";
    QTest::newRow("Ctrl steps as without it") << kHund << 100 << "edit" << QList<int>{-120}
                                              << int(Qt::ControlModifier) << false << "00,90";
    QTest::newRow("a greyed cell does nothing")
        << kInt << 10 << "edit" << QList<int>{120, 120} << none << true << "0010";
    QTest::newRow("a greyed cell does nothing over its spin button")
        << kInt << 10 << "spin" << QList<int>{-120} << none << true << "0010";
}

void ParameterCellTest::wheelSteps() {
    QFETCH(CellKind, kind);
    QFETCH(int, tag);
    QFETCH(QString, over);
    QFETCH(QList<int>, deltas);
    QFETCH(int, modifiers);
    QFETCH(bool, greyed);
    QFETCH(QString, shown);
    CellWindow w(kind, tag);
    QVERIFY(w.ok);
    // Only the two children are disabled and the cell itself stays enabled, so the wheel event can
    // still reach it and it has to look at their state.
    if (greyed) {
        w.cell->edit()->setEnabled(false);
        w.cell->spin()->setEnabled(false);
    }
    QWidget* target = over == QLatin1String("spin") ? static_cast<QWidget*>(w.cell->spin())
                                                    : static_cast<QWidget*>(w.cell->edit());
    const QPointF at(target->rect().center());
    for (const int delta : deltas) {
        // As the window system delivers it, so that it travels up to the cell.
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        // Sent to the control under the pointer and not to the cell, so the row also covers the
        // way from the child to its parent.
        QApplication::sendEvent(target, &wheel);
    }
    QCOMPARE(w.cell->edit()->text(), shown);
    // The expected tag is worked out from the expected text, so the table needs no column for it.
    QCOMPARE(w.cell->tag(), pop::ParseCellText(kind, shown.toStdString()));
    QCOMPARE(QApplication::focusWidget(), w.before); // the wheel takes no focus
}

void ParameterCellTest::builtFromTheWindowDefinition_data() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("shown");
    // The stored text's blanks are zeros: it gives the initial value.
    QTest::newRow("initial population") << kInt << "  1 " << 10 << "0010";
    QTest::newRow("capacity") << kInt << " 1  " << 100 << "0100";
    QTest::newRow("rate") << kHund << " 1,  " << 100 << "01,00";
    QTest::newRow("coefficient") << kHund << "  ,3 " << 30 << "00,30";
}

void ParameterCellTest::builtFromTheWindowDefinition() {
    QFETCH(CellKind, kind);
    QFETCH(QString, stored);
    QFETCH(int, tag);
    QFETCH(QString, shown);
    QWidget row;
    // The definition takes a plain character pointer, so the byte array needs a name of its own to
    // keep the text alive during the call below.
    const QByteArray storedText = stored.toLatin1();
    // The cell becomes a child of the row widget, which deletes it at the end of the test. The
    // last argument is its position inside that parent.
    ParameterCell* cell = pop::MakeParameterCell(
        {"K1", kind, storedText.constData(), "MEK1", "SBK1"}, &row, {252, 4});
    QCOMPARE(cell->parentWidget(), &row);
    // The three names of the definition go to the cell, its edit and its spin button in turn, so
    // each part can be found by its own object name.
    QCOMPARE(cell->objectName(), QStringLiteral("K1"));
    QCOMPARE(cell->edit()->objectName(), QStringLiteral("MEK1"));
    QCOMPARE(cell->spin()->objectName(), QStringLiteral("SBK1"));
    QCOMPARE(cell->pos(), QPoint(252, 4));
    QVERIFY(cell->kind() == kind);
    QCOMPARE(int(cell->tag()), tag);
    QCOMPARE(cell->edit()->text(), shown);
}

// Generates the main() of this separate test program. The moc output has to be included below,
// after the class it describes.
QTEST_MAIN(ParameterCellTest)
#include "parameter_cell_test.moc"
