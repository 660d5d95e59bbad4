// SPDX-License-Identifier: GPL-3.0-or-later
// A band of its own above a plot's axes for the captions and the legend, so that no caption
// ever covers a curve or a data point.
#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QRect>
#include <QString>

#include <qcustomplot.h>

#include <optional>
#include <vector>

class QPainter;

namespace pop {

enum class SampleMarker { None, Disc, Square, Circle, Triangle, Cross, Diamond };

// What a row shows before its text, as the plot draws what the row names: a stretch of line in
// its pen, a marker, or both.
struct CaptionSample {
    QPen line = QPen(Qt::NoPen);
    SampleMarker marker = SampleMarker::None;
    QPen markerPen;
    QBrush markerBrush;
    double markerSize = 7; // pixels at 100 %
    bool isEmpty() const { return line.style() == Qt::NoPen && marker == SampleMarker::None; }
    bool operator==(const CaptionSample&) const = default;
};

struct CaptionRow {
    QString text;
    CaptionSample sample;
    bool operator==(const CaptionRow&) const = default;
};

// A framed box of rows: one under another (a caption), or side by side and wrapping to the
// width (a legend's entries).
struct CaptionBox {
    std::vector<CaptionRow> rows;
    bool flowing = false;
    bool operator==(const CaptionBox&) const = default;
};

// Draws a marker of `size` pixels centred at `at`, as the samples and the plots draw them.
void DrawSampleMarker(QPainter* painter, QPointF at, SampleMarker marker, double size,
                      const QPen& pen, const QBrush& brush);

// The band is a row of the plot's layout above its axes, there only while it holds a box (a plot
// without captions looks as it always did). Its boxes stand left to right from the plot area's
// left edge in the order of their rank, wrapping to further lines; its height is what they need
// at the plot's width. The text is
// in the font of the plot's parent widget (the chart, the plane), so that it grows with the
// window's scale, unless a font is set for paper.
class CaptionBand : public QCPLayoutElement {
public:
    // The plot's band, made on first use; the plot owns it.
    static CaptionBand* of(QCustomPlot* plot);
    // Whether the plot shows a band (without making one).
    static bool shownOn(const QCustomPlot* plot);

    // The box of `owner` (a key, never dereferenced) is replaced; a box without rows goes. A
    // change is drawn when the plot next paints; the same box again changes nothing.
    void setBox(const void* owner, int rank, CaptionBox box);
    void removeBox(const void* owner) { setBox(owner, 0, {}); }
    const CaptionBox* box(const void* owner) const;
    std::vector<CaptionBox> boxes() const; // in the order shown

    // Paddings, frames and samples grow with the window's scale.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The text's font while set (a page's); otherwise the parent widget's.
    void setFont(std::optional<QFont> font);
    QFont font() const;

    // The band's height at a plot width; 0 without boxes.
    int heightAt(int width) const;
    // Where the band and a box are laid out, in the plot's pixels (empty when not shown).
    QRect bandRect() const { return isShown() ? mRect : QRect(); }
    QRect boxRect(const void* owner) const;
    bool isShown() const { return mParentLayout != nullptr; }

    QSize minimumOuterSizeHint() const override;
    QSize maximumOuterSizeHint() const override;

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    void draw(QCPPainter* painter) override;

private:
    explicit CaptionBand(QCustomPlot* plot);

    struct Entry {
        const void* owner;
        int rank;
        CaptionBox box;
    };
    struct PlacedRow {
        QRect sample; // empty without one
        QRect text;
    };
    struct Placed {
        QRect frame;
        std::vector<PlacedRow> rows;
    };
    // Where each entry's box and rows go in a band of this width, from its top-left corner, and
    // the height they take.
    std::vector<Placed> layOut(int width, int* height) const;
    Placed layOutBox(const CaptionBox& box, int width) const;
    int leftOffset(int width) const;
    void showOrHide();
    int px(double pixels) const;

    std::vector<Entry> entries_; // in the order of their rank
    double scale_ = 1;
    std::optional<QFont> font_;
    int savedRowSpacing_ = 0;
};

} // namespace pop
