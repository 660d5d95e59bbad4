// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: what a worksheet's PDF should hold, read against the poppler tools' view of it.
// Header-only, for the window tests of both programs.
#pragma once

#include "chart_text.h"
#include "experiment_data.h"
#include "pdf_pages.h"
#include "worksheet_rows.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace pop::testing {

// A built-in set's readings as the worksheet places them: in the cells' units.
inline std::vector<WorksheetReading> ReadingsOf(const char* name) {
    const ExperimentSet* set = FindExperimentSet(name);
    std::vector<WorksheetReading> readings;
    for (const ExperimentReading& reading : set->readings) {
        WorksheetReading scaled{reading.t, {std::nan(""), std::nan("")}};
        for (int s = 0; s < set->speciesCount; ++s)
            scaled.value[static_cast<std::size_t>(s)] = ScaledReading(*set, reading, s);
        readings.push_back(scaled);
    }
    return readings;
}

// What a row of the table says, cell by cell, as the page writes its numbers: the time, the
// model's species, then, where a reading stands beside it, its time (`readingTimes`) and values.
inline QStringList RowCells(const WorksheetRow& row, int species, bool readingTimes) {
    const auto text = [](const std::string& written) { return QString::fromStdString(written); };
    QStringList cells{text(FormatChartNumber(row.t))};
    for (int s = 0; s < species; ++s)
        cells.append(text(AxisNotation(FormatSampleNumber(row.N[static_cast<std::size_t>(s)]))));
    if (row.hasReading) {
        if (readingTimes)
            cells.append(text(FormatChartNumber(row.readingTime)));
        for (int s = 0; s < species; ++s) {
            const double value = row.reading[static_cast<std::size_t>(s)];
            cells.append(std::isnan(value) ? QStringLiteral("—")
                                           : text(AxisNotation(FormatChartNumber(value))));
        }
    }
    return cells;
}

// The rows of `expected` that no line of the page shows as a run of words, each run found once.
inline QStringList RowsNotOnPage(const QString& file, int page,
                                 const std::vector<QStringList>& expected) {
    const std::vector<std::vector<PdfWord>> lines = PdfLines(PdfWords(file, page));
    std::set<std::pair<std::size_t, std::size_t>> used;
    QStringList missing;
    for (const QStringList& cells : expected) {
        bool found = false;
        const auto size = static_cast<std::size_t>(cells.size());
        for (std::size_t l = 0; l < lines.size() && !found; ++l) {
            for (std::size_t at = 0; at + size <= lines[l].size() && !found; ++at) {
                bool same = !used.contains({l, at});
                for (std::size_t c = 0; c < size && same; ++c)
                    same = lines[l][at + c].text == cells[static_cast<int>(c)];
                if (same) {
                    used.insert({l, at});
                    found = true;
                }
            }
        }
        if (!found)
            missing.append(cells.join(QLatin1Char(' ')));
    }
    return missing;
}

} // namespace pop::testing
