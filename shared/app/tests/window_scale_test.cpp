// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the projector scale: fixed geometry, fonts, layouts and the window's relayout.
#include "testing/qtest_main.h"
#include "window_scale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QWidget>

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
        new pop::WindowScale(&window, [this] { seenAtRelayout.push_back(scale->Factor()); });

    Bench() {
        window.resize(400, 300);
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
};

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
        bench.scale->ZoomIn();
    QCOMPARE(bench.placed->geometry(), expected);
    bench.scale->Reset();
    QCOMPARE(bench.placed->geometry(), original);
}

void WindowScaleTest::fontsInPixelsAndPointsGrow() {
    Bench bench;
    const int pixels = bench.pixelFont->font().pixelSize();
    const double points = bench.pointFont->font().pointSizeF();
    bench.scale->SetFactor(2.0);
    QCOMPARE(bench.pixelFont->font().pixelSize(), 2 * pixels);
    QCOMPARE(bench.pointFont->font().pointSizeF(), 2 * points);
    bench.scale->Reset();
    QCOMPARE(bench.pixelFont->font().pixelSize(), pixels);
    QCOMPARE(bench.pointFont->font().pointSizeF(), points);
}

void WindowScaleTest::layoutKeepsPlacingItsOwnControls() {
    Bench bench;
    bench.scale->SetFactor(2.0);
    // The panel itself is placed by hand and doubles; inside it the layout's margins hold.
    QCOMPARE(bench.panel->geometry(), QRect(400, 300, 320, 160));
    QCOMPARE(bench.inLayout->geometry(), bench.panel->layout()->contentsRect());
    QCOMPARE(bench.inLayout->x(), 7);
}

void WindowScaleTest::relayoutRunsAfterEveryChange() {
    Bench bench;
    bench.scale->ZoomIn();
    bench.scale->ZoomIn();
    bench.scale->ZoomOut();
    bench.scale->Reset();
    // Each call sees the new factor, so the window's own placement uses it.
    QCOMPARE(bench.seenAtRelayout, (std::vector<double>{1.25, 1.5, 1.25, 1.0}));
    bench.scale->Reset(); // no change, nothing to lay out again
    QCOMPARE(bench.seenAtRelayout.size(), std::size_t{4});
}

POP_QTEST_MAIN(WindowScaleTest)
#include "window_scale_test.moc"
