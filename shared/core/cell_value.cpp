// SPDX-License-Identifier: GPL-3.0-or-later
// Value logic of a parameter cell.
#include "cell_value.h"

#include "exceptions.h"

namespace pop {

namespace {
// Only stepping checks this limit; formatting and parsing stay within it through their four digit
// positions.
constexpr std::int32_t kMaxValue = 9999;
} // namespace

int CellTextLength(CellKind kind) {
    return kind == CellKind::IntegerCell ? 4 : 5;
}

int CellCommaPosition(CellKind kind) {
    return kind == CellKind::IntegerCell ? -1 : 2;
}

std::string FormatCellValue(CellKind kind, std::int32_t value) {
    // Four digits, zero-padded; exact integer arithmetic, no locale involved.
    std::string digits(4, '0');
    // A negative value is shown as zero, which keeps the remainders below valid digits. Above 9999
    // only the last four digits survive, so 12345 comes out as "2345".
    std::uint32_t v = value < 0 ? 0u : static_cast<std::uint32_t>(value);
    for (int i = 3; i >= 0; --i) {
        digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
    if (kind == CellKind::IntegerCell)
        return digits;
    return digits.substr(0, 2) + ',' + digits.substr(2, 2);
}

std::int32_t ParseCellText(CellKind kind, std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (c == ' ')
            c = '0';

    const int comma = CellCommaPosition(kind);
    // Checking the length first leaves at most four digits to read, so the sum below cannot
    // overflow.
    bool valid = static_cast<int>(shown.size()) == CellTextLength(kind);
    std::int32_t value = 0;
    for (int i = 0; valid && i < static_cast<int>(shown.size()); ++i) {
        // For an IntegerCell comma is -1, which i never equals, so all four characters are read as
        // digits.
        if (i == comma)
            continue; // the literal is not a digit and is not read
        const char c = shown[static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            valid = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (!valid) {
        const char* what = kind == CellKind::IntegerCell ? "' is not a valid integer value"
                                                         : "' is not a valid floating point value";
        throw EConvertError("'" + shown + what);
    }
    return value;
}

std::int32_t StepCellValue(CellKind kind, std::int32_t value, StepDirection direction) {
    if (kind == CellKind::IntegerCell) {
        if (direction == StepDirection::Up)
            return value < kMaxValue ? value + 1 : value;
        return value > 1 ? value - 1 : value;
    }
    // From 9989 upwards the result is 9999, so 9995 does not overshoot. A step down from there
    // gives 9989, not 9990.
    if (direction == StepDirection::Up)
        return value >= kMaxValue - 10 ? kMaxValue : value + 10;
    // Values under 10 also land on 0, so 7 never becomes -3.
    return value <= 10 ? 0 : value - 10;
}

} // namespace pop
