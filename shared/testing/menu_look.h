// SPDX-License-Identifier: GPL-3.0-or-later
// A look at the pop-up menu a click or key opens, whether it runs its own event loop or not.
#pragma once

#include <QApplication>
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
        menu->close();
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

} // namespace pop::testing
