// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter cell: host panel holding the value in its tag, a masked edit (child 0) that shows
// it and a spin button (child 1) that steps it.
#pragma once

#include "cell_value.h"

#include <QWidget>

#include <cstdint>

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

    // What a screen reader says for the cell (set on the edit, which takes the focus).
    void setAccessibleParameter(const QString& name, const QString& description = {});

signals:
    // After every change of the tag (typing, deletion, Escape restore, a step).
    void valueChanged(std::int32_t value);
};

} // namespace pop
