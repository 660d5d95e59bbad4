// SPDX-License-Identifier: GPL-3.0-or-later
// poprun's JSON of the equilibria of an interaction model.
//
//   {"equilibria": [{"N1": 0, "N2": 0, "type": "unstable node",
//                    "eigenvalues": [[1, 0], [1, 0]]}, ...]}
//
// In the order of increasing N1, then N2; eigenvalues as [re, im]. Every number is the shortest
// text that reads back as the same double, as in the trace.
#pragma once

#include "equilibria.h"

#include <string>

namespace pop {

// The whole object, ending in a newline.
std::string EquilibriaJson(const EquilibriaResult& result);

} // namespace pop
