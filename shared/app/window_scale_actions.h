// SPDX-License-Identifier: GPL-3.0-or-later
// The window scale's three commands kept in step with what the screen holds.
#pragma once

class QAction;

namespace pop {

class WindowScale;

// From now on: «Увеличить окно» is greyed out whenever the next step would not fit the screen
// (and at 200 %), and then says how far the window goes on this screen; «Уменьшить окно» and
// «Обычный размер окна» are greyed out at 100 %. A disabled action's shortcuts are silent too,
// so the menu entry and the keys always agree. Any action may be null.
void FollowScaleLimits(WindowScale& scale, QAction* zoomIn, QAction* zoomOut, QAction* normalSize);

} // namespace pop
