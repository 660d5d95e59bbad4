// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of popgrowth's second view and the commands both views share, driven by keys and clicks
// under offscreen: the discrete schemes as the engine gives them, the table of values, the
// logarithmic scale, the held axis, the marks and an empty experiment's axis.
#include "GrowthUn.h"
#include "application.h"

#include "chart_marks.h"
#include "chart_text.h"
#include "chart_tools.h"
#include "discrete_growth.h"
#include "discrete_view.h"
#include "growth_model.h"
#include "growth_views.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "report_file.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "value_table.h"
#include "value_table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QWheelEvent>
#include <sys/stat.h>

#include <qcustomplot.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

using pop::DiscreteHarvest;
using pop::DiscreteScheme;
using pop::DiscreteStep;
using pop::GrowthKind;
using pop::growth::TForm1;

// QTest::addColumn and QFETCH carry values by their meta-type, so a type of the project's own has
// to be declared before it can be a column.
Q_DECLARE_METATYPE(GrowthKind)

namespace {

// The window's cells as typed: N0, K, r (hundredths) and T.
struct Cells {
    // The order counts in the braces: Cells{10, 100, 150, 20} is N0 = 10, K = 100, r = 1,50 and T
    // = 20. The values are typed padded to four digits, so each should lie between 0 and 9999.
    int n0, k, r, t;
};

} // namespace

// The macro specialises a Qt template, so it must stand at global scope, after the unnamed
// namespace is closed and Cells is complete.
Q_DECLARE_METATYPE(Cells)

class GrowthViewsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void discreteViewTakesTheChartsPlace();
    // Qt Test pairs the slots by name: the one ending in _data runs first, and its twin then runs
    // once for each row, with init() and cleanup() around each run. Renaming one without the other
    // breaks the pair.
    void schemesAreDrawnAsTheEngineGivesThem_data();
    void schemesAreDrawnAsTheEngineGivesThem();
    void discreteFailureEmptiesTheViewAndSaysWhy();
    void timeTableRowsAreTheSamples_data();
    void timeTableRowsAreTheSamples();
    void discreteTableRowsAreTheSteps_data();
    void discreteTableRowsAreTheSteps();
    void tableIsCopiedWithItsHeader();
    void tableIsSavedAsTheChartsDataIs();
    void tableIsPrintedPageAfterPage();
    void scaleAndHoldReachBothCharts();
    void marksStandAtTheirPoints();
    void emptyExperimentShowsAReadableAxis_data();
    void emptyExperimentShowsAReadableAxis();
    void wheelNeverLeavesTheComparedCurves_data();
    void wheelNeverLeavesTheComparedCurves();
    void discreteKeptRunsAreNamedByTheirSchemes();

private:
    void typeCells(const Cells& cells);
    void typeIntoCell(pop::MaskEdit* edit, int value, int digits = 4);
    void choose(QComboBox* box, int index);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier);
    void build() { QTest::keyClick(form_->Button1, Qt::Key_Return); }
    pop::growth::DiscreteView* view() const { return form_->views()->discreteView(); }
    pop::DiscreteParams viewParams(const Cells& cells, int step, int harvest, int h) const;
    pop::growth::ValueTableWindow* openTable();

    std::unique_ptr<TForm1> form_;
    // Texts of the message boxes, in order, as the hook set in init() receives them. A test that
    // cares about one build's messages clears the list just before that build.
    std::vector<QString> failures_;
};

// The hook is in place before the form is shown, so a message from any build a test starts lands
// in failures_. The form must be active before a test types, because keys go by focus.
void GrowthViewsTest::init() {
    failures_.clear();
    form_ = std::make_unique<TForm1>();
    pop::TApplication::instance()->SetBoxHook(
        [this](QWidget*, const QString&, const QString& text) { failures_.push_back(text); });
    QVERIFY(pop::testing::ShowActive(*form_));
}

// The hook sits on the application object, which outlives the test, so it is taken off here before
// the form is destroyed.
void GrowthViewsTest::cleanup() {
    pop::TApplication::instance()->SetBoxHook({});
    form_.reset();
}

// Focus goes to the button first because setting focus on a cell that already has it does nothing:
// there would be no entry by Tab and no selection, and a second value typed into the same cell
// would not replace the first.
void GrowthViewsTest::typeIntoCell(pop::MaskEdit* edit, int value, int digits) {
    // Entered by Tab, so that the whole cell is selected and the digits replace it.
    form_->Button1->setFocus();
    edit->setFocus(Qt::TabFocusReason);
    // Pads with zeros to the cell's width: 7 with four digits is typed as 0007. The width is a
    // minimum, so a longer value is not cut to fit.
    QTest::keyClicks(edit, QStringLiteral("%1").arg(value, digits, 10, QLatin1Char('0')));
}

// K is skipped while its row is grey, since a disabled cell takes no keys. Whether it is grey
// depends on the model or the scheme, so choose those before calling this, or k is silently left
// out.
void GrowthViewsTest::typeCells(const Cells& cells) {
    typeIntoCell(form_->MEN02, cells.n0);
    if (form_->MEK1->isEnabled())
        typeIntoCell(form_->MEK1, cells.k);
    typeIntoCell(form_->MaskEdit7, cells.r);
    typeIntoCell(form_->MaskEdit3, cells.t);
}

// Home goes to entry 0 and each Down moves one on, so index 2 is Home, Down, Down. The entries on
// the way are selected in passing, and whatever the form does on a change happens for them too. A
// failed comparison returns from this helper only; the calling test is marked failed but runs on.
void GrowthViewsTest::choose(QComboBox* box, int index) {
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentIndex(), index);
}

// Sends the key to the widget that has focus, as a user's press would go, so a test sets the focus
// first when it matters where a shortcut is pressed. The form is the fallback when nothing has
// focus.
void GrowthViewsTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : form_.get(), key, modifiers);
}

// Builds by hand the parameters the view ought to have read from the same cells. step and harvest
// are positions in the combo boxes, so their order must match kDiscreteSteps and the
// DiscreteHarvest values. Without a harvest H is 0, whatever h says.
pop::DiscreteParams GrowthViewsTest::viewParams(const Cells& cells, int step, int harvest,
                                                int h) const {
    pop::DiscreteParams params;
    params.N01 = cells.n0;
    params.K1 = cells.k;
    params.R1 = cells.r;
    params.Tmax = cells.t;
    params.DT = pop::kDiscreteSteps[static_cast<std::size_t>(step)];
    params.harvest = static_cast<DiscreteHarvest>(harvest);
    params.H = harvest == 0 ? 0 : h;
    return params;
}

// Opens the table with Ctrl+T from the focused widget and returns null if no window came, which
// callers check. A window that fails to become active only gives a warning, because the checks
// that follow may still be able to run.
pop::growth::ValueTableWindow* GrowthViewsTest::openTable() {
    key(Qt::Key_T);
    pop::growth::ValueTableWindow* table = form_->views()->tableWindow();
    if (table != nullptr) {
        // A dialog counts as active while its parent is (shared activation): wait for its own.
        table->activateWindow();
        if (!QTest::qWaitFor([table] { return QApplication::activeWindow() == table; }))
            qWarning("the table window did not become active");
    }
    return table;
}

void GrowthViewsTest::discreteViewTakesTheChartsPlace() {
    TForm1& form = *form_;
    pop::growth::DiscreteView* discrete = view();
    QPushButton* button = form.findChild<QPushButton*>("DiscreteButton");
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), QRect(0, 64, 85, 25));
    QVERIFY(!button->accessibleName().isEmpty());
    // Starts from a model that reads K, so that the greying seen below can only come from the
    // view's scheme.
    QTest::mouseClick(form.T3, Qt::LeftButton);
    QVERIFY(form.MEK1->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(discrete->isVisible());
    QVERIFY(!form.Chart1->isVisible());
    QCOMPARE(discrete->geometry(), form.Chart1->geometry());
    // The unlimited scheme reads no K: its row greys, whatever the model button says.
    QVERIFY(!form.MEK1->isEnabled());
    choose(discrete->schemeBox(), 1);
    QVERIFY(form.MEK1->isEnabled());
    // Every control of the view named for a screen reader and reached by Tab.
    for (QWidget* part : discrete->tabOrder()) {
        QVERIFY2(!part->accessibleName().isEmpty(), qPrintable(part->objectName()));
        QVERIFY(part->focusPolicy() & Qt::TabFocus);
    }
    // The harvest's cell is the one the harvest names.
    QVERIFY(!discrete->catchCell()->isVisible() && !discrete->shareCell()->isVisible());
    // Visibility is checked for both cells after each choice, so a cell left over from the
    // previous harvest would be noticed.
    choose(discrete->harvestBox(), 1);
    QVERIFY(discrete->catchCell()->isVisible() && !discrete->shareCell()->isVisible());
    choose(discrete->harvestBox(), 2);
    QVERIFY(!discrete->catchCell()->isVisible() && discrete->shareCell()->isVisible());
    // Ctrl+R from the view's chart brings the time chart back, its rows as the model says.
    discrete->chart()->setFocus();
    key(Qt::Key_R);
    QVERIFY(form.Chart1->isVisible());
    QVERIFY(!discrete->isVisible());
    QVERIFY(!button->isChecked());
    // Focus must follow to the chart that came back; otherwise the keyboard would be left on a
    // widget that is now hidden.
    QCOMPARE(QApplication::focusWidget(), form.Chart1);
    // With the view gone, the model button rules K's row again: the unlimited model greys it
    // although the scheme box still stands at Verhulst.
    QTest::mouseClick(form.T1, Qt::LeftButton);
    QVERIFY(!form.MEK1->isEnabled());
    // Both menus list the view's command, and the window's.
    for (pop::TChart* chart : {form.Chart1, discrete->chart()}) {
        // The very same QAction objects are expected on both charts, so the state of a command
        // cannot differ between the two menus.
        QVERIFY(chart->actions().contains(discrete->toggleAction()));
        QVERIFY(chart->actions().contains(form.views()->tableAction()));
        bool windowScale = false;
        for (QAction* action : chart->actions())
            windowScale = windowScale || action->objectName() == "zoomInWindowAction";
        QVERIFY(windowScale);
    }
}

void GrowthViewsTest::schemesAreDrawnAsTheEngineGivesThem_data() {
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<int>("scheme"); // 0 unlimited, 1 Verhulst
    QTest::addColumn<int>("step");   // index into 1; 0,5; 0,1; 0,05; 0,01
    QTest::addColumn<int>("harvest");
    QTest::addColumn<int>("h"); // individuals, or hundredths of a share
    QTest::addColumn<bool>("extinct");
    QTest::newRow("unlimited, Δt = 1") << Cells{10, 100, 150, 10} << 0 << 0 << 0 << 0 << false;
    QTest::newRow("unlimited, Δt = 0,01") << Cells{10, 100, 100, 5} << 0 << 4 << 0 << 0 << false;
    QTest::newRow("unlimited, proportional E = 0,50")
        << Cells{10, 100, 100, 10} << 0 << 2 << 2 << 50 << false;
    // Here rN at the start is 0,50 · 10 = 5 a unit of time against a catch of 8, so the population
    // falls from the first step and reaches 0.
    QTest::newRow("unlimited, a fixed catch above its growth dies out")
        << Cells{10, 100, 50, 20} << 0 << 1 << 1 << 8 << true;
    QTest::newRow("Verhulst, Δt = 0,5") << Cells{10, 100, 100, 20} << 1 << 1 << 0 << 0 << false;
    QTest::newRow("Verhulst, r·Δt = 2,5: a cycle")
        << Cells{10, 100, 250, 40} << 1 << 0 << 0 << 0 << false;
    // A fixed catch balances growth where rN(1 − N/K) = h. With r = 1, K = 100 and h = 10 that
    // gives N = 50 ± 38,7, or about 11,3 and 88,7. This row starts at 20, above the lower level,
    // and survives; the next starts at 10, below it, and dies out.
    QTest::newRow("Verhulst, fixed h = 10 below rK/4")
        << Cells{20, 100, 100, 30} << 1 << 2 << 1 << 10 << false;
    QTest::newRow("Verhulst, fixed h = 10 from below its lower level dies out")
        << Cells{10, 100, 100, 30} << 1 << 2 << 1 << 10 << true;
    // The greatest growth is rK/4 = 25, reached at N = 50. A catch of 30 is above it, so no level
    // balances and every start declines; at 60 the growth is 60 · 0,4 = 24.
    QTest::newRow("Verhulst, fixed h = 30 above rK/4 collapses")
        << Cells{60, 100, 100, 30} << 1 << 2 << 1 << 30 << true;
    QTest::newRow("Verhulst, proportional E = 0,20")
        << Cells{10, 100, 100, 30} << 1 << 3 << 2 << 20 << false;
}

// Repeats the run through RunDiscrete with the same parameters and holds the chart's points, exact
// curve, axis, marks and read-out against the steps it yields.
void GrowthViewsTest::schemesAreDrawnAsTheEngineGivesThem() {
    QFETCH(Cells, cells);
    QFETCH(int, scheme);
    QFETCH(int, step);
    QFETCH(int, harvest);
    QFETCH(int, h);
    QFETCH(bool, extinct);
    pop::growth::DiscreteView* discrete = view();
    key(Qt::Key_R);
    QVERIFY(discrete->isVisible());
    choose(discrete->schemeBox(), scheme);
    choose(discrete->stepBox(), step);
    choose(discrete->harvestBox(), harvest);
    // A harvest is chosen before its cell is typed into, since the cell shows only for its own
    // harvest. Likewise the scheme is chosen before typeCells(), which leaves K out while its row
    // is grey.
    if (harvest == 1)
        typeIntoCell(discrete->catchCell()->edit(), h);
    else if (harvest == 2)
        typeIntoCell(discrete->shareCell()->edit(), h);
    typeCells(cells);
    build(); // Enter builds both views
    const pop::DiscreteParams params = viewParams(cells, step, harvest, h);
    // Compared before the points, so that a wrong cell fails here and is not taken for an error in
    // the drawing.
    QCOMPARE(discrete->params(), params);
    std::vector<DiscreteStep> steps;
    const pop::DiscreteResult result =
        pop::RunDiscrete(scheme == 1 ? DiscreteScheme::Verhulst : DiscreteScheme::Unlimited, params,
                         [&](const DiscreteStep& s) { steps.push_back(s); });
    // The points are the steps, bit for bit, and values are not whole numbers.
    pop::TChartSeries* points = discrete->stepSeries();
    QCOMPARE(points->count(), int(steps.size()));
    bool fraction = false;
    for (int i = 0; i < points->count(); ++i) {
        QCOMPARE(points->xValue(i), steps[size_t(i)].t);
        QCOMPARE(points->yValue(i), steps[size_t(i)].N);
        QVERIFY(points->yValue(i) >= 0);
        fraction = fraction || points->yValue(i) != std::floor(points->yValue(i));
    }
    // Makes sure the run can tell real numbers from rounded ones: if every N were whole, the
    // comparisons above would pass even for a view that rounded.
    QVERIFY(fraction);
    // The dashed exact curve passes through each step's exact value at the step's time.
    pop::TChartSeries* exact = discrete->exactSeries();
    QVERIFY(exact->graph()->pen().style() == Qt::DashLine);
    QVERIFY(exact->count() >= points->count());
    const pop::SeriesPoints curve = exact->points();
    for (const DiscreteStep& s : steps) {
        // lowerBound gives the first curve point not before the step's time. Checking it against
        // the size first keeps the reads in range, and the equal x then shows that the finer curve
        // has a point exactly there, not merely near it.
        const qsizetype at = curve.lowerBound(s.t);
        QVERIFY(at < curve.size());
        QCOMPARE(curve.x(at), s.t);
        QCOMPARE(curve.y(at), s.exact);
    }
    QCOMPARE(discrete->chart()->LeftAxis().Maximum(), result.axisMaximum);
    // The marks: K's label, the extinction step, the catch's levels.
    const QStringList labels = discrete->marks().labels();
    // The label can be a literal because every row of the data has K = 100. The unlimited scheme
    // reads no K and so must not show it.
    QCOMPARE(labels.contains(QStringLiteral("K = 100")), scheme == 1);
    QCOMPARE(result.extinction.has_value(), extinct);
    bool ring = false;
    for (const QString& label : labels)
        ring = ring || label.startsWith(QStringLiteral("N = 0 на шаге"));
    QCOMPARE(ring, extinct);
    // The levels of a harvest run across the whole run, from its start to its end.
    for (const QCPGraph* graph : discrete->marks().graphs()) {
        // A level is a graph of two points, one at t = 0 and one at the duration typed, even when
        // the population dies out earlier.
        if (graph->name() == QLatin1String("markLevel")) {
            QCOMPARE(graph->data()->size(), 2);
            QCOMPARE(graph->data()->at(0)->key, 0.0);
            QCOMPARE(graph->data()->at(1)->key, double(cells.t));
        }
    }
    // The label carries both the step's number and its time with a decimal comma: a third step at
    // 1.5 would read «N = 0 на шаге 3 (t = 1,5)».
    if (extinct)
        QVERIFY(labels.contains(QStringLiteral("N = 0 на шаге %1 (t = %2)")
                                    .arg(result.extinction->i)
                                    .arg(QString::number(result.extinction->t).replace('.', ','))));
    // Both figures follow from the data. Every Verhulst row with a fixed catch has r = 1 and K =
    // 100, so rK/4 = 25; the one with a share has E = 0,20, so N* = 100 · (1 − 0,2/1) = 80. A new
    // row with other values needs these literals changed.
    bool sustainable = false, settled = false;
    for (const QString& label : labels) {
        sustainable = sustainable || label.contains(QStringLiteral("rK/4 = 25"));
        settled = settled || label.startsWith(QStringLiteral("N* = K(1 − E/r) = 80"));
    }
    QCOMPARE(sustainable, scheme == 1 && harvest == 1);
    QCOMPARE(settled, scheme == 1 && harvest == 2);
    // The read-out gives the step and the exact value as real numbers, sample by sample.
    discrete->chart()->setFocus();
    // The first press brings the read-out to sample 0 and the second to sample 1, which is why
    // steps[1] is expected.
    QTest::keyClick(discrete->chart(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(discrete->chart(), Qt::Key_Right, Qt::ShiftModifier);
    // Uses the chart's own number format and notation, so the comparison is about values and not
    // about digits or the decimal sign.
    auto number = [](double value) {
        return QString::fromStdString(pop::AxisNotation(pop::FormatSampleNumber(value)));
    };
    QCOMPARE(discrete->tools()->readoutLines(),
             (QStringList{QStringLiteral("t = ") + number(steps[1].t),
                          QStringLiteral("N: ") + number(steps[1].N),
                          QStringLiteral("точное: ") + number(steps[1].exact)}));
}

void GrowthViewsTest::discreteFailureEmptiesTheViewAndSaysWhy() {
    pop::growth::DiscreteView* discrete = view();
    key(Qt::Key_R);
    choose(discrete->schemeBox(), 1);
    // Points must be there before the failure, or the zero counts below would not show that the
    // view was emptied.
    QVERIFY(discrete->stepSeries()->count() > 0);
    typeIntoCell(form_->MEK1, 0);
    build();
    QCOMPARE(discrete->stepSeries()->count(), 0);
    QCOMPARE(discrete->exactSeries()->count(), 0);
    QVERIFY(discrete->steps().empty());
    // init() left the list empty, so this also proves that showing the view and choosing its
    // scheme raised no message of their own.
    QCOMPARE(failures_.size(), size_t(1));
    QCOMPARE(failures_.front(), QStringLiteral("Ёмкость среды K должна быть не меньше 1"));
    // An overflow of the unlimited scheme: the window's advice.
    choose(discrete->schemeBox(), 0);
    // With r = 99,99 and T = 9999 the exponent rT is about 999 800, while e to the power of about
    // 710 is already too large for a double.
    typeIntoCell(form_->MaskEdit7, 9999);
    typeIntoCell(form_->MaskEdit3, 9999);
    failures_.clear();
    build();
    // Enter builds both views, so the number of messages is left open here and just the last one
    // is read.
    QVERIFY(!failures_.empty());
    QVERIFY(failures_.back().startsWith(QStringLiteral("Попробуйте изменить параметры")));
    QCOMPARE(discrete->stepSeries()->count(), 0);
}

void GrowthViewsTest::timeTableRowsAreTheSamples_data() {
    QTest::addColumn<GrowthKind>("kind");
    QTest::addColumn<Cells>("cells");
    // The number is a position both in the table's combo box and in kTableIntervals, so the two
    // must keep the same order.
    QTest::addColumn<int>("interval"); // index into every sample, 1, 2, 5, 10
    QTest::newRow("unlimited, every sample")
        << GrowthKind::Unlimited << Cells{10, 100, 100, 7} << 0;
    QTest::newRow("unlimited, every 1") << GrowthKind::Unlimited << Cells{10, 100, 100, 7} << 1;
    QTest::newRow("step model, every 2")
        << GrowthKind::LimitedDensityIndependent << Cells{10, 100, 100, 20} << 2;
    QTest::newRow("logistic, every 5")
        << GrowthKind::LimitedDensityDependent << Cells{10, 100, 100, 50} << 3;
    QTest::newRow("logistic, every 10")
        << GrowthKind::LimitedDensityDependent << Cells{10, 100, 50, 50} << 4;
}

// Sets the table against GrowthTableRows() applied to a run of the engine. The parameters are
// filled from the data row, not read from the form, so a cell misread by the window shows up as a
// difference.
void GrowthViewsTest::timeTableRowsAreTheSamples() {
    QFETCH(GrowthKind, kind);
    QFETCH(Cells, cells);
    QFETCH(int, interval);
    QTest::mouseClick(form_->modelButton(kind), Qt::LeftButton);
    typeCells(cells);
    build();
    pop::growth::ValueTableWindow* table = openTable();
    QVERIFY(table != nullptr);
    QVERIFY(table->isVisible());
    QCOMPARE(table->windowModality(), Qt::WindowModal);
    choose(table->intervalBox(), interval);
    pop::GrowthParams params;
    params.N01 = cells.n0;
    params.K1 = cells.k;
    params.R1 = cells.r;
    params.Tmax = cells.t;
    std::vector<pop::GrowthSample> samples;
    pop::RunGrowth(kind, params, [&](const pop::GrowthSample& s) { samples.push_back(s); });
    const std::vector<pop::TableRow> rows =
        pop::GrowthTableRows(samples, pop::kTableIntervals[size_t(interval)], cells.t);
    QCOMPARE(table->rowCount(), int(rows.size()));
    QCOMPARE(table->table()->model()->rowCount(), int(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        // The first column is the sample's number, not the row's: with rows every 1 and a grid of
        // 0,01, the second row has i = 100.
        QCOMPARE(table->number(row, 0), double(rows[size_t(row)].i));
        QCOMPARE(table->number(row, 1), rows[size_t(row)].t);
        QCOMPARE(table->number(row, 2), rows[size_t(row)].N);
    }
    // The header names the model and every cell it read.
    const QString header = table->headerText();
    QVERIFY(header.contains(form_->modelButton(kind)->text()));
    QVERIFY(header.contains(QStringLiteral("N0 = %1").arg(cells.n0)));
    // Checked both ways: the header names K for the two limited models and must leave it out for
    // the unlimited one, which does not read it.
    QCOMPARE(header.contains(QStringLiteral("K = %1").arg(cells.k)), kind != GrowthKind::Unlimited);
    // Esc closes it.
    QTest::keyClick(table->table(), Qt::Key_Escape);
    // The accessor may turn null only once pending events have been handled, so the check is
    // repeated for a while instead of being made once.
    QTRY_VERIFY(form_->views()->tableWindow() == nullptr);
}

void GrowthViewsTest::discreteTableRowsAreTheSteps_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("interval");
    const char* const steps[] = {"1", "0,5", "0,1", "0,05", "0,01"};
    // Each step size is tried with all its steps, and the rows after the loop try the other
    // intervals once each. QTest::newRow copies its name, so the temporary string may go at the
    // end of the statement.
    for (int step = 0; step < 5; ++step)
        QTest::newRow(qPrintable(QStringLiteral("Δt %1, every step").arg(steps[step])))
            << step << 0;
    QTest::newRow("Δt 0,1, every 1") << 2 << 1;
    QTest::newRow("Δt 0,5, every 2") << 1 << 2;
    QTest::newRow("Δt 0,05, every 5") << 3 << 3;
    // The coarsest thinning: at Δt = 0,01 an interval of 10 keeps one step in 1000. With steps
    // this small the times are sums of many inexact terms, which makes picking the right step
    // harder.
    QTest::newRow("Δt 0,01, every 10") << 4 << 4;
}

// Does for the discrete view what the test above does for the time chart, with two more columns:
// the exact value and the difference.
void GrowthViewsTest::discreteTableRowsAreTheSteps() {
    QFETCH(int, step);
    QFETCH(int, interval);
    pop::growth::DiscreteView* discrete = view();
    key(Qt::Key_R);
    choose(discrete->schemeBox(), 1);
    choose(discrete->stepBox(), step);
    typeCells({10, 100, 150, 20});
    build();
    pop::growth::ValueTableWindow* table = openTable();
    QVERIFY(table != nullptr);
    choose(table->intervalBox(), interval);
    std::vector<DiscreteStep> steps;
    // The cells and the duration of 20 stand as literals here, in typeCells() above and in
    // DiscreteTableRows() below; change them together.
    pop::RunDiscrete(DiscreteScheme::Verhulst, viewParams({10, 100, 150, 20}, step, 0, 0),
                     [&](const DiscreteStep& s) { steps.push_back(s); });
    const std::vector<pop::DiscreteTableRow> rows =
        pop::DiscreteTableRows(steps, pop::kTableIntervals[size_t(interval)], 20);
    QCOMPARE(table->rowCount(), int(rows.size()));
    for (int row = 0; row < table->rowCount(); ++row) {
        const pop::DiscreteTableRow& expected = rows[size_t(row)];
        QCOMPARE(table->number(row, 0), double(expected.i));
        QCOMPARE(table->number(row, 1), expected.t);
        QCOMPARE(table->number(row, 2), expected.N);
        QCOMPARE(table->number(row, 3), expected.exact);
        QCOMPARE(table->number(row, 4), expected.difference);
    }
    QVERIFY(table->headerText().contains(QStringLiteral("Ферхюльста")));
    QVERIFY(table->headerText().contains(QStringLiteral("K = 100")));
    table->close();
}

void GrowthViewsTest::tableIsCopiedWithItsHeader() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    typeCells({10, 100, 100, 10});
    build();
    pop::growth::ValueTableWindow* table = openTable();
    QVERIFY(table != nullptr);
    choose(table->intervalBox(), 1);
    table->table()->setFocus();
    QTest::keyClick(table->table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // The header's parts are separated by tabs like the columns, so a spreadsheet puts each
    // parameter in a cell of its own.
    QCOMPARE(lines.at(0), QStringLiteral("Модель: Ограниченный, зависящий от плотности\tN0 = "
                                         "10\tK = 100\tr = 1,00\tt = 10"));
    QCOMPARE(lines.at(1), QStringLiteral("i\tt\tN"));
    QCOMPARE(lines.at(2), QStringLiteral("0\t0\t10"));
    // Each number as the sample holds it: the grid's time of 0,01 × 100, accumulated.
    const QStringList row = lines.at(3).split('\t');
    QCOMPARE(row.at(0), QStringLiteral("100"));
    QCOMPARE(QString(row.at(1)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
             table->number(1, 1));
    // Two heading lines, the rows, and one empty piece that split() leaves after the final line
    // break: eleven rows would make 14.
    QCOMPARE(lines.size(), 2 + table->rowCount() + 1); // the last row ends the text too
    table->close();
}

void GrowthViewsTest::tableIsSavedAsTheChartsDataIs() {
    // Through the chart's own saving: the file dialog, the question before replacing the file
    // that is written, whole files only, no device ever written.
    pop::ChartTools* tools = form_->Chart1->findChild<pop::ChartTools*>();
    QVERIFY(tools != nullptr);
    QTemporaryDir folder;
    QStringList answers;
    int asked = 0;
    // The checks sit in small lambdas of their own because a failing QCOMPARE executes a plain
    // return, which does not compile in a function returning a string. When the list of answers is
    // empty, the dialog returns an empty name, as if cancelled; that ends the round in which it
    // comes back after a «no».
    tools->setFileDialog([&](QWidget* parent, const QString&, const QString& filters, QString*) {
        [&] { QCOMPARE(parent, static_cast<QWidget*>(form_->views()->tableWindow())); }();
        [&] { QCOMPARE(filters, QStringLiteral("Таблица CSV (*.csv)")); }();
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    bool replace = false;
    // Captures replace by reference, so the test can change the answer between saves without
    // setting the box again.
    tools->setQuestionBox([&](QWidget*, const QString&, const QString& text) {
        ++asked;
        [&] { QVERIFY(text.contains(QStringLiteral("таблица.csv"))); }();
        return replace;
    });
    QStringList told;
    tools->setMessageBox([&](QWidget*, const QString&, const QString& text) { told << text; });
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    typeCells({10, 100, 100, 3});
    build();
    pop::growth::ValueTableWindow* table = openTable();
    QVERIFY(table != nullptr);
    // The file should be UTF-8 with a byte order mark, semicolons and CRLF line ends. The text is
    // taken before saving, while the table still shows every sample.
    const QByteArray expected =
        QByteArrayLiteral("\xEF\xBB\xBF") + table->text(';', QStringLiteral("\r\n")).toUtf8();
    const QString name = folder.filePath(QStringLiteral("таблица"));
    answers << name; // the suffix is added
    QTest::keyClick(table->table(), Qt::Key_S, Qt::ControlModifier);
    QFile written(name + QStringLiteral(".csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    written.close();
    // The expected bytes come from the table itself, so a literal piece is checked too: the names
    // of the columns and the first row.
    QVERIFY(expected.contains("i;t;N\r\n0;0;10\r\n"));
    // Asked before replacing it, and kept when the answer is no (the dialog then comes back).
    choose(table->intervalBox(), 1);
    answers << name + QStringLiteral(".csv");
    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
    // Exactly one question so far: the first save met no file of that name and had nothing to ask.
    QCOMPARE(asked, 1);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    written.close();
    replace = true;
    answers << name + QStringLiteral(".csv");
    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Taken anew from the table, because the interval chosen since then has changed its text.
    QCOMPARE(written.readAll(),
             QByteArrayLiteral("\xEF\xBB\xBF") + table->text(';', QStringLiteral("\r\n")).toUtf8());
    written.close();
    // Never a device or a pipe.
    const QString pipe = folder.filePath(QStringLiteral("канал.csv"));
    // The result is checked because the test means nothing without a real pipe. Opening a pipe for
    // writing normally blocks until somebody reads it, so a save that tried would hang the test.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    answers << pipe;
    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
    // The whole list is compared, so the earlier saves must have given no message either.
    QCOMPARE(told, QStringList{pop::notRegularFileText(pipe)});
    table->close();
}

void GrowthViewsTest::tableIsPrintedPageAfterPage() {
    pop::growth::DiscreteView* discrete = view();
    key(Qt::Key_R);
    choose(discrete->stepBox(), 2);
    typeCells({10, 100, 50, 30});
    build();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("таблица.pdf"));
    // Set on the discrete view's tools, since the table is opened from that view. Returning true
    // stands for an accepted dialog, with the output sent to the PDF file.
    discrete->tools()->setPrintDialog([&](QPrinter* printer, QWidget*) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return true;
    });
    pop::growth::ValueTableWindow* table = openTable();
    QVERIFY(table != nullptr);
    // A duration of 30 in steps of 0,1 is 300 steps, and the start at t = 0 adds one more row.
    QCOMPARE(table->rowCount(), 301);
    QTest::keyClick(table->table(), Qt::Key_P, Qt::ControlModifier);
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // As many pages as the layout gives for an upright A4 page, several for 301 rows.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // Turns printer pixels into units of 1/96 inch, in which the page is laid out: at 1200 dots an
    // inch the scale is 12,5. Without it the page would seem many times larger and the page count
    // too small.
    const double scale = printer.resolution() / 96.0;
    const int pages = table->pageLayout(QRectF(page.topLeft() / scale, page.size() / scale)).pages;
    QVERIFY(pages > 1);
    // Counts the page objects in the raw PDF. The character after the word is part of each pattern
    // so that the «/Type /Pages» node, which lists the pages, is not counted as one.
    QCOMPARE(int(bytes.count("/Type /Page\n")) + int(bytes.count("/Type /Page\r")) +
                 int(bytes.count("/Type /Page ")) + int(bytes.count("/Type /Page>")),
             pages);
    // The rule under the column names: below the two header lines on the first page, below
    // the names alone on the others; and the rows fill each page down to its foot.
    const QRectF area(0, 0, 500, 700);
    const pop::growth::ValueTableWindow::PageLayout layout = table->pageLayout(area);
    // Paints one page at one pixel a unit, so heights in the layout can be compared with rows of
    // the image. The painter is ended before the image is returned, as it must not outlive what it
    // paints on.
    auto pageImage = [&](int page) {
        QImage image(500, 700, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        table->paintPage(page, &painter, area);
        painter.end();
        return image;
    };
    // Finds the rule as the first row from the top that is dark over more than nine tenths of its
    // width, 450 of 500 pixels; a line of text has too many gaps for that. Returns -1 if there is
    // none, and the comparison with the expected height then fails.
    auto ruleRow = [&](int page) {
        const QImage image = pageImage(page);
        for (int y = 0; y < image.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
            if (dark > image.width() * 9 / 10)
                return y;
        }
        return -1;
    };
    QVERIFY(std::abs(ruleRow(0) - 3 * layout.line) <= 1);
    // Every column of a row is printed, the number i in the first.
    const QImage first = pageImage(0);
    const int columnWidth = 500 / 5;
    for (int column = 0; column < 5; ++column) {
        // The strip between 4 and 5 lines holds the second row of data: two lines of header, one
        // of names, then the first row. One dark pixel in a column's 100-pixel width is enough to
        // count as printed.
        int dark = 0;
        for (int y = int(4 * layout.line); y < int(5 * layout.line); ++y)
            for (int x = column * columnWidth; x < (column + 1) * columnWidth; ++x)
                dark += qGray(first.pixel(x, y)) < 128;
        QVERIFY2(dark > 0, qPrintable(QString::number(column)));
    }
    QVERIFY(std::abs(ruleRow(1) - layout.line) <= 1);
    // One line of each page goes to the column names, and the first page gives two more to the
    // header. With a line of 20 units, 700 / 20 = 35 leaves 34 rows on a page and 32 on the first.
    QCOMPARE(layout.rowsPerPage, int(area.height() / layout.line) - 1);
    QCOMPARE(layout.rowsOnFirst, layout.rowsPerPage - 2);
    table->close();
}

void GrowthViewsTest::scaleAndHoldReachBothCharts() {
    TForm1& form = *form_;
    // This chart stays hidden throughout; the test checks that the commands given on the time
    // chart reach it all the same.
    pop::TChart* discreteChart = view()->chart();
    form.Chart1->setFocus();
    key(Qt::Key_L);
    QCOMPARE(form.Chart1->valueScale(), pop::TChart::ValueScale::Logarithmic);
    QCOMPARE(discreteChart->valueScale(), pop::TChart::ValueScale::Logarithmic);
    key(Qt::Key_L);
    QCOMPARE(form.Chart1->valueScale(), pop::TChart::ValueScale::Linear);
    // Held at twice the capacity cell's K; a build with another K moves the hold with it.
    key(Qt::Key_K);
    QCOMPARE(form.Chart1->heldValueAxis(), std::optional<double>(200.0));
    QCOMPARE(discreteChart->heldValueAxis(), std::optional<double>(200.0));
    build();
    QCOMPARE(form.Chart1->LeftAxis().visibleMaximum(), 200.0);
    // The model with K in it is chosen first, because its cell takes no keys while the row is
    // grey.
    QTest::mouseClick(form.T3, Qt::LeftButton);
    typeIntoCell(form.MEK1, 150);
    build();
    QCOMPARE(form.Chart1->heldValueAxis(), std::optional<double>(300.0));
    // No capacity, no height to hold at.
    typeIntoCell(form.MEK1, 0);
    build();
    QVERIFY(!form.Chart1->heldValueAxis());
    // K = 0 dropped the height but not the command, which takes hold again once there is a
    // capacity. The next Ctrl+K therefore turns it off; had it been off already, the key would
    // have brought the axis back to 200.
    typeIntoCell(form.MEK1, 100);
    build();
    form.Chart1->setFocus();
    key(Qt::Key_K);
    QVERIFY(!form.Chart1->heldValueAxis());
    QVERIFY(!discreteChart->heldValueAxis());
}

void GrowthViewsTest::marksStandAtTheirPoints() {
    TForm1& form = *form_;
    QTest::mouseClick(form.T3, Qt::LeftButton);
    typeCells({10, 100, 100, 10});
    build();
    // Counted with the marks still off, as the figure to return to at the end of the test.
    const int itemsWithoutMarks = form.Chart1->plot()->itemCount();
    form.Chart1->setFocus();
    key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    // Kept as a reference through the later builds: the same object is refilled, so labels() below
    // shows the marks of the latest build.
    const pop::growth::ChartMarks& marks = form.views()->timeMarks();
    // For a logistic curve from N0 = 10 with K = 100 and r = 1, N = 20 comes at ln(2 · 90 / 80) =
    // ln 2,25 = 0,81093, and N = K/2 at ln(90 / 10) = ln 9 = 2,19722.
    QCOMPARE(marks.labels(), (QStringList{QStringLiteral("удвоение: t = 0,81093, N = 20"),
                                          QStringLiteral("перегиб: t = 2,19722, N = K/2 = 50"),
                                          QStringLiteral("K = 100")}));
    // The points where the formulas put them, drawn over the curve in the marks' colour.
    std::vector<QPointF> dots;
    // Each dot is a graph of its own with one point. The line for K goes by another name, so two
    // dots are expected for three labels.
    for (const QCPGraph* graph : marks.graphs())
        if (graph->name() == "markPoint")
            dots.push_back({graph->data()->at(0)->key, graph->data()->at(0)->value});
    QCOMPARE(dots.size(), size_t(2));
    QCOMPARE(dots[0].x(), std::log(2 * 90.0 / 80) / 1.0);
    QCOMPARE(dots[1], QPointF(std::log(90.0 / 10), 50));
    form.Chart1->replotIfNeeded();
    const QImage image = form.Chart1->plot()->grab().toImage();
    for (const QPointF& dot : dots)
        QCOMPARE(image.pixelColor(form.Chart1->pixelOf(dot.x(), dot.y()).toPoint()),
                 QColor(0, 128, 0));
    // Each label hangs a few pixels beside the point it names, whatever the axes' units.
    const std::vector<QCPAbstractItem*>& items = marks.texts();
    // The items come in pairs, an anchor and then its text, so the loop goes by two, and i + 1 is
    // tested to keep the second read in range. Distances are taken in pixels because the units of
    // t and N are not comparable.
    for (std::size_t i = 0; i + 1 < items.size(); i += 2) {
        const auto* at = qobject_cast<const QCPItemTracer*>(items[i]);
        const auto* text = qobject_cast<const QCPItemText*>(items[i + 1]);
        QVERIFY(at != nullptr && text != nullptr);
        const QPointF offset = text->position->pixelPosition() - at->position->pixelPosition();
        QVERIFY2(std::abs(offset.x()) <= 8 && std::abs(offset.y()) <= 8, qPrintable(text->text()));
    }
    QVERIFY(form.Chart1->accessibleDescription().contains(QStringLiteral("перегиб")));
    // They follow the next build, and go with the command.
    typeIntoCell(form.MEN02, 60);
    build();
    QCOMPARE(marks.labels(), QStringList{QStringLiteral("K = 100")});
    form.Chart1->setFocus();
    key(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(marks.count(), 0);
    // Nothing of them stays in the plot once they go.
    QCOMPARE(form.Chart1->plot()->itemCount(), itemsWithoutMarks);
}

void GrowthViewsTest::emptyExperimentShowsAReadableAxis_data() {
    QTest::addColumn<GrowthKind>("kind");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<bool>("discrete");
    QTest::newRow("unlimited from N0 = 0")
        << GrowthKind::Unlimited << Cells{0, 100, 100, 50} << false;
    // Empty in another way: N0 is 10, but a duration of 0 leaves no run to draw.
    QTest::newRow("step model lasting 0")
        << GrowthKind::LimitedDensityIndependent << Cells{10, 100, 100, 0} << false;
    QTest::newRow("discrete unlimited from N0 = 0")
        << GrowthKind::Unlimited << Cells{0, 100, 100, 50} << true;
}

void GrowthViewsTest::emptyExperimentShowsAReadableAxis() {
    QFETCH(GrowthKind, kind);
    QFETCH(Cells, cells);
    QFETCH(bool, discrete);
    QTest::mouseClick(form_->modelButton(kind), Qt::LeftButton);
    if (discrete)
        key(Qt::Key_R);
    typeCells(cells);
    build();
    pop::TChart* chart = discrete ? view()->chart() : form_->Chart1;
    // Two values are kept apart: the maximum the run itself gives stays 0, while the axis shows up
    // to 10. An axis from 0 to 0 would have no length to put ticks on.
    QCOMPARE(chart->LeftAxis().Maximum(), 0.0);
    QCOMPARE(chart->LeftAxis().visibleMaximum(), 10.0);
    chart->replotIfNeeded();
    QVERIFY(chart->plot()->yAxis->tickVector().size() >= 5);
}

// Fixed seeds make a failure repeatable: within one build the same seed gives the same turns at
// the same places.
void GrowthViewsTest::wheelNeverLeavesTheComparedCurves_data() {
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {5u, 8u, 13u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void GrowthViewsTest::wheelNeverLeavesTheComparedCurves() {
    // r 1,00 and a duration of 8, compared: the S-curves along the bottom of an axis the
    // J-curve stretches to 30 000; the wheel turned anywhere over the plot, mostly forward.
    QFETCH(unsigned, seed);
    TForm1& form = *form_;
    form.Chart1->setFocus();
    // Comparison is switched on before the first build, so that each later build keeps the curve
    // before it.
    key(Qt::Key_M); // «Сравнивать с предыдущими»
    typeCells({10, 100, 100, 8});
    QTest::mouseClick(form.T3, Qt::LeftButton);
    build();
    QTest::mouseClick(form.T2, Qt::LeftButton);
    build();
    // The unlimited model is built last and sets the scale: 10 · e^8 is about 29 810, and the axis
    // ends a little above that, while the other two curves stay within K = 100.
    QTest::mouseClick(form.T1, Qt::LeftButton);
    build();
    QVERIFY(form.Chart1->LeftAxis().Maximum() > 30000);
    QWidget* plot = form.Chart1->plot();
    const QRect area = form.Chart1->plotArea();
    // A curve's pixel: the blue of the newest curve or the lighter blue of the kept ones.
    auto curvesShown = [&] {
        form.Chart1->replotIfNeeded();
        const QImage image = plot->grab().toImage();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                // Asks for blue at least 41 above both red and green. White, grey and black have
                // equal channels and fail, so the background, axes and grid cannot pass for a
                // curve.
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 40 && c.blue() > c.green() + 40)
                    return true;
            }
        return false;
    };
    // Checked before the first turn, so that a failure inside the loop can be put down to the
    // wheel.
    QVERIFY(curvesShown());
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(area.left(), area.right());
    std::uniform_int_distribution<int> y(area.top(), area.bottom());
    std::uniform_int_distribution<int> turn(0, 9);
    for (int event = 0; event < 40; ++event) {
        const QPoint at(x(random), y(random));
        // Eight of the ten equally likely values turn forward, the rest back. An angle of 120 is
        // one notch of an ordinary wheel.
        const int angle = turn(random) < 8 ? 120 : -120;
        QWheelEvent wheel(at, plot->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent() returns after the event has been handled, so the picture taken next already
        // reflects the turn.
        QApplication::sendEvent(plot, &wheel);
        QVERIFY2(curvesShown(), qPrintable(QStringLiteral("after %1 turns: t %2..%3, N %4..%5")
                                               .arg(event + 1)
                                               .arg(form.Chart1->bottomAxis().visibleMinimum())
                                               .arg(form.Chart1->bottomAxis().visibleMaximum())
                                               .arg(form.Chart1->LeftAxis().visibleMinimum())
                                               .arg(form.Chart1->LeftAxis().visibleMaximum())));
    }
}

// A kept run of the other scheme with the same cells is told apart by its scheme's name (a new
// scheme builds at once).
void GrowthViewsTest::discreteKeptRunsAreNamedByTheirSchemes() {
    pop::growth::DiscreteView* discrete = view();
    key(Qt::Key_R);
    choose(discrete->schemeBox(), 0);
    build();
    // Turned on after the first build, so that the unlimited run is the one kept when the scheme
    // changes on the next line.
    discrete->tools()->action("compareAction")->trigger();
    choose(discrete->schemeBox(), 1);
    QCOMPARE(discrete->tools()->compareCaption(),
             QStringList({QStringLiteral("Дискретная модель неограниченного роста")}));
    choose(discrete->schemeBox(), 0);
    // The kept runs are listed with the newest first: the Verhulst run, then the first unlimited
    // one. That one has the same scheme and cells as the run now drawn, so it reads «те же
    // параметры» in place of a name.
    QCOMPARE(discrete->tools()->compareCaption(),
             QStringList({QStringLiteral("Дискретная модель Ферхюльста; K = 100"),
                          QStringLiteral("те же параметры")}));
}

POP_QTEST_MAIN(GrowthViewsTest)
#include "growth_views_test.moc"
