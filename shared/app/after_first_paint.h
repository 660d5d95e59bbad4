// SPDX-License-Identifier: GPL-3.0-or-later
// Work that a window's first frame does not need, run once that frame is drawn.
#pragma once

#include <functional>

class QWidget;

namespace pop {

// Runs the action from the message loop once the window has been painted and then left without
// a paint for a moment (at once from the loop when there is no window): after the window's
// first frames, before anything the user does. The action is dropped if the window goes first.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action);

} // namespace pop
