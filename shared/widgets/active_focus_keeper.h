// SPDX-License-Identifier: GPL-3.0-or-later
// Gives the activation and the focus back after a modal window has closed.
#pragma once

#include <QPointer>
#include <QWidget>

namespace pop {

// A modal window (an error box, the help window) takes the activation and the focus with it.
// Made before it is shown, this remembers the active window and its focused control; Restore()
// gives both back once it has closed, since without a window manager the window system leaves
// the focus on no window at all.
class ActiveFocusKeeper {
public:
    ActiveFocusKeeper();
    void Restore() const;

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

} // namespace pop
