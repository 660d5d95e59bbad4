// SPDX-License-Identifier: GPL-3.0-or-later
// The caption band: its boxes laid out above the plot or in a column beside it, its place in the
// plot's layout.
#include "caption_band.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

const char* const kObjectName = "CaptionBand";
constexpr double kPadding = 4;      // inside a box, and between boxes
constexpr double kSampleWidth = 24; // a stretch of line before a row's text
constexpr double kSampleGap = 5;    // between the sample and the text
constexpr double kEntryGap = 12;    // between a legend's entries
const QColor kFrame(128, 128, 128);

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

void DrawSampleMarker(QPainter* painter, QPointF at, SampleMarker marker, double size,
                      const QPen& pen, const QBrush& brush) {
    const double r = size / 2;
    painter->save();
    painter->setPen(pen);
    painter->setBrush(brush);
    switch (marker) {
    case SampleMarker::None:
        break;
    case SampleMarker::Disc:
    case SampleMarker::Circle:
        painter->drawEllipse(at, r, r);
        break;
    case SampleMarker::Square:
        painter->drawRect(QRectF(at - QPointF(r, r), QSizeF(size, size)));
        break;
    case SampleMarker::Triangle: {
        const QPointF corners[] = {at + QPointF(0, -r), at + QPointF(r, r * 0.8),
                                   at + QPointF(-r, r * 0.8)};
        painter->drawPolygon(corners, 3);
        break;
    }
    case SampleMarker::Cross:
        painter->drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        painter->drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    case SampleMarker::Diamond: {
        const QPointF corners[] = {at + QPointF(0, -r - 1), at + QPointF(r + 1, 0),
                                   at + QPointF(0, r + 1), at + QPointF(-r - 1, 0)};
        painter->drawPolygon(corners, 4);
        break;
    }
    }
    painter->restore();
}

CaptionBand::CaptionBand(QCustomPlot* plot) : QCPLayoutElement(plot) {
    setObjectName(QLatin1String(kObjectName));
    setLayer(QStringLiteral("legend"));
    setAutoMargins(QCP::msNone);
    setMargins(QMargins());
    setVisible(false);
    // The place follows the plot's size and the text's font: a resize or a new scale may move
    // the band between the row above and the column beside.
    plot->installEventFilter(this);
    if (QWidget* owner = plot->parentWidget())
        owner->installEventFilter(this);
}

bool CaptionBand::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == mParentPlot && event->type() == QEvent::Resize) ||
        event->type() == QEvent::FontChange)
        arrange();
    return QCPLayoutElement::eventFilter(watched, event);
}

CaptionBand* CaptionBand::of(QCustomPlot* plot) {
    // Kept on the plot: the band's parent is the plot's layout while it is shown, the plot
    // otherwise.
    const QVariant kept = plot->property(kObjectName);
    if (kept.isValid())
        return static_cast<CaptionBand*>(kept.value<QObject*>());
    auto* band = new CaptionBand(plot);
    plot->setProperty(kObjectName, QVariant::fromValue<QObject*>(band));
    return band;
}

bool CaptionBand::shownOn(const QCustomPlot* plot) {
    const QVariant kept = plot->property(kObjectName);
    return kept.isValid() && static_cast<CaptionBand*>(kept.value<QObject*>())->isShown();
}

CaptionBand::Place CaptionBand::placeOn(QCustomPlot* plot) {
    const QVariant kept = plot->property(kObjectName);
    if (!kept.isValid())
        return Place::None;
    auto* band = static_cast<CaptionBand*>(kept.value<QObject*>());
    band->arrange();
    return band->place_;
}

void CaptionBand::setAboveOnly(bool on) {
    if (on == aboveOnly_)
        return;
    aboveOnly_ = on;
    arrange();
    mParentPlot->update();
}

int CaptionBand::px(double pixels) const {
    return std::max(1, static_cast<int>(std::lround(pixels * scale_)));
}

QFont CaptionBand::font() const {
    if (font_)
        return *font_;
    const QWidget* owner = mParentPlot->parentWidget();
    return owner != nullptr ? owner->font() : mParentPlot->font();
}

void CaptionBand::setFont(std::optional<QFont> font) {
    if (font == font_)
        return;
    font_ = std::move(font);
    arrange();
    mParentPlot->update();
}

void CaptionBand::setScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
    arrange();
    mParentPlot->update();
}

void CaptionBand::setBox(const void* owner, int rank, CaptionBox box) {
    const auto same = std::find_if(entries_.begin(), entries_.end(),
                                   [owner](const Entry& entry) { return entry.owner == owner; });
    if (same == entries_.end() ? box.rows.empty() : same->rank == rank && same->box == box)
        return;
    std::erase_if(entries_, [owner](const Entry& entry) { return entry.owner == owner; });
    if (!box.rows.empty()) {
        const auto at = std::find_if(entries_.begin(), entries_.end(),
                                     [rank](const Entry& entry) { return entry.rank > rank; });
        entries_.insert(at, Entry{owner, rank, std::move(box)});
    }
    ++boxesChanged_;
    arrange();
    // The chart replots when it next paints; a plot of its own (the plane) is told here.
    mParentPlot->update();
    if (QWidget* owner = mParentPlot->parentWidget())
        owner->update();
}

const CaptionBox* CaptionBand::box(const void* owner) const {
    for (const Entry& entry : entries_)
        if (entry.owner == owner)
            return &entry.box;
    return nullptr;
}

std::vector<CaptionBox> CaptionBand::boxes() const {
    std::vector<CaptionBox> shown;
    for (const Entry& entry : entries_)
        shown.push_back(entry.box);
    return shown;
}

QRect CaptionBand::boxRect(const void* owner) const {
    if (!isShown())
        return {};
    const std::vector<Placed> placed = layOutShown(mRect.size());
    for (std::size_t i = 0; i < entries_.size() && i < placed.size(); ++i)
        if (entries_[i].owner == owner)
            return placed[i].frame.translated(mRect.topLeft());
    return {};
}

CaptionBand::Place CaptionBand::wantedPlace(int* columnWidth) const {
    if (entries_.empty())
        return Place::None;
    const int width = mParentPlot->width();
    const int height = mParentPlot->height();
    if (aboveOnly_ || width <= 0 || height <= 0)
        return Place::Above;
    const int column = columnWidthAt(QSize(width, height));
    int stacked = 0;
    layOutColumn(column, &stacked);
    if (stacked > height) // the column would cut its text short
        return Place::Above;
    *columnWidth = column;
    // Whichever leaves the plot the larger share of the chart: a band one line high stays above
    // a wide chart, a tall band on a short chart goes beside it.
    const double aboveRoom = static_cast<double>(width) * std::max(0, height - heightAt(width));
    const double besideRoom = static_cast<double>(width - column) * height;
    return besideRoom > aboveRoom ? Place::Beside : Place::Above;
}

std::vector<QRect> CaptionBand::boxRects() const {
    std::vector<QRect> frames;
    if (!isShown())
        return frames;
    for (const Placed& box : layOutShown(mRect.size()))
        frames.push_back(box.frame.translated(mRect.topLeft()));
    return frames;
}

std::vector<QRect> CaptionBand::textRects(std::size_t index) const {
    std::vector<QRect> texts;
    if (!isShown())
        return texts;
    const std::vector<Placed> placed = layOutShown(mRect.size());
    if (index < placed.size())
        for (const PlacedRow& row : placed[index].rows)
            texts.push_back(row.text.translated(mRect.topLeft()));
    return texts;
}

void CaptionBand::arrange() {
    // Every drawing asks: the wrapping is measured again only when something it depends on
    // changed.
    const Arranged now{
        mParentPlot->size(), mParentPlot->axisRect()->margins().left(), font(), scale_, aboveOnly_,
        boxesChanged_};
    if (arranged_ && *arranged_ == now)
        return;
    arranged_ = now;
    int column = columnWidth_;
    const Place wanted = wantedPlace(&column);
    columnWidth_ = column;
    if (wanted == place_)
        return;
    QCPLayoutGrid* grid = mParentPlot->plotLayout();
    if (place_ != Place::None) {
        grid->take(this);
        grid->simplify();
        if (place_ == Place::Above)
            grid->setRowSpacing(savedSpacing_);
        else
            grid->setColumnSpacing(savedSpacing_);
    }
    // Without the grid's spacing: the axes' own margins keep them apart.
    if (wanted == Place::Above) {
        savedSpacing_ = grid->rowSpacing();
        grid->setRowSpacing(0);
        grid->insertRow(0);
        grid->addElement(0, 0, this);
    } else if (wanted == Place::Beside) {
        savedSpacing_ = grid->columnSpacing();
        grid->setColumnSpacing(0);
        grid->addElement(0, grid->columnCount(), this);
    }
    place_ = wanted;
    // A layerable outside the layout would still be drawn on its layer.
    setVisible(wanted != Place::None);
}

CaptionBand::Placed CaptionBand::layOutBox(const CaptionBox& box, int width) const {
    const QFontMetrics metrics(font());
    const int line = metrics.height();
    const int pad = px(kPadding);
    const int inner = std::max(1, width - 2 * pad);
    Placed placed;
    int x = pad;
    int y = pad;
    int right = pad;
    int rowHeight = 0;
    for (const CaptionRow& row : box.rows) {
        const bool sampled = !row.sample.isEmpty();
        const int sampleWidth =
            sampled ? std::max(px(kSampleWidth), px(row.sample.markerSize + 4)) : 0;
        const int lead = sampled ? sampleWidth + px(kSampleGap) : 0;
        const int sampleHeight = sampled ? px(row.sample.markerSize + 2) : 0;
        PlacedRow placedRow;
        if (box.flowing) {
            // A pixel to spare: the advance is rounded, and a text given a box a fraction too
            // narrow is cut short. An entry wider than the whole box (in a narrow column) wraps
            // its words on lines of its own.
            const int room = std::max(1, inner - lead);
            int textWidth = metrics.horizontalAdvance(row.text) + 1;
            int textHeight = line;
            if (textWidth > room) {
                const QRect wrapped =
                    metrics.boundingRect(QRect(0, 0, room, 1 << 20), kTextFlags, row.text);
                textWidth = std::min(room, wrapped.width() + 1);
                textHeight = std::max(line, wrapped.height());
            }
            const int entryWidth = lead + textWidth;
            if (x > pad && x + entryWidth > pad + inner) {
                x = pad;
                y += rowHeight;
                rowHeight = 0;
            }
            const int first = std::max(line, sampleHeight);
            const int height = std::max(first, textHeight);
            if (sampled)
                placedRow.sample = QRect(x, y, sampleWidth, first);
            placedRow.text = QRect(x + lead, y + (first - line) / 2, textWidth, textHeight);
            x += entryWidth + px(kEntryGap);
            right = std::max(right, x - px(kEntryGap));
            rowHeight = std::max(rowHeight, height);
        } else {
            const QRect text = metrics.boundingRect(QRect(0, 0, std::max(1, inner - lead), 1 << 20),
                                                    kTextFlags, row.text);
            const int height = std::max({line, sampleHeight, text.height()});
            if (sampled)
                placedRow.sample = QRect(pad, y, sampleWidth, std::max(line, sampleHeight));
            // A pixel to spare, as above: the same words on the same lines when drawn.
            placedRow.text = QRect(pad + lead, y, text.width() + 1, text.height());
            right = std::max(right, pad + lead + text.width() + 1);
            y += height;
        }
        placed.rows.push_back(placedRow);
    }
    const int bottom = box.flowing ? y + rowHeight : y;
    placed.frame = QRect(0, 0, right + pad, bottom + pad);
    return placed;
}

int CaptionBand::leftOffset(int width) const {
    // From the plot area's left edge, so that the value axis's title beside it stays clear: the
    // title may reach higher than a short plot area. The axes' margins are up to date while the
    // layout asks for the band's height.
    const int left = mParentPlot->axisRect()->margins().left();
    return left < width / 2 ? left : 0;
}

std::vector<CaptionBand::Placed> CaptionBand::layOut(int width, int* height) const {
    std::vector<Placed> placed;
    const int pad = px(kPadding);
    const int start = leftOffset(width);
    const int inner = std::max(1, width - start - 2 * pad);
    int x = start + pad;
    int y = pad;
    int lineHeight = 0;
    for (const Entry& entry : entries_) {
        Placed box = layOutBox(entry.box, inner);
        if (x > start + pad && x + box.frame.width() > start + pad + inner) {
            x = start + pad;
            y += lineHeight + pad;
            lineHeight = 0;
        }
        const QPoint offset(x, y);
        box.frame.translate(offset);
        for (PlacedRow& row : box.rows) {
            if (!row.sample.isEmpty())
                row.sample.translate(offset);
            row.text.translate(offset);
        }
        x += box.frame.width() + pad;
        lineHeight = std::max(lineHeight, box.frame.height());
        placed.push_back(std::move(box));
    }
    *height = entries_.empty() ? 0 : y + lineHeight;
    return placed;
}

std::vector<CaptionBand::Placed> CaptionBand::layOutColumn(int width, int* height) const {
    std::vector<Placed> placed;
    const int pad = px(kPadding);
    // The column's left edge is the plot's right margin; a padding keeps the boxes off the
    // chart's right edge. One width for all the boxes, so that they read as one column.
    const int inner = std::max(1, width - pad);
    int y = 0;
    for (const Entry& entry : entries_) {
        Placed box = layOutBox(entry.box, inner);
        box.frame.setWidth(std::max(box.frame.width(), inner));
        const QPoint offset(0, y);
        box.frame.translate(offset);
        for (PlacedRow& row : box.rows) {
            if (!row.sample.isEmpty())
                row.sample.translate(offset);
            row.text.translate(offset);
        }
        y += box.frame.height() + pad;
        placed.push_back(std::move(box));
    }
    *height = entries_.empty() ? 0 : y - pad;
    return placed;
}

std::vector<CaptionBand::Placed> CaptionBand::layOutShown(QSize size) const {
    int height = 0;
    if (place_ != Place::Beside)
        return layOut(size.width(), &height);
    std::vector<Placed> placed = layOutColumn(size.width(), &height);
    // From the plot area's top edge while the column has room for that.
    const int top = std::clamp(mParentPlot->axisRect()->margins().top(), 0,
                               std::max(0, size.height() - height));
    for (Placed& box : placed) {
        box.frame.translate(0, top);
        for (PlacedRow& row : box.rows) {
            if (!row.sample.isEmpty())
                row.sample.translate(0, top);
            row.text.translate(0, top);
        }
    }
    return placed;
}

int CaptionBand::columnWidthAt(QSize chart) const {
    // As wide as the widest box on one line, but no more than a third of the chart, so that the
    // plot keeps the rest; wider, up to half the chart, only where the wrapped text would not
    // fit the chart's height.
    int widest = 0;
    for (const Entry& entry : entries_)
        widest = std::max(widest, layOutBox(entry.box, 1 << 20).frame.width());
    widest += px(kPadding);
    const auto fits = [&](int width) {
        int stacked = 0;
        layOutColumn(width, &stacked);
        return stacked <= chart.height();
    };
    int narrow = std::max(1, std::min(chart.width() / 3, widest));
    int wide = std::max(narrow, std::min(chart.width() / 2, widest));
    if (fits(narrow) || !fits(wide))
        return fits(narrow) ? narrow : wide;
    // The lines a text wraps to only grow fewer as the column widens.
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fits(middle) ? wide : narrow) = middle;
    }
    return wide;
}

int CaptionBand::heightAt(int width) const {
    int height = 0;
    layOut(width, &height);
    return height;
}

QSize CaptionBand::minimumOuterSizeHint() const {
    if (place_ == Place::Beside)
        return QSize(columnWidth_, 0);
    return QSize(0, heightAt(mParentPlot->viewport().width()));
}

QSize CaptionBand::maximumOuterSizeHint() const {
    if (place_ == Place::Beside)
        return QSize(columnWidth_, QWIDGETSIZE_MAX);
    return QSize(QWIDGETSIZE_MAX, heightAt(mParentPlot->viewport().width()));
}

void CaptionBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

void CaptionBand::draw(QCPPainter* painter) {
    const std::vector<Placed> placed = layOutShown(mRect.size());
    const QFont textFont = font();
    painter->save();
    painter->translate(mRect.topLeft());
    painter->setFont(textFont);
    for (std::size_t i = 0; i < placed.size() && i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        const Placed& box = placed[i];
        // The frame on whole pixels, sharp; the samples and the text antialiased.
        const int frame = px(1);
        painter->setAntialiasing(false);
        painter->fillRect(box.frame, Qt::white);
        painter->fillRect(QRect(box.frame.topLeft(), QSize(box.frame.width(), frame)), kFrame);
        painter->fillRect(
            QRect(box.frame.bottomLeft() - QPoint(0, frame - 1), QSize(box.frame.width(), frame)),
            kFrame);
        painter->fillRect(QRect(box.frame.topLeft(), QSize(frame, box.frame.height())), kFrame);
        painter->fillRect(
            QRect(box.frame.topRight() - QPoint(frame - 1, 0), QSize(frame, box.frame.height())),
            kFrame);
        painter->setAntialiasing(true);
        for (std::size_t r = 0; r < box.rows.size() && r < entry.box.rows.size(); ++r) {
            const CaptionRow& row = entry.box.rows[r];
            const PlacedRow& at = box.rows[r];
            if (!at.sample.isEmpty()) {
                const QRectF sample = at.sample;
                const double middle = sample.center().y();
                if (row.sample.line.style() != Qt::NoPen) {
                    painter->setPen(row.sample.line);
                    painter->drawLine(QPointF(sample.left(), middle),
                                      QPointF(sample.right(), middle));
                }
                DrawSampleMarker(painter, QPointF(sample.center().x(), middle), row.sample.marker,
                                 row.sample.markerSize * scale_, row.sample.markerPen,
                                 row.sample.markerBrush);
            }
            painter->setPen(Qt::black);
            const QFontMetrics metrics(textFont);
            const bool oneLine = entry.box.flowing && at.text.height() <= metrics.height();
            const QString text = oneLine && metrics.horizontalAdvance(row.text) >= at.text.width()
                                     ? metrics.elidedText(row.text, Qt::ElideRight, at.text.width())
                                     : row.text;
            painter->drawText(at.text, oneLine ? Qt::AlignLeft | Qt::AlignVCenter : kTextFlags,
                              text);
        }
    }
    painter->restore();
}

} // namespace pop
