// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the projector scale: fixed geometry, fonts, layouts and the window's relayout.
#include "testing/qtest_main.h"
#include "window_scale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <cmath>
#include <vector>

namespace {

// A window with one control placed by fixed geometry, one with a font in pixels, one with a
// font in points, and a panel whose layout places its own control.
struct Bench {
    QWidget window;
    QLabel* placed = new QLabel(QStringLiteral("Число"), &window);
    QLabel* pixelFont = new QLabel(QStringLiteral("пиксели"), &window);
    QLabel* pointFont = new QLabel(QStringLiteral("пункты"), &window);
    QWidget* panel = new QWidget(&window);
    QLabel* inLayout = new QLabel(QStringLiteral("в раскладке"), panel);
    std::vector<double> seenAtRelayout;
    pop::WindowScale* scale =
        new pop::WindowScale(&window, [this] { seenAtRelayout.push_back(scale->factor()); });

    Bench() {
        window.resize(380, 280); // 200 % fits the offscreen platform's 800 x 600, frame and all
        placed->setGeometry(100, 40, 60, 20);
        pixelFont->setGeometry(10, 80, 60, 20);
        QFont pixels = pixelFont->font();
        pixels.setPixelSize(12);
        pixelFont->setFont(pixels);
        pointFont->setGeometry(10, 110, 60, 20);
        QFont points = pointFont->font();
        points.setPointSizeF(9);
        pointFont->setFont(points);
        panel->setGeometry(200, 150, 160, 80);
        auto* layout = new QHBoxLayout(panel);
        layout->setContentsMargins(7, 7, 7, 7);
        layout->addWidget(inLayout);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

} // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT
private slots:
    void fixedGeometryGrowsAndComesBack_data();
    void fixedGeometryGrowsAndComesBack();
    void fontsInPixelsAndPointsGrow();
    void layoutKeepsPlacingItsOwnControls();
    void relayoutRunsAfterEveryChange();
    void stepsStopWhereTheWindowNoLongerFits();
    void windowKeepsItsPlaceAsFarAsTheScreenAllows_data();
    void windowKeepsItsPlaceAsFarAsTheScreenAllows();
    void aChangeOfTheScreensAreaIsToldAsAChangeOfWhatFits();
    void userPlaceIsTheOneKept();
    void zoomOutOfAWindowTooLargeGoesToTheLargestThatFits();
    void maximisedWindowKeepsItsSizeWhileItsContentGrows();
};

namespace {

// The screen's area and the frame the platform puts around a shown window.
QRect Available(const QWidget& window) {
    return window.screen()->availableGeometry();
}
QSize Frame(const QWidget& window) {
    return window.frameGeometry().size() - window.size();
}

} // namespace

void WindowScaleTest::fixedGeometryGrowsAndComesBack_data() {
    QTest::addColumn<int>("zoomIns");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("one step, 125 %") << 1 << QRect(125, 50, 75, 25);
    QTest::newRow("two steps, 150 %") << 2 << QRect(150, 60, 90, 30);
    QTest::newRow("four steps, 200 %") << 4 << QRect(200, 80, 120, 40);
    QTest::newRow("past the largest stays at 200 %") << 6 << QRect(200, 80, 120, 40);
}

void WindowScaleTest::fixedGeometryGrowsAndComesBack() {
    QFETCH(int, zoomIns);
    QFETCH(QRect, expected);
    Bench bench;
    const QRect original = bench.placed->geometry();
    for (int i = 0; i < zoomIns; ++i)
        bench.scale->zoomIn();
    QCOMPARE(bench.placed->geometry(), expected);
    bench.scale->reset();
    QCOMPARE(bench.placed->geometry(), original);
}

void WindowScaleTest::fontsInPixelsAndPointsGrow() {
    Bench bench;
    const int pixels = bench.pixelFont->font().pixelSize();
    const double points = bench.pointFont->font().pointSizeF();
    bench.scale->setFactor(2.0);
    QCOMPARE(bench.pixelFont->font().pixelSize(), 2 * pixels);
    QCOMPARE(bench.pointFont->font().pointSizeF(), 2 * points);
    bench.scale->reset();
    QCOMPARE(bench.pixelFont->font().pixelSize(), pixels);
    QCOMPARE(bench.pointFont->font().pointSizeF(), points);
}

void WindowScaleTest::layoutKeepsPlacingItsOwnControls() {
    Bench bench;
    bench.scale->setFactor(2.0);
    // The panel itself is placed by hand and doubles; inside it the layout's margins hold.
    QCOMPARE(bench.panel->geometry(), QRect(400, 300, 320, 160));
    QCOMPARE(bench.inLayout->geometry(), bench.panel->layout()->contentsRect());
    QCOMPARE(bench.inLayout->x(), 7);
}

void WindowScaleTest::relayoutRunsAfterEveryChange() {
    Bench bench;
    bench.scale->zoomIn();
    bench.scale->zoomIn();
    bench.scale->zoomOut();
    bench.scale->reset();
    // Each call sees the new factor, so the window's own placement uses it.
    QCOMPARE(bench.seenAtRelayout, (std::vector<double>{1.25, 1.5, 1.25, 1.0}));
    bench.scale->reset(); // no change, nothing to lay out again
    QCOMPARE(bench.seenAtRelayout.size(), std::size_t{4});
}

void WindowScaleTest::stepsStopWhereTheWindowNoLongerFits() {
    Bench bench;
    // As wide as lets 150 % fit the screen, frame included, and not 175 %.
    const int width =
        static_cast<int>((Available(bench.window).width() - Frame(bench.window).width()) / 1.6);
    bench.window.resize(width, 100);
    QVERIFY(bench.scale->canZoomIn());
    QCOMPARE(bench.scale->largestFit(), 1.5);
    for (int i = 0; i < 4; ++i)
        bench.scale->zoomIn();
    QCOMPARE(bench.scale->factor(), 1.5);
    QCOMPARE(bench.window.width(), static_cast<int>(std::lround(width * 1.5)));
    QVERIFY(!bench.scale->canZoomIn());
    QVERIFY(Available(bench.window).contains(bench.window.frameGeometry()));
    // Asked for more, it goes as far as fits.
    bench.scale->reset();
    bench.scale->setFactor(2.0);
    QCOMPARE(bench.scale->factor(), 1.5);
}

void WindowScaleTest::windowKeepsItsPlaceAsFarAsTheScreenAllows_data() {
    QTest::addColumn<bool>("atBottom");
    QTest::newRow("near the right edge") << false;
    QTest::newRow("near the bottom right corner") << true;
}

void WindowScaleTest::windowKeepsItsPlaceAsFarAsTheScreenAllows() {
    QFETCH(bool, atBottom);
    Bench bench;
    bench.window.resize(300, 200);
    const QRect screen = Available(bench.window);
    // 20 pixels from the screen's right edge, and 30 from its top or its bottom.
    const QSize frame = bench.window.frameGeometry().size();
    const QPoint home(screen.right() + 1 - 20 - frame.width(),
                      atBottom ? screen.bottom() + 1 - 30 - frame.height() : screen.top() + 30);
    bench.window.move(home);
    QCOMPARE(bench.window.pos(), home);
    bench.scale->zoomIn();
    // Moved just enough for the larger window: to the right edge, to the bottom edge when it
    // would cross that too; the top stays where the window was.
    QCOMPARE(bench.window.frameGeometry().right(), screen.right());
    if (atBottom)
        QCOMPARE(bench.window.frameGeometry().bottom(), screen.bottom());
    else
        QCOMPARE(bench.window.pos().y(), home.y());
    bench.scale->zoomIn();
    QCOMPARE(bench.window.frameGeometry().right(), screen.right());
    // Smaller again, it goes back towards its place, and at 100 % it is there.
    bench.scale->zoomOut();
    QCOMPARE(bench.window.size(), QSize(375, 250));
    QCOMPARE(bench.window.frameGeometry().right(), screen.right());
    bench.scale->reset();
    QCOMPARE(bench.window.size(), QSize(300, 200));
    QCOMPARE(bench.window.pos(), home);
}

// A panel put on the screen or taken off changes its available area: the commands look again.
void WindowScaleTest::aChangeOfTheScreensAreaIsToldAsAChangeOfWhatFits() {
    Bench bench;
    QSignalSpy fit(bench.scale, &pop::WindowScale::fitChanged);
    QScreen* screen = bench.window.screen();
    emit screen->availableGeometryChanged(screen->availableGeometry());
    QCOMPARE(fit.count(), 1);
}

void WindowScaleTest::userPlaceIsTheOneKept() {
    Bench bench;
    bench.window.resize(300, 200);
    const QRect screen = Available(bench.window);
    bench.window.move(screen.right() - bench.window.frameGeometry().width(), screen.top());
    bench.scale->zoomIn(); // pushed left
    // The user puts it elsewhere: that is where it goes back to.
    const QPoint chosen = screen.topLeft() + QPoint(10, 40);
    bench.window.move(chosen);
    bench.scale->reset();
    QCOMPARE(bench.window.pos(), chosen);
}

void WindowScaleTest::zoomOutOfAWindowTooLargeGoesToTheLargestThatFits() {
    Bench bench;
    bench.window.resize(200, 100);
    bench.scale->setFactor(2.0);
    QCOMPARE(bench.scale->factor(), 2.0);
    // Made half as wide again as the screen (a smaller screen, or the user's hand): 175 % and
    // 150 % would still be wider than the screen, 125 % fits.
    const int wide = Available(bench.window).width() * 3 / 2;
    bench.window.resize(wide, 200);
    QVERIFY(!bench.scale->fits(2.0));
    bench.scale->zoomOut();
    QCOMPARE(bench.scale->factor(), 1.25);
    QCOMPARE(bench.window.width(), static_cast<int>(std::lround(wide * 1.25 / 2)));
}

void WindowScaleTest::maximisedWindowKeepsItsSizeWhileItsContentGrows() {
    Bench bench;
    bench.window.setMinimumSize(100, 50);
    bench.window.showMaximized();
    QTRY_VERIFY(bench.window.isMaximized());
    const QRect maximised = bench.window.geometry();
    bench.scale->setFactor(2.0);
    QCOMPARE(bench.scale->factor(), 2.0);
    QCOMPARE(bench.placed->geometry(), QRect(200, 80, 120, 40));
    QCOMPARE(bench.window.geometry(), maximised);
    QVERIFY(bench.window.isMaximized());
}

POP_QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
