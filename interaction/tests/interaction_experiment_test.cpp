// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's experiment data, driven by the keys: two species' points, the fit, the verdict.
#include "InteractUn.h"

#include "experiment_data.h"
#include "experiment_fit.h"
#include "experiment_overlay.h"
#include "interaction_model.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "tchart.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <qcustomplot.h>

#include <cmath>
#include <limits>
#include <memory>

#include "testing/qtest_main.h"

using pop::interaction::TForm1;

class InteractionExperimentTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachModelListsItsOwnSets_data();
    void eachModelListsItsOwnSets();
    void bothSpeciesAreDrawnInTheirColours_data();
    void bothSpeciesAreDrawnInTheirColours();
    void competitionFitTakesTheMonoculturesAndGivesGausesVerdict();
    void buildWithTheMixtureShownGivesTheVerdictOfTheCells();
    void dataOfAnotherModelGoesHoweverTheModelChanges_data();
    void dataOfAnotherModelGoesHoweverTheModelChanges();
    void removingTheDataGivesTheModelsOwnAxesAtOnce_data();
    void removingTheDataGivesTheModelsOwnAxesAtOnce();
    void datedDataReadsItsTimeInYears();
    void predationFitPutsTheCellsAndBuilds();
    void predationFitStoppedByEscapeKeepsTheCells();

private:
    static void typeIntoCell(pop::MaskEdit* edit, const QString& digits) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, digits);
    }
    QMenu* openDataMenu(QWidget* focus);
    void chooseFromMenu(int index);
    pop::ExperimentOverlay* overlay() const;

    std::unique_ptr<TForm1> form_;
};

void InteractionExperimentTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true); // as the splash window leaves it
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->Chart1->setFocus();
    // However long a fit takes on a busy machine, its progress dialog shows only in the tests
    // that ask for it.
    overlay()->setProgressDelay(std::numeric_limits<int>::max());
}

void InteractionExperimentTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    form_.reset();
}

pop::ExperimentOverlay* InteractionExperimentTest::overlay() const {
    return form_->Chart1->findChild<pop::ExperimentOverlay*>(QStringLiteral("ExperimentOverlay"));
}

QMenu* InteractionExperimentTest::openDataMenu(QWidget* focus) {
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void InteractionExperimentTest::chooseFromMenu(int index) {
    QMenu* menu = openDataMenu(form_->Chart1);
    QVERIFY(menu != nullptr);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
}

void InteractionExperimentTest::eachModelListsItsOwnSets_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("competition: the mixture")
        << 1 << QStringList{"ExperimentSet_gause-mixture", QString(), "ExperimentRemoveAction"};
    QTest::newRow("predation: Didinium and the pelts")
        << 2
        << QStringList{"ExperimentSet_gause-didinium", "ExperimentSet_hudson-bay", QString(),
                       "ExperimentRemoveAction"};
    QTest::newRow("symbiosis: none")
        << 3 << QStringList{"ExperimentSetNone", QString(), "ExperimentRemoveAction"};
}

void InteractionExperimentTest::eachModelListsItsOwnSets() {
    QFETCH(int, model);
    QFETCH(QStringList, entries);
    QRadioButton* button = model == 1 ? form_->T1 : model == 2 ? form_->T2 : form_->T3;
    QTest::mouseClick(button, Qt::LeftButton);
    // Ctrl+D opens the list from a parameter cell too: the cell does not keep the key.
    QMenu* menu = openDataMenu(form_->Tmax->edit());
    QVERIFY(menu != nullptr);
    QStringList names;
    for (QAction* action : menu->actions()) {
        names << action->objectName();
    }
    QCOMPARE(names, entries);
    QCOMPARE(form_->Tmax->tag(), 50); // the key typed nothing into the cell
    QTest::keyClick(menu, Qt::Key_Escape);
}

void InteractionExperimentTest::bothSpeciesAreDrawnInTheirColours_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points1");
    QTest::addColumn<int>("points2");
    QTest::addColumn<int>("duration");
    QTest::newRow("mixture, day 1 not counted") << 1 << 0 << "gause-mixture" << 25 << 25 << 25;
    QTest::newRow("Didinium from day 4") << 2 << 0 << "gause-didinium" << 14 << 14 << 13;
    QTest::newRow("hares and lynx 1900-1920") << 2 << 1 << "hudson-bay" << 21 << 21 << 20;
}

void InteractionExperimentTest::bothSpeciesAreDrawnInTheirColours() {
    QFETCH(int, model);
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(int, points1);
    QFETCH(int, points2);
    QFETCH(int, duration);
    QTest::mouseClick(model == 1 ? form_->T1 : form_->T2, Qt::LeftButton);
    chooseFromMenu(index);
    const pop::ExperimentSet& set = *pop::FindExperimentSet(name.toStdString());
    QCOMPARE(overlay()->shown(), &set);
    QCOMPARE(form_->Chart1->seriesCount(), 4);
    QCOMPARE(overlay()->markers().size(), std::size_t{2});
    const struct {
        QCPScatterStyle::ScatterShape shape;
        QColor colour;
        int points;
    } species[] = {{QCPScatterStyle::ssDisc, QColor(0, 0, 255), points1},
                   {QCPScatterStyle::ssSquare, QColor(255, 0, 0), points2}};
    for (int s = 0; s < 2; ++s) {
        QCPGraph* markers = overlay()->markers()[static_cast<std::size_t>(s)];
        QCOMPARE(markers->lineStyle(), QCPGraph::lsNone);
        QCOMPARE(markers->scatterStyle().shape(), species[s].shape);
        QCOMPARE(markers->scatterStyle().pen().color(), species[s].colour);
        QCOMPARE(markers->scatterStyle().brush().color(), species[s].colour);
        QCOMPARE(markers->data()->size(), species[s].points);
        auto point = markers->data()->constBegin();
        for (const pop::ExperimentReading& reading : set.readings) {
            if (std::isnan(reading.value[static_cast<std::size_t>(s)])) {
                continue;
            }
            QCOMPARE(point->key, reading.t);
            QCOMPARE(point->value, reading.value[static_cast<std::size_t>(s)] * set.scale);
            ++point;
        }
    }
    // Built at once with the set's duration: the cell and the chart say the same.
    QCOMPARE(form_->Tmax->tag(), duration);
    QVERIFY(form_->Series1->count() > 0);
    QVERIFY(qAbs(form_->Series1->xValue(form_->Series1->count() - 1) - duration) < 1e-9);
    QVERIFY2(overlay()->captionText().startsWith(QString::fromStdString(set.caption) +
                                                 QStringLiteral("\nR² = ")),
             qPrintable(overlay()->captionText()));
}

void InteractionExperimentTest::competitionFitTakesTheMonoculturesAndGivesGausesVerdict() {
    chooseFromMenu(0);
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // r and K of each species from its own culture, α12 and α21 from the mixture.
    const struct {
        pop::ParameterCell* cell;
        int tag;
    } expected[] = {{form_->N01, 2},    {form_->N02, 2},   {form_->K1, 543},
                    {form_->K2, 205},   {form_->R1, 79},   {form_->R2, 66},
                    {form_->A1_1, 236}, {form_->A2_1, 40}, {form_->Tmax, 25}};
    for (const auto& [cell, tag] : expected) {
        QCOMPARE(cell->tag(), tag);
    }
    QVERIFY(form_->Series1->count() > 0); // built
    const QString verdict =
        QString::fromUtf8("Вывод по модели: P. caudatum вытесняется (K1 = 543 > K2/α21 = 512; "
                          "K2 = 205 < K1/α12 = 230)");
    QCOMPARE(overlay()->captionText(),
             QString::fromStdString(pop::FindExperimentSet("gause-mixture")->caption) +
                 QString::fromUtf8("\nR² = 0,88\n") + verdict);
    form_->Chart1->replotIfNeeded();
    QVERIFY2(form_->Chart1->accessibleDescription().endsWith(verdict),
             qPrintable(form_->Chart1->accessibleDescription()));
}

void InteractionExperimentTest::buildWithTheMixtureShownGivesTheVerdictOfTheCells() {
    // The initial cells: K1 = K2 = 100, α12 = α21 = 0,30; the choice itself builds.
    chooseFromMenu(0);
    const QString coexistence = QString::fromUtf8(
        "Вывод по модели: виды сосуществуют (K1 = 100 < K2/α21 = 333; K2 = 100 < K1/α12 = 333)");
    QVERIFY2(overlay()->captionText().endsWith(coexistence), qPrintable(overlay()->captionText()));
    QVERIFY(form_->Chart1->LeftAxis().Maximum() >= 387); // the highest count of the mixture
    QCOMPARE(form_->Chart1->bottomAxis().Maximum(), 25.0);
    // The verdict follows the cells, not the points.
    typeIntoCell(form_->A2_1->edit(), QStringLiteral("0150"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY2(overlay()->captionText().endsWith(
                 QString::fromUtf8("Вывод по модели: P. caudatum вытесняется (K1 = 100 > "
                                   "K2/α21 = 67; K2 = 100 < K1/α12 = 333)")),
             qPrintable(overlay()->captionText()));
}

// How the model is changed while a set is shown.
enum class ModelChange { ClickSymbiosis, ArrowToPredation, StartValues };

void InteractionExperimentTest::dataOfAnotherModelGoesHoweverTheModelChanges_data() {
    QTest::addColumn<int>("model"); // the model the set is chosen under
    QTest::addColumn<int>("index"); // in its data list
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("stays");
    QTest::newRow("mixture, a click on symbiosis")
        << 1 << 0 << int(ModelChange::ClickSymbiosis) << false;
    QTest::newRow("mixture, the arrow key to predation")
        << 1 << 0 << int(ModelChange::ArrowToPredation) << false;
    QTest::newRow("hares and lynx, Ctrl+N back to competition")
        << 2 << 1 << int(ModelChange::StartValues) << false;
    QTest::newRow("mixture, Ctrl+N stays in competition")
        << 1 << 0 << int(ModelChange::StartValues) << true;
}

void InteractionExperimentTest::dataOfAnotherModelGoesHoweverTheModelChanges() {
    QFETCH(int, model);
    QFETCH(int, index);
    QFETCH(int, change);
    QFETCH(bool, stays);
    QCustomPlot* plot = form_->Chart1->plot();
    const int graphs = plot->graphCount();
    const auto kind =
        model == 1 ? pop::InteractionKind::Competition : pop::InteractionKind::Predation;
    QTest::mouseClick(form_->modelButton(kind), Qt::LeftButton);
    chooseFromMenu(index);
    const pop::ExperimentSet* set = overlay()->shown();
    QVERIFY(set != nullptr);
    QVERIFY(overlay()->fitAction()->isEnabled());
    // What the build at the set's duration gave, before the points may have raised the axis.
    pop::InteractionParams built;
    built.Tmax = pop::CoveringDuration(*set);
    const double modelMaximum =
        pop::RunInteraction(kind, built, [](const pop::TrajectorySample&) {}).axisMaximum;

    switch (ModelChange(change)) {
    case ModelChange::ClickSymbiosis:
        QTest::mouseClick(form_->T3, Qt::LeftButton);
        break;
    case ModelChange::ArrowToPredation:
        form_->T1->setFocus();
        QTest::keyClick(form_->T1, Qt::Key_Down);
        QVERIFY(form_->T2->isChecked());
        break;
    case ModelChange::StartValues:
        QTest::keyClick(form_->Chart1, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(form_->T1->isChecked());
        break;
    }
    QCOMPARE(overlay()->shown(), stays ? set : nullptr);
    QCOMPARE(plot->graphCount(), graphs + (stays ? 2 : 0));
    QCOMPARE(overlay()->fitAction()->isEnabled(), stays);
    QCOMPARE(overlay()->captionText().isEmpty(), !stays);
    if (!stays) {
        // The last build's own ranges, and the model's time again.
        QCOMPARE(form_->Chart1->LeftAxis().Maximum(), modelMaximum);
        QCOMPARE(form_->Chart1->bottomAxis().Maximum(), double(built.Tmax));
        QCOMPARE(plot->xAxis->label(), QStringLiteral("Время"));
    }
    // The list shows what is on: the set checked while it stays, nothing checked once it went.
    QMenu* menu = openDataMenu(form_->Chart1);
    QVERIFY(menu != nullptr);
    QStringList checked;
    for (QAction* action : menu->actions()) {
        if (action->isChecked()) {
            checked << action->objectName();
        }
    }
    QCOMPARE(checked, stays ? QStringList{QStringLiteral("ExperimentSet_") +
                                          QString::fromStdString(set->name)}
                            : QStringList{});
    QTest::keyClick(menu, Qt::Key_Escape);
}

void InteractionExperimentTest::removingTheDataGivesTheModelsOwnAxesAtOnce_data() {
    QTest::addColumn<int>("index"); // what removes it from the list: the set again, or the command
    QTest::newRow("choosing the set again") << 0;
    QTest::newRow("«Убрать данные»") << 1;
}

void InteractionExperimentTest::removingTheDataGivesTheModelsOwnAxesAtOnce() {
    QFETCH(int, index);
    chooseFromMenu(0); // the mixture: counts up to 387 over 25 days
    QVERIFY(form_->Chart1->LeftAxis().Maximum() >= 387);
    // A build of other cells under the points: its own range is the one to come back to.
    typeIntoCell(form_->K1->edit(), QStringLiteral("0150"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(form_->Chart1->LeftAxis().Maximum() >= 387);
    chooseFromMenu(index);
    QVERIFY(overlay()->shown() == nullptr);
    const double value = form_->Chart1->LeftAxis().Maximum();
    const double time = form_->Chart1->bottomAxis().Maximum();
    QVERIFY(value < 387);
    // What the next build of the same cells gives, without waiting for it.
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Chart1->LeftAxis().Maximum(), value);
    QCOMPARE(form_->Chart1->bottomAxis().Maximum(), time);
}

void InteractionExperimentTest::datedDataReadsItsTimeInYears() {
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    chooseFromMenu(1);                // hares and lynx, 1900-1920
    QCOMPARE(form_->Tmax->tag(), 20); // the cells keep the model's time
    QCustomPlot* plot = form_->Chart1->plot();
    form_->Chart1->replotIfNeeded();
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Год"));
    const QVector<QString> labels = plot->xAxis->tickVectorLabels();
    QVERIFY(labels.size() >= 3);
    QCOMPARE(labels.front(), QStringLiteral("1900"));
    QCOMPARE(labels.back(), QStringLiteral("1920"));
    QVERIFY2(
        form_->Chart1->accessibleDescription().startsWith(QStringLiteral("Год: от 1900 до 1920;")),
        qPrintable(form_->Chart1->accessibleDescription()));
    // The read-out at the first sample and the copied data give the years.
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY2(form_->Chart1->accessibleDescription().contains(
                 QStringLiteral("Курсор: Год: 1900; Вид 1: 10; Вид 2: 10")),
             qPrintable(form_->Chart1->accessibleDescription()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QStringList rows = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.front(), QStringLiteral("Год\tВид 1\tВид 2"));
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("1900\t")), qPrintable(rows.at(1)));
    QVERIFY2(rows.back().startsWith(QStringLiteral("1920")), qPrintable(rows.back()));

    // Without the dates, the model's time again.
    chooseFromMenu(1);
    form_->Chart1->replotIfNeeded();
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Время"));
    QCOMPARE(plot->xAxis->tickVectorLabels().front(), QStringLiteral("0"));
    QVERIFY2(form_->Chart1->accessibleDescription().contains(QStringLiteral("Курсор: t = ")),
             qPrintable(form_->Chart1->accessibleDescription()));
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    rows = clipboard->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(rows.front(), QStringLiteral("t\tВид 1\tВид 2"));
}

void InteractionExperimentTest::predationFitPutsTheCellsAndBuilds() {
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    chooseFromMenu(1);
    // The progress dialog at once rather than after half a second: it shows, and goes.
    overlay()->setProgressDelay(0);
    bool dialogShown = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = form_->findChild<QProgressDialog*>(QStringLiteral("FitProgressDialog"));
        dialogShown = dialog != nullptr && dialog->isVisible();
    });
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(dialogShown);
    QVERIFY(form_->findChild<QProgressDialog*>() == nullptr);
    QCOMPARE(form_->N01->tag(), 30); // hares in 1900
    QCOMPARE(form_->N02->tag(), 4);  // lynx in 1900
    QCOMPARE(form_->Tmax->tag(), 20);
    // The cells hold what the window-free fit finds from the initial cells.
    pop::InteractionParams initial;
    const pop::InteractionFit fit = pop::FitInteraction(
        pop::InteractionKind::Predation, *pop::FindExperimentSet("hudson-bay"), initial);
    const struct {
        pop::ParameterCell* cell;
        int tag;
    } expected[] = {{form_->K1, fit.params.K1},
                    {form_->R1, fit.params.R1},
                    {form_->P1, fit.params.P1},
                    {form_->P2, fit.params.P2},
                    {form_->D, fit.params.D}};
    for (const auto& [cell, tag] : expected) {
        QCOMPARE(cell->tag(), tag);
    }
    QCOMPARE(form_->K2->tag(), 100); // not a cell of predation
    QVERIFY(form_->Series1->count() > 0);
    QCOMPARE(overlay()->captionText(),
             QString::fromStdString(pop::FindExperimentSet("hudson-bay")->caption) +
                 QStringLiteral("\nR² = ") + pop::ExperimentOverlay::DecimalComma(fit.r2, 2));
}

void InteractionExperimentTest::predationFitStoppedByEscapeKeepsTheCells() {
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    chooseFromMenu(0);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    const int samples = form_->Series1->count();
    overlay()->setProgressDelay(0);
    QTimer::singleShot(0, this, [this] {
        QTest::keyClick(form_->findChild<QProgressDialog*>(QStringLiteral("FitProgressDialog")),
                        Qt::Key_Escape);
    });
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The initial cells, but for the duration the set asked for; no new build.
    const struct {
        pop::ParameterCell* cell;
        int tag;
    } expected[] = {{form_->N01, 10}, {form_->N02, 10}, {form_->K1, 100}, {form_->R1, 100},
                    {form_->P1, 30},  {form_->P2, 30},  {form_->D, 30},   {form_->Tmax, 13}};
    for (const auto& [cell, tag] : expected) {
        QCOMPARE(cell->tag(), tag);
    }
    QCOMPARE(form_->Series1->count(), samples);
    QVERIFY2(overlay()->captionText().endsWith(
                 QStringLiteral("\nПодбор прерван: значения в ячейках прежние")),
             qPrintable(overlay()->captionText()));
}

POP_QTEST_MAIN(InteractionExperimentTest)
#include "interaction_experiment_test.moc"
