// SPDX-License-Identifier: GPL-3.0-or-later
// Work that a window's first frame does not need, run once that frame is drawn.
#pragma once

#include <functional>

class QWidget;

namespace pop {

// Runs the action from the message loop right after the window is first painted (at once from
// the loop when there is no window). The action is dropped if the window goes first.
void RunAfterFirstPaint(QWidget* window, std::function<void()> action);

} // namespace pop
