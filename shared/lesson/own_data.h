// SPDX-License-Identifier: GPL-3.0-or-later
// The pupils' own data: a table typed or pasted from a spreadsheet, read into a data set.
//
// The text has one row per line: the time, then one reading per species of the model (one for
// popgrowth, two for competition and predation). Columns are separated by tabs or semicolons (a
// spreadsheet's copy, a Russian CSV); a text with neither is read as comma-separated, with
// decimal points. Otherwise a decimal comma and a decimal point are both read, digit groups
// split by spaces ("1 234,5") are joined, a cell in double quotes is read without them, and an
// exponent ("1,5E+03") is allowed. The first row is a header when none of its cells is a
// number and one has a letter; blank lines and rows of empty cells are skipped; an empty cell,
// or a row shorter than the model's columns, is a missing reading; empty cells past the
// model's columns are ignored.
//
// The rows must make a data set the fit and the verdict can take as they take the built-in
// ones, so each is checked: a time from 0 to 9999 (the longest run the duration cell allows),
// larger than the row's above; readings from 0 to 1 000 000; the first reading of each species
// at most 9999 (it becomes the build's N0, a cell); at least one reading in all and at most
// 1000 rows. The first row that breaks a rule is named, with the line of the text it is on.
//
// The set is named «Свои данные» (title and caption), its species «вид 1» and «вид 2», its
// command-line name "own", scale 1 (the readings are in the cells' units), and it has no
// monoculture sets (the fit of competition keeps r and K of the cells then).
#pragma once

#include "experiment_data.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pop {

constexpr std::size_t kOwnDataMaxRows = 1000;
constexpr double kOwnDataLatestTime = 9999;
constexpr double kOwnDataLargestReading = 1'000'000;
constexpr std::string_view kOwnDataName = "own";

struct OwnDataError {
    std::size_t row = 0; // the line of the text, from 1; 0 when no one line is at fault
    std::string message; // Russian, a whole sentence naming the row
};

struct OwnDataResult {
    std::optional<ExperimentSet> set;
    OwnDataError error; // when set is empty
};

// The species a model of that kind has: 1 for growth, 2 for the interaction models.
int SpeciesCountOf(ExperimentModel model);

OwnDataResult ParseOwnData(std::string_view text, ExperimentModel model);

// A row of the text as ParseOwnData reads it: its line (from 1) and its cells, split at the
// text's separators, spaces trimmed and quotes taken off, not yet read as numbers.
struct OwnDataRow {
    std::size_t line = 0;
    std::vector<std::string> cells;
};

// The text's rows, blank lines and the header row left out: what a pasted table puts into the
// cells of the pupils' table.
std::vector<OwnDataRow> OwnDataRows(std::string_view text);

// The rules above for readings that come from elsewhere (a lesson file): the first reading that
// breaks one, by its index from 1 (row) and what is wrong (message, without the row).
std::optional<OwnDataError> CheckOwnReadings(const std::vector<ExperimentReading>& readings,
                                             int speciesCount);

// The data set of readings that pass the check.
ExperimentSet OwnDataSet(ExperimentModel model, std::vector<ExperimentReading> readings);

bool IsOwnData(const ExperimentSet& set);

// The set's readings as text that ParseOwnData reads back to the same readings: a header, tab
// columns, decimal commas, empty cells where a reading is missing.
std::string OwnDataText(const ExperimentSet& set);

} // namespace pop
