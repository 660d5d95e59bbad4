// SPDX-License-Identifier: GPL-3.0-or-later
// Value logic of a parameter cell: text of a value, value of a text, one step up or down.
//
// Two kinds of cell:
//   IntegerCell    - 0..9999, shown as four digits ("0010"), steps by 1, never below 1 on a step
//                    down (a typed 0 stays 0; a step up from 0 gives 1).
//   HundredthsCell - 0..9999 hundredths, shown as two digits, the comma and two digits ("00,30"),
//                    steps by 10 (0,10), down to 0 and up to exactly 9999.
// The comma is the cell's own literal, never the locale's decimal separator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pop {

enum class CellKind { IntegerCell, HundredthsCell };
enum class StepDirection { Up, Down };

// Number of characters of the shown text (also the edit's maximum length): 4 or 5.
int CellTextLength(CellKind kind);

// Index of the comma in a HundredthsCell text (2); -1 for an IntegerCell.
int CellCommaPosition(CellKind kind);

// The shown text of a value from 0 to 9999: "0007", "00,30", "99,99".
std::string FormatCellValue(CellKind kind, std::int32_t value);

// The value of a shown text, or of a stored text whose blanks stand for "0" ("  1 " is 10,
// "  ,3 " is 30). Only the digit positions are read. Throws EConvertError with
// "'<text>' is not a valid integer value" (IntegerCell) or
// "'<text>' is not a valid floating point value" (HundredthsCell), blanks already turned
// into "0", when a digit position holds anything but a digit or a blank, or when the text has
// the wrong length.
std::int32_t ParseCellText(CellKind kind, std::string_view text);

// One step of the kind's rule (see above).
std::int32_t StepCellValue(CellKind kind, std::int32_t value, StepDirection direction);

} // namespace pop
