// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest sample, chart numbers, kept-run captions and sample tables.
#include "chart_text.h"

#include <algorithm>
#include <cmath>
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
    return text.empty() ? "те же параметры" : text;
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
                table += FormatChartNumber(columns[i][row]);
        }
        table += rowEnd;
    }
    return table;
}

} // namespace pop
