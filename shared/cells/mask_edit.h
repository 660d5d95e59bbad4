// SPDX-License-Identifier: GPL-3.0-or-later
// MaskEdit: the fixed-position digit edit of a parameter cell, with the key handling of its own.
#pragma once

#include "cell_value.h"

#include <QLineEdit>

#include <functional>

namespace pop {

// A single-line edit that shows exactly the positions of its kind's mask ("9999" or "99,99"),
// every digit position always holding a digit. It reproduces the classic desktop masked edit
// keystroke for keystroke, which QLineEdit's inputMask does not (it cannot tell a typed "0" from
// an empty position, and it selects and restores differently):
//  - the caret is a one-position selection and typing overwrites; the comma is a fixed literal;
//  - keyboard entry selects everything, a click puts the caret on the clicked position;
//  - Delete and Backspace write "0" (Delete keeps the caret, Backspace moves back one digit);
//  - Escape brings back the text of the moment the edit took the focus or code last set it;
//  - Enter and the keys the edit does not use go on to the parent (the window's key preview).
// Code changes the text through setText(), cut(), paste() or clear(); a change made through
// QLineEdit's own non-virtual functions is laid back into the mask as if set by setText().
// Screen readers edit through the edit's own accessible interface, under the typing rules.
// A read-only edit (QLineEdit::setReadOnly) refuses every edit the user makes, with the beep;
// the caret, the selection and copying still work, and code still sets the text.
class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    // Runs after every change of the shown text (typing, deletion, restore, setText).
    using ChangeHandler = std::function<void(MaskEdit* sender)>;
    // Runs for every key press ahead of the edit's own handling, auto-repeat included; setting
    // key to 0 makes the edit drop the key. Up and Down are dropped after it in any case.
    using KeyDownHandler =
        std::function<void(MaskEdit* sender, int& key, Qt::KeyboardModifiers shift)>;
    using BeepFunction = void (*)();

    explicit MaskEdit(CellKind kind, QWidget* parent = nullptr);

    CellKind kind() const { return kind_; }

    // Lays the text into the mask right-aligned: a shorter text gets "0" in its leading
    // positions and a blank counts as "0" (the stored texts "  1 ", "  ,3 "). The change
    // notification runs once, inside this call, if and only if the shown text changes.
    void setText(const QString& text);
    void clear() { setText(QString()); }

    // Clipboard commands under the mask's rules. Over the whole text a paste must be a number
    // in the cell's writing ("25", "1,5") and replaces the value; at the caret the pasted
    // characters go in as typed. A paste that does not fit beeps and changes nothing.
    void cut();
    void paste();

    // An edit made by assistive technology (a screen reader's insert, delete, replace or set
    // text) under the rules of typing and pasting: the positions [start, end) take `text` as a
    // paste over them would (over the whole text it must be a number in the cell's writing);
    // an empty text clears them as Delete does. A disabled or hidden edit refuses it; a text
    // that does not fit is refused with the beep.
    void assistiveEdit(int start, int end, const QString& text);

    // The digit position under the caret, or the text length when the caret is behind the last
    // digit (after typing into the last position). With a wider selection: where it starts.
    int caretPosition() const;

    // Whether the user has changed the text since the edit took the focus or code set it.
    bool typedSinceSnapshot() const { return typed_; }

    void setOnChange(ChangeHandler handler) { onChange_ = std::move(handler); }
    void setOnKeyDown(KeyDownHandler handler) { onKeyDown_ = std::move(handler); }

    // The refusal sound, QApplication::beep() unless replaced (tests count the beeps).
    // Returns the previous function; nullptr restores the default.
    static BeepFunction setBeepFunction(BeepFunction beep);
    static void beep();

signals:
    // After the change handler, on every change of the shown text.
    void changed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool isDigitPosition(int position) const;
    int nextDigitPosition(int position) const;     // first digit position after; length if none
    int previousDigitPosition(int position) const; // last digit position before; -1 if none
    int digitPositionAtOrAfter(int position) const;
    int length() const { return CellTextLength(kind_); }

    // The current selection as [start, end) positions; start == end for a bare caret.
    void selection(int& start, int& end) const;
    bool hasWideSelection() const; // more than one position selected

    void placeCaret(int position); // one-position selection, or the bare caret at the end
    void selectAllPositions();
    void selectBoundaries(int anchor, int active);
    void extendSelection(int key);

    void typeCharacter(QChar character);
    void deleteKey(bool backspace);
    void restoreSnapshot();
    void copyToClipboard();
    void takeSnapshot();

    // Shows text (already the full mask length) with the caret at caret; runs the change
    // notification when the shown text changed.
    void showText(const QString& text, int caret);
    void userEdit(const QString& text, int caret);
    void notifyChange();

    void setShown(const QString& text);
    void takeOutsideChange(const QString& text);
    QString layIntoMask(const QString& text) const;
    QString numberText(const QString& pasted) const;
    void pasteOver(const QString& pasted, int start, int end); // all or nothing

    CellKind kind_;
    QString lastShown_; // the text this class last showed
    QString snapshot_;  // what Escape brings back
    bool typed_ = false;
    // Selection extension with Shift or the mouse works on boundaries between positions.
    int anchor_ = 0;
    int active_ = 0;
    bool extending_ = false;
    bool mouseSelecting_ = false;
    ChangeHandler onChange_;
    KeyDownHandler onKeyDown_;
};

} // namespace pop
