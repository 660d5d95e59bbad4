// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth on paper and on a projector: the data's caption in a band of its own, never over a
// reading, at 100 % and at the largest scale; the contrast view. Driven by real keys and clicks.
#include "GrowthUn.h"

#include "caption_band.h"
#include "chart_tools.h"
#include "discrete_view.h"
#include "experiment_overlay.h"
#include "growth_views.h"
#include "tchart.h"
#include "testing/band_check.h"

#include <QApplication>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <qcustomplot.h>

#include <memory>

#include "testing/qtest_main.h"

using pop::growth::TForm1;

class GrowthPaperTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionNeverCoversAReading_data();
    void captionNeverCoversAReading();
    void contrastViewIsACommandOfTheChart();
    void discreteChartSharesTheLegendAndContrast();
    void discreteLegendStaysInThePlotsCorner();

private:
    pop::ChartTools* Tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }
    pop::ExperimentOverlay* Overlay() const {
        return form_->Chart1->findChild<pop::ExperimentOverlay*>();
    }
    std::unique_ptr<TForm1> form_;
};

void GrowthPaperTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void GrowthPaperTest::cleanup() {
    form_.reset();
}

void GrowthPaperTest::captionNeverCoversAReading_data() {
    QTest::addColumn<int>("set");   // its place in the data menu
    QTest::addColumn<int>("steps"); // of the window's scale
    for (const int steps : {0, 4}) {
        const QByteArray scale = steps == 0 ? " at 100 %" : " at 200 %";
        QTest::newRow("P. aurelia" + scale) << 0 << steps;
        QTest::newRow("P. caudatum" + scale) << 1 << steps;
        QTest::newRow("yeast" + scale) << 2 << steps;
    }
}

// The logistic over each of Gause's cultures: the caption (the source, R²) above the plot area,
// every reading's marker whole, the highest ones included.
void GrowthPaperTest::captionNeverCoversAReading() {
    QFETCH(int, set);
    QFETCH(int, steps);
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    for (int i = 0; i < set; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Overlay()->shown() != nullptr);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(Overlay()->captionText().contains(QStringLiteral("R²")));
    form_->Chart1->replotIfNeeded();
    pop::CaptionBand* band = pop::CaptionBand::of(form_->Chart1->plot());
    QVERIFY(band->isShown());
    QVERIFY(band->bandRect().bottom() < form_->Chart1->plotArea().top());
    const QStringList wrong = pop::testing::PointsCoveredOrCut(form_->Chart1, Overlay()->markers());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(band->font(), form_->Chart1->font());
    QCOMPARE(band->scale(), 1.0 + 0.25 * steps);
}

void GrowthPaperTest::contrastViewIsACommandOfTheChart() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QAction* contrast = Tools()->action("contrastAction");
    QCOMPARE(contrast->text(), QStringLiteral("Контрастный вид"));
    QVERIFY(contrast->isCheckable() && !contrast->isChecked() && !Tools()->contrast());
    form_->Chart1->setFocus();
    form_->Chart1->replotIfNeeded();
    const QImage before = form_->Chart1->plot()->grab().toImage();
    const QColor face = before.pixelColor(2, 2);
    QVERIFY(face != QColor(Qt::white));
    QTest::keyClick(form_->Chart1, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(Tools()->contrast());
    form_->Chart1->replotIfNeeded();
    QCOMPARE(form_->Chart1->plot()->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 2.0);
    QCOMPARE(form_->Series2->graph()->pen().widthF(), 2.0);
    QCOMPARE(form_->Chart1->markerScale(), 1.5);
    // At the largest scale the lines are twice the scale's width, and back at 100 % with it off
    // the chart is as it was.
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(form_->Chart1, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 4.0);
    Tools()->setContrast(false);
    QVERIFY(!contrast->isChecked());
    QTest::keyClick(form_->Chart1, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 1.0);
    QCOMPARE(form_->Chart1->markerScale(), 1.0);
    form_->Chart1->replotIfNeeded();
    QCOMPARE(form_->Chart1->plot()->grab().toImage(), before);
}

// The window has one legend and one contrast view: set on either chart, by its key or by a
// lesson's setter, both show it, and both leave it together.
void GrowthPaperTest::discreteChartSharesTheLegendAndContrast() {
    pop::ChartTools* discrete = form_->views()->discreteView()->tools();
    pop::TChart* discreteChart = form_->views()->discreteView()->chart();
    QVERIFY(!discrete->contrast() && !discrete->legendShown());
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_H, Qt::ControlModifier);
    QVERIFY(Tools()->contrast() && discrete->contrast());
    QCOMPARE(discreteChart->markerScale(), 1.5);
    discrete->setLegendShown(true);
    QVERIFY(Tools()->legendShown());
    QVERIFY(Tools()->action("legendAction")->isChecked());
    Tools()->setContrast(false);
    QVERIFY(!discrete->contrast());
    QCOMPARE(discreteChart->markerScale(), 1.0);
    QVERIFY(!discrete->action("contrastAction")->isChecked());
}

// The sentence saying what the discrete chart's points and dashes are: inside the plot's upper
// left corner, clear of the value axis' line, in the chart's font at 100 % and at 200 %.
void GrowthPaperTest::discreteLegendStaysInThePlotsCorner() {
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_R, Qt::ControlModifier);
    pop::TChart* chart = form_->views()->discreteView()->chart();
    QVERIFY(chart->isVisible());
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    auto* legend = chart->plot()->findChild<QCPItemText*>(QStringLiteral("discreteLegend"));
    QVERIFY(legend != nullptr);
    QCOMPARE(legend->text(), QStringLiteral("Точки — шаги схемы, пунктир — точное решение"));
    const QFont first = chart->font();
    for (int step = 0; step <= 4; ++step) {
        if (step > 0)
            QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
        if (step != 0 && step != 4)
            continue;
        chart->grab(); // lays the plot out
        const QRect area = chart->plotArea();
        const QPointF topLeft = legend->topLeft->pixelPosition();
        const QPointF bottomRight = legend->bottomRight->pixelPosition();
        QVERIFY2(topLeft.x() >= area.left() + 2 && topLeft.y() >= area.top() &&
                     bottomRight.x() < area.right() && bottomRight.y() < area.center().y(),
                 qPrintable(QStringLiteral("step %1: %2,%3 in %4,%5")
                                .arg(step)
                                .arg(topLeft.x())
                                .arg(topLeft.y())
                                .arg(area.left())
                                .arg(area.top())));
        QCOMPARE(legend->font(), chart->font());
    }
    QVERIFY(QFontInfo(chart->font()).pixelSize() > QFontInfo(first).pixelSize());
}

POP_QTEST_MAIN(GrowthPaperTest)
#include "growth_paper_test.moc"
