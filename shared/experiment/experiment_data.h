// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in experiment data sets: published counts read from CSV tables into model time.
//
// A data set holds one or two series of readings (species 1 and, for the two-species sets,
// species 2) at model times: t = 0 is the start of the model's run (day 0 of Gause's cultures,
// the year 1900 of the pelt records). A set dated by the calendar names the year at t = 0, so
// that a chart can read its time in years (model time t is the year origin + t); the cells and
// the fit keep model time. A reading that was not taken ("None" in the tables) is NaN. `scale`
// turns the published values into the cells' units (whole numbers of individuals): the points, the
// fit and the cells all use value × scale.
//
// The tables are embedded in the program when it is built (assets/data/); ExperimentSets()
// parses them once. ParseCsv and ReadingsFromTable are the parser underneath, for any table of
// the same shape.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pop {

// Which model a data set can be compared with.
enum class ExperimentModel {
    Growth,      // any of popgrowth's three models
    Competition, // popinteract, interspecific competition
    Predation,   // popinteract, predation: species 1 the prey, species 2 the predator
};

struct ExperimentReading {
    double t = 0;                // model time
    std::array<double, 2> value; // as published, NaN where missing (species 2 NaN for one)
};

struct ExperimentSet {
    std::string name; // for the command line: "gause-aurelia"
    ExperimentModel model = ExperimentModel::Growth;
    int speciesCount = 1;
    double scale = 1;
    // Russian source texts, UTF-8: the menu entry, the species as a caption names them, and the
    // units; shown in the interface's language by ShownTitle, ShownSpecies and ShownCaption.
    std::string title;                  // "P. aurelia (Гаузе, 1934)"
    std::array<std::string, 2> species; // "P. aurelia"
    std::string caption; // "Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — сутки"
    // The year at model time 0 for readings dated by the calendar (the pelts: 1900); none for
    // readings timed from the start of an experiment.
    std::optional<std::int32_t> calendarYear;
    // For competition: the sets whose logistic fits give r and K of each species.
    std::array<std::string, 2> monocultures;
    std::vector<ExperimentReading> readings; // ascending t
};

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CsvTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows; // each as long as the header
};

// Comma-separated, first line the header, no quoting; blank lines and a final newline are
// skipped, "\r\n" is read as "\n". Throws CsvError on a row whose length differs from the
// header's.
CsvTable ParseCsv(std::string_view text);

// A condition on a row: the column `column` holds `value`.
struct CsvFilter {
    std::string_view column;
    std::string_view value;
};

// One series from a table: the rows that pass every filter, time from `timeColumn` minus
// `origin`, the reading from `valueColumn` ("None", "NA" or empty: missing, NaN). Rows keep
// the table's order. Throws CsvError on a missing column or a number that does not read.
struct TimedValue {
    double t;
    double value;
};
std::vector<TimedValue> ReadingsFromTable(const CsvTable& table, std::string_view timeColumn,
                                          std::string_view valueColumn,
                                          const std::vector<CsvFilter>& filters, double origin);

// Every built-in set, in menu order: popgrowth's three, then popinteract's three.
const std::vector<ExperimentSet>& ExperimentSets();
// nullptr when there is no set of that name.
const ExperimentSet* FindExperimentSet(std::string_view name);

// The set's names, comma-separated, for messages.
std::string ExperimentSetNames();

// A set's texts in the interface's language (the built-in sets' are translated; a pupil's own
// set's are made in it already).
std::string ShownTitle(const ExperimentSet& set);
std::array<std::string, 2> ShownSpecies(const ExperimentSet& set);
std::string ShownCaption(const ExperimentSet& set);

// A reading in the cells' units: value × scale (NaN stays NaN).
double ScaledReading(const ExperimentSet& set, const ExperimentReading& reading, int species);
// The first reading of a species in the cells' units, rounded to a whole number: the N0 of a fit
// and of a build started from the data. 0 when the species has no reading.
std::int32_t FirstReadingCell(const ExperimentSet& set, int species);
// The whole duration that covers every reading: ceil of the last time.
std::int32_t CoveringDuration(const ExperimentSet& set);
// The largest reading of either species in the cells' units (0 when none).
double LargestScaledReading(const ExperimentSet& set);

} // namespace pop
