// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out's choice of sample, its lines and its drawing over the plot.
#include "chart_readout.h"

#include "tchart.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

// The read-out gives the sample itself, in the axes' notation.
QString Number(double value) {
    return QString::fromStdString(AxisNotation(FormatSampleNumber(value)));
}

// The index of the sample nearest to time t, -1 without samples.
int Nearest(const SeriesPoints& points, double t) {
    return NearestSample(
        static_cast<int>(points.size()), [&points](int i) { return points.x(i); }, t);
}

// Over the plot, as a widget of its own, so that moving the read-out never draws the plot
// again. It follows the plot's size.
class ReadoutOverlay : public QWidget {
public:
    ReadoutOverlay(ChartReadout* readout, QWidget* plot) : QWidget(plot), readout_(readout) {
        setObjectName(QStringLiteral("readoutOverlay"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(plot->size());
        plot->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Resize)
            resize(parentWidget()->size());
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        const int sample = readout_->sample();
        if (sample < 0)
            return;
        const SeriesPoints first = readout_->curves().front().series->points();
        if (sample >= first.size())
            return;
        TChart* chart = readout_->chart();
        const QRect area = chart->plotArea();
        const double t = first.x(sample);
        const int x = static_cast<int>(std::lround(chart->pixelOf(t, 0).x()));
        if (x < area.left() || x > area.right() + 1) // the range's end is one past the rect
            return;
        // Its lines, dots and margins grow with the window's scale, as its text does.
        const double scale = readout_->scale();
        const auto px = [scale](double pixels) {
            return static_cast<int>(std::lround(pixels * scale));
        };
        QPainter painter(this);
        const QColor ink = palette().color(QPalette::WindowText);
        const QPen line(ink, px(1));
        painter.setPen(line);
        painter.drawLine(x, area.top(), x, area.bottom());
        painter.setRenderHint(QPainter::Antialiasing);
        for (const ChartCurve& curve : readout_->curves()) {
            const SeriesPoints points = curve.series->points();
            const int index = Nearest(points, t);
            if (index < 0)
                continue;
            const double y = chart->pixelOf(t, points.y(index)).y();
            if (y < area.top() || y > area.bottom())
                continue;
            painter.setBrush(curve.series->colour());
            painter.setPen(line);
            painter.drawEllipse(QPointF(x, y), 3.5 * scale, 3.5 * scale);
        }
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QStringList lines = readout_->lines();
        const QFontMetrics metrics(font());
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        const int pad = px(4);
        QRect box(x + px(8), area.top() + px(4), width + 2 * pad,
                  static_cast<int>(lines.size()) * metrics.height() + 2 * pad);
        if (box.right() > area.right())
            box.moveRight(x - px(8));
        painter.setPen(line);
        painter.setBrush(QColor(255, 255, 240, 235));
        painter.drawRect(box);
        int y = box.top() + pad;
        for (const QString& line : lines) {
            painter.drawText(QRect(box.left() + pad, y, width, metrics.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, line);
            y += metrics.height();
        }
    }

private:
    ChartReadout* readout_;
};

} // namespace

ChartReadout::ChartReadout(TChart* chart, std::vector<ChartCurve> curves, QObject* parent)
    : QObject(parent), chart_(chart), curves_(std::move(curves)),
      overlay_(new ReadoutOverlay(this, chart->plot())) {
    connect(chart_, &TChart::zoomChanged, overlay_.data(), qOverload<>(&QWidget::update));
    // Its time line reads in the axis' units.
    connect(chart_, &TChart::calendarChanged, overlay_.data(), qOverload<>(&QWidget::update));
    chart_->setDescriptionExtra([this] {
        const QStringList shown = lines();
        return shown.isEmpty() ? QString() : tr("Курсор: ") + shown.join(QStringLiteral("; "));
    });
}

QStringList ChartReadout::lines() const {
    if (sample_ < 0 || curves_.empty())
        return {};
    const SeriesPoints first = curves_.front().series->points();
    if (sample_ >= first.size())
        return {};
    const double t = first.x(sample_);
    // Dated data reads in years; the model's own time otherwise.
    QStringList lines{chart_->calendarOrigin() ? chart_->timeHeading() + QStringLiteral(": ") +
                                                     Number(chart_->shownTime(t))
                                               : QStringLiteral("t = ") + Number(t)};
    for (const ChartCurve& curve : curves_) {
        const SeriesPoints points = curve.series->points();
        const int index = Nearest(points, t);
        if (index >= 0)
            lines.append(curve.label + QStringLiteral(": ") + Number(points.y(index)));
    }
    return lines;
}

void ChartReadout::showSample(int sample) {
    if (sample == sample_)
        return;
    sample_ = sample;
    if (overlay_)
        overlay_->update();
    chart_->updateDescription();
}

void ChartReadout::setScale(double scale) {
    scale_ = scale;
    if (overlay_)
        overlay_->update();
}

void ChartReadout::showAtPixel(int x) {
    if (curves_.empty())
        return;
    chart_->replotIfNeeded(); // the pixel mapping must be the one on the screen
    const QRect area = chart_->plotArea();
    const SeriesPoints first = curves_.front().series->points();
    if (x < area.left() || x > area.right() + 1 || first.isEmpty()) {
        hide();
        return;
    }
    showSample(Nearest(first, chart_->valueAt(QPointF(x, 0)).x()));
}

void ChartReadout::step(int direction) {
    if (curves_.empty())
        return;
    const SeriesPoints first = curves_.front().series->points();
    const int count = static_cast<int>(first.size());
    if (count == 0)
        return;
    chart_->replotIfNeeded();
    int sample = sample_;
    if (sample < 0 || sample >= count) {
        // From the edge of what is shown, into the view.
        const double edge = direction > 0 ? chart_->bottomAxis().visibleMinimum()
                                          : chart_->bottomAxis().visibleMaximum();
        showSample(Nearest(first, edge));
        return;
    }
    // Sample by sample, or by a pixel column where one column holds several samples.
    const double column = std::round(chart_->pixelOf(first.x(sample), 0).x());
    const int byColumn = Nearest(first, chart_->valueAt(QPointF(column + direction, 0)).x());
    sample = direction > 0 ? std::max(sample + 1, byColumn) : std::min(sample - 1, byColumn);
    showSample(std::clamp(sample, 0, count - 1));
}

ChartReadout::~ChartReadout() {
    delete overlay_; // the plot's child, unless the plot has gone first
}

} // namespace pop
