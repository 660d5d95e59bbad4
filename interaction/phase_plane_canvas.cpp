// SPDX-License-Identifier: GPL-3.0-or-later
// The phase plane's canvas and mouse, and its marks drawn in pixels.
#include "phase_plane.h"
#include "phase_plane_parts.h"

#include "application.h"
#include "caption_band.h"
#include "direct_paint_buffer.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

// Turns mouse events on the plot into calls on the phase plane and paints the things that keep
// their size in pixels. A press records the button and the place, the moves decide whether it has
// become a drag, and the release picks the action: a new trajectory, a zoom, the first view or the
// menu. The canvas calls refresh() inside its own paint, ahead of the drawing, so the decorations
// convert coordinates with up-to-date axes. They keep no copy of the data: each drawing reads the
// plane's paths, equilibria, cursor and read-out afresh.
constexpr int kFieldColumns = 20;
constexpr int kFieldRows = 14;
// The arrowheads divide the drawn length evenly: 6 of them cut the path into 7 equal parts.
constexpr int kArrowsOnTheBuild = 6; // arrowheads along the build's trajectory
constexpr int kArrowsOnAClick = 3;   // and along a clicked one
// Compared with the Manhattan distance from the press: 3 right and 3 down is 6 and still a click,
// one pixel more makes it a drag.
constexpr int kClickSlack = 6;       // a left press and release this close is a click
constexpr int kMenuSlack = 3;        // a right one this close opens the menu, not a pan
// Measured on the longer side of a left drag: 15 by 10 does nothing, 16 by 2 counts.
constexpr int kMinimumZoomPixels = 16;
constexpr double kWheelStep = 0.8; // the view shrinks to this per notch forward

// An arrowhead at tip pointing along direction (pixels), two short strokes back from the tip.
void DrawArrowhead(QPainter& painter, QPointF tip, QPointF direction, double size) {
    const double length = std::hypot(direction.x(), direction.y());
    // Written as a negation so that NaN is turned away along with zero; either would spoil the
    // division below.
    if (!(length > 0)) {
        return;
    }
    const QPointF unit = direction / length;
    const QPointF normal(-unit.y(), unit.x());
    const QPointF back = tip - unit * size;
    // At size 9 the strokes end 9 pixels behind the tip and 4.05 to each side of it.
    const QPointF head[] = {back + normal * (size * 0.45), tip, back - normal * (size * 0.45)};
    painter.drawPolyline(head, 3);
}

} // namespace

namespace plane {

// A free function has no tr(), so the class's translation context is given by hand; it has to stay
// "pop::PhasePlane" for these texts to be found with the class's own.
QString EquilibriumTypeName(EquilibriumType type) {
    switch (type) {
    case EquilibriumType::StableNode:
        return QCoreApplication::translate("pop::PhasePlane", "устойчивый узел");
    case EquilibriumType::StableFocus:
        return QCoreApplication::translate("pop::PhasePlane", "устойчивый фокус");
    case EquilibriumType::UnstableNode:
        return QCoreApplication::translate("pop::PhasePlane", "неустойчивый узел");
    case EquilibriumType::UnstableFocus:
        return QCoreApplication::translate("pop::PhasePlane", "неустойчивый фокус");
    case EquilibriumType::Saddle:
        return QCoreApplication::translate("pop::PhasePlane", "седло");
    case EquilibriumType::Centre:
        return QCoreApplication::translate("pop::PhasePlane", "центр");
    case EquilibriumType::Degenerate:
        return QCoreApplication::translate("pop::PhasePlane", "вырожденное");
    }
    // Reached only by a value that none of the cases names.
    return QCoreApplication::translate("pop::PhasePlane", "вырожденное");
}

// The mark tells stability, not the kind of motion: a node and a focus look the same, and a centre
// is drawn open like the unstable ones. The legend pairs types with the same markers, so change
// both together.
void DrawEquilibrium(QPainter& painter, QPointF at, EquilibriumType type, double size,
                     double penWidth) {
    switch (type) {
    case EquilibriumType::StableNode:
    case EquilibriumType::StableFocus:
        DrawSampleMarker(&painter, at, SampleMarker::Disc, size, QPen(Qt::black, penWidth),
                         Qt::black);
        break;
    case EquilibriumType::UnstableNode:
    case EquilibriumType::UnstableFocus:
    case EquilibriumType::Centre:
        DrawSampleMarker(&painter, at, SampleMarker::Circle, size, QPen(Qt::black, penWidth),
                         Qt::white);
        break;
    case EquilibriumType::Saddle:
        // A cross has no fill to give it weight, so its pen is a third thicker: 1.5 becomes 2, the
        // width the legend uses for it.
        DrawSampleMarker(&painter, at, SampleMarker::Cross, size, QPen(Qt::black, penWidth * 4 / 3),
                         Qt::NoBrush);
        break;
    case EquilibriumType::Degenerate:
        DrawSampleMarker(&painter, at, SampleMarker::Diamond, size, QPen(Qt::black, penWidth),
                         Qt::white);
        break;
    }
}

} // namespace plane

// ---- canvas ----

PlaneCanvas::PlaneCanvas(PhasePlane* plane) : QCustomPlot(plane), plane_(plane) {}

// The paint buffers are a protected member of QCustomPlot, which is why this call is made from the
// subclass.
void PlaneCanvas::drawDirectly() {
    DrawLayersDirectly(this, mPaintBuffers);
}

void PlaneCanvas::paintEvent(QPaintEvent* event) {
    // A refresh can change the ranges, so the layout is computed again before the base class
    // paints; when nothing had changed this step is skipped.
    if (plane_->refresh()) {
        updateLayout();
    }
    QCustomPlot::paintEvent(event);
    // The zoom rectangle is painted on the widget after the plot, so it belongs to no layer and
    // needs no replot to follow the pointer.
    if (dragButton_ == Qt::LeftButton && moved_) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(pressedAt_, dragNow_).normalized());
    }
}

// The result of refresh() does not matter here, as the new viewport needs a new layout anyway. The
// base handler is left out because it would ask for a replot of its own.
void PlaneCanvas::resizeEvent(QResizeEvent*) {
    plane_->refresh();
    setViewport(rect());
    updateLayout();
}

void PlaneCanvas::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A second button pressed during a drag is ignored, so the first one keeps its starting point.
    if (dragButton_ != Qt::NoButton ||
        (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)) {
        return;
    }
    dragButton_ = event->button();
    pressedAt_ = dragNow_ = event->position().toPoint();
    moved_ = false;
}

void PlaneCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (dragButton_ == Qt::NoButton) {
        plane_->hoverAt(event->position());
        return;
    }
    // A move without the dragging button: its release went elsewhere.
    if (!(event->buttons() & dragButton_)) {
        // The drag is dropped without any action; the update wipes its rectangle off.
        dragButton_ = Qt::NoButton;
        update();
        return;
    }
    const int slack = dragButton_ == Qt::LeftButton ? kClickSlack : kMenuSlack;
    // Once set, moved_ lasts until the next press: coming back to the starting point does not turn
    // a drag into a click.
    if ((at - pressedAt_).manhattanLength() > slack && !moved_) {
        moved_ = true;
        plane_->hideReadOut(); // a drag zooms or pans: the read-out would stand in the way
    }
    if (!moved_) {
        return;
    }
    if (dragButton_ == Qt::RightButton) {
        // Pans by the step since the last move. dragNow_ stays at the press while within the
        // slack, so nothing is lost: pressed at x = 100, a move to 102 is held back and one to 105
        // pans by 5. It is renewed only after the pan, which needs the old value.
        RunHandler([&] { plane_->panByPixels(at - dragNow_); });
    }
    dragNow_ = at;
    update();
}

void PlaneCanvas::mouseReleaseEvent(QMouseEvent* event) {
    // Also turns away the late release of a drag that a move has already dropped.
    if (event->button() != dragButton_) {
        return;
    }
    dragButton_ = Qt::NoButton;
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::RightButton) {
        if (!moved_) {
            plane_->openMenu(event->globalPosition().toPoint(), false);
        }
        return;
    }
    // Wipes the rectangle off even when the drag turns out too short to zoom.
    update();
    if (!moved_) {
        // A click, inside the plot area where the axes give numbers, starts a trajectory.
        if (!axisRect()->rect().contains(at)) {
            return;
        }
        const double n1 = xAxis->pixelToCoord(at.x());
        const double n2 = yAxis->pixelToCoord(at.y());
        RunHandler([this, n1, n2] { plane_->startTrajectoryAt(n1, n2); });
        return;
    }
    const QPoint drag = at - pressedAt_;
    if (std::max(std::abs(drag.x()), std::abs(drag.y())) < kMinimumZoomPixels) {
        return;
    }
    RunHandler([&] {
        // Both offsets must be positive to zoom in; any other direction, such as 80 right and 5
        // up, goes back to the first view.
        if (drag.x() > 0 && drag.y() > 0) {
            plane_->zoomToPixels(QRect(pressedAt_, at));
        } else {
            plane_->zoomHome();
        }
    });
}

void PlaneCanvas::leaveEvent(QEvent*) {
    plane_->hideReadOut();
}

void PlaneCanvas::wheelEvent(QWheelEvent* event) {
    event->accept();
    const int angle = event->angleDelta().y();
    if (angle == 0) {
        return;
    }
    // One notch is 120 units: forward gives 0.8, backward 1 / 0.8 = 1.25, which undoes it. Finer
    // wheels send parts of a notch, and two halves of 0.894 multiply to the same 0.8.
    RunHandler([&] { plane_->zoomAround(event->position(), std::pow(kWheelStep, angle / 120.0)); });
}

void PlaneCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // A right press raises it before any drag: the menu opens on a release that did not drag.
    if (event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
    } else {
        // A request from the keyboard is ignored here so that Qt passes it on to the parent
        // widget.
        event->ignore();
    }
}

// ---- what is drawn in pixels ----

PlaneDecorations::PlaneDecorations(PhasePlane* plane, Kind kind, const QString& layer)
    : QCPLayerable(plane->canvas_, layer), plane_(plane), kind_(kind) {}

void PlaneDecorations::applyDefaultAntialiasingHint(QCPPainter* painter) const {
    applyAntialiasingHint(painter, true, QCP::aeOther);
}

QRect PlaneDecorations::clipRect() const {
    return kind_ == Kind::Field ? mParentPlot->axisRect()->rect() : mParentPlot->viewport();
}

void PlaneDecorations::draw(QCPPainter* painter) {
    if (kind_ == Kind::Field) {
        DrawField(*painter);
    } else {
        DrawMarks(*painter);
    }
}

QPointF PlaneDecorations::Pixel(double n1, double n2) const {
    return {mParentPlot->xAxis->coordToPixel(n1), mParentPlot->yAxis->coordToPixel(n2)};
}

// The grid is laid out in pixels, so zooming keeps its density and only the growth at the cell
// centres changes. In an area of 400 by 280 the cells are 20 by 20 and each stroke is 8 long.
void PlaneDecorations::DrawField(QPainter& painter) const {
    if (!plane_->built_ || !plane_->fieldAction_->isChecked()) {
        return;
    }
    const QRect area = mParentPlot->axisRect()->rect();
    const double cellWidth = area.width() / double(kFieldColumns);
    const double cellHeight = area.height() / double(kFieldRows);
    const double arrow = 0.4 * std::min(cellWidth, cellHeight);
    painter.setPen(QPen(plane::kField, plane_->lineWidth(1)));
    for (int column = 0; column < kFieldColumns; ++column) {
        for (int row = 0; row < kFieldRows; ++row) {
            const QPointF centre(area.left() + (column + 0.5) * cellWidth,
                                 area.top() + (row + 0.5) * cellHeight);
            const double n1 = mParentPlot->xAxis->pixelToCoord(centre.x());
            const double n2 = mParentPlot->yAxis->pixelToCoord(centre.y());
            const Growth growth = GrowthAt(plane_->kind_, plane_->params_, n1, n2);
            // The direction on the screen: a step of the growth, in pixels.
            const QPointF step = Pixel(n1 + growth.dN1, n2 + growth.dN2) - Pixel(n1, n2);
            const double length = std::hypot(step.x(), step.y());
            // No arrow at an equilibrium, where the growth is zero, nor where it is not finite.
            if (!(length > 0) || !std::isfinite(length)) {
                continue;
            }
            // Scaled to one length for all cells: the field shows direction, not speed.
            const QPointF half = step / length * (arrow / 2);
            painter.drawLine(centre - half, centre + half);
            DrawArrowhead(painter, centre + half, step, arrow * 0.35);
        }
    }
}

namespace {

// Arrowheads at equal lengths along a path as drawn, pointing the way time runs, and its start.
void DrawPathMarks(QPainter& painter, const std::vector<QPointF>& pixels, int arrows,
                   const QColor& colour, double startSize, double arrowSize, double penWidth) {
    double total = 0;
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        total += std::hypot(pixels[i].x() - pixels[i - 1].x(), pixels[i].y() - pixels[i - 1].y());
    }
    painter.setPen(QPen(colour, penWidth));
    painter.setBrush(Qt::NoBrush);
    // A path of 40 pixels or less gets only its start mark.
    if (total > 40) {
        double walked = 0;
        int next = 1;
        for (std::size_t i = 1; i < pixels.size() && next <= arrows; ++i) {
            const QPointF step = pixels[i] - pixels[i - 1];
            const double length = std::hypot(step.x(), step.y());
            // A loop, as one long segment can hold several arrowheads: 80 pixels in a single step
            // with 3 arrows puts them at 20, 40 and 60. A segment of zero length never gets in,
            // since the same sum was already tested at the end of the one before, so the division
            // has a nonzero length.
            while (next <= arrows && walked + length >= total * next / (arrows + 1)) {
                // The share of this segment up to the arrowhead: with 30 walked, a length of 50
                // and a target of 40 it is 0.2.
                const double along = (total * next / (arrows + 1) - walked) / length;
                DrawArrowhead(painter, pixels[i - 1] + step * along, step, arrowSize);
                ++next;
            }
            walked += length;
        }
    }
    // Needs at least one point; DrawMarks puts the start in first, even when a run gave no
    // samples.
    painter.setBrush(colour);
    painter.drawRect(QRectF(pixels.front() - QPointF(startSize / 2, startSize / 2),
                            QSizeF(startSize, startSize)));
}

} // namespace

void PlaneDecorations::DrawMarks(QPainter& painter) const {
    if (plane_->built_) {
        for (std::size_t i = 0; i < plane_->paths_.size(); ++i) {
            const PhasePlane::Path& path = plane_->paths_[i];
            std::vector<QPointF> pixels;
            pixels.reserve(path.samples.size() + 1);
            pixels.push_back(Pixel(path.startN1, path.startN2));
            for (const TrajectorySample& s : path.samples) {
                pixels.push_back(Pixel(s.N1, s.N2));
            }
            const bool build = i == 0;
            DrawPathMarks(painter, pixels, build ? kArrowsOnTheBuild : kArrowsOnAClick,
                          build ? plane::kTrajectory : plane::kClickedTrajectory,
                          plane_->markerSize(build ? 7 : 5), plane_->markerSize(9),
                          plane_->lineWidth(1.5));
        }
        // Drawn after all the paths, so that no trajectory's marks cover an equilibrium.
        for (const Equilibrium& e : plane_->equilibria_.points) {
            plane::DrawEquilibrium(painter, Pixel(e.N1, e.N2), e.type, plane_->markerSize(9),
                                   plane_->lineWidth(1.5));
        }
    }
    if (plane_->look_.paper) {
        return; // the cursor and the read-out are the screen's, not the picture's
    }
    if (plane_->keyboardCursor_ && plane_->hasFocus()) {
        const QPointF at = Pixel(plane_->cursorN1_, plane_->cursorN2_);
        const double arm = plane_->markerSize(8);
        painter.setPen(QPen(Qt::black, plane_->lineWidth(1)));
        painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
        painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    }
    if (plane_->readOutShown_) {
        DrawReadOut(painter);
    }
}

void PlaneDecorations::DrawReadOut(QPainter& painter) const {
    const QPointF at = plane_->readOutPixel_;
    const double scale = plane_->look_.scale;
    painter.setPen(QPen(Qt::black, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at, 4 * scale, 4 * scale);
    const QFont font = plane_->font();
    const QFontMetrics metrics(font);
    // Leaves 4 pixels at each side of the text and 2 above and below, times the scale.
    QRectF box(QPointF(0, 0), QSizeF(metrics.horizontalAdvance(plane_->readOut_) + 8 * scale,
                                     metrics.height() + 4 * scale));
    // Beside the point, turned back inside the plot area near its edges.
    const QRect area = mParentPlot->axisRect()->rect();
    const double gap = 8 * scale;
    QPointF corner = at + QPointF(gap, -box.height() - gap);
    // With the right edge at 400, a point at 380 and a box 100 wide, 388 + 100 is too far, so the
    // box starts at 380 - 8 - 100 = 272.
    if (corner.x() + box.width() > area.right()) {
        corner.setX(at.x() - gap - box.width());
    }
    if (corner.y() < area.top()) {
        corner.setY(at.y() + gap);
    }
    box.moveTopLeft(corner);
    painter.setBrush(QColor(255, 255, 225));
    painter.drawRect(box);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, plane_->readOut_);
}

} // namespace pop
