// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: showing a window active, entering an edit, checking a radio button
// as a user does.
#include "window_helpers.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

namespace pop::testing {

double LargestMainWindowStep() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen != nullptr ? screen->availableSize() : QSize();
    if (available.width() >= 1920 && available.height() >= 1080)
        return 2.0;
    if (available == QSize(1024, 768))
        return 1.5;
    return 0;
}

bool ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QPoint BoundaryPoint(QLineEdit* edit, int p) {
    edit->setCursorPosition(p);
    const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return QPoint(cursor.center().x() + 1, edit->height() / 2);
}

void EnterEdit(QWidget* before, QLineEdit* edit, int entry) {
    if (entry == kTab)
        QTest::keyClick(before, Qt::Key_Tab);
    else
        QTest::mouseClick(edit, Qt::LeftButton, {}, BoundaryPoint(edit, entry));
}

void CheckBy(QRadioButton* radio, const QString& way) {
    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(radio, Qt::LeftButton);
    } else if (way == QLatin1String("space")) {
        radio->setFocus(Qt::TabFocusReason);
        QTest::keyClick(radio, Qt::Key_Space);
    } else if (way == QLatin1String("arrow")) {
        // From the button above (or below, for the first one), as the arrow keys move the check.
        const auto buttons = radio->parentWidget()->findChildren<QRadioButton*>();
        const qsizetype index = buttons.indexOf(radio);
        QRadioButton* from = buttons.at(index == 0 ? 1 : index - 1);
        from->setChecked(true);
        from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(from, index == 0 ? Qt::Key_Up : Qt::Key_Down);
    } else if (way == QLatin1String("setChecked")) {
        radio->setChecked(true);
    } else {
        // A screen reader's action: toggle, or press (an animated click).
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(radio)->actionInterface();
        QVERIFY(actions != nullptr);
        actions->doAction(way == QLatin1String("toggle action")
                              ? QAccessibleActionInterface::toggleAction()
                              : QAccessibleActionInterface::pressAction());
    }
    QTRY_VERIFY(radio->isChecked());
}

} // namespace pop::testing
