// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's colour numbers the windows draw with: clBlue (16711680), clRed (255), clSilver.
#pragma once

#include <QColor>

namespace pop {

inline const QColor clBlue(0, 0, 255); // species 1 and popgrowth's curve
inline const QColor clRed(255, 0, 0);  // species 2
inline const QColor clSilver(192, 192, 192);

} // namespace pop
