// SPDX-License-Identifier: GPL-3.0-or-later
// Names GoogleTest table rows by their `name`, in test listings and in the generated test names.
#pragma once

#include <ostream>
#include <string>

namespace pop {

template <class Case>
requires requires(const Case& c) {
    c.name;
}
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// The name generator of a table: INSTANTIATE_TEST_SUITE_P(Rows, Test, Values(...), CaseName{}).
struct CaseName {
    template <class Info> std::string operator()(const Info& info) const { return info.param.name; }
};

} // namespace pop
