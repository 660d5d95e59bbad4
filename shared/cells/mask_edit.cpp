// SPDX-License-Identifier: GPL-3.0-or-later
// MaskEdit: keys, mouse, clipboard and change notification of the parameter cell's edit.
#include "mask_edit.h"

#include "mask_edit_accessible.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace pop {

namespace {

MaskEdit::BeepFunction g_beepFunction = nullptr;

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

MaskEdit::MaskEdit(CellKind kind, QWidget* parent) : QLineEdit(parent), kind_(kind) {
    InstallMaskEditAccessibleFactory();
    setMaxLength(length());
    // Drops and input-method composition would write into the text behind the mask's back.
    setAcceptDrops(false);
    setDragEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    setShown(layIntoMask(QString()));
    snapshot_ = text();
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::takeOutsideChange);
}

void MaskEdit::setShown(const QString& text) {
    lastShown_ = text;
    QLineEdit::setText(text);
}

void MaskEdit::takeOutsideChange(const QString& text) {
    // QLineEdit's own non-virtual setters change the text behind the mask's back: lay it into
    // the mask and treat it as text set from code. (Screen readers edit through assistiveEdit.)
    if (text == lastShown_)
        return;
    const QString shown = layIntoMask(text);
    const bool changed = shown != lastShown_;
    setShown(shown);
    if (!changed)
        return;
    snapshot_ = shown;
    typed_ = false;
    placeCaret(0);
    notifyChange();
}

MaskEdit::BeepFunction MaskEdit::setBeepFunction(BeepFunction beep) {
    return std::exchange(g_beepFunction, beep);
}

void MaskEdit::beep() {
    if (g_beepFunction)
        g_beepFunction();
    else
        QApplication::beep();
}

// --- positions -------------------------------------------------------------------------------

bool MaskEdit::isDigitPosition(int position) const {
    return position >= 0 && position < length() && position != CellCommaPosition(kind_);
}

int MaskEdit::nextDigitPosition(int position) const {
    return digitPositionAtOrAfter(position + 1);
}

int MaskEdit::previousDigitPosition(int position) const {
    for (int p = std::min(position, length()) - 1; p >= 0; --p)
        if (isDigitPosition(p))
            return p;
    return -1;
}

int MaskEdit::digitPositionAtOrAfter(int position) const {
    for (int p = std::max(position, 0); p < length(); ++p)
        if (isDigitPosition(p))
            return p;
    return length();
}

void MaskEdit::selection(int& start, int& end) const {
    if (hasSelectedText()) {
        start = selectionStart();
        end = start + selectionLength();
    } else {
        start = end = cursorPosition();
    }
}

bool MaskEdit::hasWideSelection() const {
    int start = 0;
    int end = 0;
    selection(start, end);
    return end - start > 1;
}

int MaskEdit::caretPosition() const {
    int start = 0;
    int end = 0;
    selection(start, end);
    return digitPositionAtOrAfter(start);
}

void MaskEdit::placeCaret(int position) {
    extending_ = false;
    position = std::clamp(position, 0, length());
    // An edit without the focus shows no selection, as the desktop edit hides it.
    if (!hasFocus() || position >= length()) {
        deselect();
        setCursorPosition(position);
        return;
    }
    // Selected backwards so that the blinking caret sits in front of the selected digit.
    setSelection(position + 1, -1);
}

void MaskEdit::selectAllPositions() {
    setSelection(0, length());
    anchor_ = 0;
    active_ = length();
    extending_ = true;
}

void MaskEdit::selectBoundaries(int anchor, int active) {
    if (anchor == active) {
        placeCaret(digitPositionAtOrAfter(anchor));
        return;
    }
    setSelection(anchor, active - anchor);
    anchor_ = anchor;
    active_ = active;
    extending_ = true;
}

void MaskEdit::extendSelection(int key) {
    int anchor = anchor_;
    int active = active_;
    if (!extending_) {
        int start = 0;
        int end = 0;
        selection(start, end);
        const bool leftwards = key == Qt::Key_Left || key == Qt::Key_Home;
        anchor = leftwards ? end : start;
        active = leftwards ? start : end;
    }
    switch (key) {
    case Qt::Key_Left: {
        // Back over one digit; the comma goes together with the digit in front of it.
        const int previous = previousDigitPosition(active);
        active = previous < 0 ? 0 : previous;
        break;
    }
    case Qt::Key_Right: {
        const int next = digitPositionAtOrAfter(active);
        active = next >= length() ? length() : next + 1;
        break;
    }
    case Qt::Key_Home:
        active = 0;
        break;
    default:
        active = length();
        break;
    }
    selectBoundaries(anchor, active);
}

// --- text ------------------------------------------------------------------------------------

QString MaskEdit::layIntoMask(const QString& text) const {
    // Right-aligned, as the mask's leading "!" asks: the missing leading positions are the
    // empty ones, and an empty position shows "0". Extra leading characters fall off.
    const int comma = CellCommaPosition(kind_);
    QString shown(length(), QLatin1Char('0'));
    int from = static_cast<int>(text.size()) - 1;
    for (int p = length() - 1; p >= 0; --p) {
        if (p == comma) {
            shown[p] = QLatin1Char(',');
            if (from >= 0 && text.at(from) == QLatin1Char(','))
                --from;
            continue;
        }
        if (from >= 0) {
            const QChar c = text.at(from--);
            // Anything else is kept, so that the change handler reports it instead of hiding it.
            shown[p] = c == QLatin1Char(' ') ? QLatin1Char('0') : c;
        }
    }
    return shown;
}

void MaskEdit::setText(const QString& text) {
    const QString shown = layIntoMask(text);
    // The desktop edit skips an unchanged text altogether: no notification, and the restore
    // point and the typed flag stay as they were.
    if (shown == this->text())
        return;
    setShown(shown);
    snapshot_ = shown;
    typed_ = false;
    placeCaret(0);
    notifyChange();
}

void MaskEdit::showText(const QString& text, int caret) {
    const bool changed = text != this->text();
    if (changed)
        setShown(text);
    placeCaret(caret);
    if (changed)
        notifyChange();
}

void MaskEdit::userEdit(const QString& text, int caret) {
    // Every edit a user makes comes through here: typing, deleting, cutting, pasting, a screen
    // reader's change.
    if (isReadOnly()) {
        beep();
        return;
    }
    typed_ = true;
    showText(text, caret);
}

void MaskEdit::notifyChange() {
    if (onChange_)
        onChange_(this);
    emit changed();
}

void MaskEdit::takeSnapshot() {
    snapshot_ = text();
    typed_ = false;
}

void MaskEdit::restoreSnapshot() {
    typed_ = false;
    showText(snapshot_, 0);
}

// --- typing and deleting ---------------------------------------------------------------------

void MaskEdit::typeCharacter(QChar character) {
    int start = 0;
    int end = 0;
    selection(start, end);
    const int comma = CellCommaPosition(kind_);

    if (isDigit(character)) {
        QString shown = text();
        if (end - start > 1)
            for (int p = start; p < end; ++p)
                if (isDigitPosition(p))
                    shown[p] = QLatin1Char('0');
        const int target = digitPositionAtOrAfter(start);
        if (target >= length()) {
            beep(); // behind the last digit there is nothing to overwrite
            return;
        }
        shown[target] = character;
        userEdit(shown, nextDigitPosition(target));
        return;
    }
    if (character == QLatin1Char(',') && comma >= 0 && start <= comma) {
        placeCaret(comma + 1);
        return;
    }
    beep();
}

void MaskEdit::deleteKey(bool backspace) {
    int start = 0;
    int end = 0;
    selection(start, end);
    QString shown = text();
    if (end - start > 1) {
        for (int p = start; p < end; ++p)
            if (isDigitPosition(p))
                shown[p] = QLatin1Char('0');
        userEdit(shown, digitPositionAtOrAfter(start));
        return;
    }
    // With the one-position caret, Backspace clears the digit in front of it and moves there;
    // Delete clears the digit under it and keeps the caret where it is.
    const int target = backspace ? previousDigitPosition(start) : digitPositionAtOrAfter(start);
    if (target < 0 || target >= length())
        return;
    shown[target] = QLatin1Char('0');
    userEdit(shown, target);
}

void MaskEdit::cut() {
    int start = 0;
    int end = 0;
    selection(start, end);
    if (end == start)
        return;
    QLineEdit::copy();
    QString shown = text();
    for (int p = start; p < end; ++p)
        if (isDigitPosition(p))
            shown[p] = QLatin1Char('0');
    userEdit(shown, digitPositionAtOrAfter(start));
}

QString MaskEdit::numberText(const QString& pasted) const {
    // A whole number in the cell's own writing: up to four digits, or up to two digits, an
    // optional comma and up to two decimals. Anything else gives a null string.
    const int comma = CellCommaPosition(kind_);
    const qsizetype commaAt = pasted.indexOf(QLatin1Char(','));
    const QString whole = commaAt < 0 ? pasted : pasted.left(commaAt);
    const QString decimals = commaAt < 0 ? QString() : pasted.mid(commaAt + 1);
    const auto allDigits = [](const QString& part) {
        return std::all_of(part.begin(), part.end(), isDigit);
    };
    if (!allDigits(whole) || !allDigits(decimals) || whole.size() + decimals.size() == 0)
        return {};
    if (comma < 0)
        return commaAt < 0 && whole.size() <= length() ? layIntoMask(whole) : QString();
    const qsizetype wholeDigits = comma;
    const qsizetype decimalDigits = length() - comma - 1;
    if (whole.size() > wholeDigits || decimals.size() > decimalDigits)
        return {};
    return whole.rightJustified(wholeDigits, QLatin1Char('0')) + QLatin1Char(',') +
           decimals.leftJustified(decimalDigits, QLatin1Char('0'));
}

void MaskEdit::paste() {
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    if (pasted.isEmpty())
        return;
    int start = 0;
    int end = 0;
    selection(start, end);
    pasteOver(pasted, start, end);
}

void MaskEdit::assistiveEdit(int start, int end, const QString& text) {
    if (!isEnabled() || !isVisible())
        return;
    start = std::clamp(start, 0, length());
    end = std::clamp(end, start, length());
    const QString pasted = text.trimmed();
    if (pasted.isEmpty()) {
        // Deleting clears the digits, as Delete over a selection does.
        QString shown = this->text();
        for (int p = start; p < end; ++p)
            if (isDigitPosition(p))
                shown[p] = QLatin1Char('0');
        userEdit(shown, digitPositionAtOrAfter(start));
        return;
    }
    pasteOver(pasted, start, end);
}

void MaskEdit::pasteOver(const QString& pasted, int start, int end) {
    const int comma = CellCommaPosition(kind_);

    // Over the whole text a pasted number replaces the value ("1,5" gives 01,50); anywhere
    // else the characters go in as if typed from the selection on. Either way the paste is all
    // or nothing, so the text never holds half of a number that did not fit.
    if (start == 0 && end == length()) {
        const QString number = numberText(pasted);
        if (number.isNull()) {
            beep();
            return;
        }
        userEdit(number, length());
        return;
    }
    QString shown = text();
    if (end - start > 1)
        for (int p = start; p < end; ++p)
            if (isDigitPosition(p))
                shown[p] = QLatin1Char('0');
    int position = digitPositionAtOrAfter(start);
    bool digitsReachedComma = false; // "12,34": the comma after the digits in front of it
    for (const QChar c : pasted) {
        if (isDigit(c) && position < length()) {
            shown[position] = c;
            digitsReachedComma = position == comma - 1;
            position = nextDigitPosition(position);
        } else if (c == QLatin1Char(',') && comma >= 0 &&
                   (position <= comma || digitsReachedComma)) {
            position = comma + 1;
            digitsReachedComma = false;
        } else {
            beep();
            return;
        }
    }
    userEdit(shown, position);
}

void MaskEdit::copyToClipboard() {
    QLineEdit::copy();
}

// --- events ----------------------------------------------------------------------------------

bool MaskEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the cell lives by must reach it even when a window binds them as shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down ||
            (key->key() == Qt::Key_Escape && typed_)) {
            key->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void MaskEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (onKeyDown_)
        onKeyDown_(this, key, event->modifiers());
    // Up and Down have done their work in the cell's handler; the edit moves nothing.
    if (key == 0 || key == Qt::Key_Up || key == Qt::Key_Down) {
        event->accept();
        return;
    }

    if (event->matches(QKeySequence::Copy)) {
        copyToClipboard();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAllPositions();
    } else if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        // No undo history: Escape is the way back.
    } else {
        switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            if (event->modifiers() & Qt::ShiftModifier) {
                extendSelection(key);
            } else {
                int start = 0;
                int end = 0;
                selection(start, end);
                const bool wide = end - start > 1;
                if (key == Qt::Key_Home)
                    placeCaret(0);
                else if (key == Qt::Key_End)
                    placeCaret(length());
                else if (key == Qt::Key_Left)
                    placeCaret(wide ? digitPositionAtOrAfter(start)
                                    : std::max(previousDigitPosition(start), 0));
                else
                    placeCaret(wide ? digitPositionAtOrAfter(end) : nextDigitPosition(start));
            }
            break;
        case Qt::Key_Delete:
            deleteKey(false);
            break;
        case Qt::Key_Backspace:
            deleteKey(true);
            break;
        case Qt::Key_Escape:
            if (!typed_) {
                event->ignore(); // nothing to restore: a dialog may want the key
                return;
            }
            restoreSnapshot();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The text is always complete; the window may build on Enter.
            event->ignore();
            return;
        default: {
            const QString typed = event->text();
            const auto chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
            if (typed.isEmpty() || (event->modifiers() & chords) || !typed.at(0).isPrint()) {
                event->ignore(); // F1 and the other commands belong to the window
                return;
            }
            for (QChar c : typed) {
                // "." is the decimal comma: the Russian layout types it on the key where others
                // have the point, and the keypad's decimal key gives it under many layouts.
                if (c == QLatin1Char('.'))
                    c = QLatin1Char(',');
                typeCharacter(c);
            }
            break;
        }
        }
    }
    event->accept();
}

void MaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        takeSnapshot(); // the press that brought the focus puts the caret
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break; // the same focus coming back: keep the caret and the restore point
    default:
        takeSnapshot();
        selectAllPositions();
        break;
    }
}

void MaskEdit::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // As the desktop edit does, the click lands on the nearest boundary between characters and
    // the one-position caret starts there; the comma passes the caret on to the next digit.
    const int boundary = cursorPositionAt(event->position().toPoint());
    mouseSelecting_ = true;
    placeCaret(digitPositionAtOrAfter(boundary));
    anchor_ = boundary;
}

void MaskEdit::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!mouseSelecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const int anchor = anchor_;
    const int boundary = cursorPositionAt(event->position().toPoint());
    selectBoundaries(anchor, boundary);
    anchor_ = anchor;
}

void MaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        mouseSelecting_ = false;
}

void MaskEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton)
        selectAllPositions();
}

void MaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    // QLineEdit's own menu would edit the text behind the mask's back.
    const bool selected = hasSelectedText();
    QPointer<QMenu> menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* cutAction = menu->addAction(tr("Вырезать"), this, &MaskEdit::cut);
    cutAction->setEnabled(selected && !isReadOnly());
    QAction* copyAction = menu->addAction(tr("Копировать"), this, &MaskEdit::copyToClipboard);
    copyAction->setEnabled(selected);
    QAction* pasteAction = menu->addAction(tr("Вставить"), this, &MaskEdit::paste);
    pasteAction->setEnabled(!isReadOnly() && !QGuiApplication::clipboard()->text().isEmpty());
    QAction* deleteAction = menu->addAction(tr("Удалить"), this, [this] { deleteKey(false); });
    deleteAction->setEnabled(selected && !isReadOnly());
    menu->addSeparator();
    menu->addAction(tr("Выделить все"), this, &MaskEdit::selectAllPositions);
    menu->popup(event->globalPos());
    event->accept();
}

void MaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Composition is off; a committed string that still arrives is typed character by character.
    for (const QChar c : event->commitString())
        typeCharacter(c);
    event->accept();
}

} // namespace pop
