// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a lesson file: every member checked, the first problem refused by name.
#include "lesson.h"

#include "filled_text.h"
#include "json.h"
#include "own_data.h"
#include "user_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pop {
namespace {

using json::Type;
using json::Value;

struct Refusal {
    LessonError error;
};

[[noreturn]] void Refuse(LessonProblem problem, std::string field, std::string message) {
    throw Refusal{LessonError{problem, std::move(field), std::move(message)}};
}

std::string Indexed(std::string_view path, std::size_t index) {
    return std::string(path) + "[" + std::to_string(index + 1) + "]";
}

std::string Joined(std::string_view path, std::string_view key) {
    return path.empty() ? std::string(key) : std::string(path) + "." + std::string(key);
}

std::string NameList(std::span<const std::string_view> names) {
    std::string list;
    for (std::string_view name : names) {
        if (!list.empty()) {
            list += ", ";
        }
        list += name;
    }
    return list;
}

// How a value of the file is quoted in a message: strings in «», numbers as written.
std::string Shown(const Value& value) {
    switch (value.type()) {
    case Type::String:
        return "«" + Brief(value.asString()) + "»";
    case Type::Number:
        return value.numberText();
    case Type::Bool:
        return value.asBool() ? "true" : "false";
    case Type::Null:
        return "null";
    case Type::Array:
        return UserText("Lesson", "список");
    case Type::Object:
        return UserText("Lesson", "объект");
    }
    return {};
}

std::size_t CharacterCount(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool HasControl(std::string_view text, bool linesAllowed) {
    return std::any_of(text.begin(), text.end(), [linesAllowed](char c) {
        const auto byte = static_cast<unsigned char>(c);
        if (linesAllowed && (c == '\n' || c == '\t')) {
            return false;
        }
        return byte < 0x20 || byte == 0x7F;
    });
}

std::string DataKindText(ExperimentModel model) {
    switch (model) {
    case ExperimentModel::Growth:
        return UserText("Lesson", "моделей роста");
    case ExperimentModel::Competition:
        return UserText("Lesson", "конкуренции");
    case ExperimentModel::Predation:
        return UserText("Lesson", "хищничества");
    }
    return {};
}

class Reader {
public:
    explicit Reader(std::optional<LessonProgram> opener) : opener_(opener) {}

    Lesson read(const Value& root) {
        if (root.type() != Type::Object) {
            Refuse(LessonProblem::NotLesson, {},
                   UserText("Lesson", "Файл — не урок: в нём JSON, но не объект урока."));
        }
        readHead(root);
        Lesson lesson;
        lesson.program = program_;
        lesson.title = text(root, "title", kLessonMaxTitle, false);
        lesson.note = text(root, "note", kLessonMaxNote, true);
        lesson.build = build(root, {}, true);
        readComparison(root, lesson);
        readData(root, lesson);
        readView(root, lesson);
        readWindow(root, lesson);
        readFixed(root, lesson);
        return lesson;
    }

private:
    void readHead(const Value& root) {
        const Value* format = root.find("format");
        if (format == nullptr || format->type() != Type::String) {
            Refuse(LessonProblem::NotLesson, "format",
                   UserText("Lesson",
                            "Файл — не урок: в нём нет поля «format» со значением «poplesson»."));
        }
        if (format->asString() != kLessonFormat) {
            Refuse(LessonProblem::NotLesson, "format",
                   Filled(UserText("Lesson", "Файл — не урок: его формат «%1», а формат урока — "
                                             "«poplesson»."),
                          {Brief(format->asString())}));
        }
        const Value& version = member(root, "version", {});
        if (!version.isInteger() || version.asInteger() < 1) {
            Refuse(LessonProblem::BadValue, "version",
                   Filled(UserText("Lesson", "Поле «version»: %1 — такой версии формата нет; эта "
                                             "программа читает версию 1."),
                          {Shown(version)}));
        }
        if (version.asInteger() > kLessonVersion) {
            Refuse(LessonProblem::NewerVersion, "version",
                   Filled(UserText("Lesson", "Урок записан в формате версии %1, а эта программа "
                                             "читает версию 1: откройте его в более новой "
                                             "версии программы."),
                          {std::to_string(version.asInteger())}));
        }
        const Value& program = typed(member(root, "program", {}), "program", Type::String);
        const std::optional<LessonProgram> found = FindProgram(program.asString());
        if (!found) {
            Refuse(LessonProblem::BadValue, "program",
                   Filled(UserText("Lesson", "Поле «program»: программы «%1» нет; уроки бывают "
                                             "для popinteract и popgrowth."),
                          {Brief(program.asString())}));
        }
        if (opener_ && *opener_ != *found) {
            Refuse(LessonProblem::OtherProgram, "program",
                   Filled(UserText("Lesson", "Это урок программы «%1» (%2): откройте его в ней."),
                          {ProgramTitle(*found), ProgramName(*found)}));
        }
        program_ = *found;
    }

    const Value& member(const Value& object, std::string_view key, std::string_view path) {
        const Value* value = object.find(key);
        if (value == nullptr) {
            Refuse(LessonProblem::Missing, Joined(path, key),
                   Filled(UserText("Lesson", "В уроке нет поля «%1»."), {Joined(path, key)}));
        }
        return *value;
    }

    const Value& typed(const Value& value, const std::string& field, Type type) {
        if (value.type() == type) {
            return value;
        }
        std::string what;
        switch (type) {
        case Type::Object:
            what = UserText("Lesson", "объектом");
            break;
        case Type::Array:
            what = UserText("Lesson", "списком");
            break;
        case Type::String:
            what = UserText("Lesson", "строкой");
            break;
        case Type::Number:
            what = UserText("Lesson", "числом");
            break;
        case Type::Bool:
            what = UserText("Lesson", "true или false");
            break;
        case Type::Null:
            what = "null";
            break;
        }
        Refuse(LessonProblem::WrongType, field,
               Filled(UserText("Lesson", "Поле «%1» должно быть %2, а не %3."),
                      {field, what, Shown(value)}));
    }

    const Value& child(const Value& object, std::string_view key, std::string_view path,
                       Type type) {
        return typed(member(object, key, path), Joined(path, key), type);
    }

    std::string text(const Value& root, std::string_view key, std::size_t limit, bool lines) {
        const std::string& value = child(root, key, {}, Type::String).asString();
        const std::size_t length = CharacterCount(value);
        if (length > limit) {
            Refuse(LessonProblem::BadValue, std::string(key),
                   Filled(lines ? UserText("Lesson", "Поле «%1»: %2 знаков, а заметка не длиннее "
                                                     "%3.")
                                : UserText("Lesson", "Поле «%1»: %2 знаков, а заголовок не "
                                                     "длиннее %3."),
                          {key, std::to_string(length), std::to_string(limit)}));
        }
        if (HasControl(value, lines)) {
            Refuse(LessonProblem::BadValue, std::string(key),
                   Filled(lines ? UserText("Lesson", "Поле «%1»: в заметке есть управляющий "
                                                     "символ (можно только переводы строк и "
                                                     "табуляцию).")
                                : UserText("Lesson", "Поле «%1»: заголовок — одна строка без "
                                                     "управляющих символов."),
                          {key}));
        }
        return value;
    }

    // A cell's value: a whole number within the cell's range, as the cell holds it.
    std::int32_t cellValue(const Value& value, const std::string& field, const LessonCell& cell) {
        const bool whole =
            value.isInteger() && value.asInteger() >= 0 && value.asInteger() <= kLargestCellValue;
        if (!whole) {
            std::string message =
                value.type() == Type::Number
                    ? Filled(UserText("Lesson", "Поле «%1»: %2 — не значение ячейки %3: она "
                                                "принимает целые числа от 0 до 9999"),
                             {field, Shown(value), cell.name})
                    : Filled(UserText("Lesson", "Поле «%1» должно быть целым числом от 0 до "
                                                "9999, а не %2"),
                             {field, Shown(value)});
            if (cell.kind == CellKind::HundredthsCell) {
                message += UserText("Lesson", " (в сотых: 100 означает 1,00)");
            }
            Refuse(LessonProblem::CellValue, field, message + ".");
        }
        return static_cast<std::int32_t>(value.asInteger());
    }

    // The model and cells of a build at `path`: every cell of the program when `everyCell`,
    // else the ones its model reads (any other cell of the program may be there too).
    LessonBuild build(const Value& object, std::string_view path, bool everyCell) {
        LessonBuild build = DefaultLesson(program_).build; // unread cells at their initial values
        const std::string modelField = Joined(path, "model");
        const std::string& model = child(object, "model", path, Type::String).asString();
        if (!SetModel(build, program_, model)) {
            Refuse(LessonProblem::UnknownModel, modelField,
                   Filled(UserText("Lesson", "Поле «%1»: в программе «%2» нет модели «%3»; есть "
                                             "%4."),
                          {modelField, ProgramTitle(program_), Brief(model),
                           NameList(ProgramModels(program_))}));
        }
        const std::string cellsField = Joined(path, "cells");
        const Value& cells = child(object, "cells", path, Type::Object);
        for (const json::Member& entry : cells.members()) {
            const LessonCell* cell = FindCell(program_, entry.first);
            if (cell == nullptr) {
                Refuse(LessonProblem::BadValue, cellsField,
                       Filled(UserText("Lesson", "Поле «%1»: в программе «%2» нет ячейки «%3»."),
                              {cellsField, ProgramTitle(program_), Brief(entry.first)}));
            }
            SetCellValue(build, program_, *cell,
                         cellValue(entry.second, Joined(cellsField, cell->name), *cell));
        }
        std::vector<const LessonCell*> required;
        if (everyCell) {
            for (const LessonCell& cell : ProgramCells(program_)) {
                required.push_back(&cell);
            }
        } else {
            required = ModelCells(build, program_);
        }
        for (const LessonCell* cell : required) {
            member(cells, cell->name, cellsField);
        }
        return build;
    }

    void readComparison(const Value& root, Lesson& lesson) {
        const Value& comparison = child(root, "comparison", {}, Type::Object);
        lesson.comparing = child(comparison, "on", "comparison", Type::Bool).asBool();
        const Value& runs = child(comparison, "runs", "comparison", Type::Array);
        if (runs.elements().size() > kLessonMaxKeptRuns) {
            Refuse(LessonProblem::BadValue, "comparison.runs",
                   Filled(UserText("Lesson", "Поле «comparison.runs»: построений %1, а сравнение "
                                             "хранит не больше %2."),
                          {std::to_string(runs.elements().size()),
                           std::to_string(kLessonMaxKeptRuns)}));
        }
        if (!lesson.comparing && !runs.elements().empty()) {
            Refuse(LessonProblem::BadValue, "comparison.runs",
                   UserText("Lesson", "Поле «comparison.runs»: при выключенном сравнении "
                                      "(«comparison.on»: false) сохранённых построений нет."));
        }
        for (std::size_t i = 0; i < runs.elements().size(); ++i) {
            const std::string path = Indexed("comparison.runs", i);
            lesson.kept.push_back(
                build(typed(runs.elements()[i], path, Type::Object), path, false));
        }
    }

    void readData(const Value& root, Lesson& lesson) {
        const Value& data = member(root, "data", {});
        if (data.isNull()) {
            return;
        }
        if (data.type() != Type::Object) {
            Refuse(LessonProblem::WrongType, "data",
                   Filled(UserText("Lesson", "Поле «data» должно быть объектом или null, а не %1."),
                          {Shown(data)}));
        }
        const Value* set = data.find("set");
        const Value* readings = data.find("readings");
        if (set != nullptr && readings != nullptr) {
            Refuse(LessonProblem::BadValue, "data",
                   UserText("Lesson", "Поле «data»: в нём и «set», и «readings»; нужно одно из "
                                      "двух."));
        }
        if (set == nullptr && readings == nullptr) {
            Refuse(LessonProblem::Missing, "data.set",
                   UserText("Lesson", "В уроке нет поля «data.set» или «data.readings»."));
        }
        const std::optional<ExperimentModel> model = DataModelOf(lesson.build, program_);
        const std::string_view modelName = ModelName(lesson.build, program_);
        if (set != nullptr) {
            readDataSet(typed(*set, "data.set", Type::String).asString(), model, modelName, lesson);
        } else {
            readReadings(typed(*readings, "data.readings", Type::Array), model, modelName, lesson);
        }
    }

    void readDataSet(const std::string& name, std::optional<ExperimentModel> model,
                     std::string_view modelName, Lesson& lesson) {
        const ExperimentSet* found = FindExperimentSet(name);
        if (found == nullptr) {
            Refuse(LessonProblem::UnknownDataSet, "data.set",
                   Filled(UserText("Lesson", "Поле «data.set»: набора данных «%1» нет; есть %2."),
                          {Brief(name), ExperimentSetNames()}));
        }
        if (!model || found->model != *model) {
            Refuse(LessonProblem::BadValue, "data.set",
                   Filled(UserText("Lesson", "Поле «data.set»: набор «%1» не подходит к модели "
                                             "%2: он для %3."),
                          {name, modelName, DataKindText(found->model)}));
        }
        lesson.data.source = LessonData::Source::BuiltIn;
        lesson.data.setName = name;
    }

    void readReadings(const Value& rows, std::optional<ExperimentModel> model,
                      std::string_view modelName, Lesson& lesson) {
        if (!model) {
            Refuse(LessonProblem::BadValue, "data.readings",
                   Filled(UserText("Lesson", "Поле «data.readings»: у модели %1 нет данных опыта; "
                                             "свои данные бывают для моделей роста, конкуренции "
                                             "и хищничества."),
                          {modelName}));
        }
        const int species = SpeciesCountOf(*model);
        const std::size_t width = static_cast<std::size_t>(species) + 1;
        std::vector<ExperimentReading> readings;
        for (std::size_t i = 0; i < rows.elements().size(); ++i) {
            const std::string path = Indexed("data.readings", i);
            const Value& row = typed(rows.elements()[i], path, Type::Array);
            if (row.elements().size() != width) {
                Refuse(LessonProblem::BadValue, path,
                       Filled(species == 1 ? UserText("Lesson", "Поле «%1»: чисел %2, а нужно два: "
                                                                "время и численность.")
                                           : UserText("Lesson", "Поле «%1»: чисел %2, а нужно три: "
                                                                "время и численности двух видов."),
                              {path, std::to_string(row.elements().size())}));
            }
            ExperimentReading reading;
            reading.value = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::quiet_NaN()};
            for (std::size_t j = 0; j < width; ++j) {
                const Value& number = row.elements()[j];
                if (number.isNull() && j > 0) {
                    continue;
                }
                if (number.type() != Type::Number) {
                    Refuse(LessonProblem::WrongType, path,
                           Filled(j == 0 ? UserText("Lesson", "Поле «%1»: время должно быть "
                                                              "числом, а не %2.")
                                         : UserText("Lesson", "Поле «%1»: численность должна "
                                                              "быть числом или null, а не %2."),
                                  {path, Shown(number)}));
                }
                (j == 0 ? reading.t : reading.value[j - 1]) = number.asDouble();
            }
            readings.push_back(reading);
        }
        if (const std::optional<OwnDataError> problem = CheckOwnReadings(readings, species)) {
            const std::string path = problem->row == 0 ? std::string("data.readings")
                                                       : Indexed("data.readings", problem->row - 1);
            Refuse(LessonProblem::BadValue, path,
                   Filled(UserText("Lesson", "Поле «%1»: %2."), {path, problem->message}));
        }
        lesson.data.source = LessonData::Source::Own;
        lesson.data.readings = std::move(readings);
    }

    void readView(const Value& root, Lesson& lesson) {
        if (program_ == LessonProgram::Growth) {
            if (root.find("view") != nullptr) {
                Refuse(LessonProblem::BadValue, "view",
                       UserText("Lesson", "Поле «view» бывает только в уроках popinteract."));
            }
            return;
        }
        const Value& view = child(root, "view", {}, Type::Object);
        const std::string& shown = child(view, "shown", "view", Type::String).asString();
        if (shown == "timeChart") {
            lesson.view = LessonView::TimeChart;
        } else if (shown == "phasePlane") {
            lesson.view = LessonView::PhasePlane;
        } else {
            Refuse(LessonProblem::BadValue, "view.shown",
                   Filled(UserText("Lesson", "Поле «view.shown»: вида «%1» нет; есть timeChart и "
                                             "phasePlane."),
                          {Brief(shown)}));
        }
        lesson.directionField = child(view, "directionField", "view", Type::Bool).asBool();
        const Value& starts = child(view, "starts", "view", Type::Array);
        if (starts.elements().size() > kLessonMaxStarts) {
            Refuse(LessonProblem::BadValue, "view.starts",
                   Filled(UserText("Lesson", "Поле «view.starts»: траекторий %1, а фазовая "
                                             "плоскость хранит не больше %2."),
                          {std::to_string(starts.elements().size()),
                           std::to_string(kLessonMaxStarts)}));
        }
        for (std::size_t i = 0; i < starts.elements().size(); ++i) {
            const std::string path = Indexed("view.starts", i);
            const Value& start = starts.elements()[i];
            const auto isCount = [](const Value& n) {
                return n.isInteger() && n.asInteger() >= 0 && n.asInteger() <= kLargestCellValue;
            };
            if (start.type() != Type::Array || start.elements().size() != 2 ||
                !isCount(start.elements()[0]) || !isCount(start.elements()[1])) {
                Refuse(LessonProblem::BadValue, path,
                       Filled(UserText("Lesson", "Поле «%1» должно быть парой целых чисел от 0 до "
                                                 "9999: [N1, N2]."),
                              {path}));
            }
            lesson.starts.push_back({static_cast<std::int32_t>(start.elements()[0].asInteger()),
                                     static_cast<std::int32_t>(start.elements()[1].asInteger())});
        }
    }

    void readWindow(const Value& root, Lesson& lesson) {
        const Value& window = child(root, "window", {}, Type::Object);
        const Value& scale = member(window, "scale", "window");
        const bool known = scale.isInteger() && scale.asInteger() >= 100 &&
                           scale.asInteger() <= 200 && scale.asInteger() % 25 == 0;
        if (!known) {
            Refuse(LessonProblem::BadValue, "window.scale",
                   Filled(UserText("Lesson", "Поле «window.scale»: %1 — масштаб окна бывает 100, "
                                             "125, 150, 175 или 200 (%)."),
                          {Shown(scale)}));
        }
        lesson.scalePercent = static_cast<int>(scale.asInteger());
        lesson.contrast = child(window, "contrast", "window", Type::Bool).asBool();
        // Added after the first lessons were written: a file without it shows no legend.
        if (const Value* legend = window.find("legend")) {
            lesson.legend = typed(*legend, "window.legend", Type::Bool).asBool();
        }
    }

    void readFixed(const Value& root, Lesson& lesson) {
        const Value& fixed = child(root, "fixed", {}, Type::Array);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < fixed.elements().size(); ++i) {
            const std::string& name =
                typed(fixed.elements()[i], Indexed("fixed", i), Type::String).asString();
            if (name != kFixedModel && FindCell(program_, name) == nullptr) {
                Refuse(LessonProblem::BadValue, Indexed("fixed", i),
                       Filled(UserText("Lesson", "Поле «%1»: «%2» — в программе «%3» нет такой "
                                                 "ячейки; закрепляются ячейки и «model»."),
                              {Indexed("fixed", i), Brief(name), ProgramTitle(program_)}));
            }
            if (std::find(names.begin(), names.end(), name) != names.end()) {
                Refuse(LessonProblem::BadValue, Indexed("fixed", i),
                       Filled(UserText("Lesson", "Поле «%1»: «%2» закреплено дважды."),
                              {Indexed("fixed", i), Brief(name)}));
            }
            names.push_back(name);
        }
        // Kept in one order, whatever the file's: the model, then the cells as the program
        // lists them.
        if (std::find(names.begin(), names.end(), kFixedModel) != names.end()) {
            lesson.fixed.emplace_back(kFixedModel);
        }
        for (const LessonCell& cell : ProgramCells(program_)) {
            if (std::find(names.begin(), names.end(), cell.name) != names.end()) {
                lesson.fixed.emplace_back(cell.name);
            }
        }
    }

    std::optional<LessonProgram> opener_;
    LessonProgram program_ = LessonProgram::Interact;
};

LessonError NotJson(const json::Error& error) {
    if (error.kind == json::ErrorKind::NotUtf8) {
        return {LessonProblem::NotJson,
                {},
                Filled(UserText("Lesson", "Файл — не урок: он не в кодировке UTF-8 (строка %1, "
                                          "знак %2)."),
                       {std::to_string(error.line), std::to_string(error.column)})};
    }
    if (error.kind == json::ErrorKind::DuplicateKey) {
        return {LessonProblem::NotJson, error.detail,
                Filled(UserText("Lesson", "Поле «%1» указано дважды (строка %2, знак %3)."),
                       {Brief(error.detail), std::to_string(error.line),
                        std::to_string(error.column)})};
    }
    return {
        LessonProblem::NotJson,
        {},
        Filled(UserText("Lesson", "Файл — не урок: это не JSON (строка %1, знак %2: %3)."),
               {std::to_string(error.line), std::to_string(error.column), json::ErrorText(error)})};
}

} // namespace

LessonError LessonTooLarge(std::optional<std::uintmax_t> size) {
    if (!size) {
        return {LessonProblem::TooLarge,
                {},
                UserText("Lesson", "Файл больше 1 МБ: урок не бывает таким большим.")};
    }
    return {LessonProblem::TooLarge,
            {},
            Filled(UserText("Lesson", "Файл больше 1 МБ (%1 байт): урок не бывает таким большим."),
                   {std::to_string(*size)})};
}

LessonError LessonUnreadable(std::string_view reason) {
    return {LessonProblem::Unreadable,
            {},
            Filled(UserText("Lesson", "Файл не читается: %1."), {reason})};
}

LessonReading ReadLesson(std::string_view bytes, std::optional<LessonProgram> opener) {
    LessonReading reading;
    if (bytes.size() > kLessonMaxBytes) {
        reading.error = LessonTooLarge(bytes.size());
        return reading;
    }
    json::Limits limits;
    limits.maxBytes = kLessonMaxBytes;
    limits.maxDepth = 16; // a lesson nests 4 deep; more is not a lesson
    const json::ParseResult parsed = json::ParseJson(bytes, limits);
    if (!parsed.value) {
        reading.error = NotJson(parsed.error);
        return reading;
    }
    try {
        reading.lesson = Reader(opener).read(*parsed.value);
    } catch (const Refusal& refusal) {
        reading.error = refusal.error;
    }
    return reading;
}

} // namespace pop
