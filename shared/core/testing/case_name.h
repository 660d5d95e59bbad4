// SPDX-License-Identifier: GPL-3.0-or-later
// Names a GoogleTest table row by its `name` in test listings instead of dumping its bytes.
#pragma once

#include <ostream>

namespace pop {

template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

} // namespace pop
