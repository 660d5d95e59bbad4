// SPDX-License-Identifier: GPL-3.0-or-later
// A window whose backing store is made ready as soon as it is resized shows what any window
// shows: after it grows and after it shrinks, every pixel on the screen is the same.
#include "window_memory.h"

#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

// Something to see on every pixel, different for each size.
class Pattern : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, width(), height());
        gradient.setColorAt(0, Qt::darkBlue);
        gradient.setColorAt(1, Qt::yellow);
        painter.fillRect(rect().adjusted(10, 10, -10, -10), gradient);
        painter.drawText(rect(), Qt::AlignCenter,
                         QStringLiteral("%1×%2").arg(width()).arg(height()));
    }
};

QImage OnScreen(QWidget& window) {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

} // namespace

class WindowMemoryTest : public QObject {
    Q_OBJECT

private slots:
    void resizedWindowShowsWhatAnyWindowShows();
};

void WindowMemoryTest::resizedWindowShowsWhatAnyWindowShows() {
    Pattern plain;
    Pattern prepared;
    pop::PrefaultBackingStoreOnResize(&prepared);
    for (QWidget* window : {static_cast<QWidget*>(&plain), static_cast<QWidget*>(&prepared)}) {
        window->resize(320, 200);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    for (const QSize size : {QSize(900, 700), QSize(300, 180), QSize(640, 396)}) {
        plain.resize(size);
        prepared.resize(size);
        const QImage expected = OnScreen(plain);
        QCOMPARE(expected.size(), size);
        QCOMPARE(OnScreen(prepared), expected);
    }
}

QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
