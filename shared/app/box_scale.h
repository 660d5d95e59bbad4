// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes and dialogs a program shows, at the program's window scale.
#pragma once

class QWidget;

namespace pop {

// Grows `box` (a message box, a progress dialog: a window of its own, which takes no font from
// the window it belongs to) by the program's window scale as WindowScale::FactorFor(owner) gives
// it: its font, and through a scaled style its icon and its layout's margins and spacing. At
// 100 % the box is left exactly as it is. Call it before the box is shown.
void ScaleBox(QWidget* box, const QWidget* owner);

} // namespace pop
