// SPDX-License-Identifier: GPL-3.0-or-later
// Fixing a window's cells and model buttons for a lesson, and letting them go.
#include "fixed_controls.h"

#include "experiment_cells.h"
#include "lesson.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "spin_button.h"

#include <QCoreApplication>
#include <QRadioButton>

#include <algorithm>

namespace pop {

QString FixedControlText() {
    return QCoreApplication::translate("pop::FixedControls", "Закреплено в уроке");
}

void FixedControls::mark(QWidget* widget, bool greyed, bool shaded) {
    saved_.push_back(Saved{widget, widget->toolTip(), widget->accessibleDescription(), greyed,
                           shaded, widget->testAttribute(Qt::WA_SetPalette), widget->palette()});
    widget->setToolTip(FixedControlText());
    widget->setAccessibleDescription(FixedControlText());
    if (greyed) {
        widget->setEnabled(false);
    }
    if (shaded) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        widget->setPalette(palette);
    }
}

void FixedControls::fix(QWidget* form, const std::vector<QRadioButton*>& modelButtons,
                        const std::vector<std::string>& names) {
    release();
    for (const std::string& name : names) {
        if (name == kFixedModel) {
            for (QRadioButton* button : modelButtons) {
                mark(button, !button->isChecked(), false);
            }
        } else if (ParameterCell* cell = CellNamed(form, name)) {
            cell->setFixed(true);
            cells_.emplace_back(cell);
            mark(cell->edit(), false, true);
            mark(cell->spin(), false, false);
        } else {
            continue;
        }
        names_.push_back(name);
    }
}

void FixedControls::release() {
    for (const QPointer<QWidget>& cell : cells_) {
        if (auto* host = qobject_cast<ParameterCell*>(cell.data())) {
            host->setFixed(false);
        }
    }
    cells_.clear();
    // The latest first, should a control have been marked twice.
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved) {
        QWidget* widget = saved->widget;
        if (widget == nullptr) {
            continue;
        }
        widget->setToolTip(saved->toolTip);
        widget->setAccessibleDescription(saved->description);
        if (saved->greyed) {
            widget->setEnabled(true);
        }
        if (saved->shaded && saved->ownPalette) {
            widget->setPalette(saved->palette);
        } else if (saved->shaded) {
            widget->setPalette(QPalette()); // inherited again
        }
    }
    saved_.clear();
    names_.clear();
}

} // namespace pop
