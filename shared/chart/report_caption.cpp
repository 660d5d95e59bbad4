// SPDX-License-Identifier: GPL-3.0-or-later
// The caption block's layout and its painting.
#include "report_caption.h"

#include "chart_run.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace pop {

namespace {

constexpr int kPadding = 6;

} // namespace

CaptionLayout layOutCaption(const QFont& font, int width, const ChartRun* run) {
    const QFontMetrics metrics(font);
    const int line = metrics.height();
    CaptionLayout layout;
    layout.width = width;
    layout.titleRow = QRect(kPadding, kPadding, width - 2 * kPadding, line);
    layout.modelRow = QRect(kPadding, kPadding + line, width - 2 * kPadding, line);
    int bottom = layout.modelRow.bottom() + 1 + kPadding;
    if (run == nullptr) {
        layout.model = QCoreApplication::translate("pop::ReportCaption", "Модель не построена");
        layout.height = bottom + kPadding;
        return layout;
    }
    layout.model = QCoreApplication::translate("pop::ReportCaption", "Модель: ") + run->model;
    // Names over values, as many table rows as the width needs: a cell that would pass the
    // right padding starts a new row, unless it is the first of its row.
    const int top = bottom;
    int x = kPadding;
    int y = top;
    for (const RunParameter& parameter : run->parameters) {
        if (parameter.name.empty())
            continue;
        CaptionCell cell;
        cell.name = QString::fromStdString(parameter.name);
        cell.value = QString::fromStdString(parameter.value);
        const int cellWidth =
            std::max(metrics.horizontalAdvance(cell.name), metrics.horizontalAdvance(cell.value)) +
            2 * kPadding;
        if (x + cellWidth > width - kPadding && x > kPadding) {
            x = kPadding;
            y += 2 * line;
        }
        cell.names = QRect(x, y, cellWidth, line);
        cell.values = QRect(x, y + line, cellWidth, line);
        layout.cells.push_back(std::move(cell));
        x += cellWidth;
    }
    // One row of the table at least, even without parameters.
    layout.height = y + 2 * line + kPadding;
    return layout;
}

void paintCaption(QPainter* painter, const CaptionLayout& layout, const QFont& font,
                  const QString& title, const QString& date) {
    painter->save();
    painter->fillRect(QRect(0, 0, layout.width, layout.height), Qt::white);
    painter->setPen(Qt::black);
    QFont bold = font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->drawText(layout.titleRow, Qt::AlignLeft | Qt::AlignVCenter, title);
    painter->setFont(font);
    painter->drawText(layout.titleRow, Qt::AlignRight | Qt::AlignVCenter, date);
    painter->drawText(layout.modelRow, Qt::AlignLeft | Qt::AlignVCenter, layout.model);
    const QColor grid(96, 96, 96);
    for (const CaptionCell& cell : layout.cells) {
        painter->setPen(grid);
        painter->drawRect(cell.names);
        painter->drawRect(cell.values);
        painter->setPen(Qt::black);
        painter->drawText(cell.names, Qt::AlignCenter, cell.name);
        painter->drawText(cell.values, Qt::AlignCenter, cell.value);
    }
    painter->restore();
}

} // namespace pop
