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
    // Inside the menu's own loop, when it runs one; a timer of this call's own, which goes with
    // it, so that it never fires into a later call.
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, take);
    inside.start(0);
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
    QTimer poll; // this call's own, stopped with it
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&seen, &look, &poll] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (seen || dialog == nullptr)
            return; // not up yet
        seen = true;
        poll.stop();
        look(dialog);
        dialog->reject();
    });
    poll.start();
    open();
    for (int i = 0; i < 50 && !seen; ++i)
        QTest::qWait(10);
    return seen;
}

} // namespace pop::testing
