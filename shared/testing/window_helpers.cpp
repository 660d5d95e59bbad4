// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: showing a window active, entering an edit as a user does.
#include "window_helpers.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace pop::testing {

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

} // namespace pop::testing
