// SPDX-License-Identifier: GPL-3.0-or-later
// The units both engines share: the hundredths of the cells and the headroom above a curve.
#pragma once

namespace pop {

// A HundredthsCell holds hundredths; an engine turns them into values by this multiplication,
// once per run (not by a division by 100: the doubles differ).
inline constexpr double kHundredth = 0.01;

// The value axis ends this factor above the largest value drawn.
inline constexpr double kAxisHeadroom = 1.01;

} // namespace pop
