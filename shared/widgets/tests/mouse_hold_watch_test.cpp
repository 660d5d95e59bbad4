// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the mouse hold watch: a lost hold is told once, and the watch then stands down.
#include "mouse_hold_watch.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

class MouseHoldWatchTest : public QObject {
    Q_OBJECT
private slots:
    void lostHoldIsToldOnce_data();
    void lostHoldIsToldOnce();
};

namespace {

void ReleaseOn(QWidget* widget) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2),
                        widget->mapToGlobal(QPointF(2, 2)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace

void MouseHoldWatchTest::lostHoldIsToldOnce_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("two releases on another widget") << "release elsewhere"
                                                    << "release elsewhere";
    QTest::newRow("the holder hidden, then disabled") << "hidden"
                                                      << "disabled";
    QTest::newRow("the application inactive, then a release elsewhere") << "application inactive"
                                                                        << "release elsewhere";
}

// The holder's callback here does not stop the watch itself: the watch must stand down on its own,
// or every later event of the kind would end a hold that is already over.
void MouseHoldWatchTest::lostHoldIsToldOnce() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QWidget window;
    auto* holder = new QWidget(&window);
    auto* other = new QWidget(&window);
    holder->setGeometry(0, 0, 40, 20);
    other->setGeometry(0, 30, 40, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    int lost = 0;
    pop::MouseHoldWatch watch(holder, [&lost] { ++lost; });
    watch.start(Qt::LeftButton);
    QVERIFY(watch.isWatching());
    for (const QString& what : {first, second}) {
        if (what == QLatin1String("release elsewhere")) {
            ReleaseOn(other);
        } else if (what == QLatin1String("hidden")) {
            holder->hide();
        } else if (what == QLatin1String("disabled")) {
            holder->show();
            holder->setEnabled(false);
        } else if (what == QLatin1String("application inactive")) {
            QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
            QApplication::sendEvent(qApp, &inactive);
        }
        QCOMPARE(lost, 1);
        QVERIFY(!watch.isWatching());
    }
}

QTEST_MAIN(MouseHoldWatchTest)
#include "mouse_hold_watch_test.moc"
