// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's experiment data, driven by the keys: the set's points, caption, axes and the fit.
#include "GrowthUn.h"

#include "caption_band.h"

#include "cell_value.h"
#include "experiment_data.h"
#include "experiment_overlay.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "tchart.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <memory>

#include "testing/qtest_main.h"

using pop::growth::TForm1;

// QTest calls init and cleanup around each test slot, and around each row of a data-driven one, so
// a test starts with a new window and no set shown. The tests act on it through key presses, mouse
// clicks, cell values and triggered actions, then read the outcome from the chart, the cells and
// the overlay.
class GrowthExperimentTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setsAreListedForEveryModel();
    void chosenSetIsDrawnWhereTheDataSays_data();
    void chosenSetIsDrawnWhereTheDataSays();
    void choosingAgainOrRemovingTakesThePointsAway();
    void pointsStayThroughBuildsAndTheAxesCoverThem();
    void fitPutsTheCellsIntoTheWindowAndBuilds();
    void fitThatCannotImproveChangesNothing();

private:
    // Gives null when no popup opened or when the popup is not a menu, so callers check the result
    // before using it.
    QMenu* openDataMenu();
    // The index is the number of Down presses made before Return, counted from the first entry;
    // the separator takes up no number.
    void chooseFromMenu(int index);
    pop::ExperimentOverlay* overlay() const;

    // Owns the window. Pointers to its cells, series or overlay die with it in cleanup, so none
    // may be kept from one test to the next.
    std::unique_ptr<TForm1> form_;
};

void GrowthExperimentTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->Chart1->setFocus();
    // However long a fit takes on a busy machine, its progress dialog shows only in the tests
    // that ask for it.
    overlay()->setProgressDelay(std::numeric_limits<int>::max());
}

// This also runs after a failed test, which may have left the menu open; the popup is closed
// before the window under it is destroyed.
void GrowthExperimentTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    form_.reset();
}

// The overlay is looked up afresh on each call by type and object name, so both have to stay in
// step with what the chart creates.
pop::ExperimentOverlay* GrowthExperimentTest::overlay() const {
    return form_->Chart1->findChild<pop::ExperimentOverlay*>(QStringLiteral("ExperimentOverlay"));
}

// Ctrl+D, wherever the focus is in the window, opens the list of sets.
QMenu* GrowthExperimentTest::openDataMenu() {
    // The key event needs a widget to go to; when nothing has the focus, the window itself
    // receives it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : form_.get();
    QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// For index 0 no arrow is pressed, so the first entry must already be current when the menu opens.
// A failed check returns from this helper alone: it marks the test as failed, but the caller
// carries on.
void GrowthExperimentTest::chooseFromMenu(int index) {
    QMenu* menu = openDataMenu();
    QVERIFY(menu != nullptr);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void GrowthExperimentTest::setsAreListedForEveryModel() {
    // The list and its order must be the same whichever model is selected.
    for (QRadioButton* model : {form_->T1, form_->T2, form_->T3}) {
        QTest::mouseClick(model, Qt::LeftButton);
        QMenu* menu = openDataMenu();
        QVERIFY(menu != nullptr);
        QStringList names;
        for (QAction* action : menu->actions()) {
            // Object names are compared because, unlike the captions, they do not depend on the
            // wording; the separator has none and gives the empty string in the expected list.
            names << action->objectName();
        }
        QCOMPARE(names,
                 (QStringList{"ExperimentSet_gause-aurelia", "ExperimentSet_gause-caudatum",
                              "ExperimentSet_gause-yeast", QString(), "ExperimentRemoveAction"}));
        // With no set chosen yet the remove action is listed but disabled.
        QVERIFY(!overlay()->removeAction()->isEnabled());
        // The menu has to be gone before the next pass, or the click on the next model would meet
        // the popup.
        QTest::keyClick(menu, Qt::Key_Escape);
    }
    // The commands are the chart's own, for its context menu.
    QVERIFY(form_->Chart1->actions().contains(overlay()->dataAction()));
    QVERIFY(form_->Chart1->actions().contains(overlay()->fitAction()));
    QCOMPARE(overlay()->dataAction()->text(), QStringLiteral("Данные опыта"));
    QCOMPARE(overlay()->fitAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+D")));
}

// The index is the set's place in the menu; points counts the markers drawn, without a missing
// reading, and duration is what Tmax must hold after the choice.
void GrowthExperimentTest::chosenSetIsDrawnWhereTheDataSays_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("duration");
    QTest::addColumn<QString>("caption");
    QTest::newRow("aurelia, one day not counted")
        << 0 << "gause-aurelia" << 25 << 25
        << QString::fromUtf8("Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — сутки");
    QTest::newRow("caudatum, one day not counted")
        << 1 << "gause-caudatum" << 25 << 25
        << QString::fromUtf8("Гаузе, 1934: P. caudatum, особей в 0,5 см³; время — сутки");
    QTest::newRow("yeast, scaled by 100")
        << 2 << "gause-yeast" << 9 << 74
        << QString::fromUtf8("Гаузе, 1934: дрожжи S. cerevisiae, объём в условных единицах × "
                             "100; время — часы");
}

void GrowthExperimentTest::chosenSetIsDrawnWhereTheDataSays() {
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(int, duration);
    QFETCH(QString, caption);
    const pop::ExperimentSet& set = *pop::FindExperimentSet(name.toStdString());
    chooseFromMenu(index);
    QCOMPARE(overlay()->shown(), &set);
    QCOMPARE(form_->Chart1->seriesCount(), 2); // the window's series are as they were
    QCOMPARE(overlay()->markers().size(), std::size_t{1});
    QCPGraph* markers = overlay()->markers()[0];
    QCOMPARE(markers->lineStyle(), QCPGraph::lsNone);
    QCOMPARE(markers->scatterStyle().shape(), QCPScatterStyle::ssDisc);
    QCOMPARE(markers->scatterStyle().pen().color(), QColor(0, 0, 255));
    QCOMPARE(markers->scatterStyle().brush().color(), QColor(0, 0, 255));
    QCOMPARE(markers->data()->size(), points);
    // Every reading taken, at its time and in the cells' units; the missing one left out.
    auto point = markers->data()->constBegin();
    for (const pop::ExperimentReading& reading : set.readings) {
        if (std::isnan(reading.value[0])) {
            QVERIFY(point == markers->data()->constEnd() || point->key != reading.t);
            continue;
        }
        QCOMPARE(point->key, reading.t);
        QCOMPARE(point->value, reading.value[0] * set.scale);
        ++point;
    }
    QCOMPARE(form_->Tmax->tag(), duration);
    QCOMPARE(form_->MaskEdit3->text(),
             QString::fromStdString(pop::FormatCellValue(pop::CellKind::IntegerCell, duration)));
    // The choice builds at that duration: the cell and the curve say the same, and the
    // caption tells how the cells' curve meets the points.
    QVERIFY(form_->Series1->count() > 0);
    QVERIFY(qAbs(form_->Series1->xValue(form_->Series1->count() - 1) - duration) < 1e-9);
    QVERIFY2(overlay()->captionText().startsWith(caption + QStringLiteral("\nR² = ")),
             qPrintable(overlay()->captionText()));
    form_->Chart1->replotIfNeeded();
    QVERIFY2(form_->Chart1->accessibleDescription().contains(caption),
             qPrintable(form_->Chart1->accessibleDescription()));
    // The axes show every point and the whole run.
    QVERIFY(form_->Chart1->LeftAxis().Maximum() >= pop::LargestScaledReading(set));
    QCOMPARE(form_->Chart1->bottomAxis().Minimum(), 0.0);
    QVERIFY(form_->Chart1->bottomAxis().Maximum() >= set.readings.back().t);
    QCOMPARE(form_->Chart1->plot()->xAxis->label(), QStringLiteral("Время"));
}

void GrowthExperimentTest::choosingAgainOrRemovingTakesThePointsAway() {
    QCustomPlot* plot = form_->Chart1->plot();
    const int graphs = plot->graphCount();
    QVERIFY(!pop::CaptionBand::shownOn(plot));
    QTest::mouseClick(form_->T3, Qt::LeftButton); // the logistic with K = 100: far below the points
    chooseFromMenu(0);
    QCOMPARE(plot->graphCount(), graphs + 1);
    QVERIFY(pop::CaptionBand::shownOn(plot)); // the caption, in its band above the plot
    QVERIFY(overlay()->removeAction()->isEnabled());
    chooseFromMenu(0); // the shown set again
    QVERIFY(overlay()->shown() == nullptr);
    QCOMPARE(plot->graphCount(), graphs);
    QVERIFY(!pop::CaptionBand::shownOn(plot));
    QVERIFY(overlay()->captionText().isEmpty());

    chooseFromMenu(1);
    chooseFromMenu(2); // another set replaces it
    QCOMPARE(overlay()->shown()->name, std::string("gause-yeast"));
    QCOMPARE(plot->graphCount(), graphs + 1);
    chooseFromMenu(3); // «Убрать данные»: the arrows pass over the separator
    QVERIFY(overlay()->shown() == nullptr);
    QCOMPARE(plot->graphCount(), graphs);
    // The axes are the model's at once, as the next build of the same cells gives them.
    const double value = form_->Chart1->LeftAxis().Maximum();
    const double time = form_->Chart1->bottomAxis().Maximum();
    QVERIFY(value < pop::LargestScaledReading(*pop::FindExperimentSet("gause-yeast")));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Chart1->LeftAxis().Maximum(), value);
    QCOMPARE(form_->Chart1->bottomAxis().Maximum(), time);
    form_->Chart1->replotIfNeeded();
    QVERIFY(!form_->Chart1->accessibleDescription().contains(QStringLiteral("Данные опыта")));
}

void GrowthExperimentTest::pointsStayThroughBuildsAndTheAxesCoverThem() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    chooseFromMenu(0);
    // A shorter run than the data: both axes still reach the last and the highest reading.
    form_->Tmax->setValue(10);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(form_->Series1->count() > 0);
    QCOMPARE(form_->Series1->xValue(form_->Series1->count() - 1) <= 10, true);
    QCOMPARE(overlay()->markers().size(), std::size_t{1});
    QCOMPARE(overlay()->markers()[0]->data()->size(), 25);
    QVERIFY(form_->Chart1->LeftAxis().Maximum() >= 610);
    QCOMPARE(form_->Chart1->bottomAxis().Maximum(), 25.0);
    // With K = 100 and r = 1,00 the curve lies far below the points.
    QVERIFY2(overlay()->captionText().contains(QString::fromUtf8("R² = −")),
             qPrintable(overlay()->captionText()));
}

void GrowthExperimentTest::fitPutsTheCellsIntoTheWindowAndBuilds() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    chooseFromMenu(0);
    QSignalSpy builds(form_.get(), &TForm1::buildFinished);
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(builds.count(), 1);
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // Gause's aurelia: N0 = 2 from the first count, r = 0,79, K = 543, the 25 days.
    const struct {
        pop::ParameterCell* cell;
        int tag;
    } expected[] = {{form_->N01, 2}, {form_->K1, 543}, {form_->R1, 79}, {form_->Tmax, 25}};
    for (const auto& [cell, tag] : expected) {
        QCOMPARE(cell->tag(), tag);
        QCOMPARE(cell->edit()->text(),
                 QString::fromStdString(pop::FormatCellValue(cell->kind(), tag)));
    }
    QCOMPARE(form_->Series1->count(), 1001);
    QCOMPARE(form_->Series2->yValue(0), 543.0);
    QCOMPARE(overlay()->captionText(),
             QString::fromUtf8("Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — сутки\n"
                               "R² = 0,97"));
    form_->Chart1->replotIfNeeded();
    QVERIFY(form_->Chart1->accessibleDescription().endsWith(
        QString::fromUtf8("Данные опыта: Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — "
                          "сутки. R² = 0,97")));
}

void GrowthExperimentTest::fitThatCannotImproveChangesNothing() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    chooseFromMenu(0);
    overlay()->fitAction()->trigger();
    QSignalSpy builds(form_.get(), &TForm1::buildFinished);
    form_->Series1->Clear();
    overlay()->fitAction()->trigger();
    QCOMPARE(builds.count(), 0);
    QCOMPARE(form_->Series1->count(), 0);
    QCOMPARE(form_->K1->tag(), 543);
    QCOMPARE(form_->R1->tag(), 79);
    QVERIFY(overlay()->captionText().endsWith(
        QString::fromUtf8("Подбор: лучше текущих значений не найдено")));
    // Without a set the fit is not offered.
    chooseFromMenu(0);
    QVERIFY(!overlay()->fitAction()->isEnabled());
}

POP_QTEST_MAIN(GrowthExperimentTest)
#include "growth_experiment_test.moc"
