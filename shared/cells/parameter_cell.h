// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter cell: host panel holding the value in its tag, a masked edit (child 0) that shows
// it and a spin button (child 1) that steps it.
#pragma once

#include "cell_value.h"

#include <QWidget>

#include <cstdint>

class QWheelEvent;

namespace pop {

class MaskEdit;
class SpinButton;

class ParameterCell : public QWidget {
    Q_OBJECT
public:
    // kind, the initial tag and the stored text of the window definition ("  1 ", "  ,3 ").
    // The cell shows FormatCellValue(kind, tag); no change handler runs while it is built.
    ParameterCell(CellKind kind, std::int32_t tag, const QString& storedText,
                  QWidget* parent = nullptr);

    CellKind kind() const;
    std::int32_t tag() const; // the value: the only place where it lives
    MaskEdit* edit() const;   // child 0
    SpinButton* spin() const; // child 1

    // What a screen reader says for the cell: the name and description on the edit, which takes
    // the focus; the spin button is named after the parameter and says that the arrow keys in
    // the edit step as it does; the host itself stays nameless, so the name is heard once.
    void setAccessibleParameter(const QString& name, const QString& description = {});

    // One step of the kind's rule, exactly as a click on a spin half: the tag steps, its text
    // is set into the edit, and the change handler runs inside that only if the text changed.
    void step(StepDirection direction);
    // Puts a value into the cell as a program would type it: the tag takes the value (bounded
    // to 0..9999), the edit shows its text, and valueChanged follows if the tag changed.
    void setValue(std::int32_t value);

    // A fixed cell keeps its value: typing, deleting, pasting, the arrow keys, the spin button,
    // the wheel and a screen reader's edits are refused (the edit is read-only), and so are
    // step() and setValue(), so that no command changes it either. It still takes the focus
    // and reads as before. Code that fixes a cell lifts the fix to set it.
    void setFixed(bool fixed);
    bool isFixed() const { return fixed_; }

signals:
    // After every change of the tag (typing, deletion, Escape restore, a step).
    void valueChanged(std::int32_t value);

protected:
    // The wheel over the edit or the spin button steps the cell as a spin box does: one step
    // per notch, up when turned away from the user, the modifiers not looked at (as with the
    // arrow keys). A greyed cell does nothing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The handlers shared by every cell of a kind; each finds its cell through the sender.
    // IntegerCell:
    static void SBN01UpClick(QObject* sender);
    static void SBN01DownClick(QObject* sender);
    static void MEN02Change(MaskEdit* sender);
    static void MEN01KeyDown(MaskEdit* sender, int& key, Qt::KeyboardModifiers shift);
    // HundredthsCell:
    static void CSpinButton7UpClick(QObject* sender);
    static void CSpinButton7DownClick(QObject* sender);
    static void MaskEdit7Change(MaskEdit* sender);
    static void MaskEdit7KeyDown(MaskEdit* sender, int& key, Qt::KeyboardModifiers shift);

    static ParameterCell* cellOf(QObject* sender);
    void takeValueFromText();
    void arrowKey(int key);
    bool turnWheel(QWheelEvent* event); // false: left to the window

    CellKind kind_;
    std::int32_t tag_;
    MaskEdit* edit_;
    SpinButton* spin_;
    int wheelDelta_ = 0; // eighths of a degree turned since the last whole notch
    bool fixed_ = false;
};

// What a screen reader adds to a parameter cell's name: its range, its step and the arrow keys.
QString CellAccessibleDescription(CellKind kind);

// One cell as a window definition gives it: its name, its kind, the text the form stores (its
// value is the initial tag: "  1 " is 10, "  ,3 " is 30), and the names of its masked edit
// and its spin button. Both main windows build their rows from tables of these.
struct CellDefinition {
    const char* name;
    CellKind kind;
    const char* storedText;
    const char* editName;
    const char* spinName;
};

// Makes the cell `definition` describes in `parent`, at `position`.
ParameterCell* MakeParameterCell(const CellDefinition& definition, QWidget* parent,
                                 QPoint position);

} // namespace pop
