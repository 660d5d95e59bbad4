// SPDX-License-Identifier: GPL-3.0-or-later
// Names the arithmetic error an engine call in a test ends with.
#pragma once

#include "exceptions.h"

#include <string>

namespace pop {

// The class name of the EMathError that `run` throws ("EOverflow"...), or "" when it returns.
// Any other exception passes through, so a wrong kind of failure still fails the test.
template <class Run> std::string MathErrorOf(Run&& run) {
    try {
        run();
    } catch (const EMathError& error) {
        return error.ClassName();
    }
    return {};
}

} // namespace pop
