// SPDX-License-Identifier: GPL-3.0-or-later
// «Свои данные»: the table a pupil types the readings into or pastes them from a spreadsheet.
#pragma once

#include "experiment_data.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace pop {

// A column for the time and one per species of the model. Typing starts in a cell as in a
// spreadsheet; Ctrl+V pastes a copied table (tab or semicolon columns, or commas with decimal
// points; a decimal comma or point; a header row or none; empty cells are missing readings)
// from the current cell on, and Delete empties the selected cells. «Показать» reads the whole
// table as ParseOwnData does and closes with the set; a table it refuses stays open with the
// message, which names the table's row, and that row selected. A paste is checked on its own
// rows (each with what the table already holds beside it) and refused with the same message,
// the table keeping what it had; rows beyond the table are added for it.
class OwnDataDialog : public QDialog {
    Q_OBJECT
public:
    // `current`: readings to start from (the data shown), or none for an empty table.
    OwnDataDialog(QWidget* parent, ExperimentModel model, const ExperimentSet* current);

    QTableWidget* table() const { return table_; }
    QLabel* messageLabel() const { return message_; }
    QPushButton* showButton() const { return show_; }
    QString message() const;

    // The set «Показать» read; none before.
    const std::optional<ExperimentSet>& set() const { return set_; }

    // Pastes `text` at the current cell; false (and the message) when it is refused.
    bool paste(const QString& text);

    static constexpr int kEmptyRows = 12; // the rows an empty table shows

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Rows = std::vector<std::vector<std::string>>;
    Rows rows() const;
    void setRows(const Rows& rows);
    // The rows as the text ParseOwnData reads: one line per row, so that its line is the row.
    static std::string Text(const Rows& rows);
    void tell(const QString& text, int row);
    void showData();
    void growForTyping();

    ExperimentModel model_;
    int columns_;
    QTableWidget* table_;
    QLabel* message_;
    QPushButton* show_;
    std::optional<ExperimentSet> set_;
};

} // namespace pop
