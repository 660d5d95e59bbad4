// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pupils' own table of readings, and writing it back as text.
#include "own_data.h"

#include "filled_text.h"
#include "user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace pop {
namespace {

// Marks an empty cell. Every ordered comparison with NaN is false, so a gap has to be tested with
// std::isnan, never with ==.
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

// The spaces a spreadsheet puts between digit groups or around a cell: the plain one, the
// no-break space and the narrow no-break space.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
constexpr std::string_view kNarrowNoBreakSpace = "\xE2\x80\xAF";

// The length of a space at text[at], or 0.
std::size_t SpaceAt(std::string_view text, std::size_t at) {
    // substr throws when at lies past the end, so callers keep it within the text. The result
    // counts bytes, not characters, and can be added straight to a position.
    const std::string_view rest = text.substr(at);
    if (rest.starts_with(' ')) {
        return 1;
    }
    if (rest.starts_with(kNoBreakSpace)) {
        return kNoBreakSpace.size();
    }
    if (rest.starts_with(kNarrowNoBreakSpace)) {
        return kNarrowNoBreakSpace.size();
    }
    return 0;
}

// Returns a view into the caller's text, which must outlive it. Each step removes a whole space
// character, since cutting one byte of a longer one would leave broken UTF-8. A text of spaces
// alone comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty()) {
        const std::size_t space = SpaceAt(text, 0);
        if (space == 0) {
            break;
        }
        text.remove_prefix(space);
    }
    while (!text.empty()) {
        if (text.ends_with(' ')) {
            text.remove_suffix(1);
        } else if (text.ends_with(kNoBreakSpace)) {
            text.remove_suffix(kNoBreakSpace.size());
        } else if (text.ends_with(kNarrowNoBreakSpace)) {
            text.remove_suffix(kNarrowNoBreakSpace.size());
        } else {
            break;
        }
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A cell's number: digits in groups of three split by spaces (or one group of any length), a
// decimal comma or point, an exponent. nullopt when the text is anything else.
std::optional<double> ReadNumber(std::string_view text) {
    std::string plain; // the number as from_chars reads it
    std::size_t at = 0;
    // A leading plus is dropped because from_chars does not accept one; a minus is passed on.
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        if (text[at] == '-') {
            plain += '-';
        }
        ++at;
    }
    std::size_t groupDigits = 0;
    std::size_t groups = 1;
    // Counts digits per group while copying them without the spaces. "1 234 567" passes with
    // groups of 1, 3 and 3 and becomes "1234567"; "1234 567" fails at the space, its first group
    // having four digits.
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            plain += text[at++];
            ++groupDigits;
            continue;
        }
        const std::size_t space = SpaceAt(text, at);
        if (space == 0) {
            break;
        }
        // A space only between groups: the first of one to three digits, then three each.
        if (groupDigits == 0 || groupDigits > 3 || (groups > 1 && groupDigits != 3)) {
            return std::nullopt;
        }
        ++groups;
        groupDigits = 0;
        at += space;
    }
    // The loop checks a group only when a space follows it, so the last one is checked here. "12
    // 34" gets this far and is refused for its two-digit end.
    if (groups > 1 && groupDigits != 3) {
        return std::nullopt;
    }
    // Remembers whether a digit came before the decimal mark. ",5" and "5," are both numbers, but
    // a lone sign or a lone comma is not.
    bool anyDigit = plain.size() > (plain.starts_with('-') ? 1u : 0u);
    // from_chars knows only the point, so a comma is turned into one. A comma is never a thousands
    // mark here: "1,234" reads as 1.234.
    if (at < text.size() && (text[at] == ',' || text[at] == '.')) {
        plain += '.';
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            plain += text[at++];
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        plain += 'e';
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
            plain += text[at++];
        }
        // An exponent needs a digit of its own, so "5e" and "5e-" are refused.
        if (at == text.size() || !IsDigit(text[at])) {
            return std::nullopt;
        }
        while (at < text.size() && IsDigit(text[at])) {
            plain += text[at++];
        }
    }
    // Anything left over makes the cell no number, as in "12abc" or "1,5 3".
    if (at != text.size()) {
        return std::nullopt;
    }
    double value = 0;
    const auto parsed = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // An out-of-range number still matched in full, so it is let through to the branch below. That
    // branch is needed because from_chars leaves value untouched in this case, and the starting 0
    // would be returned for a huge number.
    if (parsed.ptr != plain.data() + plain.size() ||
        (parsed.ec != std::errc() && parsed.ec != std::errc::result_out_of_range)) {
        return std::nullopt;
    }
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large for a double reads as infinity, which the range checks refuse by name;
        // too small, as zero.
        if (plain.find("e-") != std::string::npos) {
            return 0.0;
        }
        // "1e400" becomes infinity and "-1e400" minus infinity, so ReadingProblem can report them
        // as too large or below zero rather than as text that is no number.
        const double infinity = std::numeric_limits<double>::infinity();
        return plain.starts_with('-') ? -infinity : infinity;
    }
    return value;
}

// A letter of any alphabet: an ASCII one, or any character beyond ASCII (Cyrillic and the like).
bool HasLetter(const std::string& cell) {
    return std::any_of(cell.begin(), cell.end(), [](char c) {
        // char may be signed, and then bytes from 0x80 up would be negative and fail the first
        // test.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    });
}

// Splits a line at the separators; a cell in double quotes may hold them ("" is a quote).
std::vector<std::string> SplitCells(std::string_view line, bool commas) {
    // The comma is either the separator or part of a cell, never both. Without commas, "1,5;2"
    // splits into "1,5" and "2".
    const auto isSeparator = [commas](char c) {
        return commas ? c == ',' : (c == '\t' || c == ';');
    };
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote must be tested before the closing one. It adds a single quote, and
            // the extra step skips its second half.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && Trimmed(cell).empty()) {
            // A quote opens a quoted cell only when nothing but spaces stands before it, and those
            // spaces are dropped. A quote after other text stays an ordinary character.
            cell.clear();
            quoted = true;
        } else if (isSeparator(c)) {
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell += c;
        }
    }
    // The last cell has no separator after it. This push also means the result is never empty,
    // even for an empty line, and ParseOwnData relies on that when it looks at cells[0].
    cells.push_back(std::move(cell));
    for (std::string& each : cells) {
        each = std::string(Trimmed(each));
    }
    return cells;
}

// A number as a pupil reads it: a decimal comma, no exponent for the values a table holds.
std::string ShownNumber(double value) {
    char text[64];
    // Without the fixed format, to_chars picks the shorter form and 100000 would show as "1e+05".
    // From 1e15 on, that shorter form is wanted.
    const bool fixed = std::abs(value) < 1e15;
    const auto written =
        fixed ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
              : std::to_chars(text, text + sizeof text, value);
    std::string shown(text, written.ptr);
    // to_chars writes a point whatever the locale. The comma put in its place is one ReadNumber
    // takes back.
    for (char& c : shown) {
        if (c == '.') {
            c = ',';
        }
    }
    return shown;
}

// Adds the line number and the closing full stop, so the problem texts passed in carry neither.
std::string WithRow(std::size_t row, const std::string& problem) {
    return Filled(UserText("OwnData", "Строка %1: %2."), {std::to_string(row), problem});
}

// The problem of one reading against the ones above it, or empty.
std::string ReadingProblem(const ExperimentReading& reading, const ExperimentReading* previous,
                           int speciesCount, std::array<bool, 2>& seen) {
    const double t = reading.t;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    // The other limits below follow the same pattern.
    if (!(t >= 0)) {
        return Filled(UserText("OwnData", "время %1 меньше нуля"), {ShownNumber(t)});
    }
    if (!(t <= kOwnDataLatestTime)) {
        return Filled(UserText("OwnData", "время %1 больше 9999: опыт в программе длится не "
                                          "больше 9999 единиц времени"),
                      {ShownNumber(t)});
    }
    // Time has to rise strictly, so an equal time is refused as well. The first reading has no row
    // above and skips this check.
    if (previous != nullptr && !(t > previous->t)) {
        return Filled(UserText("OwnData", "время %1 не больше, чем в строке выше (%2): время "
                                          "растёт от строки к строке"),
                      {ShownNumber(t), ShownNumber(previous->t)});
    }
    for (int species = 0; species < speciesCount; ++species) {
        const double value = reading.value[static_cast<std::size_t>(species)];
        // A gap is allowed and leaves seen alone, so the species' first reading may come several
        // rows down.
        if (std::isnan(value)) {
            continue;
        }
        const std::string number = std::to_string(species + 1);
        if (!(value >= 0)) {
            return Filled(UserText("OwnData", "численность вида %1 (%2) меньше нуля"),
                          {number, ShownNumber(value)});
        }
        if (!(value <= kOwnDataLargestReading)) {
            return Filled(UserText("OwnData", "численность вида %1 (%2) больше 1 000 000"),
                          {number, ShownNumber(value)});
        }
        bool& first = seen[static_cast<std::size_t>(species)];
        // The tighter limit holds only for the first value present of each species: 9000 followed
        // by 15000 passes, while 15000 at the start does not. Rounding decides, so 9999.4 passes
        // and 9999.5, which rounds to 10000, is refused.
        if (!first && std::lround(value) > 9999) {
            return Filled(UserText("OwnData",
                                   "первая численность вида %1 (%2) больше 9999: с неё "
                                   "начинается построение, а ячейка N0%1 вмещает до 9999"),
                          {number, ShownNumber(value)});
        }
        first = true;
    }
    return {};
}

} // namespace

// Any model other than Growth counts as two species, the most a reading has room for.
int SpeciesCountOf(ExperimentModel model) {
    return model == ExperimentModel::Growth ? 1 : 2;
}

// Stops at the first problem. The row it reports is a position in readings counted from 1, with 0
// standing for the table as a whole. The species count must not exceed 2, the size of seen and of
// each reading's values.
std::optional<OwnDataError> CheckOwnReadings(const std::vector<ExperimentReading>& readings,
                                             int speciesCount) {
    if (readings.size() > kOwnDataMaxRows) {
        return OwnDataError{kOwnDataMaxRows + 1,
                            UserText("OwnData", "строк с данными больше 1000")};
    }
    // Carried from row to row, so ReadingProblem can tell a species' first value from later ones.
    std::array<bool, 2> seen{false, false};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        std::string problem =
            ReadingProblem(readings[i], i > 0 ? &readings[i - 1] : nullptr, speciesCount, seen);
        if (!problem.empty()) {
            return OwnDataError{i + 1, std::move(problem)};
        }
    }
    // Reached by an empty table and by one holding times alone. With one species seen[1] stays
    // false, so the first flag decides.
    if (!seen[0] && !seen[1]) {
        return OwnDataError{0, UserText("OwnData", "нет ни одной численности")};
    }
    return std::nullopt;
}

std::vector<OwnDataRow> OwnDataRows(std::string_view text) {
    // Decided once for the whole text, so every line is split alike. One tab or semicolon anywhere
    // makes all commas decimal: "0;1,5" is 0 and 1.5, while a text with only "0,10" is 0 and 10.
    const bool commas = text.find_first_of("\t;") == std::string_view::npos;
    std::vector<OwnDataRow> rows;
    bool first = true;
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view lineText = text.substr(0, newline);
        // Moves on past the newline. A newline at the very end leaves nothing, so it adds no
        // further line.
        text = newline == std::string_view::npos ? std::string_view() : text.substr(newline + 1);
        // Counted before blank lines and the header are skipped, so messages name the line as it
        // stands in the pupil's text.
        ++line;
        // Windows line ends leave a carriage return, which Trimmed would not remove and which
        // would spoil the last number.
        if (lineText.ends_with('\r')) {
            lineText.remove_suffix(1);
        }
        std::vector<std::string> cells = SplitCells(lineText, commas);
        if (std::all_of(cells.begin(), cells.end(),
                        [](const auto& cell) { return cell.empty(); })) {
            continue;
        }
        // A header names the columns: words, no numbers. "0 10" has no word: it is a row
        // typed with the wrong separator, and is refused as one.
        const bool header =
            first &&
            std::none_of(cells.begin(), cells.end(),
                         [](const std::string& cell) { return ReadNumber(cell).has_value(); }) &&
            std::any_of(cells.begin(), cells.end(), HasLetter);
        // Only the first line with content can be a header, and blank lines above it do not use up
        // that chance. A line of words further down is kept as a row, which ParseOwnData then
        // refuses.
        first = false;
        if (!header) {
            rows.push_back(OwnDataRow{line, std::move(cells)});
        }
    }
    return rows;
}

// Takes the rows from OwnDataRows, turns their cells into readings, then has CheckOwnReadings
// judge the values against each other. The first problem ends the work, and the result then holds
// an error and no set.
OwnDataResult ParseOwnData(std::string_view text, ExperimentModel model) {
    const int speciesCount = SpeciesCountOf(model);
    const std::size_t columns = static_cast<std::size_t>(speciesCount) + 1;
    const auto refused = [](std::size_t row, std::string message) {
        OwnDataResult result;
        result.error = OwnDataError{row, std::move(message)};
        return result;
    };

    std::vector<ExperimentReading> readings;
    // Grows in step with readings, so the same index in both belongs to the same row.
    std::vector<std::size_t> rows; // the text's line of each reading
    for (const OwnDataRow& row : OwnDataRows(text)) {
        const std::size_t line = row.line;
        const std::vector<std::string>& cells = row.cells;
        std::vector<std::optional<double>> numbers;
        for (const std::string& cell : cells) {
            numbers.push_back(cell.empty() ? std::nullopt : ReadNumber(cell));
        }
        // Tested before the row is added, so a table of exactly kOwnDataMaxRows readings is
        // accepted.
        if (readings.size() == kOwnDataMaxRows) {
            return refused(line, WithRow(line, UserText("OwnData", "строк с данными больше 1000")));
        }
        ExperimentReading reading;
        // Both values start out missing, so an empty cell, a short row or the absent second
        // species of Growth needs no further handling.
        reading.value = {kMissing, kMissing};
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Skipped before the column check, so spare separators do no harm: "0;10;;" is a valid
            // Growth row.
            if (cells[i].empty()) {
                continue;
            }
            if (i >= columns) {
                return refused(
                    line,
                    WithRow(line,
                            Filled(speciesCount == 1
                                       ? UserText("OwnData", "«%1» в столбце %2, а столбцов два: "
                                                             "время и численность")
                                       : UserText("OwnData", "«%1» в столбце %2, а столбцов три: "
                                                             "время и численности двух видов"),
                                   {Brief(cells[i]), std::to_string(i + 1)})));
            }
            if (!numbers[i]) {
                // A space inside the cell suggests columns typed with spaces, such as "0 10", so
                // the message then names the right separators.
                const bool spaced = cells[i].find(' ') != std::string::npos;
                return refused(
                    line,
                    WithRow(line, Filled(spaced ? UserText("OwnData", "«%1» — не число (столбцы "
                                                                      "разделяются табуляцией или "
                                                                      "точкой с запятой)")
                                                : UserText("OwnData", "«%1» — не число"),
                                         {Brief(cells[i])})));
            }
            if (i == 0) {
                reading.t = *numbers[i];
            } else {
                // Column 0 is the time, so column 1 goes to value[0]. The column check above keeps
                // this index within the two values.
                reading.value[i - 1] = *numbers[i];
            }
        }
        // Comes after the loop, so a bad cell in the same row is reported ahead of a missing time.
        if (cells[0].empty()) {
            return refused(line, WithRow(line, UserText("OwnData", "не указано время")));
        }
        readings.push_back(reading);
        rows.push_back(line);
    }
    if (const std::optional<OwnDataError> problem = CheckOwnReadings(readings, speciesCount)) {
        if (problem->row == 0) { // no reading at all
            return refused(0, UserText("OwnData", "В таблице нет ни одной численности."));
        }
        const std::size_t row = rows[problem->row - 1];
        return refused(row, WithRow(row, problem->message));
    }
    OwnDataResult result;
    result.set = OwnDataSet(model, std::move(readings));
    return result;
}

// Takes the readings as given; ParseOwnData has run CheckOwnReadings on its own before this call.
// Both species labels are set even for Growth, so speciesCount tells how many apply.
ExperimentSet OwnDataSet(ExperimentModel model, std::vector<ExperimentReading> readings) {
    ExperimentSet set;
    set.name = std::string(kOwnDataName);
    set.model = model;
    set.speciesCount = SpeciesCountOf(model);
    set.title = UserText("OwnData", "Свои данные");
    set.caption = set.title;
    set.species = {UserText("OwnData", "вид 1"), UserText("OwnData", "вид 2")};
    set.readings = std::move(readings);
    return set;
}

// The name alone decides, so no built-in set may be called kOwnDataName.
bool IsOwnData(const ExperimentSet& set) {
    return set.name == kOwnDataName;
}

// Writes a form ParseOwnData reads: a heading without numbers, tabs between columns and decimal
// commas. The tabs are what keep those commas from being taken as separators.
std::string OwnDataText(const ExperimentSet& set) {
    std::string text = set.speciesCount == 1 ? UserText("OwnData", "Время\tЧисленность")
                                             : UserText("OwnData", "Время\tВид 1\tВид 2");
    text += '\n';
    for (const ExperimentReading& reading : set.readings) {
        text += ShownNumber(reading.t);
        for (int species = 0; species < set.speciesCount; ++species) {
            // Written even before a gap, so later values keep their column: time 3 with only the
            // second species at 20 gives 3, two tabs, then 20.
            text += '\t';
            const double value = reading.value[static_cast<std::size_t>(species)];
            if (!std::isnan(value)) {
                text += ShownNumber(value);
            }
        }
        text += '\n';
    }
    return text;
}

} // namespace pop
