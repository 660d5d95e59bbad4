// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the activation and the focus back after a modal window has closed.
#include "active_focus_keeper.h"

#include <QApplication>

namespace pop {

ActiveFocusKeeper::ActiveFocusKeeper()
    : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}

void ActiveFocusKeeper::Restore() const {
    if (window_ == nullptr || !window_->isVisible()) {
        return;
    }
    window_->activateWindow();
    window_->raise();
    if (focus_ != nullptr && focus_->window() == window_) {
        // The same focus coming back, not a new visit: an edit keeps its caret and selection.
        focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

} // namespace pop
