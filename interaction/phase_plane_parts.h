// SPDX-License-Identifier: GPL-3.0-or-later
// The phase plane's inner parts: the canvas (the plot and the mouse) and what it draws in pixels.
#pragma once

#include "equilibria.h"

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <qcustomplot.h>

namespace pop {

class PhasePlane;

namespace plane {

const QColor kTrajectory(25, 25, 25);
const QColor kClickedTrajectory(70, 70, 70);
const QColor kField(150, 150, 150);

// "устойчивый узел", "седло", ...: an equilibrium's type as the plane's texts name it.
QString EquilibriumTypeName(EquilibriumType type);
// An equilibrium's mark as the plane and its legend draw it, `size` pixels across.
void DrawEquilibrium(QPainter& painter, QPointF at, EquilibriumType type, double size,
                     double penWidth);

} // namespace plane

// The plot: draws lazily and passes the mouse to the plane. A left click starts a trajectory, a
// left drag zooms (down and right into its rectangle, up and left back to the first view), a
// right drag pans, a right click opens the menu, the wheel zooms around the pointer.
class PlaneCanvas : public QCustomPlot {
public:
    explicit PlaneCanvas(PhasePlane* plane);

    // Every layer drawn by the paint straight onto the widget, as the chart draws (a hover or
    // the cursor then redraws the plane; its curves are a few thousand points).
    void drawDirectly();
    void relayout() { updateLayout(); }

protected:
    // Brought up to date within the paint that shows it: no second paint is asked for.
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->ignore(); }
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    PhasePlane* plane_;
    Qt::MouseButton dragButton_ = Qt::NoButton;
    QPoint pressedAt_;
    QPoint dragNow_;
    bool moved_ = false; // beyond a click's slack since the press
};

// What is drawn in pixels at every drawing, so that it keeps its size whatever the axes span:
// the direction field (under the curves) or the marks (over them: arrowheads, starts,
// equilibria, the keyboard cursor and the read-out).
class PlaneDecorations : public QCPLayerable {
public:
    enum class Kind { Field, Marks };
    PlaneDecorations(PhasePlane* plane, Kind kind, const QString& layer);

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override;
    // Equilibria on the axes are drawn whole, over the axis rect's edge.
    QRect clipRect() const override;
    void draw(QCPPainter* painter) override;

private:
    QPointF Pixel(double n1, double n2) const;
    void DrawField(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    void DrawReadOut(QPainter& painter) const;

    PhasePlane* plane_;
    Kind kind_;
};

} // namespace pop
