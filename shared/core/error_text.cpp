// SPDX-License-Identifier: GPL-3.0-or-later
// The text of the standard error box.
#include "error_text.h"

namespace pop {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // Compared as an unsigned byte: the last byte of a UTF-8 letter is above "." as well,
    // as a Cyrillic letter of the old single-byte code page was.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

} // namespace pop
