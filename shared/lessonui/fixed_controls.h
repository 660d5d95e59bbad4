// SPDX-License-Identifier: GPL-3.0-or-later
// The controls an open lesson fixes: read-only for the pupils, and saying so.
#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

class QRadioButton;
class QWidget;

namespace pop {

// «Закреплено в уроке», the tooltip and the accessible description of a fixed control.
QString FixedControlText();

// Fixes a window's cells by name and its model choice ("model"): a fixed cell refuses every way
// a user changes it (ParameterCell::setFixed); the model buttons other than the checked one are
// greyed, so neither a click, nor the arrow keys between the buttons, nor a screen reader's
// press can choose another model. Each fixed control says «Закреплено в уроке» in its tooltip
// and accessible description, and a fixed cell's edit is drawn on the window's colour, as a
// field that cannot be typed into. Guiding a task, not guarding it: the teacher's file can be
// edited.
class FixedControls {
public:
    FixedControls() = default;
    FixedControls(const FixedControls&) = delete;
    FixedControls& operator=(const FixedControls&) = delete;
    ~FixedControls() { release(); }

    // Replaces what is fixed. `names` are "model" and the cells' names; unknown ones are skipped.
    void fix(QWidget* form, const std::vector<QRadioButton*>& modelButtons,
             const std::vector<std::string>& names);
    // Every control back as it was.
    void release();

    const std::vector<std::string>& names() const { return names_; }

private:
    struct Saved {
        QPointer<QWidget> widget;
        QString toolTip;
        QString description;
        bool greyed; // by the fix: its enabled state comes back
        bool shaded; // by the fix: its palette comes back
        bool ownPalette;
        QPalette palette;
    };
    void mark(QWidget* widget, bool greyed, bool shaded);

    std::vector<Saved> saved_;
    std::vector<QPointer<QWidget>> cells_; // the ParameterCells fixed
    std::vector<std::string> names_;
};

} // namespace pop
