// SPDX-License-Identifier: GPL-3.0-or-later
// The main windows' font.
#pragma once

#include <QFont>

namespace pop {

// The main windows' font: "MS Sans Serif" 8 pt, a bitmap face of 11 pixels at 96 dpi that exists
// only on the classic desktop; Liberation Sans (Arial's metrics) at the same pixel height keeps the
// labels inside the windows' pixel layout, whatever the screen's dpi.
QFont FormFont();

} // namespace pop
