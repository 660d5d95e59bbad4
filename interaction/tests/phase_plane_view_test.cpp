// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the phase plane as a full view in its window: its menu by a right click, its zoom by
// the mouse and the keys, its picture, page and data through the chart's report, its looks at
// the window's largest scale and in the contrast view, driven by real events.
#include "phase_plane.h"

#include "InteractUn.h"
#include "application.h"
#include "caption_band.h"
#include "chart_text.h"
#include "chart_tools.h"
#include "interaction_model.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/rendered_pdf.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using pop::InteractionKind;
using pop::PhasePlane;
using pop::interaction::TForm1;

namespace {

// Expected cells go through the program's own number format, so the data test checks which value
// stands where, not how numbers are written.
QString Sample(double value) {
    return QString::fromStdString(pop::FormatSampleNumber(value));
}

// Dark pixels (the marks' black) on the row through `at`, as wide as the mark there is.
int DarkRunAt(const QImage& image, QPoint at) {
    // The grey value weighs red, green and blue 11 : 16 : 5 out of 32. Pure red comes to 87 and
    // ends a run, while pure blue comes to 39 and counts as dark.
    const auto dark = [&](int x) { return qGray(image.pixel(x, at.y())) < 60; };
    if (!dark(at.x())) {
        return 0;
    }
    int left = at.x();
    int right = at.x();
    while (left > 0 && dark(left - 1)) {
        --left;
    }
    while (right + 1 < image.width() && dark(right + 1)) {
        ++right;
    }
    return right - left + 1;
}

} // namespace

// Qt Test runs init() and cleanup() around every test and every data row, so each starts on a new
// form with the error box count at zero. The tests share nothing but the helpers below.
class PhasePlaneViewTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rightClickOpensTheCommandsAndARightDragPans();
    void dragWheelAndKeysZoomAsOnTheTimeChart();
    void pictureAndPageAreThePlanesOnWhiteWithItsLegend_data();
    void pictureAndPageAreThePlanesOnWhiteWithItsLegend();
    void dataAreTheTrajectoriesWithTheirStartsAndTheEquilibria();
    void growsWithTheWindowScale();
    void contrastViewIsWhiteWithThickerLinesAndLargerMarks();
    void cursorStepsAShareOfThePannedView();

private:
    PhasePlane* Plane() const { return form_->PhasePlane1; }
    // Looked up under the time chart, yet the tests use the same object for the plane's legend,
    // contrast, printing and saving. The callers use the result without a null check.
    pop::ChartTools* Tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }
    // The cast is unchecked: the plane's canvas has to be a QCustomPlot.
    QCustomPlot* Plot() const { return static_cast<QCustomPlot*>(Plane()->canvas()); }
    void ShowBuiltPlane(QRadioButton* model);

    // Owns the window under test; pointers taken through the helpers above must not outlive
    // cleanup().
    std::unique_ptr<TForm1> form_;
    // Error boxes raised since init(); cleanup() requires none, so an unexpected box fails a test
    // whose own checks all passed.
    int boxes_ = 0;
};

void PhasePlaneViewTest::init() {
    boxes_ = 0;
    // Set before the form is made, so that a box raised during its construction is counted too.
    pop::TApplication::instance()->SetErrorBoxHook(
        [this](const QString&, const QString&) { ++boxes_; });
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// The form goes first, while the hook still counts, so boxes raised during its destruction are
// included. The hook must then be cleared because its lambda holds this object. The comparison
// comes last: it returns on failure and would skip whatever followed it.
void PhasePlaneViewTest::cleanup() {
    form_.reset();
    pop::TApplication::instance()->SetErrorBoxHook({});
    QCOMPARE(boxes_, 0);
}

// Picks the model, builds and switches to the plane by real clicks. PhaseButton goes both ways
// between chart and plane, so this expects a form that still shows the time chart, as init()
// leaves it.
void PhasePlaneViewTest::ShowBuiltPlane(QRadioButton* model) {
    QTest::mouseClick(model, Qt::LeftButton);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    Plane()->setFocus(Qt::TabFocusReason);
    Plane()->grab(); // drawn, so that the axes map points to pixels
}

void PhasePlaneViewTest::rightClickOpensTheCommandsAndARightDragPans() {
    ShowBuiltPlane(form_->T1);
    QStringList listed;
    // Queued before the click, because the list is checked as soon as the click returns: the
    // lambda has to run in the event loop that the open menu keeps going.
    QTimer::singleShot(0, this, [&listed] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the list stays empty and the first check below fails, instead of a null
        // pointer being followed.
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                listed << action->text();
            }
        }
        // Closing the menu ends it without choosing a command and lets the click return.
        menu->close();
    });
    const QPoint at = Plane()->pixelOf(50, 50);
    QTest::mouseClick(Plane()->canvas(), Qt::RightButton, {}, at);
    QVERIFY2(listed.contains(QStringLiteral("Копировать рисунок")), qPrintable(listed.join('|')));
    // Texts are compared whole, so the ellipsis is part of a command's name here.
    for (const char* command : {"Сохранить рисунок…", "Печать…", "Копировать данные",
                                "Сохранить данные…", "Легенда", "Контрастный вид"}) {
        QVERIFY2(listed.contains(QString::fromUtf8(command)), command);
    }
    // The build itself makes trajectory 0, so one is the count before any click on the plane.
    QCOMPARE(Plane()->trajectoryCount(), 1); // the right click started no trajectory
    QVERIFY(!Plane()->isZoomed());

    // A right drag moves the view with the pointer and opens no menu.
    const double n1Before = Plot()->xAxis->range().lower;
    bool menuOpened = false;
    // If a menu did open on the release, this would close it, so the test would fail at the check
    // below rather than hang.
    QTimer::singleShot(0, this, [&menuOpened] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    QTest::mousePress(Plane()->canvas(), Qt::RightButton, {}, at);
    QTest::mouseMove(Plane()->canvas(), at + QPoint(40, 0));
    QTest::mouseRelease(Plane()->canvas(), Qt::RightButton, {}, at + QPoint(40, 0));
    // Gives the zero timer its turn when no menu has run an event loop; otherwise the flag would
    // be read before anyone had looked for a popup.
    QCoreApplication::processEvents();
    QVERIFY(!menuOpened);
    QVERIFY(Plane()->isZoomed());
    Plane()->grab();
    // The picture follows the pointer 40 pixels to the right, so smaller N1 values come in at the
    // left edge. A pan counts as zoomed as well.
    QVERIFY(Plot()->xAxis->range().lower < n1Before);
    QCOMPARE(Plane()->trajectoryCount(), 1);
}

void PhasePlaneViewTest::dragWheelAndKeysZoomAsOnTheTimeChart() {
    ShowBuiltPlane(form_->T1);
    const QCPRange home1 = Plot()->xAxis->range();
    const QCPRange home2 = Plot()->yAxis->range();
    // Down and right: the rectangle's values fill the view.
    const QPoint from = Plane()->pixelOf(20, 60);
    // N2 grows upwards, so the lower value 20 lies further down the screen, and the drag from (20,
    // 60) to (60, 20) runs down and right.
    const QPoint to = Plane()->pixelOf(60, 20);
    QTest::mousePress(Plane()->canvas(), Qt::LeftButton, {}, from);
    QTest::mouseMove(Plane()->canvas(), (from + to) / 2);
    QTest::mouseMove(Plane()->canvas(), to);
    QTest::mouseRelease(Plane()->canvas(), Qt::LeftButton, {}, to);
    Plane()->grab();
    QVERIFY(Plane()->isZoomed());
    QCOMPARE(Plane()->trajectoryCount(), 1); // a drag starts no trajectory
    // The corners are rounded to whole pixels, so the new limits can miss 20 and 60 by a fraction
    // of what a pixel spans.
    QVERIFY(std::abs(Plot()->xAxis->range().lower - 20) < 1);
    QVERIFY(std::abs(Plot()->xAxis->range().upper - 60) < 1);
    QVERIFY(std::abs(Plot()->yAxis->range().lower - 20) < 1);
    QVERIFY(std::abs(Plot()->yAxis->range().upper - 60) < 1);
    // Up and left: the first view again.
    QTest::mousePress(Plane()->canvas(), Qt::LeftButton, {}, to);
    // The two points are pixels, so they still serve after the zoom although they now stand for
    // other values; it is the direction of the drag that matters.
    QTest::mouseMove(Plane()->canvas(), from);
    QTest::mouseRelease(Plane()->canvas(), Qt::LeftButton, {}, from);
    Plane()->grab();
    QVERIFY(!Plane()->isZoomed());
    // Ranges compare exactly, so the first view has to be restored, not just approached.
    QCOMPARE(Plot()->xAxis->range(), home1);

    // The wheel: the point under the pointer stays where it is.
    const QPoint at = Plane()->pixelOf(30, 70);
    // Read back from the whole pixel instead of taken as 30 and 70: the rounding would be far
    // larger than the 1e-9 allowed below.
    const double n1 = Plot()->xAxis->pixelToCoord(at.x());
    const double n2 = Plot()->yAxis->pixelToCoord(at.y());
    // An angle delta of 120 is one notch of an ordinary wheel, turned forward.
    QWheelEvent forward(at, Plane()->canvas()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Plane()->canvas(), &forward);
    Plane()->grab();
    // One notch in leaves 0.8 of the width: 100 becomes 80.
    QVERIFY(std::abs(Plot()->xAxis->range().size() - home1.size() * 0.8) < 1e-9);
    QVERIFY(std::abs(Plot()->yAxis->range().size() - home2.size() * 0.8) < 1e-9);
    // Where a value lies in a range, from 0 at the lower end to 1 at the upper. For instance 30 in
    // 0 to 100 is at 0.3, and after a notch it still is if the range became 6 to 86: 24 / 80.
    const auto share = [](double value, const QCPRange& range) {
        return (value - range.lower) / range.size();
    };
    QVERIFY(std::abs(share(n1, Plot()->xAxis->range()) - share(n1, home1)) < 1e-9);
    QVERIFY(std::abs(share(n2, Plot()->yAxis->range()) - share(n2, home2)) < 1e-9);

    // The keys: 0 back, + in by half, − out again; a build goes back to the first view.
    QTest::keyClick(Plane(), Qt::Key_0);
    Plane()->grab();
    QCOMPARE(Plot()->xAxis->range(), home1);
    QTest::keyClick(Plane(), Qt::Key_Plus);
    Plane()->grab();
    QVERIFY(std::abs(Plot()->xAxis->range().size() - home1.size() / 2) < 1e-9);
    QCOMPARE(Plot()->xAxis->range().center(), home1.center());
    // The first press undoes the plus and the second goes beyond the first view: a width of 100
    // went to 50, then to 100 and 200. The build below therefore has a changed view to reset.
    QTest::keyClick(Plane(), Qt::Key_Minus);
    QTest::keyClick(Plane(), Qt::Key_Minus);
    Plane()->grab();
    QVERIFY(std::abs(Plot()->xAxis->range().size() - home1.size() * 2) < 1e-9);
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    Plane()->grab();
    QVERIFY(!Plane()->isZoomed());
    QCOMPARE(Plot()->yAxis->range(), home2);
}

void PhasePlaneViewTest::pictureAndPageAreThePlanesOnWhiteWithItsLegend_data() {
    // Both rows run the same pixel checks; the flag only selects how the image is obtained.
    QTest::addColumn<bool>("page");
    QTest::newRow("copied picture (Ctrl+C)") << false;
    QTest::newRow("printed page (Ctrl+P)") << true;
}

// What the plane's picture and page show is the plane (its isoclines in blue and red), on white,
// with the legend that names them, under the title block; the screen keeps its own look.
void PhasePlaneViewTest::pictureAndPageAreThePlanesOnWhiteWithItsLegend() {
    QFETCH(bool, page);
    ShowBuiltPlane(form_->T2);
    // Taken before the export, to be compared pixel by pixel with the screen afterwards.
    const QImage screenBefore = Plane()->canvas()->grab().toImage();
    QImage image;
    if (page) {
        // Only the printed row needs the PDF tool, so the copied picture is still tested without
        // it.
        if (!pop::testing::CanRenderPdf()) {
            QSKIP("pdftoppm (poppler-utils) is not installed");
        }
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("плоскость.pdf"));
        // Stands in for the print dialog and returns true as if it had been accepted. It refers to
        // the local file name, and the temporary directory takes the PDF with it, so both printing
        // and reading the page back have to happen inside this block.
        Tools()->setPrintDialog([&](QPrinter* printer, QWidget*) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            return true;
        });
        QTest::keyClick(Plane(), Qt::Key_P, Qt::ControlModifier);
        image = pop::testing::RenderedPdfPage(file);
    } else {
        // Emptied first, so that a picture left by an earlier copy cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(Plane(), Qt::Key_C, Qt::ControlModifier);
        image = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    }
    QVERIFY(!image.isNull());
    // No row of the screen's grey gradient: the background is white, only grid dots and text
    // are grey.
    int greyRows = 0;
    int blue = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        int grey = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts neutral greys from 185 to 235, which leaves out white paper and dark text.
            grey +=
                c.red() == c.green() && c.green() == c.blue() && c.red() >= 185 && c.red() <= 235;
            // Only nearly pure colours count; the paler pixels at a line's smoothed edges do not.
            blue += c.blue() > 200 && c.red() < 90 && c.green() < 90;
            red += c.red() > 200 && c.blue() < 90 && c.green() < 90;
        }
        // A row counts as background only when more than three quarters of it is grey, over 600
        // pixels in an image 800 wide, so scattered grid dots and text do not add up to one.
        greyRows += grey > image.width() * 3 / 4;
    }
    QCOMPARE(greyRows, 0);
    QVERIFY(blue > 50 && red > 50); // the isoclines
    // The legend was in the band while the plane was drawn, and went with it.
    QVERIFY(!pop::CaptionBand::shownOn(Plot()));
    QVERIFY(!Tools()->legendShown());
    QCOMPARE(Plane()->canvas()->grab().toImage(), screenBefore);
}

void PhasePlaneViewTest::dataAreTheTrajectoriesWithTheirStartsAndTheEquilibria() {
    ShowBuiltPlane(form_->T2);
    // The click lands on a whole pixel near (60, 100), so the expected heading below is worked out
    // from this pixel and not from those two numbers.
    const QPoint click = Plane()->pixelOf(60, 100);
    QTest::mouseClick(Plane()->canvas(), Qt::LeftButton, {}, click);
    QCOMPARE(Plane()->trajectoryCount(), 2);
    QGuiApplication::clipboard()->clear();
    // Shift makes the difference between copying the data and copying the picture.
    QTest::keyClick(Plane(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList rows = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const pop::EquilibriaResult equilibria = Plane()->equilibria();
    // Checked before the points are indexed; the rows below also fix their order, the focus first
    // and the saddle second.
    QCOMPARE(equilibria.points.size(), std::size_t{2});
    QCOMPARE(rows.mid(0, 4),
             QStringList({QStringLiteral("Равновесия"), QStringLiteral("N1\tN2\tТип"),
                          Sample(equilibria.points[0].N1) + '\t' + Sample(equilibria.points[0].N2) +
                              QStringLiteral("\tустойчивый фокус"),
                          QStringLiteral("100\t0\tседло")}));
    QCOMPARE(rows.at(4), QString());
    const std::vector<pop::TrajectorySample>& clicked = Plane()->trajectory(1);
    // A trajectory takes three columns but its heading fills one, so extra tabs keep the second
    // heading above the second t.
    const QString headings =
        QStringLiteral("Траектория 1 (построение), начало N1 = 10, N2 = 10\t\t\t"
                       "Траектория 2 (щелчок), начало N1 = %1, N2 = %2\t\t")
            .arg(std::lround(Plot()->xAxis->pixelToCoord(click.x())))
            .arg(std::lround(Plot()->yAxis->pixelToCoord(click.y())));
    QVERIFY2(rows.at(5) == headings, qPrintable(rows.at(5) + QStringLiteral(" | ") + headings));
    QCOMPARE(rows.at(6), QStringLiteral("t\tN1\tN2\tt\tN1\tN2"));
    const std::vector<pop::TrajectorySample>& build = Plane()->trajectory(0);
    // Seven rows come first: four for the equilibria, a blank one, the headings and the column
    // names. Then come as many as the longer trajectory has, and the last newline leaves one empty
    // piece after the split. With 1001 samples that makes 1009.
    QCOMPARE(rows.size(), 7 + static_cast<int>(std::max(build.size(), clicked.size())) + 1);
    // The first, an inner and the build's last sample. This needs more than 500 samples in the
    // build and a clicked trajectory at least as long, since both are read at the same index.
    for (std::size_t k : {std::size_t{0}, std::size_t{500}, build.size() - 1}) {
        QCOMPARE(rows.at(7 + static_cast<int>(k)),
                 QStringList({Sample(build[k].t), Sample(build[k].N1), Sample(build[k].N2),
                              Sample(clicked[k].t), Sample(clicked[k].N1), Sample(clicked[k].N2)})
                     .join('\t'));
    }

    // Saved, for a Russian spreadsheet: a byte order mark and semicolons.
    QTemporaryDir dir;
    // The name is returned without an ending, yet the file is opened below as .csv, so saving has
    // to add it.
    Tools()->setFileDialog([&](QWidget*, const QString&, const QString&, QString*) {
        return dir.filePath(QStringLiteral("плоскость"));
    });
    QTest::keyClick(Plane(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile csv(dir.filePath(QStringLiteral("плоскость.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    // The letter after the mark's last byte is Cyrillic; a Latin A to F there would be read as
    // part of the hex escape.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBFРавновесия\r\nN1;N2;Тип\r\n"));
    QVERIFY(bytes.contains("\r\n100;0;седло\r\n"));
}

// At the largest scale the plane's text, ticks, marks and lines are twice as large as at 100 %,
// and so is the legend's band.
void PhasePlaneViewTest::growsWithTheWindowScale() {
    ShowBuiltPlane(form_->T2);
    QTest::keyClick(Plane(), Qt::Key_G, Qt::ControlModifier); // the legend, to measure its band
    QVERIFY(Tools()->legendShown());
    // Takes all sizes from one drawn state. The band is measured too, so the legend must be on
    // before the call. The last plottable's pen stands for the line width.
    const auto measure = [&] {
        Plane()->grab();
        const QImage image = Plane()->canvas()->grab().toImage();
        const pop::Equilibrium& focus = Plane()->equilibria().points[0]; // stable: a black disc
        struct {
            int font, tick, mark, band;
            double line;
        } sizes{QFontMetrics(Plot()->xAxis->tickLabelFont()).height(),
                Plot()->xAxis->tickLengthIn(),
                DarkRunAt(image, Plane()->pixelOf(focus.N1, focus.N2)),
                pop::CaptionBand::of(Plot())->bandRect().height(),
                Plot()->plottable(Plot()->plottableCount() - 1)->pen().widthF()};
        return sizes;
    };
    // How far from the nearest sample the pointer still reads it out: the largest such distance
    // along rays from the start of the build's trajectory.
    const auto hoverReach = [&] {
        Plane()->grab();
        std::vector<QPointF> samples;
        // Samples of all trajectories are gathered, since the nearest one need not belong to the
        // build. The build is trajectory 0, so the first sample is its start.
        for (int path = 0; path < Plane()->trajectoryCount(); ++path)
            for (const pop::TrajectorySample& s : Plane()->trajectory(path))
                samples.emplace_back(Plot()->xAxis->coordToPixel(s.N1),
                                     Plot()->yAxis->coordToPixel(s.N2));
        const QPointF from = samples.front();
        double reach = 0;
        double missed = 1e300; // the nearest place where it no longer does
        for (int direction = 0; direction < 8; ++direction) {
            const double angle = direction * M_PI / 4;
            for (int step = 1; step <= 120; ++step) {
                // Rounded before measuring, so the distance belongs to the very pixel the pointer
                // is sent to.
                const QPoint at =
                    (from + step * QPointF(std::cos(angle), std::sin(angle))).toPoint();
                if (!Plot()->axisRect()->rect().contains(at))
                    break;
                double nearest = 1e300;
                for (const QPointF& sample : samples)
                    nearest =
                        std::min(nearest, std::hypot(sample.x() - at.x(), sample.y() - at.y()));
                QTest::mouseMove(Plane()->canvas(), at);
                if (Plane()->readOut().isEmpty())
                    missed = std::min(missed, nearest);
                else
                    reach = std::max(reach, nearest);
            }
        }
        // Parks the pointer in the plot's corner instead of where the last ray ended.
        QTest::mouseMove(Plane()->canvas(), Plot()->axisRect()->rect().topRight());
        return reach < missed ? reach : -1.0;
    };
    const double normalReach = hoverReach();
    const auto normal = measure();
    for (int step = 0; step < 4; ++step) {
        // With Ctrl the plus key scales the window; without it, as in the zoom test, it narrows
        // the plane's ranges. Four presses lead from 100 % to 200 %.
        QTest::keyClick(Plane(), Qt::Key_Plus, Qt::ControlModifier);
    }
    const auto largest = measure();
    // Text and pixel runs come in whole pixels and rarely double exactly, so a tenth either way is
    // allowed: 15 may become 27 to 33. Tick length and line width are compared as exact doubles
    // instead.
    const auto doubled = [](double small, double large) {
        return large >= 1.8 * small && large <= 2.2 * small;
    };
    QVERIFY2(doubled(normal.font, largest.font),
             qPrintable(QStringLiteral("%1 → %2").arg(normal.font).arg(largest.font)));
    QCOMPARE(largest.tick, 2 * normal.tick);
    QVERIFY2(doubled(normal.mark, largest.mark),
             qPrintable(QStringLiteral("%1 → %2").arg(normal.mark).arg(largest.mark)));
    QVERIFY2(doubled(normal.band, largest.band),
             qPrintable(QStringLiteral("%1 → %2").arg(normal.band).arg(largest.band)));
    QCOMPARE(largest.line, 2 * normal.line);
    // The pointer reads a sample out from as far as it looks: twice as far at 200 %.
    const double largestReach = hoverReach();
    // The lower bound of 10 also rejects the -1 that stands for an inconsistent measurement.
    QVERIFY2(normalReach > 10 && largestReach >= 1.9 * normalReach &&
                 largestReach <= 2.1 * normalReach,
             qPrintable(QStringLiteral("%1 → %2").arg(normalReach).arg(largestReach)));
    QTest::keyClick(Plane(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(measure().mark, normal.mark);
}

void PhasePlaneViewTest::contrastViewIsWhiteWithThickerLinesAndLargerMarks() {
    ShowBuiltPlane(form_->T2);
    // A pixel by the canvas's corner stands for the background.
    const auto corner = [&] { return Plane()->canvas()->grab().toImage().pixelColor(1, 1); };
    const pop::Equilibrium& focus = Plane()->equilibria().points[0];
    const auto mark = [&] {
        return DarkRunAt(Plane()->canvas()->grab().toImage(), Plane()->pixelOf(focus.N1, focus.N2));
    };
    const QColor grey = corner();
    // If the normal view were white already, the check for white below would prove nothing.
    QVERIFY(grey != QColor(Qt::white));
    const double line = Plot()->plottable(Plot()->plottableCount() - 1)->pen().widthF();
    const int disc = mark();
    QTest::keyClick(Plane(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(Tools()->contrast());
    QCOMPARE(corner(), QColor(Qt::white));
    QCOMPARE(Plot()->plottable(Plot()->plottableCount() - 1)->pen().widthF(), 2 * line);
    QVERIFY2(mark() > disc, qPrintable(QStringLiteral("%1 → %2").arg(disc).arg(mark())));
    // The time chart alike, and both back as they were.
    QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 2.0);
    // Switched off from the time chart this time, so the plane has to follow while it is not
    // shown; the last two checks look at it after the return.
    Tools()->setContrast(false);
    QVERIFY(!Tools()->action("contrastAction")->isChecked());
    QCOMPARE(form_->Series1->graph()->pen().widthF(), 1.0);
    QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    QCOMPARE(corner(), grey);
    QCOMPARE(mark(), disc);
}

// The arrows move the keyboard cursor by a share of the width shown, wherever the view was
// panned to: as far after a pan as before it.
void PhasePlaneViewTest::cursorStepsAShareOfThePannedView() {
    ShowBuiltPlane(form_->T2);
    Plane()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Plane(), Qt::Key_Right); // the cursor appears at the build's start
    // Return starts a trajectory at the cursor, so the starts of two new ones, four arrow presses
    // apart, measure the steps: N1 of 20 and then 40 gives 20. The cursor stays at the second
    // place for the next call. If either Return started nothing, the result is -1.
    const auto stepsRight = [&]() -> double {
        const int before = Plane()->trajectoryCount();
        QTest::keyClick(Plane(), Qt::Key_Return);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(Plane(), Qt::Key_Right);
        QTest::keyClick(Plane(), Qt::Key_Return);
        if (Plane()->trajectoryCount() != before + 2)
            return -1;
        return Plane()->trajectory(before + 1).front().N1 - Plane()->trajectory(before).front().N1;
    };
    const double first = stepsRight();
    const double width = Plot()->xAxis->range().size();
    const QPoint at = Plot()->axisRect()->rect().center();
    QTest::mousePress(Plane()->canvas(), Qt::RightButton, {}, at);
    // Dragging left brings larger N1 values into view, so the lower limit rises.
    QTest::mouseMove(Plane()->canvas(), at - QPoint(200, 0));
    QTest::mouseRelease(Plane()->canvas(), Qt::RightButton, {}, at - QPoint(200, 0));
    // Makes sure the view really moved far: with a width of 200 the lower limit must be above 50.
    // The width itself must stay the same, or the two step lengths could not be compared.
    QVERIFY(Plot()->xAxis->range().lower > width / 4);
    QCOMPARE(Plot()->xAxis->range().size(), width);
    const double panned = stepsRight();
    // A difference of one unit of N1 is allowed between the two measurements.
    QVERIFY2(first > 0 && std::fabs(panned - first) <= 1,
             qPrintable(QStringLiteral("%1 → %2").arg(first).arg(panned)));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included here,
// after it.
POP_QTEST_MAIN(PhasePlaneViewTest)
#include "phase_plane_view_test.moc"
