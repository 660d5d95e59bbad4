// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the masked edit alone: text from code, caret on entry, clipboard, keys for the window.
#include "mask_edit.h"
#include "testing/window_helpers.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using pop::CellKind;
using pop::MaskEdit;

// Drives a stand-alone MaskEdit through the calls, keys, mouse events and menu commands a user or
// program would give it, and compares the shown text, the caret or selection, the number of change
// notifications and the number of beeps. Tests that need focus build an EditWindow, check its ok
// flag, enter the edit through enter(), and only then attach a spy, so that setting up is not
// counted. The beep counter is shared by all tests and is reset before each test function and each
// data row. The metatype declaration lets CellKind travel through the data tables.
Q_DECLARE_METATYPE(pop::CellKind)

namespace {

constexpr CellKind kInt = CellKind::IntegerCell;
constexpr CellKind kHund = CellKind::HundredthsCell;
using pop::testing::BoundaryPoint;
using pop::testing::kTab;

// Written by countBeep() and read directly by the tests. It lives at file level because the beep
// hook is a plain function pointer, which has no object to count in.
int g_beeps = 0;
void countBeep() {
    ++g_beeps;
}

// The window around the edit: it records the keys that the edit leaves to it, as a window's
// key handling sees them.
class KeyWindow : public QWidget {
public:
    // Holds key codes in order of arrival. A test that types in preparation must clear the list
    // first, or the preparatory keys count as well.
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further. Only keys
    // that the child edit ignored arrive here, because Qt passes an ignored key press on to the
    // parent.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

// The window is a value member and owns both children, so the raw pointers are valid just as long
// as the struct and must not be deleted.
struct EditWindow {
    // The start text is set here, before a test can attach a spy, so the notification it may cause
    // is not counted.
    EditWindow(CellKind kind, const QString& text) {
        window.resize(200, 60);
        before = new QLineEdit(&window);
        before->setGeometry(0, 0, 60, 24);
        edit = new MaskEdit(kind, &window);
        edit->setGeometry(80, 0, 57, 24);
        edit->setText(text);
        // A QVERIFY here would leave only the constructor and let the test body run on, so the
        // result is stored and each test checks it first.
        ok = pop::testing::ShowActive(window);
        // Focus starts on the neighbour, so that entering the edit is a real focus-in with its own
        // caret rule and its own restore point for Escape.
        before->setFocus(Qt::OtherFocusReason);
    }
    KeyWindow window;
    QLineEdit* before = nullptr;
    MaskEdit* edit = nullptr;
    bool ok = false;
};

// The entry is either kTab, which selects the whole text, or the boundary to click, counted in
// characters from the left with the comma included.
void enter(EditWindow& w, int entry) {
    pop::testing::EnterEdit(w.before, w.edit, entry);
}

} // namespace

// QtTest runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data. A new test has to be declared here to run at all.
class MaskEditTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void setTextFromCode_data();
    void setTextFromCode();

    void lineEditSettersFallBackIntoTheMask();
    void tabSelectsEverything();
    void clickPutsTheCaret_data();
    void clickPutsTheCaret();
    void dragAndDoubleClickSelect();

    void clipboard_data();
    void clipboard();

    void keysLeftToTheWindow_data();
    void keysLeftToTheWindow();
    void keyDownHandlerRunsFirst();
    void cyrillicLetterBeeps();
    void contextMenuKeepsTheMask();
    void contextMenuOffersWhatApplies();
    void contextMenuDeleteClearsTheSelection_data();
    void contextMenuDeleteClearsTheSelection();
    void cellKeysBeatWindowShortcuts();
};

// Runs once before the first test. The hook is set through the class and not through an object, so
// it also serves edits that are created later.
void MaskEditTest::initTestCase() {
    MaskEdit::setBeepFunction(&countBeep);
}

// QtTest calls this before each test function and each data row, so a beep count checked at the
// end of a row belongs to that row alone.
void MaskEditTest::init() {
    g_beeps = 0;
}

void MaskEditTest::setTextFromCode_data() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // A new edit already shows zeros, so a row whose text comes out as 0000 or 00,00 expects no
    // notification, and the others expect exactly one.
    QTest::addColumn<int>("changes");
    QTest::newRow("a shorter text is right-aligned") << kInt << "1"
                                                     << "0001" << 1;
    // Blanks keep their positions: the 1 stands third of four characters, so it lands on the tens
    // and gives 0010, not 0001.
    QTest::newRow("blanks show as 0") << kInt << "  1 "
                                      << "0010" << 1;
    QTest::newRow("the full text") << kInt << "9999"
                                   << "9999" << 1;
    // The text is aligned at its right end, so of the five characters in 12345 the leading 1 is
    // the one without a position.
    QTest::newRow("extra leading characters fall off") << kInt << "12345"
                                                       << "2345" << 1;
    QTest::newRow("the same text notifies nothing") << kInt << "0000"
                                                    << "0000" << 0;
    QTest::newRow("an empty text on zeros notifies nothing") << kInt << ""
                                                             << "0000" << 0;
    // The stored text has all five characters, comma included, so it maps position by position:
    // two blanks, the comma, the 3 on the tenths and a blank give 00,30.
    QTest::newRow("hundredths: stored text '  ,3 '") << kHund << "  ,3 "
                                                     << "00,30" << 1;
    QTest::newRow("hundredths: stored text ' 1,  '") << kHund << " 1,  "
                                                     << "01,00" << 1;
    // Without a comma the digits are aligned to the right across it, so a single 3 means three
    // hundredths and not three whole units.
    QTest::newRow("hundredths: a short text without the comma") << kHund << "3"
                                                                << "00,03" << 1;
    QTest::newRow("hundredths: the full text") << kHund << "12,34"
                                               << "12,34" << 1;
    QTest::newRow("hundredths: the same text notifies nothing") << kHund << "00,00"
                                                                << "00,00" << 0;
}

void MaskEditTest::setTextFromCode() {
    QFETCH(CellKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, changes);
    MaskEdit edit(kind);
    QString seenByHandler;
    int handlerRuns = 0;
    // A failed QCOMPARE returns only from the lambda, before the counter is raised, so a wrong
    // sender also shows up as a wrong number of runs below.
    edit.setOnChange([&](MaskEdit* sender) {
        QCOMPARE(sender, &edit);
        seenByHandler = sender->text();
        ++handlerRuns;
    });
    QSignalSpy spy(&edit, &MaskEdit::changed);
    edit.setText(text);
    // Synchronously, inside the call.
    QCOMPARE(handlerRuns, changes);
    // The handler and the signal are two separate ways to hear of a change, and both have to
    // report it the same number of times.
    QCOMPARE(spy.count(), changes);
    QCOMPARE(edit.text(), shown);
    // With no change the handler did not run and its text is still null, so comparing it with the
    // shown text would fail.
    if (changes)
        QCOMPARE(seenByHandler, shown);
}

void MaskEditTest::lineEditSettersFallBackIntoTheMask() {
    // A screen reader sets the text through QLineEdit, past MaskEdit::setText.
    MaskEdit edit(kHund);
    QSignalSpy spy(&edit, &MaskEdit::changed);
    // QLineEdit::setText is not virtual, so a call through the base reference skips the setter of
    // MaskEdit. The mask has to be restored by other means.
    QLineEdit& base = edit;
    base.setText(QStringLiteral("3"));
    QCOMPARE(edit.text(), QStringLiteral("00,03"));
    QCOMPARE(spy.count(), 1);
    // Four digits without the comma are spread over the mask again, 00 before it and 03 after it,
    // which is the text already shown.
    base.setText(QStringLiteral("0003"));
    QCOMPARE(edit.text(), QStringLiteral("00,03"));
    QCOMPARE(spy.count(), 1); // the same shown text again
    // Clearing cannot leave the edit empty: it falls back to zeros and the comma, and going from
    // 00,03 to 00,00 is the second change.
    base.clear();
    QCOMPARE(edit.text(), QStringLiteral("00,00"));
    QCOMPARE(spy.count(), 2);
}

void MaskEditTest::tabSelectsEverything() {
    EditWindow w(kHund, QStringLiteral("12,34"));
    QVERIFY(w.ok);
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.edit);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("12,34"));
    // Backtab from the next control selects everything too.
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, BoundaryPoint(w.edit, 1));
    // The click narrows the selection to one digit, so the full selection at the end must come
    // from the new entry and cannot be left over from the first one.
    QCOMPARE(w.edit->selectedText(), QStringLiteral("2"));
    QTest::keyClick(w.edit, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.before);
    QTest::keyClick(w.before, Qt::Key_Tab);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("12,34"));
}

void MaskEditTest::clickPutsTheCaret_data() {
    QTest::addColumn<CellKind>("kind");
    // A boundary is a gap between characters: 0 lies before the first one, and the text length
    // lies behind the last one.
    QTest::addColumn<int>("boundary");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    QTest::newRow("in front of the first digit") << kInt << 0 << 0 << "1";
    QTest::newRow("in front of the second digit") << kInt << 1 << 1 << "2";
    QTest::newRow("in front of the last digit") << kInt << 3 << 3 << "4";
    // Elsewhere the caret is a selection one digit wide. Behind the last digit there is nothing to
    // cover, so the selection is empty.
    QTest::newRow("behind the last digit: a bare caret") << kInt << 4 << 4 << "";
    // In 12,34 boundary 2 lies between the 2 and the comma. The caret does not rest on the comma
    // but moves on to position 3, so this row and the next end alike.
    QTest::newRow("hundredths: in front of the comma goes to the digit after it")
        << kHund << 2 << 3 << "3";
    QTest::newRow("hundredths: behind the comma") << kHund << 3 << 3 << "3";
    QTest::newRow("hundredths: behind the last digit") << kHund << 5 << 5 << "";
}

void MaskEditTest::clickPutsTheCaret() {
    QFETCH(CellKind, kind);
    QFETCH(int, boundary);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    // The four digits differ, so the selected character alone tells which position the caret is
    // on.
    EditWindow w(kind, kind == kInt ? QStringLiteral("1234") : QStringLiteral("12,34"));
    QVERIFY(w.ok);
    QTest::mouseClick(w.edit, Qt::LeftButton, {}, BoundaryPoint(w.edit, boundary));
    QCOMPARE(QApplication::focusWidget(), w.edit);
    QCOMPARE(w.edit->caretPosition(), caret);
    QCOMPARE(w.edit->selectedText(), selected);
}

void MaskEditTest::dragAndDoubleClickSelect() {
    EditWindow w(kInt, QStringLiteral("1234"));
    QVERIFY(w.ok);
    // Boundaries 1 and 3 enclose the second and third digits of 1234, so the drag has to select
    // 23.
    const QPoint from = BoundaryPoint(w.edit, 1);
    const QPoint to = BoundaryPoint(w.edit, 3);
    QTest::mousePress(w.edit, Qt::LeftButton, {}, from);
    QTest::mouseMove(w.edit, to);
    QTest::mouseRelease(w.edit, Qt::LeftButton, {}, to);
    QCOMPARE(w.edit->selectedText(), QStringLiteral("23"));
    QTest::keyClick(w.edit, '9');
    // The typed 9 first clears both selected digits to zero, giving 1004, and then overwrites the
    // first of them. Nothing moves up to close the gap.
    QCOMPARE(w.edit->text(), QStringLiteral("1904"));
    // A double click selects the whole text, wherever in it the pointer is.
    QTest::mouseDClick(w.edit, Qt::LeftButton, {}, BoundaryPoint(w.edit, 2));
    QCOMPARE(w.edit->selectedText(), QStringLiteral("1904"));
}

void MaskEditTest::clipboard_data() {
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("clipboardIn"); // null: leave the clipboard alone
    QTest::addColumn<QKeySequence>("command");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("clipboardOut");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("beeps");
    const QKeySequence paste(QKeySequence::Paste);
    const QKeySequence cut(QKeySequence::Cut);
    const QKeySequence copy(QKeySequence::Copy);
    // Accepted: over the whole text a number replaces the value, at the caret the characters
    // go in as typed.
    QTest::newRow("paste a number over the whole text")
        << kInt << "1234" << kTab << "25" << paste << "0025"
        << "25" << 1 << 0;
    // The blanks around 77 take up no position: from position 2 of 0010 the two sevens fill the
    // last two digits. The clipboard keeps its blanks.
    QTest::newRow("paste at the caret overwrites as typed")
        << kInt << "0010" << 2 << " 77 " << paste << "0077"
        << " 77 " << 1 << 0;
    QTest::newRow("paste at the caret across the comma")
        << kHund << "00,00" << 0 << "12,34" << paste << "12,34"
        << "12,34" << 1 << 0;
    // At a caret the digits go in from that position, so the 5 lands on the tenths and the rest of
    // 01,00 stays.
    QTest::newRow("hundredths: paste decimals behind the comma")
        << kHund << "01,00" << 3 << "5" << paste << "01,50"
        << "5" << 1 << 0;
    QTest::newRow("hundredths: paste a number with the comma")
        << kHund << "00,00" << kTab << "12,34" << paste << "12,34"
        << "12,34" << 1 << 0;
    // Over the whole text the part before the comma is aligned to the right and the part after it
    // to the left, so 1,5 becomes 01 and 50.
    QTest::newRow("hundredths: paste a short number with the comma")
        << kHund << "00,00" << kTab << "1,5" << paste << "01,50"
        << "1,5" << 1 << 0;
    // A paste over the whole text replaces all of it, so the whole digits missing from the
    // clipboard become 00 and the old 12 is lost.
    QTest::newRow("hundredths: paste decimals alone after a leading comma")
        << kHund << "12,34" << kTab << ",5" << paste << "00,50"
        << ",5" << 1 << 0;
    // Here only the first digit is under the caret, so the leading comma merely moves the caret
    // behind the mask's comma and the 12 survives, unlike in the row above.
    QTest::newRow("hundredths: paste a leading comma at the caret goes behind the comma")
        << kHund << "12,34" << 0 << ",07" << paste << "12,07"
        << ",07" << 1 << 0;
    QTest::newRow("cut everything leaves zeros and the comma")
        << kHund << "12,34" << kTab << QString() << cut << "00,00"
        << "12,34" << 1 << 0;
    // The one-digit caret counts as a selection, so cutting takes the 2 and leaves a zero in its
    // place: 1034, with no digits shifted.
    QTest::newRow("cut at the caret takes one digit")
        << kInt << "1234" << 1 << QString() << cut << "1034"
        << "2" << 1 << 0;
    QTest::newRow("copy changes nothing")
        << kHund << "12,34" << kTab << QString() << copy << "12,34"
        << "12,34" << 0 << 0;
    // Refused with a beep, nothing changed.
    QTest::newRow("paste letters") << kInt << "0010" << kTab << "abc" << paste << "0010"
                                   << "abc" << 0 << 1;
    QTest::newRow("paste a negative number") << kInt << "0010" << kTab << "-5" << paste << "0010"
                                             << "-5" << 0 << 1;
    // A paste that does not fit is refused as a whole. setText from code differs: there the extra
    // leading digit falls off.
    QTest::newRow("paste more digits than there are positions")
        << kInt << "0010" << kTab << "12345" << paste << "0010"
        << "12345" << 0 << 1;
    // Over the whole text, digits without a comma are read as whole units, and a hundredths cell
    // has room for only two of those, so 123 is not taken as 1,23.
    QTest::newRow("hundredths: paste three whole digits over the whole text")
        << kHund << "00,30" << kTab << "123" << paste << "00,30"
        << "123" << 0 << 1;
    QTest::newRow("hundredths: paste three decimals over the whole text")
        << kHund << "00,30" << kTab << "1,234" << paste << "00,30"
        << "1,234" << 0 << 1;
    QTest::newRow("hundredths: paste a lone comma")
        << kHund << "00,30" << kTab << "," << paste << "00,30"
        << "," << 0 << 1;
    // Only one position is left from the caret on. The paste is refused before anything is
    // written, so even the 1 that would fit does not appear.
    QTest::newRow("paste too many digits behind the caret")
        << kInt << "0010" << 3 << "12" << paste << "0010"
        << "12" << 0 << 1;
    QTest::newRow("paste a comma into an integer cell")
        << kInt << "0010" << kTab << "1,2" << paste << "0010"
        << "1,2" << 0 << 1;
    // A pasted point is refused, so the clipboard text must use the comma of the mask itself.
    QTest::newRow("hundredths: paste a point for the comma")
        << kHund << "00,30" << kTab << "1.5" << paste << "00,30"
        << "1.5" << 0 << 1;
    QTest::newRow("hundredths: paste a comma behind the comma")
        << kHund << "00,30" << 3 << ",5" << paste << "00,30"
        << ",5" << 0 << 1;
    QTest::newRow("hundredths: paste two commas at the caret")
        << kHund << "00,30" << 0 << "1,,5" << paste << "00,30"
        << "1,,5" << 0 << 1;
}

void MaskEditTest::clipboard() {
    QFETCH(CellKind, kind);
    QFETCH(QString, start);
    QFETCH(int, entry);
    QFETCH(QString, clipboardIn);
    QFETCH(QKeySequence, command);
    QFETCH(QString, shown);
    QFETCH(QString, clipboardOut);
    QFETCH(int, changes);
    QFETCH(int, beeps);
    EditWindow w(kind, start);
    QVERIFY(w.ok);
    // Rows without clipboard input get a known other text, so that a cut or copy which failed to
    // write the clipboard would be seen.
    QGuiApplication::clipboard()->setText(clipboardIn.isNull() ? QStringLiteral("old")
                                                               : clipboardIn);
    enter(w, entry);
    // Attached after the entry, so that the count covers the command alone.
    QSignalSpy spy(w.edit, &MaskEdit::changed);
    QTest::keySequence(w.edit, command);
    QCOMPARE(w.edit->text(), shown);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboardOut);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(g_beeps, beeps);
    // A paste or a cut is typing: Escape takes it back.
    QTest::keyClick(w.edit, Qt::Key_Escape);
    // Holds for the copy and the refused rows as well: nothing was typed there, so Escape has
    // nothing to restore and the text is still the start text.
    QCOMPARE(w.edit->text(), start);
}

void MaskEditTest::keysLeftToTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("typedFirst");
    // Has a meaning only together with typedFirst: without typing there is nothing for that first
    // Escape to restore.
    QTest::addColumn<bool>("restoredFirst"); // Escape took the typing back before the key
    QTest::addColumn<bool>("reachesWindow");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false << false
                           << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true << false << true;
    QTest::newRow("F1") << int(Qt::Key_F1) << Qt::KeyboardModifiers() << false << false << true;
    QTest::newRow("Escape with nothing typed")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << false << false << true;
    QTest::newRow("Escape after typing is the edit's")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << false << false;
    // The first Escape restores the text and ends the typed state, so the second one is free for
    // the window, for example to close it.
    QTest::newRow("Escape after Escape took the typing back")
        << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true << true << true;
    QTest::newRow("Up is the edit's")
        << int(Qt::Key_Up) << Qt::KeyboardModifiers() << false << false << false;
    QTest::newRow("Shift+Down is the edit's")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false << false;
    QTest::newRow("a digit is the edit's")
        << int(Qt::Key_5) << Qt::KeyboardModifiers() << false << false << false;
    // The edit consumes a letter even though it refuses it. If it were passed on, the window could
    // take it for a command of its own.
    QTest::newRow("a refused letter is the edit's too")
        << int(Qt::Key_Q) << Qt::KeyboardModifiers() << false << false << false;
}

void MaskEditTest::keysLeftToTheWindow() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, typedFirst);
    QFETCH(bool, restoredFirst);
    QFETCH(bool, reachesWindow);
    EditWindow w(kInt, QStringLiteral("0010"));
    QVERIFY(w.ok);
    enter(w, 0);
    if (typedFirst)
        QTest::keyClick(w.edit, '7');
    if (restoredFirst)
        QTest::keyClick(w.edit, Qt::Key_Escape);
    // Checks the state that decides who gets Escape before the key under test is sent.
    QCOMPARE(w.edit->typedSinceSnapshot(), typedFirst && !restoredFirst);
    w.window.keys.clear();
    QTest::keyClick(w.edit, Qt::Key(key), modifiers);
    // A click with a modifier also sends the press of the modifier key itself, so the list may
    // hold more than one key and is searched for the tested one.
    QCOMPARE(w.window.keys.contains(key), reachesWindow);
    QCOMPARE(QApplication::focusWidget(), w.edit);
}

void MaskEditTest::keyDownHandlerRunsFirst() {
    EditWindow w(kInt, QStringLiteral("0010"));
    QVERIFY(w.ok);
    struct Seen {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    QList<Seen> seen;
    // The key comes by reference: setting it to 0 makes the edit skip its own handling of that
    // press.
    w.edit->setOnKeyDown([&](MaskEdit* sender, int& key, Qt::KeyboardModifiers modifiers) {
        seen.append({key, modifiers, sender->text()});
        if (key == Qt::Key_8)
            key = 0; // a receiver may drop the key
    });
    enter(w, 0);
    QTest::keyClick(w.edit, '5');
    QTest::keyClick(w.edit, '8');
    QTest::keyClick(w.edit, Qt::Key_Up, Qt::ShiftModifier);
    // The 5 overwrote the first digit and the 8 was dropped by the handler. Shift+Up changes
    // nothing, because the edit does not step by itself.
    QCOMPARE(w.edit->text(), QStringLiteral("5010"));
    // Every key press, the Shift key itself included, as the desktop's key-down does.
    QCOMPARE(seen.size(), 4);
    // The four presses are 5, 8, Shift and Up. The dropped 8 is recorded because the handler saw
    // it before setting it to 0.
    QCOMPARE(seen[0].key, int(Qt::Key_5));
    QCOMPARE(seen[0].text, QStringLiteral("0010")); // ahead of the edit's own handling
    QCOMPARE(seen[1].key, int(Qt::Key_8));
    QCOMPARE(seen[2].key, int(Qt::Key_Shift));
    QCOMPARE(seen[3].key, int(Qt::Key_Up));
    QCOMPARE(seen[3].modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
    // A key dropped by the handler is not a refused key, so it makes no sound.
    QCOMPARE(g_beeps, 0);
}

void MaskEditTest::cyrillicLetterBeeps() {
    // A Russian layout sends the key of the Latin letter with the Cyrillic text.
    EditWindow w(kInt, QStringLiteral("0010"));
    QVERIFY(w.ok);
    enter(w, 0);
    QSignalSpy spy(w.edit, &MaskEdit::changed);
    // keyClick would derive the text from the key, or the key from the character. This call takes
    // both separately, which the mismatch between them needs.
    QTest::sendKeyEvent(QTest::Click, w.edit, Qt::Key_A, QStringLiteral("ф"), Qt::NoModifier);
    QCOMPARE(w.edit->text(), QStringLiteral("0010"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(g_beeps, 1);
}

void MaskEditTest::contextMenuKeepsTheMask() {
    // The edit's own Russian menu, whose commands go through the mask like the keys do.
    EditWindow w(kHund, QStringLiteral("00,30"));
    QVERIFY(w.ok);
    QGuiApplication::clipboard()->setText(QStringLiteral("2,5"));
    enter(w, kTab);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            w.edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.edit, &event);
    // The menu is still open when sendEvent returns, which requires the edit to show it without
    // waiting for a choice. A blocking menu would hang the test here.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QCOMPARE(texts, QStringList({"Вырезать", "Копировать", "Вставить", "Удалить", "Выделить все"}));
    QSignalSpy spy(w.edit, &MaskEdit::changed);
    // The index counts separators too, so the position of the paste command depends on there being
    // none before it. Triggering the action runs the command at once.
    menu->actions().at(2)->trigger();
    menu->close();
    QCOMPARE(w.edit->text(), QStringLiteral("02,50"));
    QCOMPARE(spy.count(), 1);
}

void MaskEditTest::contextMenuOffersWhatApplies() {
    // Cut, copy and delete need a selection, paste a text on the clipboard.
    const auto enabledCommands = [](MaskEdit* edit) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList enabled;
        // QVERIFY cannot be used in a lambda that returns a value. An empty list fails the
        // comparison at the caller, since both expected lists have entries.
        if (menu == nullptr)
            return enabled;
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled())
                enabled << action->text();
        // Closed before returning, so that the next call finds its own menu as the active popup
        // and not this one.
        menu->close();
        return enabled;
    };
    EditWindow w(kHund, QStringLiteral("00,30"));
    QVERIFY(w.ok);
    QGuiApplication::clipboard()->clear();
    enter(w, 5); // the caret after the last digit selects nothing
    QVERIFY(!w.edit->hasSelectedText());
    QCOMPARE(enabledCommands(w.edit), QStringList({"Выделить все"}));
    QGuiApplication::clipboard()->setText(QStringLiteral("1"));
    // The edit has the focus already, so it has to lose it first for Tab to enter it again and
    // select everything.
    w.before->setFocus();
    enter(w, kTab); // everything selected
    QCOMPARE(enabledCommands(w.edit),
             QStringList({"Вырезать", "Копировать", "Вставить", "Удалить", "Выделить все"}));
}

void MaskEditTest::contextMenuDeleteClearsTheSelection_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("after");
    // The one-position caret over a digit is a selection of that digit: «Удалить» clears it, as
    // Delete does, not the digit before it, as Backspace would.
    QTest::newRow("the caret's digit") << 2 << QStringLiteral("1204");
    // Backspace on the first digit would have nothing in front of it to clear, so this row tells
    // the two commands apart most plainly.
    QTest::newRow("the first digit") << 0 << QStringLiteral("0234");
    QTest::newRow("everything, entered by Tab") << kTab << QStringLiteral("0000");
}

void MaskEditTest::contextMenuDeleteClearsTheSelection() {
    QFETCH(int, entry);
    QFETCH(QString, after);
    EditWindow w(kInt, QStringLiteral("1234"));
    QVERIFY(w.ok);
    enter(w, entry);
    // The command works on a selection, so the row first makes sure that the caret over a single
    // digit counts as one.
    QVERIFY(w.edit->hasSelectedText());
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            w.edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w.edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* remove = menu->actions().at(3);
    // Guards the index above: if the order of the menu changes, the row fails here before a
    // different command is triggered.
    QCOMPARE(remove->text(), QStringLiteral("Удалить"));
    QSignalSpy spy(w.edit, &MaskEdit::changed);
    remove->trigger();
    menu->close();
    QCOMPARE(w.edit->text(), after);
    // One change is told even when four digits are cleared together, as in the Tab row.
    QCOMPARE(spy.count(), 1);
}

void MaskEditTest::cellKeysBeatWindowShortcuts() {
    // A window may bind Up and Down as shortcuts (the chart's commands do); in a cell they
    // still step the cell, while a key the cell leaves alone goes to the shortcut.
    EditWindow w(kInt, QStringLiteral("0010"));
    QVERIFY(w.ok);
    QStringList triggered;
    // Up and Down are keys of the cell, while F5 is the control case: it shows that the shortcuts
    // do work in this window.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_F5}) {
        auto* action = new QAction(&w.window);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        w.window.addAction(action);
        connect(action, &QAction::triggered, &w.window,
                [&triggered, key] { triggered << QKeySequence(key).toString(); });
    }
    enter(w, kTab);
    // Before matching shortcuts Qt offers the key to the focused widget as a shortcut override. If
    // the edit accepts it there, the key arrives as an ordinary press.
    QTest::keyClick(w.edit, Qt::Key_Up);
    QTest::keyClick(w.edit, Qt::Key_Down);
    QTest::keyClick(w.edit, Qt::Key_F5);
    QCOMPARE(triggered, QStringList({"F5"}));
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(MaskEditTest)
#include "mask_edit_test.moc"
