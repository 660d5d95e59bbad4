// SPDX-License-Identifier: GPL-3.0-or-later
// The accessible interface of MaskEdit: what a screen reader reads and how it may edit a cell.
#pragma once

namespace pop {

// Makes QAccessible build MaskEdit's own interface instead of the plain line edit's, whose
// text setters would write past the mask. Installed once, by the first MaskEdit.
void InstallMaskEditAccessibleFactory();

} // namespace pop
