// SPDX-License-Identifier: GPL-3.0-or-later
// A look at the pop-up menu or dialog a click or key opens, whether it runs its own event loop or
// not.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

namespace pop::testing {

// Runs `open` (a right click, a key) and hands the menu it opens to `look`, then closes it;
// false when no menu opened.
inline bool LookAtMenu(const std::function<void()>& open, const std::function<void(QMenu*)>& look) {
    bool seen = false;
    auto take = [&seen, &look] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (seen || menu == nullptr)
            return;
        seen = true;
        look(menu);
        // Its submenus and any menu the same click raised too, as Esc would close them.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    };
    QTimer::singleShot(0, take); // inside the menu's own loop, when it runs one
    open();
    for (int i = 0; i < 50 && !seen; ++i) {
        take();
        if (!seen)
            QTest::qWait(10);
    }
    return seen;
}

// Runs `open` (a key, a click) and hands the modal dialog it opens to `look`, then cancels it;
// false when no dialog opened.
inline bool LookAtDialog(const std::function<void()>& open,
                         const std::function<void(QDialog*)>& look) {
    bool seen = false;
    std::function<void()> take;
    take = [&seen, &look, &take] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            if (!seen)
                QTimer::singleShot(10, take); // not up yet
            return;
        }
        seen = true;
        look(dialog);
        dialog->reject();
    };
    QTimer::singleShot(0, take);
    open();
    for (int i = 0; i < 50 && !seen; ++i)
        QTest::qWait(10);
    return seen;
}

} // namespace pop::testing
