// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the chart tools in popgrowth's window: the read-out against the engine, compared
// builds, the window at 200 % and the starting values, driven by real events under offscreen.
#include "GrowthUn.h"
#include "application.h"

#include "chart_tools.h"
#include "form_support.h"
#include "growth_model.h"
#include "jpeg_image.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "tchart.h"
#include "testing/menu_look.h"
#include "testing/plot_hover.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "window_scale.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTest>

#include <qcustomplot.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

using pop::growth::TForm1;

namespace {

QString Number(double value) {
    return QString::fromStdString(pop::AxisNotation(pop::FormatSampleNumber(value)));
}

// Every widget of the window by object path, with its geometry.
std::map<QString, QRect> Geometries(const QWidget& form) {
    std::map<QString, QRect> geometries;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->window() != &form)
            continue;
        QString path = widget->objectName();
        for (const QObject* parent = widget->parent(); parent != &form; parent = parent->parent())
            path = parent->objectName() + QLatin1Char('/') + path;
        geometries[path + QLatin1Char('@') + widget->metaObject()->className()] =
            widget->geometry();
    }
    return geometries;
}

} // namespace

class GrowthChartToolsTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void hoverReadsTheEnginesSamples_data();
    void hoverReadsTheEnginesSamples();
    void exportedNumbersAreTheEnginesSamples();
    void comparesThreeBuildsByWhatDiffers();
    void keptRunsAreNamedByTheirModels();
    void keptLongerRunStaysWholeOnTheTimeAxis();
    void timeAxisCoversKeptRunsAndExperimentData();
    void buildIsOnTheScreenWithoutHelp();
    void scaledToTheLargestStepKeepsEveryLabelWhole();
    void menusAndTheFileDialogGrowToTheLargestStep();
    void startValuesPutTheWindowBack();
    void ctrlCInACellCopiesTheCell();

private:
    void typeIntoCell(pop::MaskEdit* edit, const QString& digits);
    void build();
    double lastTime() const { return form_->Series1->xValue(form_->Series1->count() - 1); }
    // The time axis as the home view and the plot show it.
    void checkTimeAxis(double upper) const;
    pop::ChartTools* tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }

    std::unique_ptr<TForm1> form_;
    int failures_ = 0;
};

void GrowthChartToolsTest::init() {
    failures_ = 0;
    form_ = std::make_unique<TForm1>();
    pop::TApplication::instance()->SetBoxHook(
        [this](QWidget*, const QString&, const QString&) { ++failures_; });
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void GrowthChartToolsTest::cleanup() {
    pop::TApplication::instance()->SetBoxHook({});
    form_.reset();
}

void GrowthChartToolsTest::typeIntoCell(pop::MaskEdit* edit, const QString& digits) {
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, digits);
}

void GrowthChartToolsTest::build() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Chart1->replotIfNeeded();
}

void GrowthChartToolsTest::checkTimeAxis(double upper) const {
    QCOMPARE(form_->Chart1->bottomAxis().Minimum(), 0.0);
    QCOMPARE(form_->Chart1->bottomAxis().Maximum(), upper);
    form_->Chart1->replotIfNeeded();
    QCOMPARE(form_->Chart1->plot()->xAxis->range().upper, upper);
}

void GrowthChartToolsTest::hoverReadsTheEnginesSamples_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("t");
    QTest::newRow("unlimited, at the start") << "T1" << 0.0;
    QTest::newRow("unlimited, mid-way") << "T1" << 2.3;
    QTest::newRow("logistic, mid-way") << "T3" << 3.7;
    QTest::newRow("logistic, at the end") << "T3" << 5.0;
}

void GrowthChartToolsTest::hoverReadsTheEnginesSamples() {
    QFETCH(QString, model);
    QFETCH(double, t);
    QTest::mouseClick(form_->findChild<QRadioButton*>(model), Qt::LeftButton);
    build();
    std::vector<pop::GrowthSample> samples;
    const auto kind = model == QLatin1String("T1") ? pop::GrowthKind::Unlimited
                                                   : pop::GrowthKind::LimitedDensityDependent;
    pop::RunGrowth(kind, pop::GrowthParams{},
                   [&](const pop::GrowthSample& sample) { samples.push_back(sample); });

    const double time = pop::testing::HoverAtTime(form_->Chart1->plot(), t);
    // The sample nearest to the time under the pointer, as the engine computed it.
    const size_t nearest = pop::testing::NearestInTime(samples, time);
    const QStringList expected{QStringLiteral("t = ") + Number(samples[nearest].t),
                               QStringLiteral("N: ") + Number(samples[nearest].N)};
    QCOMPARE(tools()->readoutLines(), expected);
    QVERIFY(form_->Chart1->accessibleDescription().endsWith(QStringLiteral("Курсор: ") +
                                                            expected.join(QStringLiteral("; "))));
}

// Unlimited growth over 12 days reaches 1,6 million: the copied table and the read-out give
// every individual the engine counted, the spoken summary the axis's notation.
void GrowthChartToolsTest::exportedNumbersAreTheEnginesSamples() {
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0012"));
    build();
    std::vector<pop::GrowthSample> samples;
    pop::GrowthParams params;
    params.Tmax = 12;
    pop::RunGrowth(pop::GrowthKind::Unlimited, params,
                   [&](const pop::GrowthSample& sample) { samples.push_back(sample); });
    QCOMPARE(form_->Series1->count(), static_cast<int>(samples.size()));

    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList rows = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), static_cast<int>(samples.size()) + 2);
    const QLocale russian(QLocale::Russian);
    for (size_t i = 0; i < samples.size(); ++i) {
        const QStringList cells = rows.at(static_cast<int>(i) + 1).split(QLatin1Char('\t'));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(russian.toDouble(cells.at(0)), samples[i].t);
        QCOMPARE(cells.at(1), QString::number(static_cast<qint64>(samples[i].N)));
    }
    QVERIFY(rows.contains(QStringLiteral("11,96400000000001\t1569998")));

    QTest::keyClick(form_->Chart1, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(tools()->readoutLines(),
             QStringList({QStringLiteral("t = 11,98800000000001"), QStringLiteral("N: 1608134")}));
    QVERIFY2(form_->Chart1->accessibleDescription().contains(QStringLiteral(
                 "от 0 до 1,64382·10⁶. Численность популяции: 1000 точек, в конце 1,60813·10⁶")),
             qPrintable(form_->Chart1->accessibleDescription()));
}

void GrowthChartToolsTest::comparesThreeBuildsByWhatDiffers() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    build();
    QAction* compare = tools()->action("compareAction");
    compare->trigger();
    typeIntoCell(form_->MaskEdit7, QStringLiteral("0150"));
    build();
    typeIntoCell(form_->MEK1, QStringLiteral("0200"));
    typeIntoCell(form_->MaskEdit7, QStringLiteral("0050"));
    build();
    QCOMPARE(tools()->compareCaption(), QStringList({QStringLiteral("K = 100; r = 1,50"),
                                                     QStringLiteral("K = 100; r = 1,00")}));
    // A failed build keeps nothing new and leaves the kept runs as they were.
    typeIntoCell(form_->MEK1, QStringLiteral("0"));
    build();
    QCOMPARE(failures_, 1);
    QCOMPARE(tools()->keptRunCount(), 2);
    typeIntoCell(form_->MEK1, QStringLiteral("0200"));
    typeIntoCell(form_->MaskEdit7, QStringLiteral("0100"));
    build();
    QCOMPARE(tools()->compareCaption(),
             QStringList({QStringLiteral("r = 0,50"), QStringLiteral("K = 100; r = 1,50"),
                          QStringLiteral("K = 100")}));
    // The window's own series are as they always are.
    QCOMPARE(form_->Chart1->seriesCount(), 2);
    QCOMPARE(form_->Chart1->series(1), form_->Series1);
    QCOMPARE(form_->Series1->colour(), QColor(0, 0, 255));
    compare->trigger();
    QCOMPARE(tools()->keptRunCount(), 0);
    QCOMPARE(form_->Chart1->plot()->graphCount(), 2);

    // Switched on after a failed build: the failure's empty chart is not kept.
    typeIntoCell(form_->MEK1, QStringLiteral("0"));
    build();
    QCOMPARE(failures_, 2);
    compare->trigger();
    typeIntoCell(form_->MEK1, QStringLiteral("0200"));
    build();
    QCOMPARE(tools()->keptRunCount(), 0);
    build();
    QCOMPARE(tools()->compareCaption(), QStringList({QStringLiteral("те же параметры")}));
}

// Runs of other models are told apart by the name of the model each was built with.
void GrowthChartToolsTest::keptRunsAreNamedByTheirModels() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    build();
    tools()->action("compareAction")->trigger();
    QTest::mouseClick(form_->T1, Qt::LeftButton);
    build();
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    build();
    const QStringList caption = tools()->compareCaption();
    QCOMPARE(caption.size(), 2);
    QVERIFY2(caption.at(0).startsWith(form_->T1->text()), qPrintable(caption.at(0)));
    QVERIFY2(caption.at(1).startsWith(form_->T3->text()), qPrintable(caption.at(1)));
}

// A longer earlier run is kept whole; clearing the comparison or switching it off gives the
// newest run's time range back.
void GrowthChartToolsTest::keptLongerRunStaysWholeOnTheTimeAxis() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier); // compare on
    // The first build runs to t = 50, as at start.
    build();
    const double longEnd = lastTime();
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0010"));
    build();
    const double shortEnd = lastTime();
    QVERIFY(shortEnd < longEnd);
    checkTimeAxis(longEnd);
    // A failed build leaves the kept run on the chart, and the axis with it.
    typeIntoCell(form_->MEK1, QStringLiteral("0"));
    build();
    QCOMPARE(failures_, 1);
    checkTimeAxis(longEnd);
    typeIntoCell(form_->MEK1, QStringLiteral("0100"));
    build();
    checkTimeAxis(longEnd);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tools()->keptRunCount(), 0);
    checkTimeAxis(shortEnd);
    build(); // the kept run is as long as the newest
    QCOMPARE(tools()->keptRunCount(), 1);
    checkTimeAxis(shortEnd);

    typeIntoCell(form_->MaskEdit3, QStringLiteral("0050"));
    build();
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0010"));
    build();
    checkTimeAxis(longEnd);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier); // compare off
    QCOMPARE(tools()->keptRunCount(), 0);
    checkTimeAxis(shortEnd);
}

// The experiment's readings and the kept runs are covered together: each stays whole while the
// other comes and goes.
void GrowthChartToolsTest::timeAxisCoversKeptRunsAndExperimentData() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier); // compare on
    build();
    const double longEnd = lastTime(); // 50
    const auto chooseFirstSet = [this] {
        QTest::keyClick(form_->MaskEdit3, Qt::Key_D, Qt::ControlModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(QApplication::activePopupWidget() == nullptr);
    };
    chooseFirstSet(); // readings over 25 days; the duration becomes 25
    QCOMPARE(form_->Tmax->tag(), 25);
    checkTimeAxis(longEnd);
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0010"));
    build();
    QVERIFY(lastTime() <= 10);
    checkTimeAxis(longEnd);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    checkTimeAxis(25.0);
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0050"));
    build();
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0010"));
    build();
    checkTimeAxis(longEnd);
    chooseFirstSet(); // the shown set again: the readings go, the kept run stays
    checkTimeAxis(longEnd);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_M, Qt::ControlModifier);
    checkTimeAxis(lastTime());
}

// What the screen shows after a build and a compare toggle, with only the event loop drawing.
void GrowthChartToolsTest::buildIsOnTheScreenWithoutHelp() {
    const auto curveShown = [this] {
        QTest::qWait(50);
        const QImage shown = form_->Chart1->plot()->grab().toImage();
        int blue = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                blue += shown.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
        return blue > 100;
    };
    QVERIFY(!curveShown());
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(curveShown());
    tools()->action("compareAction")->trigger();
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QVERIFY(curveShown());
    tools()->action("compareAction")->trigger();
    QVERIFY(curveShown());
}

// As far as the screen holds the window, frame included: 200 % on a large screen, 150 % on a
// small one, where «Увеличить окно» then says so and its keys do nothing more.
// At the largest step the screen holds (150 % on 1024x768, 200 % on 1920x1080) the chart's
// menu, the data sets, a cell's edit menu and the save dialog are written as large as the window,
// and every one stays on the screen.
void GrowthChartToolsTest::menusAndTheFileDialogGrowToTheLargestStep() {
    const double largest = pop::testing::LargestMainWindowStep();
    if (largest == 0)
        QSKIP("no figures for this screen: run it on 1024x768 or 1920x1080 (ctest does)");
    form_->MEN02->setFocus();
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(form_->MEN02, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(pop::WindowScale::factorFor(form_.get()), largest);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    QStringList wrong;
    const auto expectGrown = [&](const char* which) {
        return [&wrong, which, largest](QWidget* shown) {
            const double plain = QFontMetricsF(QApplication::font(shown)).height();
            const double seen = QFontMetricsF(shown->font()).height();
            if (seen < plain * largest * 0.9 || seen > plain * largest * 1.1 + 1)
                wrong << QStringLiteral("%1: line %2 for %3").arg(which).arg(seen).arg(plain);
            if (!shown->screen()->availableGeometry().contains(shown->frameGeometry()))
                wrong << QStringLiteral("%1: off the screen").arg(which);
        };
    };
    QWidget* plot = form_->Chart1->plot();
    const QPoint inPlot = form_->Chart1->plotArea().center();
    QVERIFY(pop::testing::LookAtMenu(
        [&] {
            QTest::mousePress(plot, Qt::RightButton, {}, inPlot);
            QTest::mouseRelease(plot, Qt::RightButton, {}, inPlot);
        },
        expectGrown("chart")));
    form_->Chart1->setFocus();
    QVERIFY(pop::testing::LookAtMenu(
        [&] { QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier); },
        expectGrown("data sets")));
    QVERIFY(pop::testing::LookAtMenu(
        [&] {
            QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                              form_->MEN02->mapTo(form_.get(), form_->MEN02->rect().center()));
        },
        expectGrown("cell")));
    form_->activateWindow(); // from the cell's menu, as its closing leaves it for the platform
    QTRY_COMPARE(QApplication::activeWindow(), form_.get());
    form_->Chart1->setFocus();
    QVERIFY(pop::testing::LookAtDialog(
        [&] { QTest::keyClick(form_->Chart1, Qt::Key_S, Qt::ControlModifier); },
        expectGrown("save dialog")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void GrowthChartToolsTest::scaledToTheLargestStepKeepsEveryLabelWhole() {
    const double largest = pop::testing::LargestMainWindowStep();
    if (largest == 0)
        QSKIP("no figures for this screen: run it on 1024x768 or 1920x1080 (ctest does)");
    const std::map<QString, QRect> before = Geometries(*form_);
    const QSize size = form_->size();
    const QPoint place = form_->pos();
    QAction* zoomIn = tools()->action("zoomInWindowAction");
    QVERIFY(zoomIn->isEnabled());
    QVERIFY(!tools()->action("normalSizeAction")->isEnabled()); // nothing to undo at 100 %
    form_->MEN02->setFocus();
    for (int step = 0; step < 5; ++step) { // one more than 200 % needs
        QTest::keyClick(form_->MEN02, Qt::Key_Equal, Qt::ControlModifier);
        // Every step on the screen as a whole, frame and all.
        const QRect screen = form_->screen()->availableGeometry();
        QVERIFY2(screen.contains(form_->frameGeometry()),
                 qPrintable(QStringLiteral("step %1").arg(step + 1)));
    }
    const double factor = form_->findChild<pop::WindowScale*>()->factor();
    QCOMPARE(factor, largest);
    QCOMPARE(form_->size(),
             QSize(std::lround(size.width() * factor), std::lround(size.height() * factor)));
    QVERIFY(!zoomIn->isEnabled());
    QCOMPARE(zoomIn->text(), factor == 2.0
                                 ? QStringLiteral("Увеличить окно")
                                 : QStringLiteral("Увеличить окно (больше 150 % не помещается "
                                                  "на экране)"));
    // Where the screen is wide enough, the window stays where it was.
    if (factor == 2.0)
        QCOMPARE(form_->pos(), place);
    // The cell N0 (61 x 25) and the top of the chart (137) at the factor.
    QCOMPARE(form_->N01->size(), factor == 2.0 ? QSize(122, 50) : QSize(92, 38));
    QCOMPARE(form_->Chart1->geometry().top(), factor == 2.0 ? 274 : 206);
    QCOMPARE(form_->I1->DrawScale(), factor);
    if (factor == 2.0) {
        // The equation is drawn from its twice-as-large picture, pixel for pixel.
        const QImage shown = form_->I1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage sharp = pop::LoadJpeg(QStringLiteral(":/popgrowth/I1@2x.jpg"))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), sharp.size());
        QCOMPARE(shown, sharp);
    }
    QCOMPARE(form_->Series1->graph()->pen().widthF(), factor);
    const QStyle* style = QApplication::style();
    QCOMPARE(
        form_->T1->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, form_->T1),
        int(std::lround(
            factor * style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, form_->T1))));
    for (const QLabel* label : form_->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(form_.get()) || label->text().isEmpty())
            continue;
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                     label->contentsRect().width(),
                 qPrintable(label->objectName()));
    }
    for (const QAbstractButton* button : form_->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(form_.get()) || button->text().isEmpty())
            continue;
        QVERIFY2(button->sizeHint().width() <= button->width() + 24,
                 qPrintable(button->objectName()));
        QVERIFY2(button->fontMetrics().height() <= button->height(),
                 qPrintable(button->objectName()));
    }
    QTest::keyClick(form_->MEN02, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    const double smaller = factor - 0.25;
    QCOMPARE(form_->size(),
             QSize(std::lround(size.width() * smaller), std::lround(size.height() * smaller)));
    QVERIFY(zoomIn->isEnabled());
    QCOMPARE(zoomIn->text(), QStringLiteral("Увеличить окно"));
    // Back at 100 %: the size, the place and every control as they were.
    QTest::keyClick(form_->MEN02, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form_->size(), size);
    QCOMPARE(form_->pos(), place);
    QVERIFY(Geometries(*form_) == before);
    QCOMPARE(form_->T1->style(), QApplication::style());
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 1.0);
}

void GrowthChartToolsTest::startValuesPutTheWindowBack() {
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    typeIntoCell(form_->MEN02, QStringLiteral("0033"));
    typeIntoCell(form_->MaskEdit7, QStringLiteral("0250"));
    typeIntoCell(form_->MaskEdit3, QStringLiteral("0007"));
    QCOMPARE(form_->N01->tag(), 33);
    QTest::keyClick(form_->MaskEdit3, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form_->N01->tag(), 10);
    QCOMPARE(form_->R1->tag(), 100);
    QCOMPARE(form_->Tmax->tag(), 50);
    QCOMPARE(form_->MEN02->text(), QStringLiteral("0010"));
    QVERIFY(form_->T1->isChecked());
    QVERIFY(!form_->MEK1->isEnabled()); // the first model's rows, as at start
    QVERIFY(form_->I1->isVisible());
}

void GrowthChartToolsTest::ctrlCInACellCopiesTheCell() {
    build();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    form_->MEN02->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->MEN02, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("0010"));
    QVERIFY(clipboard->image().isNull());
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!clipboard->image().isNull());
    // The window's commands work from a cell and leave it as it was (Ctrl+K, say, would
    // delete to the end of the line in an edit).
    QTest::keyClick(form_->MEN02, Qt::Key_M, Qt::ControlModifier);
    QVERIFY(tools()->action("compareAction")->isChecked());
    QCOMPARE(form_->MEN02->text(), QStringLiteral("0010"));
    // The data command works from anywhere in the window.
    form_->MEN02->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form_->MEN02, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(clipboard->text().startsWith(QStringLiteral("t\tN\n0\t10\n")));
}

POP_QTEST_MAIN(GrowthChartToolsTest)
#include "GrowthUn_chart_tools_test.moc"
