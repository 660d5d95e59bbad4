// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of popinteract's phase plane in its window, driven by real mouse and key events.
#include "phase_plane.h"

#include "InteractUn.h"
#include "application.h"
#include "interaction_model.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "tchart.h"
#include "testing/qtest_main.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

using pop::InteractionKind;
using pop::PhasePlane;
using pop::interaction::TForm1;

namespace {

// Runs the engine directly, with no window, and keeps its samples in the order the callback
// receives them. The tests compare the plane's trajectories with this list, so the parameters
// passed here must be the cells the plane used.
std::vector<pop::TrajectorySample> EngineRun(InteractionKind kind,
                                             const pop::InteractionParams& params) {
    std::vector<pop::TrajectorySample> samples;
    pop::RunInteraction(kind, params,
                        [&samples](const pop::TrajectorySample& s) { samples.push_back(s); });
    return samples;
}

// Compares time and both populations exactly, without a tolerance: a plane that started from
// slightly different cells fails. The lengths are compared first, so the loop can index both
// lists. Two empty lists count as the same, so a caller for whom that would prove nothing checks
// for emptiness itself.
bool SameSamples(const std::vector<pop::TrajectorySample>& a,
                 const std::vector<pop::TrajectorySample>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].t != b[i].t || a[i].N1 != b[i].N1 || a[i].N2 != b[i].N2) {
            return false;
        }
    }
    return true;
}

// Selects the whole edit and types the digits, as a user does after entering it with Tab.
void TypeInto(pop::ParameterCell* cell, const QString& digits) {
    cell->edit()->setFocus(Qt::TabFocusReason);
    cell->edit()->selectAll();
    QTest::keyClicks(cell->edit(), digits);
}

// Gives the tests the axes and curves behind the plane's canvas. The cast is unchecked, so it
// holds only while the canvas really is a QCustomPlot; use qobject_cast where that is to be
// tested.
QCustomPlot* PlotOf(const PhasePlane* plane) {
    return static_cast<QCustomPlot*>(plane->canvas());
}

} // namespace

Q_DECLARE_METATYPE(InteractionKind)

class PhasePlaneTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and before each row of its data, and cleanup
    // after it, so no row sees the trajectories or typed cells of another.
    void init();
    void cleanup();

    void buttonAndCommandsAreNamedAndInPlace();
    void togglingShowsThePlaneWithoutRebuilding_data();
    void togglingShowsThePlaneWithoutRebuilding();
    void clickAddsTheTrajectoryOfRunInteraction_data();
    void clickAddsTheTrajectoryOfRunInteraction();
    void keepsTwentyClickedTrajectoriesUntilTheNextBuild();
    void firstViewFramesTheTrajectoryAndEquilibria_data();
    void firstViewFramesTheTrajectoryAndEquilibria();
    void keyboardCursorStartsATrajectory();
    void clickOnThePlaneGivesItTheKeys();
    void arrowheadsStandAlongTheTrajectory();
    void hoverReadsTheNearestPoint();
    void descriptionListsTheEquilibria_data();
    void descriptionListsTheEquilibria();
    void degenerateCellsDrawWithoutEquilibria();
    void clickedRunThatFailsKeepsItsStepsAndShowsTheBox();
    void directionFieldSwitchesFromTheMenuKey();
    void frameIsTheChartsBevel();
    void oneChangeIsPaintedOnce();

private:
    // Read from the form at each call, so it is valid only between init and cleanup.
    PhasePlane* Plane() const { return form_->PhasePlane1; }
    void ShowForm();
    void Build(QRadioButton* model);
    void ShowPlane();
    QPoint ClickAt(double n1, double n2); // clicks the canvas there; returns the pixel
    // The cells of a trajectory started at the pixel: the point in whole individuals.
    pop::InteractionParams StartAt(QPoint pixel, pop::InteractionParams cells) const;

    std::unique_ptr<TForm1> form_;
    // Error boxes raised since init. A test that expects one must check the count and set it back
    // to 0, because cleanup fails on any left over.
    int boxes_ = 0;
};

// The counter is cleared and the hook set before the form is built, so that a box raised during
// its construction is counted too.
void PhasePlaneTest::init() {
    boxes_ = 0;
    pop::TApplication::instance()->SetErrorBoxHook(
        [this](const QString&, const QString&) { ++boxes_; });
    form_ = std::make_unique<TForm1>();
}

// The form goes first, while the hook still counts: a box raised during its destruction is caught.
// The hook holds a pointer to this object, so it is taken off before the final check, which may
// leave the function early.
void PhasePlaneTest::cleanup() {
    form_.reset();
    pop::TApplication::instance()->SetErrorBoxHook({});
    QCOMPARE(boxes_, 0);
}

// The form is enabled because a disabled widget takes no mouse or key input. The wait for
// activation matters as well: keyboard focus and window shortcuts work only in the active window.
void PhasePlaneTest::ShowForm() {
    form_->setEnabled(true);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Chooses the model and builds from whatever the cells hold at that moment, so a test types its
// values before calling this. A later change of the cells needs another press of Button1.
void PhasePlaneTest::Build(QRadioButton* model) {
    QTest::mouseClick(model, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
}

// The button toggles, so a click while the plane is already shown would hide it. The check makes
// this callable again and again in one test, as a way to redraw the plane.
void PhasePlaneTest::ShowPlane() {
    if (!form_->PhaseButton->isChecked()) {
        QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    }
    Plane()->grab(); // draws it, so that the axes map points to pixels
}

// The plane must have been drawn before, or the axes give no usable pixel. The point is rounded to
// a whole pixel, so the trajectory starts near (n1, n2) and not exactly there; pass the returned
// pixel to StartAt to learn the real start.
QPoint PhasePlaneTest::ClickAt(double n1, double n2) {
    const QPoint pixel = Plane()->pixelOf(n1, n2);
    QTest::mouseClick(Plane()->canvas(), Qt::LeftButton, {}, pixel);
    return pixel;
}

// Repeats the conversion expected of the plane: the pixel back to coordinates, negatives raised to
// 0, then rounded to whole individuals. A pixel at (19.7; -0.3) gives N01 = 20 and N02 = 0. The
// other cells pass through unchanged. There is no upper limit here, so starts beyond the 9999 of a
// cell are not covered.
pop::InteractionParams PhasePlaneTest::StartAt(QPoint pixel, pop::InteractionParams cells) const {
    const QCustomPlot* plot = PlotOf(Plane());
    cells.N01 = static_cast<int>(std::lround(std::max(0.0, plot->xAxis->pixelToCoord(pixel.x()))));
    cells.N02 = static_cast<int>(std::lround(std::max(0.0, plot->yAxis->pixelToCoord(pixel.y()))));
    return cells;
}

// Checks the state before any build and without showing the form: both commands exist from
// construction on, the plane is off and the direction field is on.
void PhasePlaneTest::buttonAndCommandsAreNamedAndInPlace() {
    QPushButton* button = form_->PhaseButton;
    QCOMPARE(button->objectName(), QStringLiteral("PhaseButton"));
    QCOMPARE(button->parentWidget(), form_->Panel1);
    QCOMPARE(button->accessibleName(), QStringLiteral("Фазовая плоскость"));
    QCOMPARE(button->geometry(), QRect(0, 64, 85, 25)); // under «Помощь», as wide
    // The caption must fit the button's 85 pixels with 8 left for its borders, that is, in 77
    // pixels of the font in use.
    QVERIFY(button->fontMetrics().horizontalAdvance(button->text()) <= 85 - 8);
    QVERIFY(button->isCheckable() && !button->isChecked());

    QAction* toggle = Plane()->toggleAction();
    // The same action belongs to both views. Qt lets an action's shortcut fire only through a
    // visible widget that holds it, and one of the two views is hidden at any time; with the
    // action on one view alone, Ctrl+F would work in one direction only.
    QVERIFY(form_->Chart1->actions().contains(toggle));
    QVERIFY(Plane()->actions().contains(toggle));
    QCOMPARE(toggle->text(), QStringLiteral("Фазовая плоскость"));
    QCOMPARE(toggle->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QCOMPARE(toggle->shortcutContext(), Qt::WindowShortcut);
    QVERIFY(toggle->isCheckable() && !toggle->isChecked());

    QAction* field = Plane()->fieldAction();
    QVERIFY(Plane()->actions().contains(field));
    QCOMPARE(field->text(), QStringLiteral("Поле направлений"));
    QVERIFY(field->isCheckable() && field->isChecked());
    // With this policy Qt makes the context menu from the plane's own list of actions, so the
    // order in which they are added is the order the user sees.
    QCOMPARE(Plane()->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(!Plane()->accessibleName().isEmpty());
    QCOMPARE(Plane()->focusPolicy(), Qt::StrongFocus);
}

void PhasePlaneTest::togglingShowsThePlaneWithoutRebuilding_data() {
    QTest::addColumn<bool>("byKeys");
    QTest::newRow("the button") << false;
    QTest::newRow("Ctrl+F from either view") << true;
}

// Goes to the plane, back to the chart and to the plane again. A clicked trajectory added during
// the first visit is the witness: a rebuild on the way would have removed it.
void PhasePlaneTest::togglingShowsThePlaneWithoutRebuilding() {
    QFETCH(bool, byKeys);
    ShowForm();
    Build(form_->T1);
    // The keys go to the view passed in, which has to be the one visible at that moment, since a
    // hidden widget cannot take the focus. The button does the same whichever view is shown and
    // ignores the argument.
    const auto toggle = [&](QWidget* focused) {
        if (byKeys) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_F, Qt::ControlModifier);
        } else {
            QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
        }
    };
    // Default parameters stand for an untouched form: the comparisons hold only while the form's
    // initial cells equal the defaults of InteractionParams.
    const std::vector<pop::TrajectorySample> engine =
        EngineRun(InteractionKind::Competition, pop::InteractionParams{});

    toggle(form_->Chart1);
    QVERIFY(Plane()->isVisible());
    QVERIFY(!form_->Chart1->isVisible());
    QCOMPARE(Plane()->geometry(), form_->Chart1->geometry());
    QVERIFY(form_->PhaseButton->isChecked());
    QVERIFY(Plane()->toggleAction()->isChecked());
    QVERIFY(SameSamples(Plane()->trajectory(0), engine));
    // This test switches views without ShowPlane, so it has to draw the plane itself before
    // ClickAt can turn a point into a pixel.
    Plane()->grab();
    ClickAt(50, 50);
    // Trajectory 0 is the build's, and clicked ones follow from index 1 in the order of the
    // clicks; one click therefore makes two.
    QCOMPARE(Plane()->trajectoryCount(), 2);

    toggle(Plane());
    QVERIFY(!Plane()->isVisible());
    QVERIFY(form_->Chart1->isVisible());
    QVERIFY(!form_->PhaseButton->isChecked());
    // The time curves are those of the build, untouched.
    QCOMPARE(form_->Series1->count(), static_cast<int>(engine.size()));
    QCOMPARE(form_->Series1->yValue(500), engine[500].N1);
    QCOMPARE(form_->Series4->count(), 2);

    toggle(form_->Chart1);
    QVERIFY(Plane()->isVisible());
    QCOMPARE(Plane()->trajectoryCount(), 2); // the clicked one is still there: no new build
    QVERIFY(SameSamples(Plane()->trajectory(0), engine));

    // The plane follows the chart's place when the window is resized.
    form_->resize(form_->width() + 40, form_->height() + 30);
    QCOMPARE(Plane()->geometry(), form_->Chart1->geometry());
}

// The model number serves twice: as the index of the radio button and as the value cast to
// InteractionKind. The order of the buttons and of the enumeration must therefore agree.
void PhasePlaneTest::clickAddsTheTrajectoryOfRunInteraction_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("n1");
    QTest::addColumn<double>("n2");
    QTest::newRow("competition, towards the coexistence") << 0 << 20.0 << 90.0;
    QTest::newRow("predation, a damped cycle") << 1 << 60.0 << 50.0;
    // A start on the axis itself, where the rounded pixel may fall just below zero and has to be
    // brought back to 0.
    QTest::newRow("symbiosis, from the axis of species 1") << 2 << 120.0 << 0.0;
}

void PhasePlaneTest::clickAddsTheTrajectoryOfRunInteraction() {
    QFETCH(int, model);
    QFETCH(double, n1);
    QFETCH(double, n2);
    QRadioButton* const models[] = {form_->T1, form_->T2, form_->T3};
    ShowForm();
    Build(models[model]);
    ShowPlane();
    const QPoint pixel = ClickAt(n1, n2);
    QCOMPARE(Plane()->trajectoryCount(), 2);

    const pop::InteractionParams params = StartAt(pixel, pop::InteractionParams{});
    // Guards the test's own conversion: a whole pixel may shift the start a little, but by 2
    // individuals or more the row would no longer test the start it names.
    QVERIFY(std::abs(params.N01 - n1) < 2);
    const auto kind = static_cast<InteractionKind>(model);
    const std::vector<pop::TrajectorySample> expected = EngineRun(kind, params);
    // Two empty runs would compare as equal, so the reference has to contain steps before the
    // comparison means anything.
    QVERIFY(!expected.empty());
    QVERIFY(SameSamples(Plane()->trajectory(1), expected));
    // The build's own stays as it was.
    QVERIFY(SameSamples(Plane()->trajectory(0), EngineRun(kind, pop::InteractionParams{})));
}

// Makes two clicks more than the limit, at N1 = 4, 8, 12 and so on, with N2 = 80. With a limit of
// 20 that is 22 clicks, the last at N1 = 88, after which 21 trajectories remain: the build's and
// the 20 latest.
void PhasePlaneTest::keepsTwentyClickedTrajectoriesUntilTheNextBuild() {
    ShowForm();
    Build(form_->T1);
    ShowPlane();
    for (int i = 0; i < PhasePlane::kMaximumClickedTrajectories + 2; ++i) {
        ClickAt(4 + 4 * i, 80);
    }
    QCOMPARE(Plane()->trajectoryCount(), PhasePlane::kMaximumClickedTrajectories + 1);
    // The two oldest went: the first kept starts at the third click.
    const double thirdStart =
        std::lround(PlotOf(Plane())->xAxis->pixelToCoord(Plane()->pixelOf(12, 80).x()));
    // Index 1 is now the oldest surviving click. Its start is worked out anew from the point (12;
    // 80), the click with i = 2, which gives the same pixel only because clicking leaves the axis
    // ranges alone.
    QCOMPARE(Plane()->trajectory(1).front().t, 0.0);
    pop::InteractionParams third;
    third.N01 = static_cast<int>(thirdStart);
    third.N02 = static_cast<int>(
        std::lround(PlotOf(Plane())->yAxis->pixelToCoord(Plane()->pixelOf(12, 80).y())));
    QVERIFY(SameSamples(Plane()->trajectory(1), EngineRun(InteractionKind::Competition, third)));

    // A new build starts over: the clicked trajectories go even though no cell has changed.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(Plane()->trajectoryCount(), 1);
}

void PhasePlaneTest::firstViewFramesTheTrajectoryAndEquilibria_data() {
    QTest::addColumn<int>("model");
    QTest::newRow("competition") << 0;
    QTest::newRow("predation") << 1;
    QTest::newRow("symbiosis") << 2;
}

// The first view holds the build's trajectory and every equilibrium, and no more than a margin
// beyond them (the isoclines' far ends on the axes, at 333 in competition, are cut off), each
// drawn where it is: the equilibria's marks and the trajectory's pixels inside the plot area.
void PhasePlaneTest::firstViewFramesTheTrajectoryAndEquilibria() {
    QFETCH(int, model);
    QRadioButton* const models[] = {form_->T1, form_->T2, form_->T3};
    const auto kind = static_cast<InteractionKind>(model);
    ShowForm();
    Build(models[model]);
    ShowPlane();
    QCustomPlot* plot = PlotOf(Plane());
    const QCPRange n1Range = plot->xAxis->range();
    const QCPRange n2Range = plot->yAxis->range();
    QCOMPARE(n1Range.lower, 0.0);
    QCOMPARE(n2Range.lower, 0.0);
    // Strictly below the upper ends, so that nothing sits on the far edges. The lower ends need no
    // test here, since both ranges were just found to begin at 0.
    const auto inside = [&](double n1, double n2) {
        return n1 < n1Range.upper && n2 < n2Range.upper;
    };
    const std::vector<pop::TrajectorySample> engine = EngineRun(kind, pop::InteractionParams{});
    // The largest values start from 10, so a run that stays near zero still allows an axis of up
    // to 10.6.
    double n1Max = 10, n2Max = 10;
    for (const pop::TrajectorySample& s : engine) {
        n1Max = std::max(n1Max, s.N1);
        n2Max = std::max(n2Max, s.N2);
    }
    const QRect area = plot->axisRect()->rect();
    for (const pop::Equilibrium& e : pop::FindEquilibria(kind, pop::InteractionParams{}).points) {
        QVERIFY(inside(e.N1, e.N2));
        // The area is widened by one pixel on each side because an equilibrium on an axis, such as
        // (0; 0), lies on its border and may round to just outside.
        QVERIFY(area.adjusted(-1, -1, 1, 1).contains(Plane()->pixelOf(e.N1, e.N2)));
        n1Max = std::max(n1Max, e.N1);
        n2Max = std::max(n2Max, e.N2);
    }
    // The margin is at most 6 per cent of the largest value to be shown: where that is 100, the
    // axis may end at 106, which rules out a view stretched to the isocline's end at 333.
    QVERIFY2(n1Range.upper <= 1.06 * n1Max && n2Range.upper <= 1.06 * n2Max,
             qPrintable(QStringLiteral("%1 × %2 for %3 × %4")
                            .arg(n1Range.upper)
                            .arg(n2Range.upper)
                            .arg(n1Max)
                            .arg(n2Max)));

    // The curves drawn: the build's samples, dark and solid; the isoclines, dashed.
    std::vector<pop::Isocline> isoclines =
        pop::FindIsoclines(kind, pop::InteractionParams{}, n1Range.upper, n2Range.upper);
    int trajectories = 0;
    std::size_t dashed = 0;
    for (int i = 0; i < plot->plottableCount(); ++i) {
        // Every plottable has to be a QCPCurve, which joins its points in the order given. A
        // trajectory that turns back in N1, as a cycle does, could not be drawn as a graph sorted
        // by its key.
        auto* curve = qobject_cast<QCPCurve*>(plot->plottable(i));
        QVERIFY(curve != nullptr);
        std::vector<pop::PhasePoint> points;
        for (const QCPCurveData& point : *curve->data()) {
            points.push_back({point.key, point.value});
        }
        if (curve->pen().style() == Qt::DashLine) {
            QVERIFY(dashed < isoclines.size());
            // The dashed curves are matched with the isoclines by position, so the plane has to
            // add them in the order FindIsoclines returns them, computed for the same upper ends
            // of the axes. The colour tells the species: blue for 1, red for the other.
            const pop::Isocline& isocline = isoclines[dashed++];
            QCOMPARE(curve->pen().color(),
                     isocline.species == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0));
            QVERIFY(points == isocline.points);
            continue;
        }
        ++trajectories;
        // The curve holds the full run, sample for sample, with no thinning for the screen.
        QCOMPARE(points.size(), engine.size());
        for (std::size_t k = 0; k < points.size(); ++k) {
            QVERIFY(points[k] == (pop::PhasePoint{engine[k].N1, engine[k].N2}));
            QVERIFY(inside(engine[k].N1, engine[k].N2));
        }
    }
    QCOMPARE(trajectories, 1);
    QCOMPARE(dashed, isoclines.size());

    // A build without steps leaves no trajectory behind.
    TypeInto(form_->Tmax, QStringLiteral("0000"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Plane()->grab();
    // The curve object itself may remain among the plottables after an empty build, but it must
    // hold no points of the previous run.
    for (int i = 0; i < plot->plottableCount(); ++i) {
        if (plot->plottable(i)->pen().style() != Qt::DashLine) {
            QCOMPARE(qobject_cast<QCPCurve*>(plot->plottable(i))->dataCount(), 0);
        }
    }
}

// Follows the cursor through its states: the first arrow only places it on the build's start, so
// Enter there repeats trajectory 0 exactly, and later arrows move it. Return and the keypad's
// Enter are both tried.
void PhasePlaneTest::keyboardCursorStartsATrajectory() {
    ShowForm();
    Build(form_->T2);
    ShowPlane();
    Plane()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Plane(), Qt::Key_Right); // the cursor appears at the build's start
    QTest::keyClick(Plane(), Qt::Key_Return);
    QCOMPARE(Plane()->trajectoryCount(), 2);
    QVERIFY(SameSamples(Plane()->trajectory(1), Plane()->trajectory(0)));
    QTest::keyClick(Plane(), Qt::Key_Up);
    QTest::keyClick(Plane(), Qt::Key_Return);
    QCOMPARE(Plane()->trajectoryCount(), 3);
    QVERIFY(Plane()->trajectory(2).front().N2 > Plane()->trajectory(0).front().N2);
    // The cursor is already visible here, so both presses move it to the right, from the place the
    // earlier Up left it.
    QTest::keyClick(Plane(), Qt::Key_Right);
    QTest::keyClick(Plane(), Qt::Key_Right);
    QTest::keyClick(Plane(), Qt::Key_Enter);
    QCOMPARE(Plane()->trajectoryCount(), 4);
    QVERIFY(Plane()->trajectory(3).front().N1 > Plane()->trajectory(0).front().N1);
}

void PhasePlaneTest::clickOnThePlaneGivesItTheKeys() {
    // The plane, not its drawing area, takes the focus from a click: its focus frame and the
    // keyboard cursor show, and the arrows and Enter go on from the clicked trajectory.
    ShowForm();
    Build(form_->T2);
    ShowPlane();
    // The focus is put elsewhere first, so that finding it on the plane afterwards is the work of
    // the click.
    form_->Button1->setFocus();
    ClickAt(Plane()->trajectory(0).front().N1, Plane()->trajectory(0).front().N2);
    QCOMPARE(Plane()->trajectoryCount(), 2);
    QCOMPARE(QApplication::focusWidget(), Plane());
    QTest::keyClick(Plane(), Qt::Key_Right); // the first arrow shows the cursor
    QTest::keyClick(Plane(), Qt::Key_Right);
    const QImage focused = Plane()->grab().toImage();
    QTest::keyClick(Plane(), Qt::Key_Return);
    QCOMPARE(Plane()->trajectoryCount(), 3);
    QVERIFY(Plane()->trajectory(2).front().N1 > Plane()->trajectory(0).front().N1);
    form_->Button1->setFocus();
    QVERIFY(Plane()->grab().toImage() != focused); // the frame and the cursor go with the focus
}

void PhasePlaneTest::arrowheadsStandAlongTheTrajectory() {
    // The way time runs is shown by arrowheads on the build's trajectory, spread along it: dark
    // strokes just beside the line (wider than the line, narrower than an arrowhead), found in
    // five or more twelfths of its length, from its first third to its last.
    ShowForm();
    Build(form_->T1);
    ShowPlane();
    form_->Button1->setFocus(); // no keyboard cursor
    // Taken from the canvas and not from the whole plane, because pixelOf answers in the canvas's
    // coordinates; the plane's frame would shift the image against the path.
    const QImage image = Plane()->canvas()->grab().toImage();
    const std::vector<pop::TrajectorySample>& samples = Plane()->trajectory(0);
    std::vector<QPointF> path;
    for (const pop::TrajectorySample& s : samples)
        path.push_back(Plane()->pixelOf(s.N1, s.N2));
    std::vector<double> along{0}; // the path's length up to each of its points
    for (std::size_t i = 1; i < path.size(); ++i)
        along.push_back(along.back() +
                        std::hypot(path[i].x() - path[i - 1].x(), path[i].y() - path[i - 1].y()));
    const double total = along.back();
    // The path must be long enough to divide: at 200 pixels a twelfth is nearly 17. This also
    // keeps the total, a divisor below, away from zero.
    QVERIFY(total > 200);
    // The distance of a pixel from the path, and how far along the path its nearest point is.
    const auto nearest = [&](QPointF p) {
        double best = 1e300, at = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const QPointF a = path[i - 1], d = path[i] - a;
            const double squared = QPointF::dotProduct(d, d);
            // Projects p on the segment and holds the result between its ends. With a = (0; 0), d
            // = (10; 0) and p = (4; 5), u is 40 / 100 = 0.4, the nearest point (4; 0) and the
            // distance 5. Neighbouring samples often share a pixel; such a segment has no length,
            // and u = 0 avoids dividing by zero.
            const double u =
                squared > 0 ? std::clamp(QPointF::dotProduct(p - a, d) / squared, 0.0, 1.0) : 0;
            const QPointF q = a + d * u;
            const double distance = std::hypot(p.x() - q.x(), p.y() - q.y());
            if (distance < best) {
                best = distance;
                // The place along the path is interpolated with the same u: on a segment running
                // from 20 to 30 pixels, u = 0.4 gives 24.
                at = along[i - 1] + u * (along[i] - along[i - 1]);
            }
        }
        return std::pair{best, at};
    };
    // The start and the equilibria have marks of their own, whose dark pixels could pass for
    // arrowheads; whatever lies within 12 pixels of them is left out.
    std::vector<QPointF> away{path.front()}; // marks that are not arrowheads
    for (const pop::Equilibrium& e : Plane()->equilibria().points)
        away.push_back(Plane()->pixelOf(e.N1, e.N2));
    const QRect inside = PlotOf(Plane())->axisRect()->rect().adjusted(3, 3, -3, -3);
    std::set<int> places; // twelfths of the path's length with an arrowhead's stroke
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Dark means that red, green and blue are all below 100. The pure blue and red of the
            // isoclines have one channel at 255 and are passed over.
            if (std::max({c.red(), c.green(), c.blue()}) >= 100)
                continue;
            const QPointF p(x, y);
            bool nearMark = false;
            for (const QPointF& mark : away)
                nearMark = nearMark || std::hypot(p.x() - mark.x(), p.y() - mark.y()) < 12;
            if (nearMark)
                continue;
            const auto [distance, at] = nearest(p);
            // Nearer than 3.5 pixels is the line itself, and beyond 7 is something else. The place
            // becomes a number of twelfths: at 130 of 240 pixels, 12 * 130 / 240 = 6.5 is stored
            // as 6. The set keeps a place once, however many pixels fall in it.
            if (distance >= 3.5 && distance <= 7)
                places.insert(static_cast<int>(12 * at / total));
        }
    }
    QVERIFY2(places.size() >= 5, qPrintable(QString::number(places.size())));
    // The set is sorted, so its ends are the first and last places found: below 4 is the first
    // third of the path, 8 and above the last. The count checked before guarantees that both ends
    // exist.
    QVERIFY(*places.begin() < 4 && *places.rbegin() >= 8);
}

void PhasePlaneTest::hoverReadsTheNearestPoint() {
    ShowForm();
    Build(form_->T1);
    ShowPlane();
    const std::vector<pop::TrajectorySample>& samples = Plane()->trajectory(0);
    const QPoint mouse = Plane()->pixelOf(samples[300].N1, samples[300].N2);
    QTest::mouseMove(Plane()->canvas(), mouse);
    // Some sample under the mouse (they lie close at the settled end) is named, with its time.
    const QString readOut = Plane()->readOut();
    bool named = false;
    for (const pop::TrajectorySample& s : samples) {
        const QPoint at = Plane()->pixelOf(s.N1, s.N2);
        // The time has two decimals and a decimal comma, so t = 3 reads as 3,00; the populations
        // use the default number format of arg.
        const QString text = QStringLiteral("N1 = %1; N2 = %2; t = %3")
                                 .arg(s.N1)
                                 .arg(s.N2)
                                 .arg(QString::number(s.t, 'f', 2).replace('.', ','));
        named = named || ((at - mouse).manhattanLength() <= 2 && text == readOut);
    }
    QVERIFY2(named, qPrintable(readOut));
    const QImage hovered = Plane()->grab().toImage();
    // Five pixels right of the origin and 200 above it, since y grows downwards: a place beside
    // the N2 axis, away from the trajectory, where the read-out has to become empty.
    QTest::mouseMove(Plane()->canvas(), Plane()->pixelOf(0, 0) + QPoint(5, -200));
    QCOMPARE(Plane()->readOut(), QString());
    QVERIFY(Plane()->grab().toImage() != hovered); // the read-out is drawn, and goes
}

void PhasePlaneTest::descriptionListsTheEquilibria_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("description");
    // The lines are ordered by N1 and then by N2, with two decimals and a comma. The coexistence
    // point follows from 100 / 1.3 = 76.92 for both species.
    QTest::newRow("competition: coexistence")
        << 0
        << QStringLiteral("Равновесие (N1; N2) = (0,00; 0,00): неустойчивый узел\n"
                          "Равновесие (N1; N2) = (0,00; 100,00): седло\n"
                          "Равновесие (N1; N2) = (76,92; 76,92): устойчивый узел\n"
                          "Равновесие (N1; N2) = (100,00; 0,00): седло");
    // The focus can be checked by hand: 16.67 + 0.3 * 277.78 = 100.
    QTest::newRow("predation: nothing on N1 = 0")
        << 1
        << QStringLiteral("Равновесие (N1; N2) = (16,67; 277,78): устойчивый фокус\n"
                          "Равновесие (N1; N2) = (100,00; 0,00): седло");
    // Here the species help each other and the division is by 0.7: 100 / 0.7 = 142.86, above the
    // 100 that each reaches alone.
    QTest::newRow("symbiosis: bounded")
        << 2
        << QStringLiteral("Равновесие (N1; N2) = (0,00; 0,00): неустойчивый узел\n"
                          "Равновесие (N1; N2) = (0,00; 100,00): седло\n"
                          "Равновесие (N1; N2) = (100,00; 0,00): седло\n"
                          "Равновесие (N1; N2) = (142,86; 142,86): устойчивый узел");
}

// The first check comes before any build, when the description asks for one. The plane stays
// hidden throughout, so the description has to follow the build itself and not the drawing.
void PhasePlaneTest::descriptionListsTheEquilibria() {
    QFETCH(int, model);
    QFETCH(QString, description);
    QCOMPARE(Plane()->accessibleDescription(),
             QStringLiteral("Фазовая плоскость пуста: нажмите «Построить»"));
    QRadioButton* const models[] = {form_->T1, form_->T2, form_->T3};
    ShowForm();
    Build(models[model]);
    QCOMPARE(Plane()->accessibleDescription(), description);
}

void PhasePlaneTest::degenerateCellsDrawWithoutEquilibria() {
    ShowForm();
    TypeInto(form_->K1, QStringLiteral("0000"));
    Build(form_->T1);
    ShowPlane();
    QCOMPARE(Plane()->accessibleDescription(), QStringLiteral("Равновесий нет"));
    QVERIFY(Plane()->trajectory(0).empty());
    ClickAt(5, 5); // the engine takes no step either
    // A run without steps is still kept as a trajectory with no samples, so the count grows and
    // index 1 exists.
    QCOMPARE(Plane()->trajectoryCount(), 2);
    QVERIFY(Plane()->trajectory(1).empty());

    // With coefficients of 0.50 and 2.00 the isoclines are N1 + 0.5 N2 = 100 and 2 N1 + N2 = 200,
    // the same line from (100; 0) to (0; 200). Its two ends are listed as degenerate points, and
    // the line as a whole is reported besides.
    TypeInto(form_->K1, QStringLiteral("0100"));
    TypeInto(form_->A1_1, QStringLiteral("0050"));
    TypeInto(form_->A2_1, QStringLiteral("0200"));
    TypeInto(form_->K2, QStringLiteral("0200"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    // The isoclines coincide: every point of them is at rest.
    QCOMPARE(Plane()->accessibleDescription(),
             QStringLiteral("Равновесие (N1; N2) = (0,00; 0,00): неустойчивый узел\n"
                            "Равновесие (N1; N2) = (0,00; 200,00): вырожденное\n"
                            "Равновесие (N1; N2) = (100,00; 0,00): вырожденное\n"
                            "Целая линия равновесий: вырожденный случай"));
    QVERIFY(!Plane()->grab().isNull());
}

// Separates three sets of cells: those of the build, those typed later, and the start of a click.
// A click takes the build's cells with its own start, whatever the form shows by then. The two
// builds differ in kind: 0.90 settles, as 100 / (1 - 0.9) = 1000, while 1.50 grows without bound.
void PhasePlaneTest::clickedRunThatFailsKeepsItsStepsAndShowsTheBox() {
    ShowForm();
    TypeInto(form_->A1_2, QStringLiteral("0090"));
    TypeInto(form_->A2_2, QStringLiteral("0090"));
    Build(form_->T3); // bounded: both settle near 1000
    ShowPlane();
    // The cells change, the plane keeps the build's.
    TypeInto(form_->A1_2, QStringLiteral("0150"));
    TypeInto(form_->A2_2, QStringLiteral("0150"));
    ShowPlane();
    const QPoint pixel = ClickAt(900, 900);
    QCOMPARE(boxes_, 0);
    QCOMPARE(Plane()->trajectoryCount(), 2);
    // The reference uses 90, the value at the last build, although the cells already read 150.
    pop::InteractionParams built;
    built.A1_2 = built.A2_2 = 90;
    QVERIFY(SameSamples(Plane()->trajectory(1),
                        EngineRun(InteractionKind::Symbiosis, StartAt(pixel, built))));

    // Unbounded growth fails within the run: the box, and the steps before it stay drawn.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes_, 1);
    boxes_ = 0;
    // The time chart and the plane must stop at the same step of the failed run. Adding to a
    // size_t zero turns the series' int count into the type QCOMPARE needs on both sides.
    QCOMPARE(Plane()->trajectory(0).size(), std::size_t{0} + form_->Series1->count());
    ShowPlane();
    // Far out on this scale: the start is held at 9999 each, as a cell holds at most.
    const pop::TrajectorySample& last = Plane()->trajectory(0).back();
    // Half of the last sample is certain to lie inside the view yet far beyond what a cell can
    // hold, so the click tests the upper limit of the start.
    ClickAt(last.N1 / 2, last.N2 / 2);
    QCOMPARE(boxes_, 1);
    boxes_ = 0;
    QCOMPARE(Plane()->trajectoryCount(), 2);
    QVERIFY(!Plane()->trajectory(1).empty());
    QVERIFY(Plane()->trajectory(1).front().N1 >= 9999);
    // The run broke off early but kept the steps it had made, so the trajectory is short and not
    // empty.
    QVERIFY(Plane()->trajectory(1).size() < 1000);
    QVERIFY(!Plane()->grab().isNull());
}

void PhasePlaneTest::directionFieldSwitchesFromTheMenuKey() {
    ShowForm();
    Build(form_->T1);
    ShowPlane();
    const QImage withField = Plane()->grab().toImage();
    Plane()->setFocus(Qt::TabFocusReason);
    QStringList listed;
    // The menu runs its own event loop and holds up the key click that opens it, so the keys for
    // it are queued beforehand and delivered from inside that loop. Should no menu appear, the
    // list stays empty and the comparison below fails.
    QTimer::singleShot(0, this, [&listed] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            listed << action->text();
        }
        // The first Down selects the first command and the second moves on to the direction field,
        // which Return then switches. Separators are listed as empty strings.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(Plane(), Qt::Key_Menu);
    // Its own commands, then the window's that need no time chart on the screen.
    QCOMPARE(listed, (QStringList{QStringLiteral("Фазовая плоскость"),
                                  QStringLiteral("Поле направлений"),
                                  QString(),
                                  QStringLiteral("Копировать рисунок"),
                                  QStringLiteral("Копировать данные"),
                                  QStringLiteral("Сохранить рисунок…"),
                                  QStringLiteral("Сохранить данные…"),
                                  QStringLiteral("Печать…"),
                                  QString(),
                                  QStringLiteral("Легенда"),
                                  QStringLiteral("Контрастный вид"),
                                  QString(),
                                  QStringLiteral("Увеличить окно"),
                                  QStringLiteral("Уменьшить окно"),
                                  QStringLiteral("Обычный размер окна"),
                                  QStringLiteral("Начальные значения"),
                                  QString(),
                                  QStringLiteral("Открыть урок…"),
                                  QStringLiteral("Сохранить урок…"),
                                  QString(),
                                  QStringLiteral("Задание по графику"),
                                  QStringLiteral("Рабочий лист…")}));
    QVERIFY(!Plane()->fieldAction()->isChecked());
    QVERIFY(Plane()->isVisible()); // the other command was left alone
    const QImage withoutField = Plane()->grab().toImage();
    QVERIFY(withField != withoutField);
    // Switching the field on again must bring back the first picture pixel for pixel, so the
    // switch may change nothing else in the view.
    Plane()->fieldAction()->trigger();
    QCOMPARE(Plane()->grab().toImage(), withField);
}

POP_QTEST_MAIN(PhasePlaneTest)

// Switching between the time chart and the plane, the frame stays where it is: both are drawn
// with the same double bevel on their outermost two rings of pixels.
void PhasePlaneTest::frameIsTheChartsBevel() {
    ShowForm();
    Build(form_->T2);
    form_->Button1->setFocus(); // no focus frame on either
    const QImage chart = form_->Chart1->grab().toImage();
    ShowPlane();
    const QImage plane = Plane()->grab().toImage();
    // Equal sizes come first: the loops below use one pair of coordinates for both images.
    QCOMPARE(plane.size(), chart.size());
    const int w = plane.width();
    const int h = plane.height();
    const QColor dark = Plane()->palette().color(QPalette::Dark);
    const QColor light = Plane()->palette().color(QPalette::Light);
    // One pixel at the middle of each side, for both rings. The outer ring is dark at the top and
    // left and light at the bottom and right; the inner ring is the reverse.
    const struct {
        QPoint at;
        QColor colour;
    } edges[] = {
        {{w / 2, 0}, dark},  {{0, h / 2}, dark},  {{w / 2, h - 1}, light}, {{w - 1, h / 2}, light},
        {{w / 2, 1}, light}, {{1, h / 2}, light}, {{w / 2, h - 2}, dark},  {{w - 2, h / 2}, dark},
    };
    for (const auto& edge : edges)
        QCOMPARE(plane.pixel(edge.at), edge.colour.rgb());
    // Counts the comparisons to prove that the loops covered both rings. A ring takes 2w + 2h of
    // them, its corners being compared twice, so two rings give 4(w + h): 2800 for a frame of 400
    // by 300.
    int compared = 0;
    for (int ring = 0; ring < 2; ++ring) {
        for (int x = 0; x < w; ++x) {
            for (const int y : {ring, h - 1 - ring}) {
                QCOMPARE(plane.pixel(x, y), chart.pixel(x, y));
                ++compared;
            }
        }
        for (int y = 0; y < h; ++y) {
            for (const int x : {ring, w - 1 - ring}) {
                QCOMPARE(plane.pixel(x, y), chart.pixel(x, y));
                ++compared;
            }
        }
    }
    QCOMPARE(compared, 4 * (w + h));
    // Right inside the frame the drawing starts, as the chart's plot does: no ring between.
    QCOMPARE(Plane()->canvas()->geometry(), form_->Chart1->plot()->geometry());
}

namespace {

// Counts the paint events of the widget it is installed on and lets them through: returning false
// leaves the event to the widget, which still draws. The count is never reset, so a test compares
// running totals.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Goes round several times because a paint may itself ask for another update, which arrives only
// in a later round. A single pass could miss the very repaint the test looks for.
void DeliverPendingPaints() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// A build, or the direction field switched off, is drawn in one paint of the plane: the paint
// that brings it up to date asks for no other.
void PhasePlaneTest::oneChangeIsPaintedOnce() {
    ShowForm();
    ShowPlane();
    // The paints caused by showing the window and the plane are used up before the counter is
    // installed, so that it starts from a plane at rest.
    DeliverPendingPaints();
    PaintCounter counter;
    Plane()->canvas()->installEventFilter(&counter);
    Build(form_->T2);
    DeliverPendingPaints();
    QCOMPARE(counter.paints, 1);
    auto* plot = qobject_cast<QCustomPlot*>(Plane()->canvas());
    QVERIFY(plot->plottableCount() > 0); // drawn in that paint
    Plane()->fieldAction()->trigger();
    DeliverPendingPaints();
    // The total since the counter was installed: one paint for the build and one more for the
    // field.
    QCOMPARE(counter.paints, 2);
}

#include "phase_plane_test.moc"
