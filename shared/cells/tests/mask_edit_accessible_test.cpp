// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a cell edited by a screen reader: QAccessible's text interfaces on the cell's edit.
#include "application.h"
#include "cell_value.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "testing/qtest_main.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <stdexcept>

using pop::CellKind;
using pop::MaskEdit;
using pop::ParameterCell;

// Drives a shown cell through QAccessible as a screen reader would, then compares the edit's text,
// the cell's tag, the valueChanged signals and the beeps. Most editing cases are table rows:
// addColumns fixes their layout, and runRow builds a fresh CellWindow, sends one call through Edit
// and checks the outcome. init() clears the beep count and the collected error boxes before each
// row, so the numbers a row expects are its own. Refusals by a greyed or hidden cell and an
// exception in the change handler have tests of their own.
Q_DECLARE_METATYPE(pop::CellKind)

namespace {

constexpr CellKind kInt = CellKind::IntegerCell;
constexpr CellKind kHund = CellKind::HundredthsCell;

int g_beeps = 0;
void countBeep() {
    ++g_beeps;
}

// The window owns the cell as its Qt parent, so the cell goes when this object leaves the test. A
// QVERIFY in the constructor would leave the constructor alone and let the test run on, so the
// result is kept in exposed for the test to check.
struct CellWindow {
    CellWindow(CellKind kind, std::int32_t tag) {
        window.resize(120, 40);
        // The stored text is formatted from the tag because the cell's constructor warns when the
        // two disagree.
        cell = new ParameterCell(kind, tag, QString::fromStdString(pop::FormatCellValue(kind, tag)),
                                 &window);
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }
    // Asks for the edit's interface, not the host's. QAccessible keeps ownership of it, so a test
    // must not delete it.
    QAccessibleInterface* accessible() const {
        return QAccessible::queryAccessibleInterface(cell->edit());
    }
    QWidget window;
    ParameterCell* cell = nullptr;
    bool exposed = false;
};

// What a screen reader asks the edit to do, as the accessibility bridge calls it.
void Edit(QAccessibleInterface* accessible, const QString& call, int start, int end,
          const QString& text) {
    // The names must match the tables' strings exactly, as an unknown one calls nothing. Arguments
    // a call has no use for are ignored: "set value" reads neither offset, "insert" no end,
    // "delete" no text.
    if (call == QLatin1String("set value"))
        accessible->setText(QAccessible::Value, text);
    else if (call == QLatin1String("insert"))
        accessible->editableTextInterface()->insertText(start, text);
    else if (call == QLatin1String("replace"))
        accessible->editableTextInterface()->replaceText(start, end, text);
    else if (call == QLatin1String("delete"))
        accessible->editableTextInterface()->deleteText(start, end);
}

} // namespace

// Qt Test runs the private slots in order of declaration, with init() and cleanup() around each
// data row.
class MaskEditAccessibleTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readsAsAnEditableText();
    void characterBoxesStandWhereTheCursorDoes();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void greyedOrHiddenCellRefuses_data();
    void greyedOrHiddenCellRefuses();
    void failureReachesTheErrorBoxFromTheEventLoop();

private:
    // Kept out of the slots section, or Qt Test would run these helpers as tests.
    static void addColumns();
    static void runRow();
    QStringList boxes_;
};

void MaskEditAccessibleTest::initTestCase() {
    MaskEdit::setBeepFunction(&countBeep);
}

void MaskEditAccessibleTest::init() {
    g_beeps = 0;
    boxes_.clear();
    pop::TApplication::instance()->SetErrorBoxHook(
        [this](const QString&, const QString& text) { boxes_ << text; });
}

// Runs after a failed test too, so the hook, which holds this object's pointer, does not outlive
// its row.
void MaskEditAccessibleTest::cleanup() {
    pop::TApplication::instance()->SetErrorBoxHook({});
}

void MaskEditAccessibleTest::readsAsAnEditableText() {
    CellWindow w(kHund, 125);
    QVERIFY(w.exposed);
    QAccessibleInterface* accessible = w.accessible();
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().editable);
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("01,25"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), 5);
    // Offsets count the comma and the end is exclusive: in "01,25" the comma is at 2, so 3 to 5 is
    // "25".
    QCOMPARE(text->text(3, 5), QStringLiteral("25"));
    QVERIFY(accessible->editableTextInterface() != nullptr);
    QVERIFY(text->characterRect(0).isValid());
    QCOMPARE(text->offsetAtPoint(text->characterRect(4).center()), 4);
    // The selection as the reader sets and hears it.
    int start = -1;
    // Starting from -1 makes a selection() call that writes nothing fail the comparisons.
    int end = -1;
    text->setSelection(0, 1, 4);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 1);
    QCOMPARE(end, 4);
    QCOMPARE(w.cell->edit()->selectedText(), QStringLiteral("1,2"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 0);
    // A line edit has one selection: adding one makes it.
    text->addSelection(3, 5);
    QCOMPARE(text->selectionCount(), 1);
    QCOMPARE(w.cell->edit()->selectedText(), QStringLiteral("25"));
}

void MaskEditAccessibleTest::characterBoxesStandWhereTheCursorDoes() {
    // A magnifier follows the character the reader speaks: its box starts where the edit puts
    // the cursor before it and ends where the cursor after it stands.
    CellWindow w(kHund, 1234);
    QVERIFY(w.exposed);
    MaskEdit* edit = w.cell->edit();
    QAccessibleTextInterface* text = w.accessible()->textInterface();
    // Moves the edit's cursor as a side effect; the x it returns is in the edit's own coordinates.
    const auto cursorX = [edit](int position) {
        edit->setCursorPosition(position);
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    for (int offset = 0; offset < text->characterCount(); ++offset) {
        // characterRect answers in screen coordinates, so the corner is mapped into the edit
        // before it is compared with the cursor.
        const QRect box(edit->mapFromGlobal(text->characterRect(offset).topLeft()),
                        text->characterRect(offset).size());
        QVERIFY2(qAbs(box.left() - cursorX(offset)) <= 1, qPrintable(QString::number(offset)));
        // Left plus width is used because QRect::right() lies one pixel short of the true edge.
        QVERIFY2(qAbs(box.left() + box.width() - cursorX(offset + 1)) <= 1,
                 qPrintable(QString::number(offset)));
        QVERIFY(edit->rect().contains(box));
    }
}

// QFETCH in runRow finds these columns by name and type, and the rows fill them in this order. A
// string literal streamed into a row is stored as a QString.
void MaskEditAccessibleTest::addColumns() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");
}

// A failed check returns from this function alone, so the calling test must do nothing after it.
void MaskEditAccessibleTest::runRow() {
    QFETCH(CellKind, kind);
    QFETCH(int, tag);
    QFETCH(QString, call);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    CellWindow w(kind, tag);
    QVERIFY(w.exposed);
    QSignalSpy values(w.cell, &ParameterCell::valueChanged);
    const QString before = w.cell->edit()->text();
    Edit(w.accessible(), call, start, end, text);
    QCOMPARE(w.cell->edit()->text(), shown);
    // The tag follows the text, which always reads as a number.
    QCOMPARE(w.cell->tag(), pop::ParseCellText(kind, shown.toStdString()));
    // One call gives one signal however many digits it alters: deleting 1 to 3 of "1234" clears
    // two digits but reports 1004 once.
    QCOMPARE(values.count(), shown == before ? 0 : 1);
    QCOMPARE(g_beeps, beeps);
}

void MaskEditAccessibleTest::accepted_data() {
    addColumns();
    QTest::newRow("a whole number set as the value") << kInt << 10 << "set value" << 0 << 0 << "25"
                                                     << "0025" << 0;
    // The number is aligned on the comma and filled with zeros on both sides: "1,5" becomes
    // "01,50", tag 150.
    QTest::newRow("a number with a comma set as the value of a hundredths cell")
        << kHund << 100 << "set value" << 0 << 0 << "1,5"
        << "01,50" << 0;
    // A range over the whole text counts as a new value, so 7 lands in the units; written from
    // position 0 it would give 7000.
    QTest::newRow("the whole text replaced by a number") << kInt << 10 << "replace" << 0 << 4 << "7"
                                                         << "0007" << 0;
    QTest::newRow("a digit inserted at the first position overwrites it")
        << kInt << 10 << "insert" << 0 << 0 << "5"
        << "5010" << 0;
    // In "01,00" the 2 goes to position 1, the comma at 2 is skipped and the 3 goes to position 3.
    QTest::newRow("digits inserted pass over the comma")
        << kHund << 100 << "insert" << 1 << 1 << "23"
        << "02,30" << 0;
    // The range is cleared first, so the 4 of "12,34" does not survive behind the new 5.
    QTest::newRow("a part replaced as a paste over it")
        << kHund << 1234 << "replace" << 3 << 5 << "5"
        << "12,50" << 0;
    // Cleared digits become zeros and the rest stay in place; the text does not close up to "14".
    QTest::newRow("deleting clears the digits") << kInt << 1234 << "delete" << 1 << 3 << ""
                                                << "1004" << 0;
    QTest::newRow("deleting across the comma keeps it") << kHund << 1234 << "delete" << 1 << 4 << ""
                                                        << "10,04" << 0;
    QTest::newRow("an empty value clears the cell") << kHund << 1234 << "set value" << 0 << 0 << ""
                                                    << "00,00" << 0;
}

void MaskEditAccessibleTest::accepted() {
    runRow();
}

// Each row expects the old text, one beep and, since the text is unchanged, no valueChanged.
void MaskEditAccessibleTest::refused_data() {
    addColumns();
    QTest::newRow("letters set as the value") << kInt << 10 << "set value" << 0 << 0 << "abc"
                                              << "0010" << 1;
    QTest::newRow("letters inserted") << kInt << 10 << "insert" << 0 << 0 << "ab"
                                      << "0010" << 1;
    // The 5 alone would fit and give 5010; the x must keep it from being written.
    QTest::newRow("a digit and a letter inserted: all or nothing")
        << kInt << 10 << "insert" << 0 << 0 << "5x"
        << "0010" << 1;
    // Five digits for four places must be refused whole, not cut to 1234.
    QTest::newRow("a number too long for the cell")
        << kInt << 10 << "set value" << 0 << 0 << "12345"
        << "0010" << 1;
    QTest::newRow("a comma in a whole-number cell") << kInt << 10 << "set value" << 0 << 0 << "1,5"
                                                    << "0010" << 1;
    QTest::newRow("three decimals") << kHund << 100 << "set value" << 0 << 0 << "1,555"
                                    << "01,00" << 1;
    // The range covers the whole text, so a refusal must come before the old value is cleared.
    QTest::newRow("a minus sign") << kHund << 100 << "replace" << 0 << 5 << "-1"
                                  << "01,00" << 1;
    // Offset 4 is past the last digit of "0010", which leaves no position to overwrite.
    QTest::newRow("a digit inserted behind the last one") << kInt << 10 << "insert" << 4 << 4 << "5"
                                                          << "0010" << 1;
}

void MaskEditAccessibleTest::refused() {
    runRow();
}

void MaskEditAccessibleTest::greyedOrHiddenCellRefuses_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("call");
    for (const char* state : {"greyed", "hidden"}) {
        for (const char* call : {"set value", "insert", "replace", "delete"}) {
            QTest::addRow("%s cell: %s", state, call) << state << call;
        }
    }
}

void MaskEditAccessibleTest::greyedOrHiddenCellRefuses() {
    QFETCH(QString, state);
    QFETCH(QString, call);
    CellWindow w(kInt, 100);
    QVERIFY(w.exposed);
    // Fetched before the state changes, as a reader may already hold the interface when the cell
    // is greyed or hidden.
    QAccessibleInterface* accessible = w.accessible();
    if (state == QLatin1String("greyed"))
        w.cell->edit()->setEnabled(false); // as popgrowth greys the capacity
    else
        w.cell->hide(); // as popinteract hides the rows another model does not use
    // Each of the four calls would alter "0100" in a working cell, for example to "0025" by "set
    // value" or "2500" by "insert", so unchanged text shows a refusal.
    Edit(accessible, call, 0, 2, QStringLiteral("25"));
    QCOMPARE(w.cell->edit()->text(), QStringLiteral("0100"));
    QCOMPARE(w.cell->tag(), 100);
    // Unlike bad input, a call on an unavailable cell is refused silently.
    QCOMPARE(g_beeps, 0);
}

void MaskEditAccessibleTest::failureReachesTheErrorBoxFromTheEventLoop() {
    CellWindow w(kInt, 10);
    QVERIFY(w.exposed);
    w.cell->edit()->setOnChange([](MaskEdit*) { throw std::runtime_error("handler failed"); });
    // The bridge's call returns normally; the box comes once the event loop runs.
    Edit(w.accessible(), QStringLiteral("set value"), 0, 0, QStringLiteral("25"));
    QCOMPARE(w.cell->edit()->text(), QStringLiteral("0025"));
    QVERIFY(boxes_.isEmpty());
    // Runs the event loop until the box arrives or the wait times out; it also guards the front()
    // below, since a failure returns here.
    QTRY_COMPARE(boxes_.size(), 1);
    QVERIFY2(boxes_.front().contains(QStringLiteral("handler failed")), qPrintable(boxes_.front()));
}

POP_QTEST_MAIN(MaskEditAccessibleTest)
#include "mask_edit_accessible_test.moc"
