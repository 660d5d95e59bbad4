// SPDX-License-Identifier: GPL-3.0-or-later
// Marks on a growth chart: overlay graphs for the shapes, plot texts for the labels.
#include "chart_marks.h"

#include "plot_overlay.h"
#include "tchart.h"

#include <qcustomplot.h>

#include <QCoreApplication>
#include <QEvent>

#include <array>

namespace pop::growth {

ChartMarks::ChartMarks(TChart* chart) : chart_(chart) {
    chart->installEventFilter(this);
}

bool ChartMarks::eventFilter(QObject* watched, QEvent* event) {
    if (watched == chart_ && event->type() == QEvent::FontChange) {
        for (QCPAbstractItem* item : texts_)
            if (auto* text = qobject_cast<QCPItemText*>(item))
                text->setFont(chart_->font());
        chart_->requestRedraw();
    }
    return false;
}

ChartMarks::~ChartMarks() = default; // the plot owns what is drawn

void ChartMarks::clear() {
    for (QCPGraph* graph : graphs_)
        chart_->removeOverlay(graph);
    for (QCPAbstractItem* text : texts_)
        chart_->plot()->removeItem(text);
    const bool had = !labels_.isEmpty();
    graphs_.clear();
    texts_.clear();
    labels_.clear();
    if (had)
        updateSummary();
    chart_->requestRedraw();
}

void ChartMarks::addText(double t, double n, const QColor& colour, const QString& label,
                         Hang hang) {
    // The label hangs a few pixels off its point, whatever the zoom, so that it hides neither
    // the point nor the line: its position is relative to an invisible item at the point.
    auto* at = new QCPItemTracer(chart_->plot()); // the plot owns it
    at->setStyle(QCPItemTracer::tsNone);
    at->position->setType(QCPItemPosition::ptPlotCoords);
    at->position->setCoords(t, n);
    texts_.push_back(at);
    auto* text = new QCPItemText(chart_->plot());
    text->position->setParentAnchor(at->position);
    text->position->setType(QCPItemPosition::ptAbsolute);
    switch (hang) {
    case Hang::AboveRight: // of a point
        text->position->setCoords(6, -4);
        text->setPositionAlignment(Qt::AlignLeft | Qt::AlignBottom);
        break;
    case Hang::AboveLeft: // ending at the end of a line
        text->position->setCoords(-2, -3);
        text->setPositionAlignment(Qt::AlignRight | Qt::AlignBottom);
        break;
    case Hang::BelowLeft: // under the end of a level, clear of a label above a line near it
        text->position->setCoords(-2, 3);
        text->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    }
    text->setFont(chart_->font());
    text->setColor(colour.darker(130));
    text->setPadding(QMargins(3, 1, 3, 1));
    text->setBrush(QColor(255, 255, 255, 200));
    text->setText(label);
    texts_.push_back(text);
    labels_.append(label);
    updateSummary();
    chart_->requestRedraw();
}

void ChartMarks::addPoint(double t, double n, const QColor& colour, const QString& label) {
    OverlayStyle drop;
    drop.pen = QPen(colour, 1, Qt::DotLine);
    drop.antialiased = false;
    drop.name = QStringLiteral("markDrop");
    const std::array<double, 2> times{t, t};
    const std::array<double, 2> levels{0, n};
    // On a logarithmic axis the drop from 0 is cut at the bottom of the plot area.
    graphs_.push_back(chart_->addOverlay(TChart::OverlayLayer::OverSeries, drop, times, levels));
    OverlayStyle dot;
    dot.pen = QPen(colour, 1);
    dot.joined = false;
    dot.marker = OverlayMarker::Disc;
    dot.markerSize = 7;
    dot.name = QStringLiteral("markPoint");
    const std::array<double, 1> x{t};
    const std::array<double, 1> y{n};
    graphs_.push_back(chart_->addOverlay(TChart::OverlayLayer::OverSeries, dot, x, y));
    addText(t, n, colour, label, Hang::AboveRight);
}

void ChartMarks::addRing(double t, double n, const QColor& colour, const QString& label) {
    auto* ring = chart_->addOverlay(TChart::OverlayLayer::OverSeries,
                                    OverlayStyle{QPen(colour, 2), false, OverlayMarker::None, 7,
                                                 true, QStringLiteral("markRing")},
                                    std::array<double, 1>{t}, std::array<double, 1>{n});
    ring->setScatterStyle(
        QCPScatterStyle(QCPScatterStyle::ssCircle, QPen(colour, 2), Qt::NoBrush, 11));
    graphs_.push_back(ring);
    addText(t, n, colour, label, Hang::AboveRight);
}

void ChartMarks::addLevel(double n, double from, double to, const QColor& colour,
                          const QString& label) {
    OverlayStyle line;
    line.pen = QPen(colour, 1, Qt::DashDotLine);
    line.antialiased = false;
    line.name = QStringLiteral("markLevel");
    graphs_.push_back(chart_->addOverlay(TChart::OverlayLayer::OverSeries, line,
                                         std::array<double, 2>{from, to},
                                         std::array<double, 2>{n, n}));
    addText(to, n, colour, label, Hang::BelowLeft);
}

void ChartMarks::addLabel(double t, double n, const QColor& colour, const QString& label) {
    addText(t, n, colour, label, Hang::AboveLeft);
}

void ChartMarks::updateSummary() {
    chart_->setSummaryAddition(this, labels_.isEmpty() ? QString()
                                                       : QCoreApplication::translate(
                                                             "pop::growth::ChartMarks", "Метки: ") +
                                                             labels_.join(QStringLiteral("; ")));
}

} // namespace pop::growth
