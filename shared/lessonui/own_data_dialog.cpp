// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' own table: typing, pasting, and reading it into a data set.
#include "own_data_dialog.h"

#include "own_data.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pop {

namespace {

// A cell as a column of the text: quoted where it holds what would split it.
std::string TextCell(std::string cell) {
    std::replace(cell.begin(), cell.end(), '\n', ' ');
    if (cell.find_first_of("\t;\"") == std::string::npos) {
        return cell;
    }
    std::string quoted = "\"";
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

OwnDataDialog::OwnDataDialog(QWidget* parent, ExperimentModel model, const ExperimentSet* current)
    : QDialog(parent), model_(model), columns_(SpeciesCountOf(model) + 1) {
    setObjectName(QStringLiteral("ownDataDialog"));
    setWindowTitle(tr("Свои данные"));
    setAccessibleName(windowTitle());

    auto* hint =
        new QLabel(tr("Время и численности по строке на подсчёт. Таблицу можно вставить из "
                      "электронной таблицы: выделите в ней столбцы, скопируйте и нажмите здесь "
                      "Ctrl+V. Пустая клетка — подсчёта не было."),
                   this);
    hint->setObjectName(QStringLiteral("ownDataHint"));
    hint->setWordWrap(true);

    table_ = new QTableWidget(0, columns_, this);
    table_->setObjectName(QStringLiteral("ownDataTable"));
    QStringList headers{tr("Время")};
    if (columns_ == 2) {
        headers << tr("Численность");
    } else {
        headers << tr("Вид 1") << tr("Вид 2");
    }
    table_->setHorizontalHeaderLabels(headers);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setAccessibleName(tr("Таблица своих данных"));
    table_->setAccessibleDescription(
        tr("Столбцы: %1. Ctrl+V вставляет скопированную таблицу с текущей клетки, "
           "Delete очищает выделенные клетки.")
            .arg(headers.join(QStringLiteral(", "))));
    table_->installEventFilter(this);
    hint->setBuddy(table_);

    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("ownDataMessage"));
    message_->setWordWrap(true);
    message_->setAccessibleName(tr("Сообщение о таблице"));
    QPalette alert = message_->palette();
    alert.setColor(QPalette::WindowText, QColor(160, 0, 0));
    message_->setPalette(alert);
    message_->hide();

    auto* buttons = new QDialogButtonBox(this);
    show_ = buttons->addButton(tr("Показать на графике"), QDialogButtonBox::AcceptRole);
    show_->setObjectName(QStringLiteral("ownDataShowButton"));
    show_->setDefault(true);
    QPushButton* clear = buttons->addButton(tr("Очистить"), QDialogButtonBox::ResetRole);
    clear->setObjectName(QStringLiteral("ownDataClearButton"));
    QPushButton* cancel = buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("ownDataCancelButton"));
    connect(show_, &QPushButton::clicked, this, &OwnDataDialog::showData);
    connect(clear, &QPushButton::clicked, this, [this] {
        setRows({});
        message_->hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addWidget(table_, 1);
    layout->addWidget(message_);
    layout->addWidget(buttons);
    resize(420, 460);

    Rows start;
    if (current != nullptr && current->speciesCount == columns_ - 1) {
        for (OwnDataRow& row : OwnDataRows(OwnDataText(*current))) {
            start.push_back(std::move(row.cells));
        }
    }
    setRows(start);
    connect(table_, &QTableWidget::itemChanged, this, &OwnDataDialog::growForTyping);
    table_->setCurrentCell(0, 0);
    table_->setFocus();
}

QString OwnDataDialog::message() const {
    return message_->isHidden() ? QString() : message_->text();
}

OwnDataDialog::Rows OwnDataDialog::rows() const {
    Rows rows(static_cast<std::size_t>(table_->rowCount()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        for (int c = 0; c < columns_; ++c) {
            const QTableWidgetItem* item = table_->item(r, c);
            rows[static_cast<std::size_t>(r)].push_back(
                item != nullptr ? item->text().trimmed().toStdString() : std::string());
        }
    }
    return rows;
}

void OwnDataDialog::setRows(const Rows& rows) {
    const QSignalBlocker quiet(table_);
    // Past the last filled row one empty row always waits for typing.
    std::size_t filled = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (std::any_of(rows[r].begin(), rows[r].end(), [](const auto& c) { return !c.empty(); })) {
            filled = r + 1;
        }
    }
    table_->setRowCount(std::max(kEmptyRows, static_cast<int>(filled) + 1));
    for (int r = 0; r < table_->rowCount(); ++r) {
        for (int c = 0; c < columns_; ++c) {
            const bool given =
                static_cast<std::size_t>(r) < rows.size() &&
                static_cast<std::size_t>(c) < rows[static_cast<std::size_t>(r)].size();
            const QString text =
                given ? QString::fromStdString(
                            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                      : QString();
            table_->setItem(r, c, new QTableWidgetItem(text));
        }
    }
}

std::string OwnDataDialog::Text(const Rows& rows) {
    std::string text;
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) {
                text += '\t';
            }
            text += TextCell(row[c]);
        }
        text += '\n';
    }
    return text;
}

void OwnDataDialog::growForTyping() {
    const Rows now = rows();
    if (!now.empty() &&
        std::any_of(now.back().begin(), now.back().end(),
                    [](const auto& c) { return !c.empty(); }) &&
        table_->rowCount() <= static_cast<int>(kOwnDataMaxRows)) {
        const QSignalBlocker quiet(table_);
        const int row = table_->rowCount();
        table_->insertRow(row);
        for (int c = 0; c < columns_; ++c) {
            table_->setItem(row, c, new QTableWidgetItem());
        }
    }
}

void OwnDataDialog::tell(const QString& text, int row) {
    message_->setText(text);
    message_->show();
    if (row >= 0 && row < table_->rowCount()) {
        table_->setCurrentCell(row, 0);
        table_->scrollToItem(table_->item(row, 0));
    }
    QAccessibleEvent event(message_, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

bool OwnDataDialog::paste(const QString& text) {
    const std::vector<OwnDataRow> pasted = OwnDataRows(text.toStdString());
    if (pasted.empty()) {
        tell(tr("В буфере обмена нет строк с числами для таблицы."), -1);
        return false;
    }
    const std::size_t top = static_cast<std::size_t>(std::max(0, table_->currentRow()));
    const std::size_t left = static_cast<std::size_t>(std::max(0, table_->currentColumn()));
    Rows candidate = rows();
    candidate.resize(std::max(candidate.size(), top + pasted.size()));
    Rows touched(candidate.size()); // the rows the paste reaches; the others empty
    for (std::size_t i = 0; i < pasted.size(); ++i) {
        std::vector<std::string>& row = candidate[top + i];
        row.resize(std::max(row.size(), left + pasted[i].cells.size()));
        std::copy(pasted[i].cells.begin(), pasted[i].cells.end(),
                  row.begin() + static_cast<std::ptrdiff_t>(left));
        touched[top + i] = row;
    }
    // The table with the paste in it, one line per row, so that the line the parser names is
    // the row. A problem in a row the paste did not reach is not the paste's: then its rows
    // are checked on their own, each with what the table holds beside the pasted cells (the
    // whole table is checked when it is shown). Times pasted before their readings make no
    // reading yet, which is «Показать»'s to refuse too.
    const auto ownRow = [&](std::size_t line) { return line > top && line <= top + pasted.size(); };
    OwnDataResult result = ParseOwnData(Text(candidate), model_);
    if (!result.set && result.error.row > 0 && !ownRow(result.error.row)) {
        result = ParseOwnData(Text(touched), model_);
    }
    if (!result.set && result.error.row > 0) {
        tell(QString::fromStdString(result.error.message), static_cast<int>(result.error.row) - 1);
        return false;
    }
    for (std::vector<std::string>& row : candidate) {
        row.resize(static_cast<std::size_t>(columns_)); // what lay beyond is empty: it was read
    }
    setRows(candidate);
    message_->hide();
    table_->setCurrentCell(static_cast<int>(top), static_cast<int>(left));
    return true;
}

void OwnDataDialog::showData() {
    const OwnDataResult result = ParseOwnData(Text(rows()), model_);
    if (!result.set) {
        tell(QString::fromStdString(result.error.message), static_cast<int>(result.error.row) - 1);
        table_->setFocus();
        return;
    }
    set_ = result.set;
    accept();
}

bool OwnDataDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            paste(QGuiApplication::clipboard()->text());
            return true;
        }
        // An open editor takes its own keys: these reach the table only between cells.
        if (key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) {
            for (QTableWidgetItem* item : table_->selectedItems()) {
                item->setText(QString());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pop
