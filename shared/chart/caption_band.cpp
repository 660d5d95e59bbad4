// SPDX-License-Identifier: GPL-3.0-or-later
// The caption band: its boxes laid out to the plot's width, its place in the plot's layout.
#include "caption_band.h"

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
    mParentPlot->update();
}

void CaptionBand::setScale(double scale) {
    if (scale == scale_)
        return;
    scale_ = scale;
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
    showOrHide();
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
    int height = 0;
    const std::vector<Placed> placed = layOut(mRect.width(), &height);
    for (std::size_t i = 0; i < entries_.size() && i < placed.size(); ++i)
        if (entries_[i].owner == owner)
            return placed[i].frame.translated(mRect.topLeft());
    return {};
}

void CaptionBand::showOrHide() {
    QCPLayoutGrid* grid = mParentPlot->plotLayout();
    const bool wanted = !entries_.empty();
    if (wanted == isShown())
        return;
    if (wanted) {
        // A row of its own above everything else, without the grid's spacing: the axes' own top
        // margin keeps them apart.
        savedRowSpacing_ = grid->rowSpacing();
        grid->setRowSpacing(0);
        grid->insertRow(0);
        grid->addElement(0, 0, this);
    } else {
        grid->take(this);
        grid->simplify();
        grid->setRowSpacing(savedRowSpacing_);
    }
    // A layerable outside the layout would still be drawn on its layer.
    setVisible(wanted);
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
            // narrow is cut short.
            const int textWidth =
                std::min(metrics.horizontalAdvance(row.text) + 1, std::max(1, inner - lead));
            const int entryWidth = lead + textWidth;
            if (x > pad && x + entryWidth > pad + inner) {
                x = pad;
                y += rowHeight;
                rowHeight = 0;
            }
            const int height = std::max(line, sampleHeight);
            if (sampled)
                placedRow.sample = QRect(x, y, sampleWidth, height);
            placedRow.text = QRect(x + lead, y + (height - line) / 2, textWidth, line);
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

int CaptionBand::heightAt(int width) const {
    int height = 0;
    layOut(width, &height);
    return height;
}

QSize CaptionBand::minimumOuterSizeHint() const {
    return QSize(0, heightAt(mParentPlot->viewport().width()));
}

QSize CaptionBand::maximumOuterSizeHint() const {
    return QSize(QWIDGETSIZE_MAX, heightAt(mParentPlot->viewport().width()));
}

void CaptionBand::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

void CaptionBand::draw(QCPPainter* painter) {
    int height = 0;
    const std::vector<Placed> placed = layOut(mRect.width(), &height);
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
            const QString text =
                entry.box.flowing && metrics.horizontalAdvance(row.text) >= at.text.width()
                    ? metrics.elidedText(row.text, Qt::ElideRight, at.text.width())
                    : row.text;
            painter->drawText(
                at.text, entry.box.flowing ? Qt::AlignLeft | Qt::AlignVCenter : kTextFlags, text);
        }
    }
    painter->restore();
}

} // namespace pop
