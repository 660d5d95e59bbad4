// SPDX-License-Identifier: GPL-3.0-or-later
// A window's pixels in memory the system has handed over before the window paints them.
#pragma once

class QWidget;

namespace pop {

// When the window changes size (maximised, say), its backing store is resized at once and its
// new memory taken from the system in one call, rather than page by page as the first paint
// writes it (which costs about twice as long). Where the system has no such call, nothing
// changes.
void PrefaultBackingStoreOnResize(QWidget* window);

} // namespace pop
