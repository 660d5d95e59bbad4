// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's phase plane: N2 against N1 with the isoclines, the equilibria and trajectories.
//
// A second view of the same build, shown in the chart's place while its command is checked
// (the button under «Помощь», Ctrl+F on the chart): the build's trajectory (the samples the time
// curves get), the zero-growth isoclines dashed in the species' colours, a light direction field
// («Поле направлений» in the context menu), the equilibria (filled: stable, open: unstable, a
// cross: saddle, a diamond: degenerate). A click, or Enter at the keyboard cursor (the arrows move
// it), starts another trajectory from that point, rounded to whole individuals, computed by
// RunInteraction with the other cells of the build; at most 20 are kept (the oldest goes first)
// until the next build. Hovering shows N1, N2 and t of the nearest trajectory point.
//
// The first view frames the build's trajectory and every equilibrium from 0, the isoclines cut
// to it. The view zooms as the time chart does: a drag down and right zooms into its rectangle,
// one up and left goes back to the first view, a right drag pans, the wheel zooms around the
// pointer, and + (=), − and 0 (Home) zoom in, out and back. A right click, the Menu key and
// Shift+F10 open its commands with the window's; as a PlotView the report pictures, prints and
// tabulates it (the trajectories, each with its start, and the equilibria with their types).
#pragma once

#include "equilibria.h"
#include "interaction_model.h"
#include "plot_view.h"

#include <QWidget>

#include <vector>

class QAction;
class QCPCurve;
class QPushButton;

namespace pop {

class TChart;
class PlaneCanvas;
class PlaneDecorations;

class PhasePlane : public QWidget, public PlotView {
    Q_OBJECT
public:
    explicit PhasePlane(QWidget* parent = nullptr);
    ~PhasePlane() override;

    // Takes the chart's place when checked: creates the button in the panel at (0, buttonTop)
    // and puts the toggle command on the chart and on the plane. The window gives the plane the
    // chart's geometry whenever it lays the chart out.
    void attach(TChart* chart, QWidget* buttonPanel, int buttonTop);

    // A new build: the trajectories go, the equilibria and isoclines of these cells come, and
    // the view goes back to the first one.
    void startBuild(InteractionKind kind, const InteractionParams& params);
    // One sample of the build's own run, as the time curves get it.
    void addSample(const TrajectorySample& sample);

    // The build's trajectory first, then the ones started by clicks, oldest first.
    int trajectoryCount() const { return static_cast<int>(paths_.size()); }
    const std::vector<TrajectorySample>& trajectory(int index) const;
    const EquilibriaResult& equilibria() const { return equilibria_; }
    // Where the clicked trajectories started (N1, N2), oldest first; and one more started as a
    // click there starts it (nothing before a build).
    QList<QPoint> StartedAt() const;
    void StartTrajectory(QPoint start) { startTrajectoryAt(start.x(), start.y()); }

    QPushButton* button() const { return button_; }
    QAction* toggleAction() const { return toggleAction_; }
    QAction* fieldAction() const { return fieldAction_; }
    QWidget* canvas() const;
    // Where a point of the plane is drawn, in the canvas' coordinates (after a drawing).
    QPoint pixelOf(double n1, double n2) const;
    // What the hover read-out shows now; empty when it is hidden.
    QString readOut() const;
    bool isZoomed() const { return zoomed_; }

    // PlotView: the report draws the canvas, the screen's and paper's looks dress it.
    QWidget* viewWidget() const override;
    QCustomPlot* viewPlot() const override;
    void applyLook(const PlotLook& look) override;
    void prepareDrawing() override;
    // The equilibria (N1, N2, type), then the trajectories side by side, each under a heading
    // that names it and its start: t, N1 and N2 of every sample.
    QString dataTable(char separator, const QString& rowEnd) const override;

    static constexpr int kMaximumClickedTrajectories = 20;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PlaneCanvas;
    friend class PlaneDecorations;

    struct Path {
        double startN1 = 0;
        double startN2 = 0;
        std::vector<TrajectorySample> samples;
    };
    struct View {
        double n1Lower, n1Upper, n2Lower, n2Upper;
    };

    void showPlane(bool plane);
    // The ranges, isoclines and curves after a change, before a drawing; false when nothing
    // had changed.
    bool refresh();
    void markDirty();
    void startTrajectoryAt(double n1, double n2);
    void hoverAt(QPointF pixel);
    void hideReadOut();
    void updateDescription();
    void openMenu(QPoint globalPos, bool byKeyboard);

    // The view: the first one, or what a zoom or pan made of it.
    View homeView() const;
    View currentView() const;
    void zoomTo(const View& view);
    void zoomToPixels(const QRect& pixels);
    void zoomAround(QPointF pixel, double factor);
    void panByPixels(QPoint by);
    void zoomHome();

    void applyFonts();
    void updateLegend();
    // Lengths at 100 % as the look draws them: lines (widths), markers (sizes).
    double lineWidth(double width) const { return width * look_.lineFactor(); }
    double markerSize(double size) const { return size * look_.markerFactor(); }

    PlaneCanvas* canvas_;
    PlaneDecorations* field_;
    PlaneDecorations* marks_;
    TChart* chart_ = nullptr;
    QPushButton* button_ = nullptr;
    QAction* toggleAction_;
    QAction* fieldAction_;

    bool built_ = false;
    InteractionKind kind_ = InteractionKind::Competition;
    InteractionParams params_;
    EquilibriaResult equilibria_;
    std::vector<Path> paths_;
    std::vector<QCPCurve*> curves_;    // the isoclines, then the trajectories
    std::vector<int> isoclineSpecies_; // of the isoclines drawn
    double n1Max_ = 10;
    double n2Max_ = 10;
    bool zoomed_ = false;
    View view_{0, 10, 0, 10};
    bool dirty_ = true;
    PlotLook look_;

    bool keyboardCursor_ = false;
    double cursorN1_ = 0;
    double cursorN2_ = 0;
    bool readOutShown_ = false;
    QPointF readOutPixel_;
    QString readOut_;
};

} // namespace pop
