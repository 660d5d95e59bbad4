// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract on paper and on a projector: captions in a band of their own, never over the
// data, at 100 % and at the largest scale; both species seen in pictures with equal cells; the
// legend on the screen when asked for. Driven by real keys and clicks.
#include "InteractUn.h"

#include "caption_band.h"
#include "chart_tools.h"
#include "experiment_overlay.h"
#include "mask_edit.h"
#include "phase_plane.h"
#include "run_comparison.h"
#include "tchart.h"
#include "testing/band_check.h"
#include "testing/menu_look.h"
#include "testing/qtest_main.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <qcustomplot.h>

#include <algorithm>
#include <memory>

using pop::interaction::TForm1;

class InteractionPaperTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionsNeverCoverTheData_data();
    void captionsNeverCoverTheData();
    void equalCellsShowBothSpeciesInPictures();
    void legendIsACommandOffAtFirst();
    void everyBoxGoesBesideAShortPlot_data();
    void everyBoxGoesBesideAShortPlot();
    void picturesKeepThePlotsHeightUnderTheirCaptions_data();
    void picturesKeepThePlotsHeightUnderTheirCaptions();
    void menusGrowWithTheWindow_data();
    void menusGrowWithTheWindow();
    void fileAndPrintDialogsGrowWithTheWindow();

private:
    pop::ChartTools* Tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }
    pop::ExperimentOverlay* Overlay() const {
        return form_->Chart1->findChild<pop::ExperimentOverlay*>();
    }
    std::unique_ptr<TForm1> form_;
};

void InteractionPaperTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void InteractionPaperTest::cleanup() {
    form_.reset();
}

void InteractionPaperTest::captionsNeverCoverTheData_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("set");   // its place in the data menu
    QTest::addColumn<int>("steps"); // of the window's scale
    for (const int steps : {0, 4}) {
        const QByteArray scale = steps == 0 ? " at 100 %" : " at 200 %";
        QTest::newRow("Gause's mixture" + scale) << "T1" << 0 << steps;
        QTest::newRow("Gause's Didinium" + scale) << "T2" << 0 << steps;
        QTest::newRow("hare and lynx" + scale) << "T2" << 1 << steps;
    }
}

// The caption (the source, R², the verdict) and the kept runs' box stand clear of the plot area,
// and every data point shows its own marker whole: the band covers none, nor a curve.
void InteractionPaperTest::captionsNeverCoverTheData() {
    QFETCH(QString, model);
    QFETCH(int, set);
    QFETCH(int, steps);
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
    QTest::mouseClick(form_->findChild<QRadioButton*>(model), Qt::LeftButton);
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_M, Qt::ControlModifier); // keep runs to compare
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    for (int i = 0; i < set; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Overlay()->shown() != nullptr);
    QTest::mouseClick(form_->Button1, Qt::LeftButton); // the caption gains R² (and the verdict)
    QVERIFY(Overlay()->captionText().contains(QStringLiteral("R²")));
    QCOMPARE(Tools()->keptRunCount(), 2); // choosing the set built too

    pop::CaptionBand* band = pop::CaptionBand::of(form_->Chart1->plot());
    form_->Chart1->replotIfNeeded();
    QVERIFY(band->isShown());
    QVERIFY(!band->bandRect().intersects(form_->Chart1->plotArea()));
    QVERIFY(!band->boxRect(Overlay()).isEmpty());
    QVERIFY(!band->boxRect(Tools()->findChild<pop::RunComparison*>()).isEmpty());
    const QStringList wrong = pop::testing::PointsCoveredOrCut(form_->Chart1, Overlay()->markers());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The caption's text grows with the window, as the rest of it does.
    const int line = QFontMetrics(form_->Chart1->font()).height();
    const int lines = static_cast<int>(Overlay()->captionText().count(QLatin1Char('\n'))) + 1;
    QVERIFY(band->boxRect(Overlay()).height() >= lines * line);
    QCOMPARE(band->font(), form_->Chart1->font());
    QCOMPARE(band->scale(), 1.0 + 0.25 * steps);
}

// With equal cells the red curve lies exactly under the blue one: the screen keeps its first
// view, a picture marks species 2 along its curve, and its legend says which is which.
void InteractionPaperTest::equalCellsShowBothSpeciesInPictures() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton); // competition: both species alike
    form_->Chart1->replotIfNeeded();
    const auto redPixels = [](const QImage& image) {
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        return red;
    };
    const QImage screen = form_->Chart1->plot()->grab().toImage();
    const QImage picture = Tools()->picture(1.0);
    // On the screen only the red dotted line at K2 shows red; in the picture, the marks too.
    QVERIFY2(redPixels(picture) > redPixels(screen) + 100,
             qPrintable(QStringLiteral("%1, %2").arg(redPixels(picture)).arg(redPixels(screen))));
    QCOMPARE(form_->Chart1->plot()->grab().toImage(), screen); // and the screen stays as it was
}

void InteractionPaperTest::legendIsACommandOffAtFirst() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QAction* legend = Tools()->action("legendAction");
    QCOMPARE(legend->text(), QStringLiteral("Легенда"));
    QVERIFY(legend->isCheckable() && !legend->isChecked());
    QVERIFY(!pop::CaptionBand::shownOn(form_->Chart1->plot()));
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(legend->isChecked() && Tools()->legendShown());
    pop::CaptionBand* band = pop::CaptionBand::of(form_->Chart1->plot());
    QVERIFY(band->isShown());
    // The species as the window names them, the curves first, then the lines at K, each with
    // the pen it is drawn in.
    const std::vector<pop::CaptionBox> boxes = band->boxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QStringList names;
    for (const pop::CaptionRow& row : boxes.front().rows)
        names << row.text;
    QCOMPARE(names, QStringList({QStringLiteral("Вид 1"), QStringLiteral("Вид 2"),
                                 QStringLiteral("Поддерживающая ёмкость среды вида 1"),
                                 QStringLiteral("Поддерживающая ёмкость среды вида 2")}));
    QCOMPARE(boxes.front().rows[1].sample.line, form_->Series2->graph()->pen());
    QCOMPARE(boxes.front().rows[2].sample.line, form_->Series3->graph()->pen());
    QCOMPARE(boxes.front().rows[1].sample.marker, pop::SampleMarker::None); // as on the screen
    form_->Chart1->replotIfNeeded();
    QVERIFY(band->bandRect().bottom() < form_->Chart1->plotArea().top());
    // The data's markers follow, as drawn: a blue disc and a red square, no line.
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Return); // Gause's mixture
    QVERIFY(Overlay()->shown() != nullptr);
    form_->Chart1->replotIfNeeded(); // as the next paint does
    const std::vector<pop::CaptionBox> withData = band->boxes();
    QCOMPARE(withData.size(), std::size_t{2}); // the data's caption first, then the legend
    const std::vector<pop::CaptionRow>& rows = withData.back().rows;
    QCOMPARE(rows.size(), std::size_t{6});
    QCOMPARE(rows[4].text, QStringLiteral("Данные опыта, вид 1"));
    QCOMPARE(rows[5].text, QStringLiteral("Данные опыта, вид 2"));
    QCOMPARE(rows[4].sample.marker, pop::SampleMarker::Disc);
    QCOMPARE(rows[5].sample.marker, pop::SampleMarker::Square);
    QCOMPARE(rows[4].sample.markerBrush.color(), QColor(0, 0, 255));
    QCOMPARE(rows[4].sample.line.style(), Qt::NoPen);
    Overlay()->remove();
    form_->Chart1->replotIfNeeded();
    QCOMPARE(band->boxes().size(), std::size_t{1});
    QCOMPARE(band->boxes().front().rows.size(), std::size_t{4});
    QTest::keyClick(form_->Chart1, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(!Tools()->legendShown());
    QVERIFY(!band->isShown());
}

namespace {

// The plot's height as a picture shows it: the rows the predator's curve spans in the picture's
// left eighth, where it climbs from its start to its peak (the legend's red sample stands
// further right, the kept runs' numbers at the right edge).
int PredatorRise(const QImage& image) {
    int top = image.height();
    int bottom = -1;
    for (int x = 0; x < image.width() / 8; ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 180 && pixel.green() < 80 && pixel.blue() < 80) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return bottom - top;
}

} // namespace

void InteractionPaperTest::everyBoxGoesBesideAShortPlot_data() {
    QTest::addColumn<int>("steps"); // of the window's scale
    QTest::newRow("at 100 %") << 0;
    QTest::newRow("at 200 %") << 4;
}

// With the data's caption, kept runs and the legend on, a band above would leave the short plot
// a sliver: the boxes go to a column on its right, the plot keeps most of its height, and no box
// covers the plot, another box or its own text. The legend alone stays above; with every box gone
// the chart is as it was.
void InteractionPaperTest::everyBoxGoesBesideAShortPlot() {
    QFETCH(int, steps);
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    pop::TChart* chart = form_->Chart1;
    chart->replotIfNeeded();
    const QRect plain = chart->plotArea();
    pop::CaptionBand* band = pop::CaptionBand::of(chart->plot());
    QVERIFY(!band->isShown());

    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_G, Qt::ControlModifier); // the legend alone: one short line
    chart->replotIfNeeded();
    QCOMPARE(band->place(), pop::CaptionBand::Place::Above);
    QTest::keyClick(chart, Qt::Key_M, Qt::ControlModifier); // keep runs to compare
    QTest::keyClick(chart, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Down); // the hare and lynx, which builds
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Overlay()->shown() != nullptr);
    QTest::mouseClick(form_->Button1, Qt::LeftButton); // the caption gains R² and the verdict
    QCOMPARE(Tools()->keptRunCount(), 2);
    chart->replotIfNeeded();

    QCOMPARE(band->boxes().size(), std::size_t{3});
    QCOMPARE(band->place(), pop::CaptionBand::Place::Beside);
    const QRect area = chart->plotArea();
    QVERIFY2(area.height() >= plain.height() * 6 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(area.height()).arg(plain.height())));
    QVERIFY(band->bandRect().left() > area.right());
    QVERIFY(band->bandRect().width() <= chart->plot()->width() / 2);
    const std::vector<QRect> frames = band->boxRects();
    const std::vector<pop::CaptionBox> boxes = band->boxes();
    const QFontMetrics metrics(band->font());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        QVERIFY(chart->plot()->rect().contains(frames[i]));
        QVERIFY(!frames[i].intersects(area));
        for (std::size_t j = i + 1; j < frames.size(); ++j)
            QVERIFY(!frames[i].intersects(frames[j]));
        // Each row's words fit the place they are drawn in: none cut off or elided.
        const std::vector<pop::CaptionRow>& rows = boxes[i].rows;
        const std::vector<QRect> texts = band->textRects(i);
        QCOMPARE(texts.size(), rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // A line's own height is its ascent and descent; wrapped lines add their leading.
            QRect needed = metrics.boundingRect(QRect(0, 0, texts[r].width(), 1 << 20),
                                                Qt::TextWordWrap, rows[r].text);
            if (needed.height() < 2 * metrics.height())
                needed.setHeight(metrics.height());
            QVERIFY2(frames[i].contains(texts[r]) && needed.width() <= texts[r].width() &&
                         needed.height() <= texts[r].height(),
                     qPrintable(QStringLiteral("%1: %2x%3 in %4,%5 %6x%7 of %8,%9 %10x%11")
                                    .arg(rows[r].text)
                                    .arg(needed.width())
                                    .arg(needed.height())
                                    .arg(texts[r].left())
                                    .arg(texts[r].top())
                                    .arg(texts[r].width())
                                    .arg(texts[r].height())
                                    .arg(frames[i].left())
                                    .arg(frames[i].top())
                                    .arg(frames[i].width())
                                    .arg(frames[i].height())));
        }
    }
    const QStringList wrong = pop::testing::PointsCoveredOrCut(chart, Overlay()->markers());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

    // The boxes go one by one: the legend alone again stands above, then none is left.
    QTest::keyClick(chart, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(chart, Qt::Key_D, Qt::ControlModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Down); // «Убрать данные»
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Overlay()->shown() == nullptr);
    chart->replotIfNeeded();
    QCOMPARE(band->boxes().size(), std::size_t{1});
    QCOMPARE(band->place(), pop::CaptionBand::Place::Above);
    QVERIFY(band->bandRect().bottom() < chart->plotArea().top());
    QTest::keyClick(chart, Qt::Key_G, Qt::ControlModifier);
    chart->replotIfNeeded();
    QVERIFY(!band->isShown());
    QCOMPARE(chart->plotArea(), plain);
}

void InteractionPaperTest::picturesKeepThePlotsHeightUnderTheirCaptions_data() {
    QTest::addColumn<int>("steps"); // of the window's scale
    QTest::newRow("at 100 %") << 0;
    QTest::newRow("at 200 %") << 4;
}

// With the data's caption, kept runs and the legend on, the screen's band leaves the plot little
// room; a copied picture still gives the plot the height it has without them.
void InteractionPaperTest::picturesKeepThePlotsHeightUnderTheirCaptions() {
    QFETCH(int, steps);
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier);
    const int plain = PredatorRise(QGuiApplication::clipboard()->image());

    QTest::keyClick(form_->Chart1, Qt::Key_M, Qt::ControlModifier); // keep runs to compare
    QTest::keyClick(form_->Chart1, Qt::Key_G, Qt::ControlModifier); // the legend on the screen
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QTest::keyClick(menu, Qt::Key_Down); // the hare and lynx, which builds
    QTest::keyClick(menu, Qt::Key_Return);
    QVERIFY(Overlay()->shown() != nullptr);
    QCOMPARE(Tools()->keptRunCount(), 1);
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_C, Qt::ControlModifier);
    const int captioned = PredatorRise(QGuiApplication::clipboard()->image());
    QCOMPARE_GE(captioned, plain * 9 / 10);
}

void InteractionPaperTest::menusGrowWithTheWindow_data() {
    QTest::addColumn<int>("steps"); // of the window's scale
    QTest::newRow("at 100 %") << 0;
    QTest::newRow("at 200 %") << 4;
}

// Every menu the lesson opens, by the mouse or the keys, is written as large as the window: the
// chart's commands, the data sets, the phase plane's commands and a cell's edit menu.
void InteractionPaperTest::menusGrowWithTheWindow() {
    QFETCH(int, steps);
    for (int step = 0; step < steps; ++step)
        QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
    const double factor = 1.0 + 0.25 * steps;
    QTest::mouseClick(form_->Button1, Qt::LeftButton);

    QStringList small;
    const auto expectGrown = [&](const char* which) {
        return [&small, which, factor](QMenu* menu) {
            const double plain = QFontMetricsF(QApplication::font(menu)).height();
            const double seen = QFontMetricsF(menu->font()).height();
            const double width = menu->width();
            if (seen < plain * factor * 0.9 || seen > plain * factor * 1.1 + 1 ||
                width < menu->sizeHint().width() ||
                !menu->screen()->availableGeometry().contains(menu->geometry()))
                small << QStringLiteral("%1: line %2 for %3").arg(which).arg(seen).arg(plain);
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
    auto* cell = form_->findChild<pop::MaskEdit*>();
    QVERIFY(cell != nullptr);
    QVERIFY(pop::testing::LookAtMenu(
        [&] {
            // Through the window system, which turns a right click into a menu request.
            QTest::mouseClick(form_->windowHandle(), Qt::RightButton, {},
                              cell->mapTo(form_.get(), cell->rect().center()));
        },
        expectGrown("cell")));
    QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    pop::PhasePlane* plane = form_->PhasePlane1;
    QVERIFY(plane->isVisible());
    QVERIFY(pop::testing::LookAtMenu(
        [&] {
            QTest::mouseClick(plane->canvas(), Qt::RightButton, {},
                              plane->canvas()->rect().center());
        },
        expectGrown("phase plane")));
    QVERIFY2(small.isEmpty(), qPrintable(small.join(QLatin1Char('\n'))));
}

// The file dialog of «Сохранить рисунок…» and the print dialog speak in the window's size too,
// and the file dialog opens as much larger as its text.
void InteractionPaperTest::fileAndPrintDialogsGrowWithTheWindow() {
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QSize plainSize;
    for (const int steps : {0, 4}) {
        form_->activateWindow(); // back from the dialogs before
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        for (int step = 0; step < steps; ++step)
            QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
        const double factor = 1.0 + 0.25 * steps;
        for (const Qt::Key key : {Qt::Key_S, Qt::Key_P}) {
            double plain = 0;
            double seen = 0;
            QSize size;
            form_->activateWindow(); // back from the dialog before
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
            form_->Chart1->setFocus();
            QVERIFY(pop::testing::LookAtDialog(
                [&] { QTest::keyClick(form_->Chart1, key, Qt::ControlModifier); },
                [&](QDialog* dialog) {
                    plain = QFontMetricsF(QApplication::font(dialog)).height();
                    seen = QFontMetricsF(dialog->font()).height();
                    size = dialog->size();
                    QVERIFY(
                        dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
                }));
            QCOMPARE_GE(seen, plain * factor * 0.9);
            QCOMPARE_LE(seen, plain * factor * 1.1 + 1);
            if (key != Qt::Key_S)
                continue;
            if (steps == 0)
                plainSize = size;
            QCOMPARE_GE(size.width(), plainSize.width() * factor * 0.9);
            QCOMPARE_GE(size.height(), plainSize.height() * factor * 0.9);
        }
    }
}

POP_QTEST_MAIN(InteractionPaperTest)
#include "interaction_paper_test.moc"
