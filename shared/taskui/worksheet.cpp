// SPDX-License-Identifier: GPL-3.0-or-later
// The worksheet's layout on the page and its painting.
#include "worksheet.h"

#include "chart_text.h"
#include "report_caption.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPdfWriter>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {
namespace {

// Sizes in the page's units (1/96 inch): 12 is 9 points.
constexpr int kBodyPixels = 12;
constexpr int kSmallPixels = 11;
constexpr int kTitlePixels = 17;
constexpr double kGap = 10;
constexpr double kFigurePreferred = 480;
constexpr double kFigureSmallest = 210;
constexpr double kCellPadding = 4;
constexpr double kBlockGap = 14;
constexpr int kMostBlocks = 4;
constexpr double kAnswerBox = 26;
constexpr double kMarginMm = 15;
const QColor kGrid(96, 96, 96);

struct Fonts {
    QFont body;
    QFont bold;
    QFont small;
    QFont smallBold;
    QFont title;
};

QFont Sized(int pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

Fonts MakeFonts() {
    return {Sized(kBodyPixels, false), Sized(kBodyPixels, true), Sized(kSmallPixels, false),
            Sized(kSmallPixels, true), Sized(kTitlePixels, true)};
}

// The height of `text` wrapped to `width` in `font`, as this painter draws it.
double TextHeight(QPainter* painter, const QFont& font, double width, const QString& text) {
    painter->save();
    painter->setFont(font);
    const QRectF bounds =
        painter->boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    painter->restore();
    return std::ceil(bounds.height());
}

double TextWidth(QPainter* painter, const QFont& font, const QString& text) {
    painter->save();
    painter->setFont(font);
    const QRectF bounds = painter->boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft, text);
    painter->restore();
    return std::ceil(bounds.width());
}

double LineHeight(QPainter* painter, const QFont& font) {
    return std::ceil(QFontMetricsF(font, painter->device()).height());
}

QString Written(const std::string& text) {
    return QString::fromStdString(text);
}

QString TimeText(double t) {
    return Written(FormatChartNumber(t));
}

QString SampleText(double value) {
    return Written(AxisNotation(FormatSampleNumber(value)));
}

QString ReadingText(double value) {
    return std::isnan(value) ? QStringLiteral("—")
                             : Written(AxisNotation(FormatChartNumber(value)));
}

// ---- the table of values ----

struct Table {
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<double> widths; // per column
    double headerHeight = 0;
    double rowHeight = 0;
    double titleHeight = 0;
    int blocks = 1;
    int rowsPerBlock = 0;
    QString title;
    double height() const { return titleHeight + headerHeight + rowsPerBlock * rowHeight; }
};

Table MakeTable(QPainter* painter, const Fonts& fonts, double width, const Worksheet& sheet,
                std::int32_t step) {
    Table table;
    const std::vector<WorksheetRow> rows =
        WorksheetRows(sheet.samples, step, sheet.duration, sheet.readings);
    bool readings = false;
    bool ownTimes = false;
    for (const WorksheetRow& row : rows) {
        readings = readings || row.hasReading;
        ownTimes = ownTimes || (row.hasReading && TimeText(row.readingTime) != TimeText(row.t));
    }
    table.header.append(QStringLiteral("t"));
    for (int s = 0; s < sheet.species; ++s)
        table.header.append(sheet.names[static_cast<std::size_t>(s)]);
    if (readings) {
        if (ownTimes)
            table.header.append(QCoreApplication::translate("pop::Worksheet", "t опыта"));
        for (int s = 0; s < sheet.species; ++s)
            table.header.append(
                QCoreApplication::translate("pop::Worksheet", "%1 (опыт)", "a data column's head")
                    .arg(sheet.names[static_cast<std::size_t>(s)]));
    }
    for (const WorksheetRow& row : rows) {
        QStringList cells{TimeText(row.t)};
        for (int s = 0; s < sheet.species; ++s)
            cells.append(SampleText(row.N[static_cast<std::size_t>(s)]));
        if (readings) {
            if (ownTimes)
                cells.append(row.hasReading ? TimeText(row.readingTime) : QString());
            for (int s = 0; s < sheet.species; ++s)
                cells.append(row.hasReading ? ReadingText(row.reading[static_cast<std::size_t>(s)])
                                            : QString());
        }
        table.rows.push_back(cells);
    }
    // A column as wide as its widest number and its head's longest word; the heads wrap, and
    // the row of heads is as tall as the tallest.
    double headerHeight = 0;
    for (int c = 0; c < table.header.size(); ++c) {
        double column = 0;
        for (const QString& word : table.header[c].split(QLatin1Char(' ')))
            column = std::max(column, TextWidth(painter, fonts.smallBold, word));
        for (const QStringList& cells : table.rows)
            column = std::max(column, TextWidth(painter, fonts.small, cells[c]));
        column += 2 * kCellPadding;
        headerHeight =
            std::max(headerHeight, TextHeight(painter, fonts.smallBold, column - 2 * kCellPadding,
                                              table.header[c]));
        table.widths.push_back(column);
    }
    const double line = LineHeight(painter, fonts.small);
    table.rowHeight = line + 2;
    table.headerHeight = headerHeight + 4;
    double blockWidth = 0;
    for (const double w : table.widths)
        blockWidth += w;
    table.blocks = std::clamp(static_cast<int>((width + kBlockGap) / (blockWidth + kBlockGap)), 1,
                              kMostBlocks);
    const int count = static_cast<int>(table.rows.size());
    table.blocks = std::max(1, std::min(table.blocks, count));
    table.rowsPerBlock = (count + table.blocks - 1) / table.blocks;
    table.title =
        readings
            ? QCoreApplication::translate(
                  "pop::Worksheet", "Таблица значений: шаг %1, %n строк; рядом — данные опыта «%2»",
                  nullptr, count)
                  .arg(step)
                  .arg(sheet.dataTitle)
            : QCoreApplication::translate("pop::Worksheet", "Таблица значений: шаг %1, %n строк",
                                          nullptr, count)
                  .arg(step);
    table.titleHeight = TextHeight(painter, fonts.bold, width, table.title) + 4;
    return table;
}

void PaintTable(QPainter* painter, const Fonts& fonts, const QRectF& area, const Table& table) {
    painter->save();
    painter->setPen(Qt::black);
    painter->setFont(fonts.bold);
    painter->drawText(QRectF(area.left(), area.top(), area.width(), table.titleHeight),
                      Qt::AlignLeft | Qt::TextWordWrap, table.title);
    double blockWidth = 0;
    for (const double w : table.widths)
        blockWidth += w;
    const double top = area.top() + table.titleHeight;
    for (int block = 0; block < table.blocks; ++block) {
        const double left = area.left() + block * (blockWidth + kBlockGap);
        const std::size_t first = static_cast<std::size_t>(block * table.rowsPerBlock);
        const std::size_t last =
            std::min(table.rows.size(), first + static_cast<std::size_t>(table.rowsPerBlock));
        if (first >= last)
            break;
        double x = left;
        for (int c = 0; c < table.header.size(); ++c) {
            const QRectF cell(x, top, table.widths[static_cast<std::size_t>(c)],
                              table.headerHeight);
            painter->setPen(kGrid);
            painter->drawRect(cell);
            painter->setPen(Qt::black);
            painter->setFont(fonts.smallBold);
            painter->drawText(cell.adjusted(kCellPadding, 0, -kCellPadding, 0),
                              Qt::AlignCenter | Qt::TextWordWrap, table.header[c]);
            x += cell.width();
        }
        painter->setFont(fonts.small);
        for (std::size_t r = first; r < last; ++r) {
            const double y = top + table.headerHeight + (r - first) * table.rowHeight;
            x = left;
            for (int c = 0; c < table.header.size(); ++c) {
                const QRectF cell(x, y, table.widths[static_cast<std::size_t>(c)], table.rowHeight);
                painter->setPen(kGrid);
                painter->drawRect(cell);
                painter->setPen(Qt::black);
                painter->drawText(cell.adjusted(kCellPadding, 0, -kCellPadding, 0),
                                  Qt::AlignRight | Qt::AlignVCenter, table.rows[r][c]);
                x += cell.width();
            }
        }
    }
    painter->restore();
}

// ---- the header and the statements ----

// «Вариант 17» in a box at the right of the row starting at y; its height.
double PaintVariantBox(QPainter* painter, const Fonts& fonts, double right, double y, int variant,
                       bool paint) {
    const QString text = QCoreApplication::translate("pop::Worksheet", "Вариант %1").arg(variant);
    const double height = LineHeight(painter, fonts.title) + 6;
    const double width = TextWidth(painter, fonts.title, text) + 16;
    if (paint) {
        painter->save();
        const QRectF box(right - width, y, width, height);
        painter->setPen(QPen(Qt::black, 1.5));
        painter->drawRect(box);
        painter->setFont(fonts.title);
        painter->drawText(box, Qt::AlignCenter, text);
        painter->restore();
    }
    return height;
}

// The title row with the variant's box; returns its height.
double PaintTitleRow(QPainter* painter, const Fonts& fonts, const QRectF& page,
                     const QString& title, int variant, bool showVariant, bool paint) {
    const double height = std::max(
        LineHeight(painter, fonts.title) + 6,
        PaintVariantBox(painter, fonts, page.right(), page.top(), variant, paint && showVariant));
    if (paint) {
        painter->save();
        painter->setFont(fonts.title);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(page.left(), page.top(), page.width(), height),
                          Qt::AlignLeft | Qt::AlignVCenter, title);
        painter->restore();
    }
    return height;
}

struct StatementBlock {
    double numberWidth = 0;
    std::vector<double> heights;
    double height = 0;
};

StatementBlock MeasureStatements(QPainter* painter, const QFont& font, double width,
                                 const std::vector<QString>& texts, double spacing) {
    StatementBlock block;
    block.numberWidth = TextWidth(painter, font, QStringLiteral("5)")) + 6;
    for (const QString& text : texts) {
        const double h = TextHeight(painter, font, width - block.numberWidth, text) + spacing;
        block.heights.push_back(h);
        block.height += h;
    }
    return block;
}

void PaintStatements(QPainter* painter, const QFont& font, const QRectF& area,
                     const StatementBlock& block, const std::vector<QString>& numbers,
                     const std::vector<QString>& texts) {
    painter->save();
    painter->setFont(font);
    painter->setPen(Qt::black);
    double y = area.top();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        painter->drawText(QRectF(area.left(), y, block.numberWidth, block.heights[i]),
                          Qt::AlignLeft | Qt::AlignTop, numbers[i]);
        painter->drawText(QRectF(area.left() + block.numberWidth, y,
                                 area.width() - block.numberWidth, block.heights[i]),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, texts[i]);
        y += block.heights[i];
    }
    painter->restore();
}

QRectF PageArea(QPagedPaintDevice* device) {
    const QPageLayout layout = device->pageLayout();
    const QRect pixels = layout.paintRectPixels(device->logicalDpiX());
    const double scale = kWorksheetUnitsPerInch / device->logicalDpiX();
    return QRectF(0, 0, pixels.width() * scale, pixels.height() * scale);
}

void PupilsPage(QCPPainter* painter, const Fonts& fonts, const QRectF& page, const Worksheet& sheet,
                std::int32_t step, bool paint, std::int32_t* fittedStep) {
    const bool hasTask = !sheet.task.statements.empty();
    double y = page.top();
    y += PaintTitleRow(painter, fonts, page,
                       QCoreApplication::translate("pop::Worksheet", "Рабочий лист"),
                       sheet.task.variant, hasTask, paint) +
         4;

    const CaptionLayout caption =
        layOutCaption(fonts.body, static_cast<int>(page.width()), &sheet.run);
    if (paint) {
        painter->save();
        painter->translate(page.left(), y);
        paintCaption(painter, caption, fonts.body, sheet.program, sheet.date);
        painter->restore();
    }
    y += caption.height + 4;

    const QString nameLine = QCoreApplication::translate(
        "pop::Worksheet",
        "Фамилия, имя: ________________________________________    Класс: __________");
    const double nameHeight = LineHeight(painter, fonts.body) + 8;
    if (paint) {
        painter->save();
        painter->setFont(fonts.body);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(page.left(), y, page.width(), nameHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, nameLine);
        painter->restore();
    }
    y += nameHeight + kGap;

    // The task at the bottom: the instruction, the statements, the answer boxes.
    std::vector<QString> numbers;
    std::vector<QString> texts;
    for (const TaskStatement& statement : sheet.task.statements) {
        numbers.push_back(QStringLiteral("%1)").arg(statement.n));
        texts.push_back(Written(statement.text));
    }
    const QString heading = hasTask ? sheet.heading : Written(sheet.task.shortage);
    const double headingHeight = TextHeight(painter, fonts.bold, page.width(), heading) + 6;
    const StatementBlock statements =
        MeasureStatements(painter, fonts.body, page.width(), texts, 4);
    const double answerHeight = hasTask ? kAnswerBox + 8 : 0;
    const double taskHeight = headingHeight + statements.height + answerHeight;

    const double room = page.bottom() - y - taskHeight - 2 * kGap;
    Table table;
    bool withTable = step > 0;
    if (withTable) {
        table = MakeTable(painter, fonts, page.width(), sheet, step);
        withTable = !table.rows.empty() && room - table.height() >= kFigureSmallest;
    }
    const QString left = QCoreApplication::translate(
        "pop::Worksheet",
        "Таблица значений не поместилась бы на лист: уменьшите длительность опыта или "
        "выберите шаг крупнее.");
    const double leftHeight = !withTable ? TextHeight(painter, fonts.body, page.width(), left) : 0;
    const double tableHeight = withTable ? table.height() : leftHeight;
    const double figureHeight = std::min(kFigurePreferred, room - tableHeight);
    if (fittedStep != nullptr)
        *fittedStep = withTable ? step : 0;
    if (!paint)
        return;

    PaintFigure(painter, QRectF(page.left(), y, page.width(), figureHeight), sheet.figure,
                fonts.small);
    y += figureHeight + kGap;
    if (withTable) {
        PaintTable(painter, fonts, QRectF(page.left(), y, page.width(), table.height()), table);
    } else if (leftHeight > 0) {
        painter->save();
        painter->setFont(fonts.body);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(page.left(), y, page.width(), leftHeight),
                          Qt::AlignLeft | Qt::TextWordWrap, left);
        painter->restore();
    }
    y = page.bottom() - taskHeight;
    painter->save();
    painter->setFont(fonts.bold);
    painter->setPen(Qt::black);
    painter->drawText(QRectF(page.left(), y, page.width(), headingHeight),
                      Qt::AlignLeft | Qt::TextWordWrap, heading);
    painter->restore();
    y += headingHeight;
    PaintStatements(painter, fonts.body, QRectF(page.left(), y, page.width(), statements.height),
                    statements, numbers, texts);
    y += statements.height;
    if (hasTask) {
        painter->save();
        painter->setFont(fonts.bold);
        painter->setPen(Qt::black);
        const QString word = QCoreApplication::translate("pop::Worksheet", "Ответ:");
        const double wordWidth = TextWidth(painter, fonts.bold, word) + 8;
        const QRectF row(page.left(), y + 8, page.width(), kAnswerBox);
        painter->drawText(QRectF(row.left(), row.top(), wordWidth, row.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, word);
        painter->setPen(QPen(Qt::black, 1));
        for (int box = 0; box < kTaskStatements; ++box)
            painter->drawRect(QRectF(row.left() + wordWidth + box * kAnswerBox, row.top(),
                                     kAnswerBox, kAnswerBox));
        painter->restore();
    }
}

void TeachersPage(QPainter* painter, const Fonts& fonts, const QRectF& page,
                  const Worksheet& sheet) {
    double y = page.top();
    y += PaintTitleRow(painter, fonts, page,
                       QCoreApplication::translate("pop::Worksheet", "Ответы к рабочему листу"),
                       sheet.task.variant, true, true) +
         4;
    const auto paragraph = [&](const QFont& font, const QString& text) {
        const double height = TextHeight(painter, font, page.width(), text);
        painter->save();
        painter->setFont(font);
        painter->setPen(Qt::black);
        painter->drawText(QRectF(page.left(), y, page.width(), height),
                          Qt::AlignLeft | Qt::TextWordWrap, text);
        painter->restore();
        y += height + 6;
    };
    paragraph(fonts.body, QCoreApplication::translate("pop::Worksheet", "%1. Модель: %2. %3")
                              .arg(sheet.program, sheet.run.model, sheet.date));
    paragraph(
        fonts.title,
        QCoreApplication::translate("pop::Worksheet", "Ответ: %1").arg(Written(sheet.task.answer)));
    paragraph(fonts.body, QCoreApplication::translate(
                              "pop::Worksheet",
                              "Оценка, как на экзамене: 2 балла — без ошибок; 1 балл — одна ошибка "
                              "(пропущена одна верная цифра или указана одна лишняя); 0 баллов — "
                              "две ошибки и более."));
    y += kGap;
    std::vector<QString> numbers;
    std::vector<QString> texts;
    for (const TaskStatement& statement : sheet.task.statements) {
        numbers.push_back(QStringLiteral("%1)").arg(statement.n));
        texts.push_back(QStringLiteral("%1\n%2: %3.")
                            .arg(Written(statement.text),
                                 statement.isTrue
                                     ? QCoreApplication::translate("pop::Worksheet", "Верно")
                                     : QCoreApplication::translate("pop::Worksheet", "Неверно"),
                                 Written(statement.why)));
    }
    const StatementBlock block = MeasureStatements(painter, fonts.body, page.width(), texts, 10);
    PaintStatements(painter, fonts.body, QRectF(page.left(), y, page.width(), block.height), block,
                    numbers, texts);
}

// Runs `pages` with the painter scaled to the page's units, the origin at the printable area.
template <class Pages>
void OnPageUnits(QCPPainter* painter, QPagedPaintDevice* device, Pages pages) {
    painter->save();
    const double scale = device->logicalDpiX() / kWorksheetUnitsPerInch;
    painter->scale(scale, scale);
    pages(PageArea(device));
    painter->restore();
}

} // namespace

std::vector<std::int32_t> WorksheetStepsThatFit(const Worksheet& sheet) {
    // Measured on a PDF of the sheet's page: a printer lays out the same way on its own A4.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                       QPageLayout::Millimeter);
    QCPPainter painter;
    std::vector<std::int32_t> steps;
    if (!painter.begin(&pdf))
        return steps;
    const Fonts fonts = MakeFonts();
    OnPageUnits(&painter, &pdf, [&](const QRectF& page) {
        for (const std::int32_t step : kWorksheetSteps) {
            std::int32_t fitted = 0;
            PupilsPage(&painter, fonts, page, sheet, step, false, &fitted);
            if (fitted == step)
                steps.push_back(step);
        }
    });
    painter.end();
    return steps;
}

void SetWorksheetPage(QPagedPaintDevice* device) {
    device->setPageSize(QPageSize(QPageSize::A4));
    device->setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                           QPageLayout::Millimeter);
}

bool PaintWorksheet(QCPPainter* painter, QPagedPaintDevice* device, const Worksheet& sheet,
                    std::int32_t step) {
    painter->setMode(QCPPainter::pmVectorized);
    painter->setMode(QCPPainter::pmNoCaching);
    // Hairlines would be a dot of the printer's wide: every line is at least a unit wide.
    painter->setMode(QCPPainter::pmNonCosmetic);
    painter->setRenderHint(QPainter::Antialiasing);
    const Fonts fonts = MakeFonts();
    OnPageUnits(painter, device, [&](const QRectF& page) {
        PupilsPage(painter, fonts, page, sheet, step, true, nullptr);
    });
    if (sheet.task.statements.empty())
        return true;
    if (!device->newPage())
        return false;
    OnPageUnits(painter, device,
                [&](const QRectF& page) { TeachersPage(painter, fonts, page, sheet); });
    return true;
}

} // namespace pop
