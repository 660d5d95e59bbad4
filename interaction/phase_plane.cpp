// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's phase plane over QCustomPlot: its state, its view and zoom, its keys and looks.
#include "phase_plane.h"
#include "phase_plane_parts.h"

#include "application.h"
#include "caption_band.h"
#include "double_bevel.h"
#include "platform_colours.h"
#include "plot_overlay.h"
#include "tchart.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace pop {

namespace {

// Room above the largest value in the home view: a peak of 200 gives an axis that ends at 210.
constexpr double kHeadroom = 1.05;
// The home view's upper ends do not go below this, so a build whose numbers are all 0 still gets a
// range that is not empty.
constexpr double kSmallestRange = 10;
constexpr double kHoverPixels = 24; // the read-out shows within this distance
constexpr int kCursorSteps = 40;    // an arrow key moves the cursor 1/40 of the view
constexpr int kLargestCell = 9999;  // a click starts from numbers a cell can hold
// Also the layout's margin, so that the canvas leaves uncovered the ring where paintEvent draws
// the frame and the focus line.
constexpr int kBevel = 2;

// Fixed decimals with a decimal comma and no group separators: 1234.5 with two decimals reads
// 1234,50. The locale is set up at the first call and kept for later ones.
QString Number(double value, int decimals) {
    static const QLocale locale = [] {
        QLocale russian(QLocale::Russian, QLocale::Russia);
        russian.setNumberOptions(QLocale::OmitGroupSeparator);
        return russian;
    }();
    return locale.toString(value, 'f', decimals);
}

// The coordinates 0 to 1 are fractions of the painted object, so the shading runs from its top to
// its bottom at whatever size it has.
QBrush ScreenBackground() {
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(192, 192, 192));
    gradient.setColorAt(1, QColor(230, 230, 230));
    return QBrush(gradient);
}

} // namespace

// Builds an empty, hidden plane that works without a chart until attach names one. The canvas
// comes first because the axes, layers and decorations set up below all hang on it.
PhasePlane::PhasePlane(QWidget* parent) : QWidget(parent), canvas_(new PlaneCanvas(this)) {
    setObjectName(QStringLiteral("PhasePlane"));
    setAccessibleName(tr("График фазовой плоскости"));
    setToolTip(
        tr("Численность вида 2 против численности вида 1. Щелчок по плоскости строит траекторию из "
           "этой точки; стрелки двигают курсор, Enter строит траекторию из него. Выделение мышью "
           "вправо вниз увеличивает область, влево вверх возвращает вид; правая кнопка сдвигает, "
           "колёсико меняет масштаб. Правая кнопка без сдвига или клавиша меню: команды."));
    // The plane takes the focus and the canvas refuses it below, so the keys arrive at this
    // class's keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    // The context menu is the widget's own list of actions, so whatever is added with addAction
    // appears in it, in that order.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kBevel, kBevel, kBevel, kBevel);
    layout->addWidget(canvas_);
    canvas_->setObjectName(QStringLiteral("PhaseCanvas"));
    canvas_->setAccessibleName(tr("Поле фазовой плоскости"));
    canvas_->setFocusPolicy(Qt::NoFocus);
    // Without tracking, the canvas gets no mouse moves while no button is held, and hovering could
    // not be followed.
    canvas_->setMouseTracking(true);
    canvas_->setMinimumSize(16, 16);
    canvas_->setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    canvas_->setPlottingHint(QCP::phCacheLabels, true);
    canvas_->legend->setVisible(false);

    canvas_->setBackground(ScreenBackground());
    canvas_->axisRect()->setBackground(Qt::white);
    for (QCPAxis* axis : {canvas_->xAxis, canvas_->yAxis}) {
        // Short numbers where they fit, otherwise an exponent drawn as a power of ten.
        axis->setNumberFormat(QStringLiteral("gb"));
        axis->setNumberPrecision(6);
    }
    canvas_->xAxis->setLabel(tr("Численность вида 1 (N1)"));
    canvas_->yAxis->setLabel(tr("Численность вида 2 (N2)"));

    // Drawn in this order: the field under everything, the marks over the curves, which are
    // created on the "main" layer between them.
    field_ = new PlaneDecorations(this, PlaneDecorations::Kind::Field, QStringLiteral("grid"));
    canvas_->addLayer(QStringLiteral("marks"), canvas_->layer(QStringLiteral("main")),
                      QCustomPlot::limAbove);
    canvas_->drawDirectly();
    marks_ = new PlaneDecorations(this, PlaneDecorations::Kind::Marks, QStringLiteral("marks"));

    toggleAction_ = new QAction(tr("Фазовая плоскость"), this);
    toggleAction_->setObjectName(QStringLiteral("PhasePlaneAction"));
    toggleAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    toggleAction_->setShortcutContext(Qt::WindowShortcut);
    toggleAction_->setCheckable(true);
    // The action's checked state decides which view shows. The menu, the shortcut and the button
    // all change that state and leave the switch to showPlane.
    connect(toggleAction_, &QAction::toggled, this, [this](bool on) { showPlane(on); });
    fieldAction_ = new QAction(tr("Поле направлений"), this);
    fieldAction_->setObjectName(QStringLiteral("DirectionFieldAction"));
    fieldAction_->setCheckable(true);
    fieldAction_->setChecked(true);
    connect(fieldAction_, &QAction::toggled, this, [this] { markDirty(); });
    addAction(toggleAction_);
    addAction(fieldAction_);

    hide();
    // Sends the initial look through the path later changes take, so pens, fonts and background
    // are set in one place. It needs the canvas and its axes to exist.
    applyLook(look_);
    updateDescription();
}

PhasePlane::~PhasePlane() = default;

// Ties the plane to the chart it takes turns with, and adds the button for it. The chart must have
// been given before showPlane can swap the two views; until then it shows or hides the plane
// alone.
void PhasePlane::attach(TChart* chart, QWidget* buttonPanel, int buttonTop) {
    chart_ = chart;
    button_ = new QPushButton(tr("Фаз. плоскость"), buttonPanel);
    button_->setObjectName(QStringLiteral("PhaseButton"));
    button_->setAccessibleName(tr("Фазовая плоскость"));
    button_->setToolTip(tr("Фазовая плоскость (Ctrl+F)"));
    button_->setGeometry(0, buttonTop, 85, 25);
    button_->setCheckable(true);
    button_->setAutoDefault(true);
    // The button and the action follow each other. This does not loop, because setChecked with the
    // value already held emits no toggled signal.
    connect(button_, &QPushButton::toggled, toggleAction_, &QAction::setChecked);
    connect(toggleAction_, &QAction::toggled, button_, &QPushButton::setChecked);
    // The command works from either view: a hidden widget's shortcuts do not. On the chart it
    // is a group of its own.
    chart->addAction(toggleAction_);
    auto* separator = new QAction(this);
    separator->setObjectName(QStringLiteral("PhasePlaneSeparator"));
    separator->setSeparator(true);
    chart->addAction(separator);
    // A first placement; showPlane copies the chart's geometry again at each showing, since the
    // chart may have been moved or resized by then.
    setGeometry(chart->geometry());
}

// Swaps plane and chart in the same place. The keyboard focus moves to the other view if the view
// being left had it; focus elsewhere, such as on the button, stays put.
void PhasePlane::showPlane(bool plane) {
    if (chart_ == nullptr) {
        setVisible(plane);
        return;
    }
    // Read before anything is hidden, because Qt moves the focus away from a widget that hides.
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = focus == chart_ || focus == this;
    if (plane) {
        setGeometry(chart_->geometry());
        show();
        raise();
        chart_->hide();
        if (hadFocus) {
            setFocus(Qt::OtherFocusReason);
        }
    } else {
        chart_->show();
        hide();
        if (hadFocus) {
            chart_->setFocus(Qt::OtherFocusReason);
        }
    }
}

// Starts the plane over for a new build: clicked trajectories, zoom and keyboard cursor go. The
// first path is made here without samples, and addSample fills it. From now on built_ means that
// paths_ is not empty, which refresh and the arrow keys rely on.
void PhasePlane::startBuild(InteractionKind kind, const InteractionParams& params) {
    built_ = true;
    kind_ = kind;
    // Kept for the clicked trajectories, which run the same model with only the start changed.
    params_ = params;
    equilibria_ = FindEquilibria(kind, params);
    paths_.clear();
    paths_.push_back(Path{static_cast<double>(params.N01), static_cast<double>(params.N02), {}});
    keyboardCursor_ = false;
    zoomed_ = false;
    hideReadOut();
    updateDescription();
    markDirty();
}

// Samples go to the build's own path, the first one. One that comes before the first startBuild
// has no path and is dropped.
void PhasePlane::addSample(const TrajectorySample& sample) {
    if (!paths_.empty()) {
        paths_.front().samples.push_back(sample);
        markDirty();
    }
}

// Index 0 is the build's trajectory and the clicked ones follow, oldest first. An index out of
// range throws, a negative one too, as it turns into a huge unsigned number. Do not keep the
// reference over a new build or a new trajectory: both change paths_.
const std::vector<TrajectorySample>& PhasePlane::trajectory(int index) const {
    return paths_.at(static_cast<std::size_t>(index)).samples;
}

QWidget* PhasePlane::canvas() const {
    return canvas_;
}

// Uses the ranges the axes have now; after a change of view these are the old ones until refresh
// has run.
QPoint PhasePlane::pixelOf(double n1, double n2) const {
    return QPointF(canvas_->xAxis->coordToPixel(n1), canvas_->yAxis->coordToPixel(n2)).toPoint();
}

QString PhasePlane::readOut() const {
    return readOutShown_ ? readOut_ : QString();
}

// Notes that curves and ranges are out of date and asks for one repaint. Further calls do nothing
// until refresh clears the flag, so a run of a thousand samples does not ask a thousand times.
void PhasePlane::markDirty() {
    if (dirty_) {
        return;
    }
    dirty_ = true;
    canvas_->update();
}

// ---- the view ----

PhasePlane::View PhasePlane::homeView() const {
    // Both axes start at 0. The upper ends are those of the last refresh, so they describe a new
    // build only after it.
    return View{0, n1Max_, 0, n2Max_};
}

PhasePlane::View PhasePlane::currentView() const {
    return zoomed_ ? view_ : homeView();
}

// The zooms and the pan end here. A range that is empty, reversed or beyond what the plot library
// accepts is ignored and the present view stays.
void PhasePlane::zoomTo(const View& view) {
    // Written as a negated comparison so that NaN is refused as well: every comparison with NaN is
    // false.
    if (!(view.n1Upper > view.n1Lower) || !(view.n2Upper > view.n2Lower) ||
        !QCPRange::validRange(view.n1Lower, view.n1Upper) ||
        !QCPRange::validRange(view.n2Lower, view.n2Upper)) {
        return;
    }
    view_ = view;
    zoomed_ = true;
    markDirty();
}

void PhasePlane::zoomToPixels(const QRect& pixels) {
    const QCPAxis* x = canvas_->xAxis;
    const QCPAxis* y = canvas_->yAxis;
    // Pixels count downwards and N2 upwards, so the bottom edge gives the lower bound. A rectangle
    // one pixel wide or high gives an empty range, which zoomTo ignores.
    zoomTo(View{x->pixelToCoord(pixels.left()), x->pixelToCoord(pixels.right()),
                y->pixelToCoord(pixels.bottom()), y->pixelToCoord(pixels.top())});
}

// A factor below 1 zooms in, above 1 out. With N1 shown from 0 to 100, the pointer at 25 and a
// factor of 0.5, the view becomes 12.5 to 62.5, and 25 is still a quarter of the way along.
void PhasePlane::zoomAround(QPointF pixel, double factor) {
    const View from = currentView();
    const double n1 = canvas_->xAxis->pixelToCoord(pixel.x());
    const double n2 = canvas_->yAxis->pixelToCoord(pixel.y());
    // The point under the pointer stays where it is.
    zoomTo(View{n1 - (n1 - from.n1Lower) * factor, n1 + (from.n1Upper - n1) * factor,
                n2 - (n2 - from.n2Lower) * factor, n2 + (from.n2Upper - n2) * factor});
}

void PhasePlane::panByPixels(QPoint by) {
    if (by.isNull()) {
        return;
    }
    const QCPAxis* x = canvas_->xAxis;
    const QCPAxis* y = canvas_->yAxis;
    // The view moves against the drag, so the picture follows the pointer. On an axis of 0 to 100
    // over 500 pixels, a drag of 50 to the right shifts by -10 and shows -10 to 90.
    const double n1Shift = x->pixelToCoord(0) - x->pixelToCoord(by.x());
    const double n2Shift = y->pixelToCoord(0) - y->pixelToCoord(by.y());
    const View from = currentView();
    zoomTo(View{from.n1Lower + n1Shift, from.n1Upper + n1Shift, from.n2Lower + n2Shift,
                from.n2Upper + n2Shift});
    // Drawn at once, so that the next move maps its pixels on the view it sees.
    refresh();
    canvas_->relayout();
}

void PhasePlane::zoomHome() {
    if (!zoomed_) {
        return;
    }
    zoomed_ = false;
    markDirty();
}

// Brings axes and curves up to date with the stored paths, and returns whether there was anything
// to do. The order matters: first the home ranges, then the view that may use them, then the
// curves cut to that view.
bool PhasePlane::refresh() {
    if (!dirty_) {
        return false;
    }
    dirty_ = false;
    // The first view frames the build's trajectory and every equilibrium; clicked trajectories
    // leave it as it is, where the user clicked.
    if (built_) {
        // Begins with the start point, so a build that has no samples yet is framed too.
        double n1 = paths_.front().startN1;
        double n2 = paths_.front().startN2;
        for (const TrajectorySample& s : paths_.front().samples) {
            n1 = std::max(n1, s.N1);
            n2 = std::max(n2, s.N2);
        }
        for (const Equilibrium& e : equilibria_.points) {
            n1 = std::max(n1, e.N1);
            n2 = std::max(n2, e.N2);
        }
        // A largest N1 of 200 gives 210; a largest of 4 would give 4.2 and is raised to 10.
        n1Max_ = std::max(kSmallestRange, n1 * kHeadroom);
        n2Max_ = std::max(kSmallestRange, n2 * kHeadroom);
    }
    const View shown = currentView();
    canvas_->xAxis->setRange(shown.n1Lower, shown.n1Upper);
    canvas_->yAxis->setRange(shown.n2Lower, shown.n2Upper);

    // Curves are not edited in place: all are removed and made again from paths_ and the model,
    // which hold the real data.
    for (QCPCurve* curve : curves_) {
        RemoveOverlay(curve);
    }
    curves_.clear();
    isoclineSpecies_.clear();
    if (built_) {
        // Cut to what the view shows from 0, so that a zoom out still sees them go on.
        const double n1Box = std::max(n1Max_, shown.n1Upper);
        const double n2Box = std::max(n2Max_, shown.n2Upper);
        // Isoclines are added before the trajectories, so entry i of isoclineSpecies_ belongs to
        // entry i of curves_. Keep this order if another kind of curve is added.
        for (const Isocline& isocline : FindIsoclines(kind_, params_, n1Box, n2Box)) {
            std::vector<double> n1s, n2s;
            for (const PhasePoint& p : isocline.points) {
                n1s.push_back(p.N1);
                n2s.push_back(p.N2);
            }
            OverlayStyle style;
            style.pen = QPen(isocline.species == 1 ? clBlue : clRed, lineWidth(2), Qt::DashLine);
            curves_.push_back(AddOverlayPath(canvas_, nullptr, style, n1s, n2s));
            isoclineSpecies_.push_back(isocline.species);
        }
        for (std::size_t i = 0; i < paths_.size(); ++i) {
            const Path& path = paths_[i];
            std::vector<double> n1s, n2s;
            n1s.reserve(path.samples.size());
            n2s.reserve(path.samples.size());
            for (const TrajectorySample& sample : path.samples) {
                n1s.push_back(sample.N1);
                n2s.push_back(sample.N2);
            }
            OverlayStyle style;
            style.pen = i == 0 ? QPen(plane::kTrajectory, lineWidth(2))
                               : QPen(plane::kClickedTrajectory, lineWidth(1));
            curves_.push_back(AddOverlayPath(canvas_, nullptr, style, n1s, n2s));
        }
    }
    updateLegend();
    return true;
}

// The starts of the clicked trajectories, oldest first. The casts lose nothing, because
// startTrajectoryAt has already rounded these numbers to whole ones.
QList<QPoint> PhasePlane::StartedAt() const {
    QList<QPoint> starts;
    for (std::size_t i = 1; i < paths_.size(); ++i) { // the build's own trajectory is the first
        starts.append(
            QPoint(static_cast<int>(paths_[i].startN1), static_cast<int>(paths_[i].startN2)));
    }
    return starts;
}

// Runs the built model again from another start and keeps the result as a further path. Without a
// build there is no model to run, and the call does nothing.
void PhasePlane::startTrajectoryAt(double n1, double n2) {
    if (!built_) {
        return;
    }
    // Whole individuals, as a cell holds them.
    const auto whole = [](double value) {
        // Clamped before rounding, so a click outside the axes also gives a usable start: -3.2
        // becomes 0, 12.6 becomes 13 and 12000 becomes 9999.
        return static_cast<std::int32_t>(std::lround(std::clamp(value, 0.0, double(kLargestCell))));
    };
    InteractionParams params = params_;
    params.N01 = whole(n1);
    params.N02 = whole(n2);
    // The build's own path is counted in the size, hence the comparison with "greater than". With
    // a limit of 3, a fourth click finds four paths and removes the oldest clicked one at index 1;
    // the build's path at 0 stays.
    if (static_cast<int>(paths_.size()) > kMaximumClickedTrajectories) {
        paths_.erase(paths_.begin() + 1);
    }
    paths_.push_back(Path{static_cast<double>(params.N01), static_cast<double>(params.N02), {}});
    // Asked for before the run, so that a run that throws still gets its partial trajectory drawn.
    markDirty();
    // A run that fails keeps the samples of its completed steps, as the time curves do, and
    // the error goes to the caller's guard.
    const std::size_t index = paths_.size() - 1;
    RunInteraction(kind_, params, [this, index](const TrajectorySample& sample) {
        paths_[index].samples.push_back(sample);
    });
}

// Looks through every sample of every path for the one nearest on the screen. The distance is in
// pixels, so the different scales of the two axes do not distort it. At equal distance the earlier
// path or sample wins.
void PhasePlane::hoverAt(QPointF pixel) {
    // The reach grows with the window's scale: 24 pixels at scale 1, 36 at 1.5.
    double best = kHoverPixels * look_.scale;
    const TrajectorySample* nearest = nullptr;
    for (const Path& path : paths_) {
        for (const TrajectorySample& s : path.samples) {
            const double dx = canvas_->xAxis->coordToPixel(s.N1) - pixel.x();
            const double dy = canvas_->yAxis->coordToPixel(s.N2) - pixel.y();
            const double distance = std::hypot(dx, dy);
            if (distance < best) {
                best = distance;
                nearest = &s;
            }
        }
    }
    if (nearest == nullptr) {
        hideReadOut();
        return;
    }
    readOutShown_ = true;
    // The read-out sits at the sample found, not at the pointer.
    readOutPixel_ = QPointF(canvas_->xAxis->coordToPixel(nearest->N1),
                            canvas_->yAxis->coordToPixel(nearest->N2));
    readOut_ = QStringLiteral("N1 = %1; N2 = %2; t = %3")
                   .arg(Number(nearest->N1, 0), Number(nearest->N2, 0), Number(nearest->t, 2));
    // A plain repaint without markDirty: the curves have not changed and need not be made again.
    canvas_->update();
}

void PhasePlane::hideReadOut() {
    if (!readOutShown_) {
        return;
    }
    readOutShown_ = false;
    canvas_->update();
}

// The plane in words for assistive technology: one line for each equilibrium, or a hint to build
// first. It depends on the build alone, so zooming and clicked trajectories do not call for it.
void PhasePlane::updateDescription() {
    if (!built_) {
        setAccessibleDescription(tr("Фазовая плоскость пуста: нажмите «Построить»"));
        return;
    }
    QStringList lines;
    for (const Equilibrium& e : equilibria_.points) {
        lines << tr("Равновесие (N1; N2) = (%1; %2): %3")
                     .arg(Number(e.N1, 2), Number(e.N2, 2), plane::EquilibriumTypeName(e.type));
    }
    if (lines.isEmpty()) {
        lines << tr("Равновесий нет");
    }
    if (equilibria_.continuum) {
        lines << tr("Целая линия равновесий: вырожденный случай");
    }
    setAccessibleDescription(lines.join(QLatin1Char('\n')));
}

void PhasePlane::openMenu(QPoint globalPos, bool byKeyboard) {
    // The plane lists its actions as the context menu; Qt opens it from this event.
    QContextMenuEvent menu(byKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                           mapFromGlobal(globalPos), globalPos);
    // sendEvent delivers the event before it returns, so the event can live on the stack.
    QApplication::sendEvent(this, &menu);
}

// ---- looks ----

QWidget* PhasePlane::viewWidget() const {
    // The plane is its own view; the cast is needed because a const method hands out a pointer
    // that can be written through.
    return const_cast<PhasePlane*>(this);
}

QCustomPlot* PhasePlane::viewPlot() const {
    return canvas_;
}

// Brings a stale plane up to date before it is drawn. The layout is done again only when refresh
// changed something.
void PhasePlane::prepareDrawing() {
    if (refresh()) {
        canvas_->relayout();
    }
}

void PhasePlane::applyLook(const PlotLook& look) {
    look_ = look;
    canvas_->setBackground(look.white() ? QBrush(Qt::white) : ScreenBackground());
    // Ticks and axis lines grow with the window's scale, as the text does.
    for (QCPAxis* axis : {canvas_->xAxis, canvas_->yAxis}) {
        // The second argument is the length outside the axis, so the ticks point inwards. At scale
        // 1.5 a tick is 8 pixels long (7.5 rounded) and a subtick 3.
        axis->setTickLength(static_cast<int>(std::lround(5 * look.scale)), 0);
        axis->setSubTickLength(static_cast<int>(std::lround(2 * look.scale)), 0);
        QPen pen = axis->basePen();
        pen.setWidthF(look.scale);
        axis->setBasePen(pen);
        axis->setTickPen(pen);
        axis->setSubTickPen(pen);
    }
    CaptionBand* band = CaptionBand::of(canvas_);
    band->setScale(look.scale);
    band->setFont(look.font);
    band->setAboveOnly(look.paper);
    applyFonts();
    updateLegend();
    // With the flag still set, markDirty would return at once and ask for no repaint.
    dirty_ = false; // drawn again below, whatever it was
    markDirty();
    update();
}

void PhasePlane::applyFonts() {
    // A look may bring its own font; without one the widget's font is used, and changeEvent
    // follows its changes.
    const QFont shown = look_.font.value_or(font());
    for (QCPAxis* axis : {canvas_->xAxis, canvas_->yAxis}) {
        axis->setLabelFont(shown);
        axis->setTickLabelFont(shown);
    }
}

void PhasePlane::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The axes keep copies of the font; they follow the plane's own (the window's scale).
    if (event->type() == QEvent::FontChange) {
        applyFonts();
        markDirty();
    }
}

// ---- keys, focus, frame ----

void PhasePlane::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool arrow =
        key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Before the first build there is no start to put the cursor on, so the arrows go on to the
    // base class.
    if (arrow && built_) {
        const View shown = currentView();
        // The first arrow press only brings the cursor out at the build's start; the next one
        // moves it. A new build puts it away again.
        if (!keyboardCursor_) {
            keyboardCursor_ = true;
            cursorN1_ = paths_.front().startN1;
            cursorN2_ = paths_.front().startN2;
        } else {
            // Steps follow the visible range: with 200 individuals shown a press moves by 5, with
            // 40 shown by 1.
            const double step1 = (shown.n1Upper - shown.n1Lower) / kCursorSteps;
            const double step2 = (shown.n2Upper - shown.n2Lower) / kCursorSteps;
            // The cursor keeps to the view and does not go below 0, even where a zoom out or a pan
            // shows negative numbers.
            if (key == Qt::Key_Left)
                cursorN1_ = std::max(std::max(0.0, shown.n1Lower), cursorN1_ - step1);
            if (key == Qt::Key_Right)
                cursorN1_ = std::min(shown.n1Upper, cursorN1_ + step1);
            if (key == Qt::Key_Down)
                cursorN2_ = std::max(std::max(0.0, shown.n2Lower), cursorN2_ - step2);
            if (key == Qt::Key_Up)
                cursorN2_ = std::min(shown.n2Upper, cursorN2_ + step2);
        }
        hoverAt(QPointF(canvas_->xAxis->coordToPixel(cursorN1_),
                        canvas_->yAxis->coordToPixel(cursorN2_)));
        // hoverAt asks for no repaint when no sample is near and no read-out was showing, yet the
        // cursor has moved.
        canvas_->update();
        return;
    }
    // The menu key and Shift+F10 open the context menu, as they do on the desktop.
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        openMenu(mapToGlobal(rect().center()), true);
        return;
    }
    // Without a keyboard cursor there is no point to start from, and these keys fall through to
    // the base class.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        keyboardCursor_) {
        // Goes through RunHandler because a run that fails throws out of startTrajectoryAt.
        RunHandler([this] { startTrajectoryAt(cursorN1_, cursorN2_); });
        return;
    }
    // Zoom as on the time chart: in and out around the middle of the view, and back.
    const View shown = currentView();
    // From 0 to 100, a factor of 0.5 gives 25 to 75 and a factor of 2 gives -50 to 150.
    const auto zoomBy = [&](double factor) {
        const double n1 = (shown.n1Lower + shown.n1Upper) / 2;
        const double n2 = (shown.n2Lower + shown.n2Upper) / 2;
        const double n1Half = (shown.n1Upper - shown.n1Lower) / 2 * factor;
        const double n2Half = (shown.n2Upper - shown.n2Lower) / 2 * factor;
        zoomTo(View{n1 - n1Half, n1 + n1Half, n2 - n2Half, n2 + n2Half});
    };
    // Shift is let through because many layouts need it to type a plus, and the keypad sets a
    // modifier of its own. Ctrl and Alt combinations are left alone.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier ||
        event->modifiers() == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(0.5);
            return;
        case Qt::Key_Minus:
            zoomBy(2.0);
            return;
        case Qt::Key_0:
        case Qt::Key_Home:
            zoomHome();
            return;
        default:
            break;
        }
    }
    // Keys not used here go to the base class, which lets the parent widget have them.
    QWidget::keyPressEvent(event);
}

void PhasePlane::paintEvent(QPaintEvent*) {
    // The chart's frame; dotted over its inner ring when focused.
    QPainter painter(this);
    PaintDoubleBevel(painter, rect(), palette());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        // An outline drawn with a one pixel pen is a pixel larger than its rectangle. In a plane
        // 100 wide it runs from 1 to 98, between the outermost ring and the canvas, which begins
        // at 2.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

// The dotted line depends on hasFocus, so gaining or losing the focus needs a repaint, but the
// curves are not made again.
void PhasePlane::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    canvas_->update();
}

void PhasePlane::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
    canvas_->update();
}

} // namespace pop
