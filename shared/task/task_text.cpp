// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers, plurals and species names of the task statements.
#include "task_text.h"

#include "chart_text.h"
#include "task_margins.h"
#include "user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace pop {

std::string FillText(std::string pattern, std::initializer_list<std::string> args) {
    std::string text;
    text.reserve(pattern.size() + 16 * args.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            text += *(args.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string TaskNumber(double value) {
    return FormatChartNumber(value);
}

double WrittenValue(double value) {
    std::string text = FormatChartNumber(value);
    std::replace(text.begin(), text.end(), ',', '.');
    double read = value;
    std::from_chars(text.data(), text.data() + text.size(), read);
    return read;
}

namespace {

// The Russian plural needs the whole number; a count beyond those written in full reads as
// "особей" whatever its last digits.
bool WrittenInFull(double count) {
    return count >= 0 && count <= task_margins::kLargestStatedValue && count == std::floor(count);
}

} // namespace

std::string Individuals(double count) {
    if (!WrittenInFull(count)) {
        return TaskNumber(count) + " " + UserText("pop::task", "особей");
    }
    // Whole and written in full: %n writes it as TaskNumber does.
    const int n = static_cast<int>(count);
    return UserText("pop::task", "%n особей", nullptr, n);
}

std::string IndividualsGenitive(double count) {
    if (!WrittenInFull(count)) {
        return TaskNumber(count) + " " + UserText("pop::task", "особей");
    }
    const int n = static_cast<int>(count);
    return UserText("pop::task", "%n особей",
                    "after a word that takes the genitive: достигла 21 особи", n);
}

std::string TimesFactor(const std::string& written, double factor) {
    // A fraction takes "раза" ("в 2,5 раза"); a whole number follows the plural rule.
    if (factor == std::floor(factor) && factor >= 0 &&
        factor <= task_margins::kLargestStatedValue &&
        written == std::to_string(static_cast<int>(factor))) {
        const int n = static_cast<int>(factor);
        return UserText("pop::task", "%n раз", "a whole factor: в 3 раза, в 5 раз", n);
    }
    return written + " " + UserText("pop::task", "раза", "after a fraction: в 2,5 раза");
}

std::string SpeciesGenitive(std::string_view name) {
    struct Form {
        std::string name;
        std::string genitive;
    };
    const Form forms[] = {
        {"вид 1", UserText("pop::task", "вида 1")},
        {"Вид 1", UserText("pop::task", "вида 1")},
        {"вид 2", UserText("pop::task", "вида 2")},
        {"Вид 2", UserText("pop::task", "вида 2")},
        {"жертва", UserText("pop::task", "жертвы")},
        {"Жертва", UserText("pop::task", "жертвы")},
        {"хищник", UserText("pop::task", "хищника")},
        {"Хищник", UserText("pop::task", "хищника")},
        {"популяция", UserText("pop::task", "популяции")},
        {"Популяция", UserText("pop::task", "популяции")},
        {"заяц", UserText("pop::task", "зайцев")},
        {"Заяц", UserText("pop::task", "зайцев")},
        {"рысь", UserText("pop::task", "рысей")},
        {"Рысь", UserText("pop::task", "рысей")},
        // The pelts' species as the data set names them in the interface's language.
        {StoredUserText("ExperimentData", "заяц"), UserText("pop::task", "зайцев")},
        {StoredUserText("ExperimentData", "рысь"), UserText("pop::task", "рысей")},
    };
    for (const Form& form : forms) {
        if (form.name == name) {
            return form.genitive;
        }
    }
    return std::string(name);
}

std::array<std::string, 2> DefaultSpeciesNames(TaskModel model) {
    switch (model) {
    case TaskModel::Unlimited:
    case TaskModel::LimitedDensityIndependent:
    case TaskModel::LimitedDensityDependent:
        return {UserText("pop::task", "популяция"), {}};
    case TaskModel::Predation:
        return {UserText("pop::task", "жертва"), UserText("pop::task", "хищник")};
    case TaskModel::Competition:
    case TaskModel::Symbiosis:
        break;
    }
    return {UserText("pop::task", "вид 1"), UserText("pop::task", "вид 2")};
}

} // namespace pop
