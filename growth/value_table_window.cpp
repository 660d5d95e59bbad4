// SPDX-License-Identifier: GPL-3.0-or-later
// «Таблица значений»: its rows as a table model, the header, copying, the file and the print-out.
#include "value_table_window.h"

#include "application.h"
#include "chart_text.h"
#include "value_table.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace pop::growth {

namespace {

// The sample itself: the shortest text that reads back as the same double.
QString TableNumber(double value) {
    return QString::fromStdString(FormatSampleNumber(value));
}

QString IntervalText(std::int32_t interval) {
    if (interval == kEverySample)
        return QCoreApplication::translate("pop::growth::ValueTableWindow", "каждый шаг");
    return QCoreApplication::translate("pop::growth::ValueTableWindow", "через %n ед. времени",
                                       nullptr, interval);
}

// A cell of a spreadsheet row: quoted where the separator, a quote or a line end would split it.
QString Cell(const QString& text, char separator) {
    if (!text.contains(QLatin1Char(separator)) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

// The rows as the table view reads them: numbers as text, right-aligned, the column names above.
class ValueTableModel : public QAbstractTableModel {
public:
    ValueTableModel(QObject* parent, QStringList columns)
        : QAbstractTableModel(parent), columns_(std::move(columns)) {}

    void setRows(std::vector<double> numbers) {
        beginResetModel();
        numbers_ = std::move(numbers);
        endResetModel();
    }
    double number(int row, int column) const {
        return numbers_[static_cast<std::size_t>(row) * columns_.size() +
                        static_cast<std::size_t>(column)];
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || columns_.isEmpty()
                   ? 0
                   : static_cast<int>(numbers_.size() / static_cast<std::size_t>(columns_.size()));
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return TableNumber(number(index.row(), index.column()));
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < columns_.size())
            return columns_.at(section);
        return {};
    }

private:
    QStringList columns_;
    std::vector<double> numbers_; // row after row
};

ValueTableWindow::ValueTableWindow(QWidget* parent, ValueTableSource source,
                                   ValueTableOutput output)
    : QDialog(parent), source_(std::move(source)), output_(std::move(output)),
      model_(new ValueTableModel(this, source_.columns)) {
    setObjectName(QStringLiteral("ValueTableWindow"));
    setWindowTitle(tr("Таблица значений"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);

    header_ = new QLabel(headerText(), this);
    header_->setObjectName(QStringLiteral("tableHeader"));
    header_->setWordWrap(true);
    header_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    header_->setAccessibleName(headerText());
    layout->addWidget(header_);

    auto* choice = new QHBoxLayout;
    intervalBox_ = new QComboBox(this);
    intervalBox_->setObjectName(QStringLiteral("tableIntervalBox"));
    intervalBox_->setAccessibleName(tr("Строки таблицы"));
    for (std::int32_t interval : kTableIntervals)
        intervalBox_->addItem(IntervalText(interval), interval);
    auto* label = new QLabel(tr("&Строки:"), this);
    label->setObjectName(QStringLiteral("tableIntervalLabel"));
    label->setBuddy(intervalBox_);
    choice->addWidget(label);
    choice->addWidget(intervalBox_);
    choice->addStretch(1);
    layout->addLayout(choice);

    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("valueTable"));
    table_->setAccessibleName(tr("Значения"));
    table_->setModel(model_);
    table_->verticalHeader()->hide();
    // Fixed row heights: a million rows are laid out without measuring each.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setTabKeyNavigation(false); // Tab goes on to the buttons
    // Ctrl+C in the table copies the table, not the one cell the view would copy.
    table_->installEventFilter(this);
    layout->addWidget(table_, 1);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& text, const QString& spoken,
                                  const QKeySequence& key, std::function<void()> command) {
        auto* made = new QPushButton(text, this);
        made->setObjectName(QLatin1String(name));
        made->setAccessibleName(spoken);
        made->setAutoDefault(false);
        if (!key.isEmpty()) {
            made->setToolTip(spoken + QStringLiteral(" (") +
                             key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
            auto* action = new QAction(made);
            action->setObjectName(QLatin1String(name) + QStringLiteral("Key"));
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, made, &QPushButton::click);
            addAction(action);
        }
        connect(made, &QPushButton::clicked, this,
                [command = std::move(command)] { RunHandler([&] { command(); }); });
        buttons->addWidget(made);
        return made;
    };
    copyButton_ = button("copyTableButton", tr("Копировать"), tr("Копировать таблицу"),
                         QKeySequence(Qt::CTRL | Qt::Key_C), [this] { copy(); });
    saveButton_ =
        button("saveTableButton", tr("Сохранить CSV…"), tr("Сохранить таблицу в файл CSV"),
               QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
    printButton_ = button("printTableButton", tr("Печать…"), tr("Напечатать таблицу"),
                          QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
    buttons->addStretch(1);
    QPushButton* close = button("closeTableButton", tr("Закрыть"), tr("Закрыть таблицу"),
                                QKeySequence(), [this] { reject(); });
    Q_UNUSED(close);
    layout->addLayout(buttons);
    saveButton_->setEnabled(static_cast<bool>(output_.save));
    printButton_->setEnabled(static_cast<bool>(output_.print));

    connect(intervalBox_, &QComboBox::currentIndexChanged, this,
            [this] { RunHandler([this] { showRows(); }); });
    showRows();
    resize(520, 420);
    table_->setFocus();
}

ValueTableWindow::~ValueTableWindow() = default;

bool ValueTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        RunHandler([this] { copy(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::int32_t ValueTableWindow::interval() const {
    return intervalBox_->currentData().toInt();
}

int ValueTableWindow::rowCount() const {
    return model_->rowCount();
}

double ValueTableWindow::number(int row, int column) const {
    return model_->number(row, column);
}

void ValueTableWindow::showRows() {
    model_->setRows(source_.rows ? source_.rows(interval()) : std::vector<double>());
    table_->setAccessibleDescription(
        tr("%n строк, %1", nullptr, rowCount()).arg(IntervalText(interval())));
}

QString ValueTableWindow::headerText() const {
    return tr("Модель: ") + source_.model + QStringLiteral(". ") +
           source_.parameters.join(QStringLiteral("; "));
}

QString ValueTableWindow::text(char separator, const QString& rowEnd) const {
    QStringList head{Cell(tr("Модель: ") + source_.model, separator)};
    for (const QString& parameter : source_.parameters)
        head.append(Cell(parameter, separator));
    QString text = head.join(QLatin1Char(separator)) + rowEnd;
    QStringList names;
    for (const QString& column : source_.columns)
        names.append(Cell(column, separator));
    text += names.join(QLatin1Char(separator)) + rowEnd;
    const int rows = rowCount();
    const int columns = static_cast<int>(source_.columns.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column > 0)
                text += QLatin1Char(separator);
            text += TableNumber(number(row, column));
        }
        text += rowEnd;
    }
    return text;
}

void ValueTableWindow::copy() const {
    QGuiApplication::clipboard()->setText(text('\t', QStringLiteral("\n")));
}

void ValueTableWindow::save() {
    if (!output_.save)
        return;
    // As the chart's data: a Russian spreadsheet reads UTF-8 only after a byte order mark, and
    // numbers with a comma only when the columns are separated by semicolons.
    output_.save(this, tr("Сохранить таблицу"), tr("Таблица CSV (*.csv)"), {QStringLiteral("csv")},
                 QByteArrayLiteral("\xEF\xBB\xBF") + text(';', QStringLiteral("\r\n")).toUtf8());
}

QFont ValueTableWindow::printFont() const {
    // In pixels: the page is laid out in the screen's pixels, whatever the printer's resolution.
    QFont font = this->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    return font;
}

ValueTableWindow::PageLayout ValueTableWindow::pageLayout(const QRectF& area) const {
    const QFontMetricsF metrics(printFont());
    PageLayout layout;
    layout.line = metrics.height();
    // Every page starts with the column names; the first one with the header above them.
    const int lines = std::max(kHeaderLines + 2, static_cast<int>(area.height() / layout.line));
    layout.rowsPerPage = lines - 1;
    layout.rowsOnFirst = lines - 1 - kHeaderLines;
    const int rest = std::max(0, rowCount() - layout.rowsOnFirst);
    layout.pages = 1 + (rest + layout.rowsPerPage - 1) / layout.rowsPerPage;
    return layout;
}

void ValueTableWindow::paintPage(int page, QPainter* painter, const QRectF& area) const {
    const PageLayout layout = pageLayout(area);
    const double line = layout.line;
    painter->save();
    const QFont font = printFont();
    painter->setFont(font);
    painter->setPen(Qt::black);
    const int columns = static_cast<int>(source_.columns.size());
    const double width = area.width() / std::max(1, columns);
    double y = area.top();
    int first = 0;
    int count = layout.rowsOnFirst;
    if (page == 0) {
        QFont bold = font;
        bold.setBold(true);
        painter->setFont(bold);
        painter->drawText(QRectF(area.left(), y, area.width(), kHeaderLines * line),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, headerText());
        painter->setFont(font);
        y += kHeaderLines * line;
    } else {
        first = layout.rowsOnFirst + (page - 1) * layout.rowsPerPage;
        count = layout.rowsPerPage;
    }
    auto rowOfTexts = [&](auto textOf) {
        for (int column = 0; column < columns; ++column)
            painter->drawText(QRectF(area.left() + column * width, y, width - line / 2, line),
                              Qt::AlignRight | Qt::AlignVCenter, textOf(column));
        y += line;
    };
    rowOfTexts([&](int column) { return source_.columns.at(column); });
    painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    const int last = std::min(rowCount(), first + count);
    for (int row = first; row < last; ++row)
        rowOfTexts([&](int column) { return TableNumber(number(row, column)); });
    painter->restore();
}

void ValueTableWindow::print() {
    if (!output_.print)
        return;
    output_.print(
        this, [this](const QRectF& area) { return pageLayout(area).pages; },
        [this](int page, QPainter* painter, const QRectF& area) {
            paintPage(page, painter, area);
        });
}

} // namespace pop::growth
