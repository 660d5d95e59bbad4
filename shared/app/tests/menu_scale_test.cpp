// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the menus at the window's scale: their font and size grow with it, at each opening.
#include "box_scale.h"
#include "testing/menu_look.h"
#include "testing/qtest_main.h"
#include "window_scale.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <cmath>

namespace {

// A window at a scale with a pane whose right click lists its actions, two of them checkable.
struct Bench {
    QWidget window;
    QWidget* pane = new QWidget(&window);
    QAction* checked = new QAction(QStringLiteral("Легенда"), pane);
    QAction* unchecked = new QAction(QStringLiteral("Контрастный вид"), pane);
    pop::WindowScale* scale = new pop::WindowScale(&window);

    Bench() {
        window.resize(300, 200); // 200 % fits the offscreen platform's screen
        pane->setGeometry(0, 0, 300, 200);
        pane->setContextMenuPolicy(Qt::ActionsContextMenu);
        checked->setCheckable(true);
        checked->setChecked(true);
        unchecked->setCheckable(true);
        pane->addAction(checked);
        pane->addAction(unchecked);
        pane->addAction(new QAction(QStringLiteral("Печать…"), pane));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
};

// A right click on the pane through the window system, as a user's goes (it is the window that
// turns it into a request for the context menu).
void RightClick(QWidget* pane) {
    QTest::mouseClick(pane->window()->windowHandle(), Qt::RightButton, {},
                      pane->mapTo(pane->window(), QPoint(20, 20)));
}

// Rows of the action's line, left of its text, where something other than the menu's background
// is drawn: the check mark's height.
int CheckMarkHeight(QMenu* menu, QAction* action) {
    const QImage picture = menu->grab().toImage();
    const QRect line = menu->actionGeometry(action);
    const int textStart = line.left() + line.width() / 4;
    const QRgb background = picture.pixel(line.right() - 2, line.top() + 1);
    int rows = 0;
    for (int y = line.top(); y <= line.bottom(); ++y) {
        for (int x = line.left() + 1; x < textStart; ++x) {
            if (picture.pixel(x, y) != background) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

struct Seen {
    double fontHeight;
    int width;
    int mark;
};

Seen Look(QMenu* menu, QAction* checked) {
    return Seen{QFontMetricsF(menu->font()).height(), menu->width(),
                CheckMarkHeight(menu, checked)};
}

} // namespace

class MenuScaleTest : public QObject {
    Q_OBJECT
private slots:
    void menuGrowsWithItsWindowAtEachOpening();
};

void MenuScaleTest::menuGrowsWithItsWindowAtEachOpening() {
    Bench bench;
    QFont plainFont;
    Seen plain{};
    QVERIFY(pop::testing::LookAtMenu([&] { RightClick(bench.pane); },
                                     [&](QMenu* menu) {
                                         plainFont = QApplication::font(menu);
                                         plain = Look(menu, bench.checked);
                                     }));
    QVERIFY(plain.mark > 4);

    for (const double factor : {1.5, 2.0, 1.0}) {
        bench.scale->setFactor(factor);
        Seen seen{};
        QFont font;
        const QStyle* style = nullptr;
        QVERIFY(pop::testing::LookAtMenu([&] { RightClick(bench.pane); },
                                         [&](QMenu* menu) {
                                             seen = Look(menu, bench.checked);
                                             font = menu->font();
                                             style = menu->style();
                                         }));
        QCOMPARE_GE(seen.fontHeight, plain.fontHeight * factor * 0.9);
        QCOMPARE_LE(seen.fontHeight, plain.fontHeight * factor * 1.1 + 1);
        QCOMPARE_GE(seen.width, std::floor(plain.width * factor * 0.8));
        QCOMPARE_GE(seen.mark, plain.mark); // drawn, however large
        if (factor == 1.0) {
            QCOMPARE(font, plainFont);
            QCOMPARE(style, QApplication::style());
            QCOMPARE(seen.width, plain.width);
        }
    }
}

POP_QTEST_MAIN(MenuScaleTest)
#include "menu_scale_test.moc"
