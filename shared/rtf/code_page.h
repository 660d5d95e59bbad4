// SPDX-License-Identifier: GPL-3.0-or-later
// Single-byte code pages an RTF document may name for its 8-bit characters.
#pragma once

namespace pop::rtf {

// The code pages with a table here: 1250, 1251 (Cyrillic), 1252 (Western, the RTF default), 866.
bool IsSupportedCodePage(int codePage);

// The character of one byte; bytes below 0x80 are ASCII in every code page. An unsupported code
// page decodes as 1252, the RTF default, so a document never fails on its code page alone.
char32_t DecodeByte(unsigned char byte, int codePage);

// The code page of a font's \fcharset, or 0 when the charset names none of ours.
int CodePageOfCharset(int charset);

} // namespace pop::rtf
