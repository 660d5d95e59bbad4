// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the standard error box.
#pragma once

#include <string>
#include <string_view>

namespace pop {

// The message as the standard error box shows it: a full stop is appended when the message is
// not empty and its last character (byte) has a higher code than "." (so "...value" gets one,
// "...value." or "...!" does not).
std::string ErrorBoxText(std::string_view message);

} // namespace pop
