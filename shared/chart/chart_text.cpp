// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest sample, chart numbers, kept-run captions and sample tables.
#include "chart_text.h"

#include "user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace pop {

int NearestSample(int count, FunctionRef<double(int)> key, double x) {
    if (count <= 0)
        return -1;
    // The first key not below x; the nearest is it or the one before it.
    int lower = 0;
    int upper = count;
    while (lower < upper) {
        const int middle = lower + (upper - lower) / 2;
        if (key(middle) < x)
            lower = middle + 1;
        else
            upper = middle;
    }
    if (lower == count)
        return count - 1;
    if (lower == 0)
        return 0;
    return x - key(lower - 1) <= key(lower) - x ? lower - 1 : lower;
}

std::string FormatChartNumber(double value) {
    if (value == 0.0)
        return "0"; // no "-0"
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string FormatSampleNumber(double value) {
    if (value == 0.0)
        return "0"; // no "-0"
    char buffer[64];
    std::to_chars_result written;
    // The shortest form would write a million as "1e+06": whole numbers a double holds exactly
    // are written digit by digit instead.
    if (std::trunc(value) == value && std::fabs(value) < 0x1p53)
        written = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    else
        written = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, written.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string AxisNotation(std::string number) {
    std::replace(number.begin(), number.end(), '.', ',');
    const std::size_t e = number.find_first_of("eE");
    if (e == std::string::npos)
        return number;
    std::string text = number.substr(0, e) + "·10";
    std::size_t digit = e + 1;
    if (digit < number.size() && (number[digit] == '+' || number[digit] == '-')) {
        if (number[digit] == '-')
            text += "⁻";
        ++digit;
    }
    // Leading zeros go, one digit stays.
    while (digit + 1 < number.size() && number[digit] == '0')
        ++digit;
    static const char* const kSuperscript[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (; digit < number.size(); ++digit) {
        const char c = number[digit];
        if (c >= '0' && c <= '9')
            text += kSuperscript[c - '0'];
        else
            text += c;
    }
    return text;
}

std::string FormatAxisNumber(double value) {
    if (value == 0.0)
        return "0";
    char buffer[40];
    // As printf's %.6g writes it, whatever the process's locale.
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return AxisNotation(std::string(buffer, written.ptr));
}

std::string FormatParameterValue(CellKind kind, std::int32_t value) {
    if (kind == CellKind::IntegerCell)
        return std::to_string(value);
    const std::string hundredths = std::to_string(value % 100);
    return std::to_string(value / 100) + "," + (hundredths.size() < 2 ? "0" : "") + hundredths;
}

std::string DifferingParameters(const std::vector<RunParameter>& newest,
                                const std::vector<RunParameter>& kept) {
    std::string text;
    for (const RunParameter& parameter : kept) {
        const auto same = std::find_if(newest.begin(), newest.end(), [&](const RunParameter& p) {
            return p.name == parameter.name && p.value == parameter.value;
        });
        if (same != newest.end())
            continue;
        if (!text.empty())
            text += "; ";
        text += parameter.name.empty() ? parameter.value : parameter.name + " = " + parameter.value;
    }
    return text.empty() ? UserText("pop::ChartText", "те же параметры") : text;
}

double FitScale(double width, double height, double pageWidth, double pageHeight) {
    return std::min(pageWidth / width, pageHeight / height);
}

std::string FormatSampleTable(const std::vector<std::string>& header,
                              const std::vector<std::vector<double>>& columns, char separator,
                              const std::string& rowEnd) {
    std::string table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (i > 0)
            table += separator;
        table += header[i];
    }
    table += rowEnd;
    std::size_t rows = 0;
    for (const auto& column : columns)
        rows = std::max(rows, column.size());
    for (std::size_t row = 0; row < rows; ++row) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                table += separator;
            if (row < columns[i].size())
                table += FormatSampleNumber(columns[i][row]);
        }
        table += rowEnd;
    }
    return table;
}

} // namespace pop
