// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a lesson file in its one order; the lessons' equality, starting state and data set.
#include "lesson.h"

#include "growth_cells.h"
#include "interaction_cells.h"
#include "json.h"
#include "own_data.h"

#include <cmath>

namespace pop {
namespace {

using json::Value;

// Members are added in the order of the list, so the caller fixes both the selection and the
// order. The pointers are only borrowed for the length of the call.
Value Cells(const LessonBuild& build, LessonProgram program,
            const std::vector<const LessonCell*>& cells) {
    Value object = Value::object();
    for (const LessonCell* cell : cells) {
        object.add(std::string(cell->name), Value::integer(CellValue(build, program, *cell)));
    }
    return object;
}

// Serves two callers in WriteLesson: the lesson's own build asks for every cell of the program,
// while a kept run asks only for those ModelCells picks for its model.
Value Build(const LessonBuild& build, LessonProgram program, bool everyCell) {
    std::vector<const LessonCell*> cells;
    if (everyCell) {
        for (const LessonCell& cell : ProgramCells(program)) {
            // The address is used after this loop ends, so ProgramCells has to hand out cells
            // stored elsewhere, never a temporary copy.
            cells.push_back(&cell);
        }
    } else {
        cells = ModelCells(build, program);
    }
    Value object = Value::object();
    object.add("model", Value::string(std::string(ModelName(build, program))));
    object.add("cells", Cells(build, program, cells));
    return object;
}

// JSON has no NaN, the mark of a missing reading, so a gap is written as a default Value and keeps
// its place in the row.
Value Reading(double value) {
    return std::isnan(value) ? Value() : Value::number(value);
}

// A built-in set is written by name alone, and LessonDataSet has to find it again by that name.
// Own readings exist nowhere else, so they are written out in full.
Value Data(const Lesson& lesson) {
    switch (lesson.data.source) {
    case LessonData::Source::None:
        return Value();
    case LessonData::Source::BuiltIn: {
        Value data = Value::object();
        data.add("set", Value::string(lesson.data.setName));
        return data;
    }
    case LessonData::Source::Own: {
        // The second value of a reading means nothing for Growth. With t = 3 and values 10 and
        // NaN, Growth writes 3, 10, and any other program writes 3, 10 and an empty Value.
        const int species = lesson.program == LessonProgram::Growth ? 1 : 2;
        Value rows = Value::array();
        for (const ExperimentReading& reading : lesson.data.readings) {
            Value& row = rows.append(Value::array());
            row.append(Value::number(reading.t));
            for (int i = 0; i < species; ++i) {
                row.append(Reading(reading.value[static_cast<std::size_t>(i)]));
            }
        }
        Value data = Value::object();
        data.add("readings", std::move(rows));
        return data;
    }
    }
    return Value();
}

// NaN is unequal even to itself, so a plain == would make a table with a gap differ from its own
// copy.
bool SameReading(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool SameData(const LessonData& a, const LessonData& b) {
    // Equal sizes are settled here, which keeps the index into b.readings in range below.
    if (a.source != b.source || a.setName != b.setName || a.readings.size() != b.readings.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.readings.size(); ++i) {
        const ExperimentReading& x = a.readings[i];
        const ExperimentReading& y = b.readings[i];
        if (!SameReading(x.t, y.t) || !SameReading(x.value[0], y.value[0]) ||
            !SameReading(x.value[1], y.value[1])) {
            return false;
        }
    }
    return true;
}

} // namespace

// Builds the whole tree first and turns it into text in one step at the end. The sequence of add
// calls is the file's order, so moving one changes the written file.
std::string WriteLesson(const Lesson& lesson) {
    Value root = Value::object();
    root.add("format", Value::string(std::string(kLessonFormat)));
    root.add("version", Value::integer(kLessonVersion));
    root.add("program", Value::string(std::string(ProgramName(lesson.program))));
    root.add("title", Value::string(lesson.title));
    root.add("note", Value::string(lesson.note));
    const Value build = Build(lesson.build, lesson.program, true);
    // The lesson's own model and cells are lifted to the top level, while the kept runs below stay
    // nested objects.
    for (const json::Member& member : build.members()) {
        root.add(member.first, member.second);
    }
    Value comparison = Value::object();
    comparison.add("on", Value::boolean(lesson.comparing));
    // This reference points into comparison, so the runs must all be appended before comparison is
    // moved into root.
    Value& runs = comparison.add("runs", Value::array());
    for (const LessonBuild& kept : lesson.kept) {
        runs.append(Build(kept, lesson.program, false));
    }
    root.add("comparison", std::move(comparison));
    root.add("data", Data(lesson));
    // Only Interact writes a view. For Growth these fields stay out of the file, though operator==
    // still compares them.
    if (lesson.program == LessonProgram::Interact) {
        Value view = Value::object();
        view.add("shown",
                 Value::string(lesson.view == LessonView::PhasePlane ? "phasePlane" : "timeChart"));
        view.add("directionField", Value::boolean(lesson.directionField));
        Value& starts = view.add("starts", Value::array());
        for (const auto& [n1, n2] : lesson.starts) {
            Value& start = starts.append(Value::array());
            start.append(Value::integer(n1));
            start.append(Value::integer(n2));
        }
        root.add("view", std::move(view));
    }
    Value window = Value::object();
    window.add("scale", Value::integer(lesson.scalePercent));
    window.add("contrast", Value::boolean(lesson.contrast));
    window.add("legend", Value::boolean(lesson.legend));
    root.add("window", std::move(window));
    Value& fixed = root.add("fixed", Value::array());
    for (const std::string& name : lesson.fixed) {
        fixed.append(Value::string(name));
    }
    return json::WriteJson(root);
}

// The data goes through SameData because its gaps are NaN. A new field of Lesson has to be added
// here as well, or two lessons differing only in it would count as equal.
bool operator==(const Lesson& a, const Lesson& b) {
    return a.program == b.program && a.title == b.title && a.note == b.note && a.build == b.build &&
           a.comparing == b.comparing && a.kept == b.kept && SameData(a.data, b.data) &&
           a.view == b.view && a.directionField == b.directionField && a.starts == b.starts &&
           a.scalePercent == b.scalePercent && a.contrast == b.contrast && a.legend == b.legend &&
           a.fixed == b.fixed;
}

// Both parameter sets are filled whichever program is asked for; the other fields keep the values
// Lesson starts with.
Lesson DefaultLesson(LessonProgram program) {
    Lesson lesson;
    lesson.program = program;
    lesson.build.interaction = InteractionCells().initialParams();
    lesson.build.growth = GrowthCells().initialParams();
    return lesson;
}

// Gives an independent copy of the data set. The result is empty when the lesson has no data, when
// its set name is unknown, or when its build has no data model.
std::optional<ExperimentSet> LessonDataSet(const Lesson& lesson) {
    switch (lesson.data.source) {
    case LessonData::Source::None:
        return std::nullopt;
    case LessonData::Source::BuiltIn:
        if (const ExperimentSet* set = FindExperimentSet(lesson.data.setName)) {
            return *set;
        }
        return std::nullopt;
    case LessonData::Source::Own:
        // Own readings are stored without a model, so it is worked out from the build each time.
        // The same readings can thus end up under another model once the build changes.
        if (const std::optional<ExperimentModel> model =
                DataModelOf(lesson.build, lesson.program)) {
            return OwnDataSet(*model, lesson.data.readings);
        }
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace pop
