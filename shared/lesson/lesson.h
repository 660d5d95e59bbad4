// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson file (.poplesson): what a program shows, saved to be shown again, read and written.
//
// The file is UTF-8 JSON, at most 1 MB, one lesson per file, written with the members in a fixed
// order and one member per line, so that it reads and compares well as text:
//
//   {
//     "format": "poplesson",
//     "version": 1,
//     "program": "popinteract",              or "popgrowth"
//     "title": "Принцип Гаузе",               one line, up to 200 characters ("" for none)
//     "note": "…",                            for the teacher, up to 4000 characters, lines allowed
//     "model": "Competition",                 poprun's spelling, a model of the program
//     "cells": {"N01": 2, …},                 every cell of the program: 0..9999, as it holds it
//     "comparison": {"on": true, "runs": [    runs kept for comparison, newest first, at most 3,
//       {"model": "Competition",              none while "on" is false; each with the cells its
//        "cells": {"N01": 2, …}}]},           model reads (others of the program may be given)
//     "data": null,                           or {"set": "gause-mixture"} (a built-in set that
//                                             fits the model) or {"readings": [[t, N1, N2], …]}
//                                             (the pupils' own; [t, N] in popgrowth; null where
//                                             a reading is missing)
//     "view": {"shown": "timeChart",          or "phasePlane"; popinteract only
//              "directionField": true,
//              "starts": [[40, 20], …]},      trajectories started on the plane, at most 20,
//                                             whole individuals 0..9999
//     "window": {"scale": 100,                100, 125, 150, 175 or 200 (%)
//                "contrast": false,          «Контрастный вид»
//                "legend": false},           «Легенда»; optional (a file without it: false)
//     "fixed": ["model", "A1_1"]              the controls pupils may not change: "model" and
//   }                                         cells of the program
//
// Every member above is required unless it says otherwise. Members a version-1 reader does not know
// are skipped: a later program may add members an older one can do without, and changes that an
// older program must not pass over come with a new version number, which this reader refuses by
// name. Names that stand for something of the program (cells, models, data sets, fixed controls)
// are never skipped: one the program does not have is refused.
//
// Reading refuses, with a Russian message naming the problem and the member ("cells.K1",
// "comparison.runs[2].model", counted from 1): a file over 1 MB (before reading it), text that
// is not JSON or not UTF-8, a duplicate key, another format, a newer version, a lesson of the
// other program (naming the program that opens it), a missing member or one of the wrong type,
// an unknown value, a cell value outside 0..9999 or not a whole number, an unknown data set or
// one that does not fit the model, own readings the pupils' table would refuse, too many runs
// or starts, a title or note too long or with control characters.
#pragma once

#include "experiment_data.h"
#include "lesson_build.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pop {

constexpr std::size_t kLessonMaxBytes = std::size_t{1} << 20;
constexpr std::int64_t kLessonVersion = 1;
constexpr std::string_view kLessonFormat = "poplesson";
constexpr std::string_view kLessonExtension = ".poplesson";
constexpr std::size_t kLessonMaxKeptRuns = 3;     // as many as the chart keeps
constexpr std::size_t kLessonMaxStarts = 20;      // the phase plane's clicked trajectories
constexpr std::size_t kLessonMaxTitle = 200;      // characters
constexpr std::size_t kLessonMaxNote = 4000;      // characters
constexpr std::string_view kFixedModel = "model"; // in `fixed`, beside the cell names

enum class LessonView { TimeChart, PhasePlane };

struct LessonData {
    enum class Source { None, BuiltIn, Own };
    Source source = Source::None;
    std::string setName;                     // BuiltIn: "gause-mixture"
    std::vector<ExperimentReading> readings; // Own: as typed, NaN where missing
};

struct Lesson {
    LessonProgram program = LessonProgram::Interact;
    std::string title;
    std::string note;
    LessonBuild build; // the model and every cell
    bool comparing = false;
    std::vector<LessonBuild> kept; // newest first
    LessonData data;
    // popinteract's view
    LessonView view = LessonView::TimeChart;
    bool directionField = true;
    std::vector<std::array<std::int32_t, 2>> starts; // (N1, N2)
    int scalePercent = 100;
    bool contrast = false;
    bool legend = false;
    // "model" first if fixed, then the fixed cells in the program's order.
    std::vector<std::string> fixed;
};

// Equal in every member; missing readings (NaN) equal each other.
bool operator==(const Lesson& a, const Lesson& b);

enum class LessonProblem {
    TooLarge,
    Unreadable,
    NotJson,
    NotLesson, // JSON, but of another format
    NewerVersion,
    OtherProgram, // a lesson of the program that did not open it
    Missing,      // a required member is not there
    WrongType,    // a member of the wrong JSON type
    BadValue,     // a value the member cannot take
    UnknownModel,
    UnknownDataSet,
    CellValue, // outside the cell's range, or not a whole number
};

struct LessonError {
    LessonProblem problem = LessonProblem::NotJson;
    std::string field;   // "cells.K1"; empty where the file as a whole is at fault
    std::string message; // Russian, one or two sentences
};

struct LessonReading {
    std::optional<Lesson> lesson;
    LessonError error; // when lesson is empty
};

// Reads a lesson. `opener` is the program that opens it: a lesson of the other one is refused
// with its name, before anything else of it is looked at. Without an opener (poprun) a lesson
// of either program is read.
LessonReading ReadLesson(std::string_view bytes,
                         std::optional<LessonProgram> opener = std::nullopt);

// The file's bytes. The lesson is one the programs can make (cells, counts and texts within the
// limits above); then reading them gives an equal lesson, except that a kept run is written with
// the cells its model reads only, and its other cells read back at their initial values.
std::string WriteLesson(const Lesson& lesson);

// The messages of a file that cannot be read at all, for the callers that read it: its size
// when known (not for a pipe), the system's account of the failure as `reason`.
LessonError LessonTooLarge(std::optional<std::uintmax_t> size);
LessonError LessonUnreadable(std::string_view reason);

// A lesson of the program as it starts: its first model, the cells' initial values, nothing
// else shown.
Lesson DefaultLesson(LessonProgram program);

// The data set a lesson that was read shows: the built-in one, or the pupils' readings as a set
// (OwnDataSet); nullopt when it shows none.
std::optional<ExperimentSet> LessonDataSet(const Lesson& lesson);

} // namespace pop
