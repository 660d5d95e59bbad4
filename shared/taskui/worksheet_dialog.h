// SPDX-License-Identifier: GPL-3.0-or-later
// The «Рабочий лист» dialog: the variant, the table's step, then print or save as PDF.
//
// The steps that would not fit the table on the pupil's page are offered greyed out, each with
// its number of rows; the smallest step that fits is chosen first. Enter prints (in the variant
// box it takes the variant and moves on to the step), Esc closes.
#pragma once

#include "worksheet.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace pop {

class WorksheetOutput;

class WorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // `make` gives the sheet of the window's latest build at a variant; `output` prints and
    // saves it.
    WorksheetDialog(QWidget* parent, std::function<Worksheet(int variant)> make,
                    const WorksheetOutput* output);

    // Before each showing: the variant to start from, and the steps for the latest build.
    void prepare(int variant);

    std::int32_t step() const; // the chosen one; 0 when none fits
    std::vector<std::int32_t> stepsThatFit() const { return fit_; }

    QSpinBox* variantBox() const { return variantBox_; }
    QComboBox* stepBox() const { return stepBox_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* saveButton() const { return saveButton_; }

signals:
    void variantChosen(int variant);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update(); // the steps and the note for the sheet of the variant shown
    void output(bool print);

    std::function<Worksheet(int)> make_;
    const WorksheetOutput* output_;
    std::vector<std::int32_t> fit_;
    QSpinBox* variantBox_;
    QComboBox* stepBox_;
    QLabel* note_;
    QPushButton* printButton_;
    QPushButton* saveButton_;
    QPushButton* cancelButton_;
};

} // namespace pop
