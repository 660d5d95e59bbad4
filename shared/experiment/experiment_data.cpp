// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the embedded CSV tables into the built-in data sets.
#include "experiment_data.h"

#include "experiment_tables.h"
#include "user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace pop {
namespace {

constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> SplitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = line.find(',', start);
        fields.emplace_back(line.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::size_t ColumnIndex(const CsvTable& table, std::string_view column) {
    const auto found = std::find(table.header.begin(), table.header.end(), column);
    if (found == table.header.end()) {
        throw CsvError("no column '" + std::string(column) + "'");
    }
    return static_cast<std::size_t>(found - table.header.begin());
}

bool IsMissingText(std::string_view text) {
    return text.empty() || text == "None" || text == "NA";
}

double ReadNumber(std::string_view text, bool missingAllowed) {
    if (IsMissingText(text)) {
        if (missingAllowed) {
            return kMissing;
        }
        throw CsvError("missing time");
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        throw CsvError("'" + std::string(text) + "' is not a number");
    }
    return value;
}

// Two series of one set joined by time; a time only one of them has leaves the other missing.
std::vector<ExperimentReading> Joined(const std::vector<TimedValue>& first,
                                      const std::vector<TimedValue>& second) {
    std::map<double, ExperimentReading> byTime;
    auto add = [&byTime](const std::vector<TimedValue>& series, int species) {
        for (const TimedValue& reading : series) {
            auto [at, inserted] = byTime.try_emplace(reading.t);
            if (inserted) {
                at->second.t = reading.t;
                at->second.value = {kMissing, kMissing};
            }
            at->second.value[static_cast<std::size_t>(species)] = reading.value;
        }
    };
    add(first, 0);
    add(second, 1);
    std::vector<ExperimentReading> readings;
    for (const auto& [t, reading] : byTime) {
        readings.push_back(reading);
    }
    return readings;
}

std::vector<TimedValue> From(std::vector<TimedValue> series, double firstTime) {
    std::erase_if(series, [firstTime](const TimedValue& r) { return r.t < firstTime; });
    return series;
}

std::vector<ExperimentSet> BuildSets() {
    namespace tables = experiment_tables;
    const CsvTable table3 = ParseCsv(tables::kGause1934Table3);
    const CsvTable figure9 = ParseCsv(tables::kGause1934Figure9);
    const CsvTable figure32 = ParseCsv(tables::kGause1934Figure32);
    const CsvTable hudson = ParseCsv(tables::kHudsonBay);

    auto table3Series = [&table3](std::string_view species, std::string_view treatment) {
        return ReadingsFromTable(table3, "Time", "Individuals",
                                 {{"Species", species}, {"Treatment", treatment}}, 0);
    };

    std::vector<ExperimentSet> sets;
    auto add = [&sets](ExperimentSet set) { sets.push_back(std::move(set)); };

    {
        ExperimentSet set;
        set.name = "gause-aurelia";
        set.title = UserTextNoop("ExperimentData", "P. aurelia отдельно (Гаузе, 1934)");
        set.species = {"P. aurelia", ""};
        set.caption = UserTextNoop("ExperimentData",
                                   "Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — сутки");
        set.readings = Joined(table3Series("Paramecium aurelia", "Monoculture"), {});
        add(std::move(set));
    }
    {
        ExperimentSet set;
        set.name = "gause-caudatum";
        set.title = UserTextNoop("ExperimentData", "P. caudatum отдельно (Гаузе, 1934)");
        set.species = {"P. caudatum", ""};
        set.caption = UserTextNoop("ExperimentData",
                                   "Гаузе, 1934: P. caudatum, особей в 0,5 см³; время — сутки");
        set.readings = Joined(table3Series("Paramecium caudatum", "Monoculture"), {});
        add(std::move(set));
    }
    {
        // The volumes, 0,163 to 9,007 units, become whole numbers only when scaled.
        ExperimentSet set;
        set.name = "gause-yeast";
        set.scale = 100;
        set.title = UserTextNoop("ExperimentData", "Дрожжи (Гаузе, 1934)");
        set.species = {"S. cerevisiae", ""};
        set.caption =
            UserTextNoop("ExperimentData", "Гаузе, 1934: дрожжи S. cerevisiae, объём в условных "
                                           "единицах × 100; время — часы");
        set.readings = Joined(ReadingsFromTable(figure9, "Time", "Volume", {}, 0), {});
        add(std::move(set));
    }
    {
        ExperimentSet set;
        set.name = "gause-mixture";
        set.model = ExperimentModel::Competition;
        set.speciesCount = 2;
        set.title = UserTextNoop("ExperimentData", "P. aurelia и P. caudatum вместе (Гаузе, 1934)");
        set.species = {"P. aurelia", "P. caudatum"};
        set.caption =
            UserTextNoop("ExperimentData", "Гаузе, 1934: P. aurelia (вид 1) и P. caudatum (вид 2) "
                                           "вместе, особей в 0,5 см³; время — сутки");
        set.monocultures = {"gause-aurelia", "gause-caudatum"};
        set.readings = Joined(table3Series("Paramecium aurelia", "Mixture"),
                              table3Series("Paramecium caudatum", "Mixture"));
        add(std::move(set));
    }
    {
        // The model cannot bring in a predator absent at t = 0: the set starts on day 4, the
        // first count with Didinium, and its time is counted from then.
        constexpr double kFirstDay = 4;
        ExperimentSet set;
        set.name = "gause-didinium";
        set.model = ExperimentModel::Predation;
        set.speciesCount = 2;
        set.title = UserTextNoop("ExperimentData", "P. caudatum и Didinium (Гаузе, 1934)");
        set.species = {"P. caudatum", "Didinium nasutum"};
        set.caption =
            UserTextNoop("ExperimentData", "Гаузе, 1934: P. caudatum (жертва) и Didinium nasutum "
                                           "(хищник), особей; время — сутки, отсчёт с 4-х "
                                           "суток опыта");
        set.readings = Joined(
            From(ReadingsFromTable(figure32, "Day", "Individuals_Prey", {}, kFirstDay), 0),
            From(ReadingsFromTable(figure32, "Day", "Individuals_Predator", {}, kFirstDay), 0));
        add(std::move(set));
    }
    {
        constexpr double kFirstYear = 1900;
        ExperimentSet set;
        set.name = "hudson-bay";
        set.model = ExperimentModel::Predation;
        set.speciesCount = 2;
        set.title =
            UserTextNoop("ExperimentData", "Заяц и рысь, 1900–1920 (Компания Гудзонова залива)");
        set.species = {UserTextNoop("ExperimentData", "заяц"),
                       UserTextNoop("ExperimentData", "рысь")};
        set.calendarYear = static_cast<std::int32_t>(kFirstYear);
        set.caption = UserTextNoop("ExperimentData",
                                   "Компания Гудзонова залива: шкурки зайца (жертва) и рыси "
                                   "(хищник), тысяч в год; время — годы, отсчёт с "
                                   "1900 года");
        set.readings = Joined(ReadingsFromTable(hudson, "Year", "Hare", {}, kFirstYear),
                              ReadingsFromTable(hudson, "Year", "Lynx", {}, kFirstYear));
        add(std::move(set));
    }
    return sets;
}

} // namespace

CsvTable ParseCsv(std::string_view text) {
    CsvTable table;
    bool first = true;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> fields = SplitFields(line);
        if (first) {
            table.header = std::move(fields);
            first = false;
            continue;
        }
        if (fields.size() != table.header.size()) {
            throw CsvError("line " + std::to_string(lineNumber) + " has " +
                           std::to_string(fields.size()) + " fields, the header " +
                           std::to_string(table.header.size()));
        }
        table.rows.push_back(std::move(fields));
    }
    return table;
}

std::vector<TimedValue> ReadingsFromTable(const CsvTable& table, std::string_view timeColumn,
                                          std::string_view valueColumn,
                                          const std::vector<CsvFilter>& filters, double origin) {
    const std::size_t time = ColumnIndex(table, timeColumn);
    const std::size_t value = ColumnIndex(table, valueColumn);
    std::vector<std::pair<std::size_t, std::string_view>> conditions;
    for (const CsvFilter& filter : filters) {
        conditions.emplace_back(ColumnIndex(table, filter.column), filter.value);
    }
    std::vector<TimedValue> series;
    for (const std::vector<std::string>& row : table.rows) {
        const bool passes = std::all_of(conditions.begin(), conditions.end(),
                                        [&row](const auto& c) { return row[c.first] == c.second; });
        if (passes) {
            series.push_back(
                TimedValue{ReadNumber(row[time], false) - origin, ReadNumber(row[value], true)});
        }
    }
    return series;
}

const std::vector<ExperimentSet>& ExperimentSets() {
    static const std::vector<ExperimentSet> sets = BuildSets();
    return sets;
}

const ExperimentSet* FindExperimentSet(std::string_view name) {
    for (const ExperimentSet& set : ExperimentSets()) {
        if (set.name == name) {
            return &set;
        }
    }
    return nullptr;
}

std::string ExperimentSetNames() {
    std::string names;
    for (const ExperimentSet& set : ExperimentSets()) {
        if (!names.empty()) {
            names += ", ";
        }
        names += set.name;
    }
    return names;
}

std::string ShownTitle(const ExperimentSet& set) {
    return StoredUserText("ExperimentData", set.title.c_str());
}

std::array<std::string, 2> ShownSpecies(const ExperimentSet& set) {
    return {StoredUserText("ExperimentData", set.species[0].c_str()),
            StoredUserText("ExperimentData", set.species[1].c_str())};
}

std::string ShownCaption(const ExperimentSet& set) {
    return StoredUserText("ExperimentData", set.caption.c_str());
}

double ScaledReading(const ExperimentSet& set, const ExperimentReading& reading, int species) {
    return reading.value[static_cast<std::size_t>(species)] * set.scale;
}

std::int32_t FirstReadingCell(const ExperimentSet& set, int species) {
    for (const ExperimentReading& reading : set.readings) {
        const double value = ScaledReading(set, reading, species);
        if (!std::isnan(value)) {
            return static_cast<std::int32_t>(std::lround(value));
        }
    }
    return 0;
}

std::int32_t CoveringDuration(const ExperimentSet& set) {
    if (set.readings.empty()) {
        return 0;
    }
    return static_cast<std::int32_t>(std::ceil(set.readings.back().t));
}

double LargestScaledReading(const ExperimentSet& set) {
    double largest = 0;
    for (const ExperimentReading& reading : set.readings) {
        for (int species = 0; species < set.speciesCount; ++species) {
            const double value = ScaledReading(set, reading, species);
            if (value > largest) {
                largest = value;
            }
        }
    }
    return largest;
}

} // namespace pop
