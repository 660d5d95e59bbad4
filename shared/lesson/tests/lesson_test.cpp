// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: every field survives a save and an open, the written form is fixed, and every
// kind of bad file is refused with a message that names the problem and the field.
#include "lesson.h"

#include "json.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace pop {
namespace {

using pop::PrintTo;

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

LessonBuild Interaction(InteractionKind kind,
                        std::initializer_list<std::pair<const char*, int>> cells) {
    LessonBuild build;
    build.interactionKind = kind;
    for (const auto& [name, value] : cells) {
        SetCellValue(build, LessonProgram::Interact, *FindCell(LessonProgram::Interact, name),
                     value);
    }
    return build;
}

LessonBuild Growth(GrowthKind kind, std::initializer_list<std::pair<const char*, int>> cells) {
    LessonBuild build;
    build.growthKind = kind;
    for (const auto& [name, value] : cells) {
        SetCellValue(build, LessonProgram::Growth, *FindCell(LessonProgram::Growth, name), value);
    }
    return build;
}

// Gause's exclusion: the mixture's data, the coefficients fixed and the capacities free.
Lesson GauseLesson() {
    Lesson lesson = DefaultLesson(LessonProgram::Interact);
    lesson.title = "Принцип Гаузе";
    lesson.note = "Сначала спросите класс: \"кто победит?\"\n\tПотом — постройте.";
    lesson.build = Interaction(InteractionKind::Competition, {{"N01", 2},
                                                              {"N02", 2},
                                                              {"K1", 543},
                                                              {"K2", 205},
                                                              {"R1", 79},
                                                              {"R2", 66},
                                                              {"A1_1", 115},
                                                              {"A2_1", 39},
                                                              {"Tmax", 25},
                                                              {"D", 9999},
                                                              {"X2", 0}});
    lesson.comparing = true;
    lesson.kept = {Interaction(InteractionKind::Competition, {{"K1", 400}, {"A2_1", 200}}),
                   Interaction(InteractionKind::Predation, {{"P1", 5}, {"D", 0}})};
    lesson.data.source = LessonData::Source::BuiltIn;
    lesson.data.setName = "gause-mixture";
    lesson.directionField = false;
    lesson.scalePercent = 150;
    lesson.contrast = true;
    lesson.legend = true;
    lesson.fixed = {"model", "A1_1", "A2_1"};
    return lesson;
}

struct RoundTripCase {
    const char* name;
    Lesson lesson;
};

std::vector<RoundTripCase> RoundTripCases() {
    std::vector<RoundTripCase> cases;
    cases.push_back({"competition_with_gause_mixture_and_fixed_coefficients", GauseLesson()});
    {
        Lesson lesson = DefaultLesson(LessonProgram::Interact);
        lesson.title = "Заяц и рысь";
        lesson.build = Interaction(InteractionKind::Predation,
                                   {{"N01", 30}, {"N02", 4}, {"K1", 9999}, {"P1", 9999}});
        lesson.data.source = LessonData::Source::BuiltIn;
        lesson.data.setName = "hudson-bay";
        lesson.view = LessonView::PhasePlane;
        lesson.starts = {{40, 20}, {0, 9999}, {9999, 0}};
        lesson.scalePercent = 200;
        cases.push_back({"predation_on_the_phase_plane_with_starts", lesson});
    }
    {
        Lesson lesson = DefaultLesson(LessonProgram::Interact);
        lesson.build = Interaction(InteractionKind::Symbiosis, {{"A1_2", 0}, {"A2_2", 9999}});
        lesson.comparing = true;
        lesson.kept = {Interaction(InteractionKind::Symbiosis, {{"X1", 50}}),
                       Interaction(InteractionKind::Symbiosis, {{"X1", 60}}),
                       Interaction(InteractionKind::Competition, {{"K2", 70}})};
        lesson.fixed = {"N01",  "N02",  "K1",   "K2",   "X1", "X2", "R1", "R2",
                        "A1_1", "A2_1", "A1_2", "A2_2", "P1", "P2", "D",  "Tmax"};
        lesson.scalePercent = 125;
        cases.push_back({"symbiosis_with_three_kept_runs_and_every_cell_fixed", lesson});
    }
    {
        Lesson lesson = DefaultLesson(LessonProgram::Interact);
        lesson.build = Interaction(InteractionKind::Predation, {});
        lesson.data.source = LessonData::Source::Own;
        lesson.data.readings = {{0, {30, 4}},
                                {0.5, {kNone, 5.25}},
                                {2, {41.125, kNone}},
                                {3, {kNone, kNone}},
                                {9999, {1e6, 0}}};
        lesson.view = LessonView::PhasePlane;
        lesson.starts = std::vector<std::array<std::int32_t, 2>>(20, {1, 2});
        cases.push_back({"predation_with_the_pupils_own_readings_and_gaps", lesson});
    }
    {
        Lesson lesson = DefaultLesson(LessonProgram::Growth);
        lesson.title = "Экспонента";
        lesson.build = Growth(GrowthKind::Unlimited, {{"N01", 1}, {"R1", 5}, {"K1", 0}});
        lesson.comparing = true;
        lesson.kept = {Growth(GrowthKind::Unlimited, {{"R1", 10}})};
        lesson.fixed = {"model", "Tmax"};
        lesson.scalePercent = 175;
        cases.push_back({"unlimited_growth_with_a_kept_run", lesson});
    }
    {
        Lesson lesson = DefaultLesson(LessonProgram::Growth);
        lesson.build = Growth(GrowthKind::LimitedDensityIndependent, {{"K1", 900}});
        lesson.data.source = LessonData::Source::BuiltIn;
        lesson.data.setName = "gause-yeast";
        lesson.contrast = true;
        cases.push_back({"limited_growth_with_the_yeast", lesson});
    }
    {
        Lesson lesson = DefaultLesson(LessonProgram::Growth);
        lesson.build = Growth(GrowthKind::LimitedDensityDependent, {{"Tmax", 9999}});
        lesson.data.source = LessonData::Source::Own;
        lesson.data.readings = {{0, {2, kNone}}, {1, {kNone, kNone}}, {1.5, {3.75, kNone}}};
        lesson.comparing = true;
        lesson.kept = {Growth(GrowthKind::LimitedDensityDependent, {{"K1", 5}}),
                       Growth(GrowthKind::LimitedDensityIndependent, {{"K1", 6}})};
        cases.push_back({"logistic_with_own_readings", lesson});
    }
    cases.push_back({"popinteract_as_it_starts", DefaultLesson(LessonProgram::Interact)});
    cases.push_back({"popgrowth_as_it_starts", DefaultLesson(LessonProgram::Growth)});
    return cases;
}

class LessonRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(LessonRoundTrip, OpensAsItWasSaved) {
    const Lesson& lesson = GetParam().lesson;
    const std::string bytes = WriteLesson(lesson);
    const LessonReading reading = ReadLesson(bytes, lesson.program);
    ASSERT_TRUE(reading.lesson) << reading.error.message << "\n" << bytes;
    EXPECT_TRUE(*reading.lesson == lesson) << bytes;
    EXPECT_EQ(WriteLesson(*reading.lesson), bytes); // saved again, the same file
    EXPECT_TRUE(ReadLesson(bytes).lesson);          // and poprun reads it too
}

INSTANTIATE_TEST_SUITE_P(Rows, LessonRoundTrip, ::testing::ValuesIn(RoundTripCases()), CaseName{});

TEST(LessonEquality, SeesEveryField) {
    const Lesson base = GauseLesson();
    std::vector<Lesson> changed(15, base);
    changed[0].program = LessonProgram::Growth;
    changed[1].title += ".";
    changed[2].note.clear();
    changed[3].build.interaction.K2 += 1;
    changed[4].comparing = false;
    changed[5].kept.pop_back();
    changed[6].data.setName = "hudson-bay";
    changed[7].data.source = LessonData::Source::None;
    changed[8].view = LessonView::PhasePlane;
    changed[9].directionField = true;
    changed[10].starts.push_back({1, 1});
    changed[11].scalePercent = 100;
    changed[12].contrast = false;
    changed[13].fixed.pop_back();
    changed[14].legend = false;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_FALSE(changed[i] == base) << "change " << i;
    }
    Lesson own = base;
    own.data.source = LessonData::Source::Own;
    own.data.readings = {{0, {1, kNone}}};
    Lesson other = own;
    EXPECT_TRUE(own == other); // a missing reading equals a missing reading
    other.data.readings[0].value[1] = 0;
    EXPECT_FALSE(own == other);
    other = own;
    other.data.readings[0].t = 1;
    EXPECT_FALSE(own == other);
}

// The written form is what teachers read and compare: its order and layout are fixed.
TEST(LessonFile, IsWrittenInOneReadableOrder) {
    Lesson lesson = DefaultLesson(LessonProgram::Growth);
    lesson.title = "Рост";
    lesson.build = Growth(GrowthKind::LimitedDensityDependent, {{"K1", 500}, {"R1", 35}});
    lesson.comparing = true;
    lesson.kept = {Growth(GrowthKind::Unlimited, {{"R1", 20}})};
    lesson.data.source = LessonData::Source::Own;
    lesson.data.readings = {{0, {2, kNone}}, {1.5, {kNone, kNone}}, {3, {12.25, kNone}}};
    lesson.fixed = {"model", "K1"};
    EXPECT_EQ(WriteLesson(lesson), R"({
  "format": "poplesson",
  "version": 1,
  "program": "popgrowth",
  "title": "Рост",
  "note": "",
  "model": "LimitedDensityDependent",
  "cells": {
    "N01": 10,
    "K1": 500,
    "R1": 35,
    "Tmax": 50
  },
  "comparison": {
    "on": true,
    "runs": [
      {
        "model": "Unlimited",
        "cells": {
          "N01": 10,
          "R1": 20,
          "Tmax": 50
        }
      }
    ]
  },
  "data": {
    "readings": [
      [0, 2],
      [1.5, null],
      [3, 12.25]
    ]
  },
  "window": {
    "scale": 100,
    "contrast": false,
    "legend": false
  },
  "fixed": ["model", "K1"]
}
)");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no '" << from << "' in the lesson";
        return text;
    }
    return text.replace(at, from.size(), to);
}

const std::string& GauseText() {
    static const std::string text = WriteLesson(GauseLesson());
    return text;
}

Lesson GrowthLesson() {
    Lesson lesson = DefaultLesson(LessonProgram::Growth);
    lesson.build = Growth(GrowthKind::LimitedDensityDependent, {{"K1", 543}});
    return lesson;
}

const std::string& GrowthText() {
    static const std::string text = WriteLesson(GrowthLesson());
    return text;
}

struct Accepted {
    const char* name;
    std::string text;
    LessonProgram opener;
    Lesson expected;
};

class LessonAccepted : public ::testing::TestWithParam<Accepted> {};

TEST_P(LessonAccepted, ReadsTheSameLesson) {
    const LessonReading reading = ReadLesson(GetParam().text, GetParam().opener);
    ASSERT_TRUE(reading.lesson) << reading.error.message;
    EXPECT_TRUE(*reading.lesson == GetParam().expected) << WriteLesson(*reading.lesson);
}

std::vector<Accepted> AcceptedCases() {
    const auto interact = LessonProgram::Interact;
    std::vector<Accepted> cases{
        {"unknown_members_skipped",
         Replaced(Replaced(GauseText(), "\"window\": {", "\"window\": {\"curtains\": true,"),
                  "\"format\"", "\"later\": [1, {\"a\": null}], \"format\""),
         interact, GauseLesson()},
        {"written_before_the_legend_was_kept", Replaced(GauseText(), ",\n    \"legend\": true", ""),
         interact,
         [] {
             Lesson lesson = GauseLesson();
             lesson.legend = false;
             return lesson;
         }()},
        {"members_in_another_order",
         Replaced(Replaced(GauseText(), "\"format\": \"poplesson\",\n", ""),
                  "\"fixed\":", "\"format\": \"poplesson\", \"fixed\":"),
         interact, GauseLesson()},
        {"fixed_controls_in_any_order",
         Replaced(GauseText(), R"(["model", "A1_1", "A2_1"])", R"(["A2_1", "model", "A1_1"])"),
         interact, GauseLesson()},
        {"byte_order_mark", "\xEF\xBB\xBF" + GauseText(), interact, GauseLesson()},
        {"written_on_one_line",
         [] {
             std::string text = GauseText();
             std::erase(text, '\n');
             return text;
         }(),
         interact, GauseLesson()},
    };
    // A kept run may list cells its model does not read; they are kept.
    Lesson withOther = GauseLesson();
    withOther.kept[1].interaction.K2 = 77;
    cases.push_back({"kept_run_with_other_cells_of_the_program",
                     Replaced(GauseText(), "\"P1\": 5,", "\"P1\": 5, \"K2\": 77,"), interact,
                     withOther});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, LessonAccepted, ::testing::ValuesIn(AcceptedCases()), CaseName{});

struct Refused {
    const char* name;
    std::string text;
    LessonProgram opener;
    LessonProblem problem;
    const char* field;
    const char* says; // a part of the message
};

class LessonRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(LessonRefused, NamesTheProblemAndTheField) {
    const Refused& c = GetParam();
    const LessonReading reading = ReadLesson(c.text, c.opener);
    ASSERT_FALSE(reading.lesson);
    EXPECT_EQ(reading.error.problem, c.problem) << reading.error.message;
    EXPECT_EQ(reading.error.field, c.field) << reading.error.message;
    EXPECT_NE(reading.error.message.find(c.says), std::string::npos) << reading.error.message;
}

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

std::string Gause(const std::string& from, const std::string& to) {
    return Replaced(GauseText(), from, to);
}

std::string GrowthEdit(const std::string& from, const std::string& to) {
    return Replaced(GrowthText(), from, to);
}

std::vector<Refused> RefusedCases() {
    const auto in = LessonProgram::Interact;
    const auto gr = LessonProgram::Growth;
    using P = LessonProblem;
    const std::string ownData = "\"data\": {\"readings\": [[0, 2, 2], [1, 3, null]]}";
    return {
        // The file as a whole.
        {"over_a_megabyte_before_reading", GauseText() + std::string(kLessonMaxBytes, ' '), in,
         P::TooLarge, "", "больше 1 МБ"},
        {"not_json", "урок про Гаузе", in, P::NotJson, "", "это не JSON (строка 1, знак 1"},
        {"cut_short", GauseText().substr(0, 200), in, P::NotJson, "", "это не JSON"},
        {"not_utf8", Gause("Принцип", "\xCF\xF0\xE8"), in, P::NotJson, "", "не в кодировке UTF-8"},
        {"nested_too_deep",
         Gause("\"note\":",
               "\"deep\": " + std::string(20, '[') + std::string(20, ']') + ", \"note\":"),
         in, P::NotJson, "", "вложенность глубже 16"},
        {"duplicate_key", Gause("\"K2\": 205,", "\"K2\": 205, \"K2\": 206,"), in, P::NotJson, "K2",
         "«K2» указано дважды"},
        {"json_but_an_array", "[1, 2]", in, P::NotLesson, "", "не объект урока"},
        {"json_without_format", "{\"program\": \"popinteract\"}", in, P::NotLesson, "format",
         "нет поля «format»"},
        {"another_format", Gause("\"poplesson\"", "\"worksheet\""), in, P::NotLesson, "format",
         "формат «worksheet»"},
        {"newer_version", Gause("\"version\": 1", "\"version\": 2"), in, P::NewerVersion, "version",
         "версии 2"},
        {"version_zero", Gause("\"version\": 1", "\"version\": 0"), in, P::BadValue, "version",
         "0 — такой версии"},
        {"version_as_text", Gause("\"version\": 1", "\"version\": \"1\""), in, P::BadValue,
         "version", "«1» — такой версии"},
        {"version_missing", Gause("\"version\": 1,", ""), in, P::Missing, "version",
         "нет поля «version»"},
        // The program.
        {"lesson_of_popgrowth_in_popinteract", GrowthText(), in, P::OtherProgram, "program",
         "Это урок программы «Рост популяций» (popgrowth): откройте его в ней."},
        {"lesson_of_popinteract_in_popgrowth", GauseText(), gr, P::OtherProgram, "program",
         "Это урок программы «Взаимодействие популяций» (popinteract): откройте его в ней."},
        {"unknown_program", Gause("\"popinteract\"", "\"popfish\""), in, P::BadValue, "program",
         "программы «popfish» нет"},
        // Members missing or of the wrong type.
        {"title_missing", Gause("\"title\": \"Принцип Гаузе\",", ""), in, P::Missing, "title",
         "В уроке нет поля «title»."},
        {"misspelt_member_is_a_missing_one", Gause("\"note\":", "\"notes\":"), in, P::Missing,
         "note", "нет поля «note»"},
        {"cell_missing", Gause("\"K2\": 205,", ""), in, P::Missing, "cells.K2",
         "нет поля «cells.K2»"},
        {"comparison_switch_missing", Gause("\"on\": true,", ""), in, P::Missing, "comparison.on",
         "«comparison.on»"},
        {"view_missing_in_popinteract", Gause("\"view\": {", "\"seen\": {"), in, P::Missing, "view",
         "нет поля «view»"},
        {"window_contrast_missing", Gause(",\n    \"contrast\": true", ""), in, P::Missing,
         "window.contrast", "«window.contrast»"},
        {"legend_a_number", Gause("\"legend\": true", "\"legend\": 1"), in, P::WrongType,
         "window.legend", "«window.legend»"},
        {"title_a_number", Gause("\"Принцип Гаузе\"", "5"), in, P::WrongType, "title",
         "Поле «title» должно быть строкой, а не 5."},
        {"cells_a_list", Gause("\"cells\": {", "\"cells\": [], \"x\": {"), in, P::WrongType,
         "cells", "должно быть объектом"},
        {"switch_as_text", Gause("\"on\": true", "\"on\": \"да\""), in, P::WrongType,
         "comparison.on", "true или false"},
        {"data_as_a_name",
         Gause("\"data\": {\n    \"set\": \"gause-mixture\"\n  }", "\"data\": \"gause-mixture\""),
         in, P::WrongType, "data", "объектом или null"},
        // Models and cells.
        {"unknown_model", Gause("\"Competition\"", "\"Logistic\""), in, P::UnknownModel, "model",
         "в программе «Взаимодействие популяций» нет модели «Logistic»; есть Competition, "
         "Predation, Symbiosis."},
        {"model_of_the_other_program", Gause("\"Competition\"", "\"Unlimited\""), in,
         P::UnknownModel, "model", "нет модели «Unlimited»"},
        {"cell_past_its_range", Gause("\"K1\": 543", "\"K1\": 10000"), in, P::CellValue, "cells.K1",
         "Поле «cells.K1»: 10000 — не значение ячейки K1: она принимает целые числа от 0 до "
         "9999."},
        {"cell_below_zero", Gause("\"K1\": 543", "\"K1\": -1"), in, P::CellValue, "cells.K1",
         "-1 — не значение"},
        {"cell_with_a_fraction", Gause("\"K1\": 543", "\"K1\": 543.5"), in, P::CellValue,
         "cells.K1", "543.5 — не значение"},
        {"whole_cell_written_as_a_fraction", Gause("\"K1\": 543", "\"K1\": 543.0"), in,
         P::CellValue, "cells.K1", "543.0"},
        {"hundredths_cell_says_so", Gause("\"R1\": 79", "\"R1\": 0.79"), in, P::CellValue,
         "cells.R1", "(в сотых: 100 означает 1,00)."},
        {"cell_as_text", Gause("\"K1\": 543", "\"K1\": \"0543\""), in, P::CellValue, "cells.K1",
         "должно быть целым числом от 0 до 9999, а не «0543»"},
        {"unknown_cell", Gause("\"K2\": 205,", "\"K2\": 205, \"K3\": 1,"), in, P::BadValue, "cells",
         "нет ячейки «K3»"},
        {"cell_of_popinteract_in_popgrowth", GrowthEdit("\"K1\": 543,", "\"K1\": 543, \"N02\": 5,"),
         gr, P::BadValue, "cells", "в программе «Рост популяций» нет ячейки «N02»"},
        // Comparison.
        {"four_kept_runs",
         Gause("\"runs\": [", "\"runs\": [{\"model\": \"Symbiosis\", \"cells\": {}}, "
                              "{\"model\": \"Symbiosis\", \"cells\": {}},"),
         in, P::BadValue, "comparison.runs", "построений 4, а сравнение хранит не больше 3"},
        {"kept_runs_while_comparing_is_off", Gause("\"on\": true", "\"on\": false"), in,
         P::BadValue, "comparison.runs", "при выключенном сравнении"},
        {"kept_run_without_a_cell_its_model_reads", Gause("\"P1\": 5,", ""), in, P::Missing,
         "comparison.runs[2].cells.P1", "«comparison.runs[2].cells.P1»"},
        {"kept_run_of_an_unknown_model", Gause("\"model\": \"Predation\"", "\"model\": \"Prey\""),
         in, P::UnknownModel, "comparison.runs[2].model", "нет модели «Prey»"},
        {"kept_run_not_an_object", Gause("\"runs\": [", "\"runs\": [7, "), in, P::WrongType,
         "comparison.runs[1]", "должно быть объектом"},
        {"kept_cell_past_its_range", Gause("\"A2_1\": 200", "\"A2_1\": 12000"), in, P::CellValue,
         "comparison.runs[1].cells.A2_1", "12000"},
        // Data.
        {"unknown_data_set", Gause("\"gause-mixture\"", "\"gause-aurellia\""), in,
         P::UnknownDataSet, "data.set", "набора данных «gause-aurellia» нет; есть gause-aurelia"},
        {"data_set_of_another_model", Gause("\"gause-mixture\"", "\"hudson-bay\""), in, P::BadValue,
         "data.set",
         "набор «hudson-bay» не подходит к модели Competition: он для "
         "хищничества"},
        {"data_set_of_popinteract_in_popgrowth",
         GrowthEdit("\"data\": null", "\"data\": {\"set\": \"gause-mixture\"}"), gr, P::BadValue,
         "data.set", "не подходит к модели LimitedDensityDependent"},
        {"data_set_and_readings",
         Gause("\"set\": \"gause-mixture\"", "\"set\": \"gause-mixture\", \"readings\": []"), in,
         P::BadValue, "data", "и «set», и «readings»"},
        {"data_empty", Gause("\"set\": \"gause-mixture\"", "\"name\": \"gause-mixture\""), in,
         P::Missing, "data.set", "«data.set» или «data.readings»"},
        {"own_readings_for_symbiosis",
         Replaced(Gause("\"Competition\"", "\"Symbiosis\""),
                  "\"data\": {\n    \"set\": "
                  "\"gause-mixture\"\n  }",
                  ownData),
         in, P::BadValue, "data.readings", "у модели Symbiosis нет данных опыта"},
        {"own_row_too_short",
         Gause("\"data\": {\n    \"set\": \"gause-mixture\"\n  }",
               "\"data\": {\"readings\": [[0, 2, 2], [1, 3]]}"),
         in, P::BadValue, "data.readings[2]", "чисел 2, а нужно три"},
        {"own_row_for_one_species_too_long",
         GrowthEdit("\"data\": null", "\"data\": {\"readings\": [[0, 2, 2]]}"), gr, P::BadValue,
         "data.readings[1]", "чисел 3, а нужно два"},
        {"own_time_missing",
         Gause("\"data\": {\n    \"set\": \"gause-mixture\"\n  }",
               "\"data\": {\"readings\": [[null, 2, 2]]}"),
         in, P::WrongType, "data.readings[1]", "время должно быть числом, а не null"},
        {"own_reading_as_text",
         Gause("\"data\": {\n    \"set\": \"gause-mixture\"\n  }",
               "\"data\": {\"readings\": [[0, \"2\", 2]]}"),
         in, P::WrongType, "data.readings[1]", "числом или null, а не «2»"},
        {"own_time_going_back",
         Gause("\"data\": {\n    \"set\": \"gause-mixture\"\n  }",
               "\"data\": {\"readings\": [[0, 2, 2], [5, 3, 3], [4, 3, 3]]}"),
         in, P::BadValue, "data.readings[3]", "время 4 не больше, чем в строке выше (5)"},
        {"own_first_reading_past_a_cell",
         GrowthEdit("\"data\": null", "\"data\": {\"readings\": [[0, 10000]]}"), gr, P::BadValue,
         "data.readings[1]", "ячейка N01"},
        {"own_readings_all_missing",
         GrowthEdit("\"data\": null", "\"data\": {\"readings\": [[0, null]]}"), gr, P::BadValue,
         "data.readings", "нет ни одной численности"},
        // popinteract's view.
        {"unknown_view", Gause("\"timeChart\"", "\"table\""), in, P::BadValue, "view.shown",
         "вида «table» нет"},
        {"too_many_starts",
         Gause(
             "\"starts\": []", "\"starts\": [" +
                                   [] {
                                       std::string starts;
                                       for (int i = 0; i < 21; ++i) {
                                           starts += (i > 0 ? ", " : "") + std::string("[1, 2]");
                                       }
                                       return starts;
                                   }() +
                                   "]"),
         in, P::BadValue, "view.starts", "траекторий 21"},
        {"start_of_one_number", Gause("\"starts\": []", "\"starts\": [[1, 2], [3]]"), in,
         P::BadValue, "view.starts[2]", "парой целых чисел от 0 до 9999"},
        {"start_past_a_cell", Gause("\"starts\": []", "\"starts\": [[1, 10000]]"), in, P::BadValue,
         "view.starts[1]", "парой"},
        {"start_with_a_fraction", Gause("\"starts\": []", "\"starts\": [[1.5, 2]]"), in,
         P::BadValue, "view.starts[1]", "парой"},
        {"view_in_popgrowth", GrowthEdit("\"window\":", "\"view\": {}, \"window\":"), gr,
         P::BadValue, "view", "«view» бывает только в уроках popinteract"},
        // The window, the fixed controls and the texts.
        {"scale_off_its_steps", Gause("\"scale\": 150", "\"scale\": 110"), in, P::BadValue,
         "window.scale", "110 — масштаб окна бывает 100, 125, 150, 175 или 200"},
        {"scale_past_the_largest", Gause("\"scale\": 150", "\"scale\": 225"), in, P::BadValue,
         "window.scale", "225"},
        {"scale_below_the_smallest", Gause("\"scale\": 150", "\"scale\": 75"), in, P::BadValue,
         "window.scale", "75"},
        {"fixed_unknown_cell", Gause("\"A2_1\"]", "\"A2_1\", \"K9\"]"), in, P::BadValue, "fixed[4]",
         "«K9» — в программе «Взаимодействие популяций» нет такой ячейки"},
        {"fixed_cell_of_popinteract_in_popgrowth",
         GrowthEdit("\"fixed\": []", "\"fixed\": [\"K2\"]"), gr, P::BadValue, "fixed[1]", "«K2»"},
        {"fixed_twice", Gause("\"A2_1\"]", "\"A2_1\", \"model\"]"), in, P::BadValue, "fixed[4]",
         "«model» закреплено дважды"},
        {"fixed_not_a_name", Gause("\"A2_1\"]", "\"A2_1\", 5]"), in, P::WrongType, "fixed[4]",
         "строкой"},
        {"title_too_long", Gause("Принцип Гаузе", Repeated("ж", 201)), in, P::BadValue, "title",
         "201 знаков, а заголовок не длиннее 200"},
        {"title_of_two_lines", Gause("Принцип Гаузе", "Принцип\\nГаузе"), in, P::BadValue, "title",
         "одна строка"},
        {"note_too_long", Gause("\"note\": \"", "\"note\": \"" + std::string(4001, 'a')), in,
         P::BadValue, "note", "знаков, а заметка не длиннее 4000"},
        {"note_with_a_bell", Gause("\"note\": \"", "\"note\": \"\\u0007"), in, P::BadValue, "note",
         "управляющий символ"},
    };
}

INSTANTIATE_TEST_SUITE_P(Rows, LessonRefused, ::testing::ValuesIn(RefusedCases()), CaseName{});

TEST(LessonData, GivesTheSetShown) {
    Lesson lesson = GauseLesson();
    std::optional<ExperimentSet> set = LessonDataSet(lesson);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->name, "gause-mixture");
    EXPECT_EQ(set->readings.size(), FindExperimentSet("gause-mixture")->readings.size());

    lesson.build.interactionKind = InteractionKind::Predation;
    lesson.data.source = LessonData::Source::Own;
    lesson.data.readings = {{0, {30, 4}}, {1, {35, kNone}}};
    set = LessonDataSet(lesson);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->title, "Свои данные");
    EXPECT_EQ(set->model, ExperimentModel::Predation);
    EXPECT_EQ(set->speciesCount, 2);
    EXPECT_EQ(set->readings.size(), 2u);
    EXPECT_EQ(set->readings[1].value[0], 35);

    lesson.data.source = LessonData::Source::None;
    EXPECT_FALSE(LessonDataSet(lesson));
}

// A name from the file is quoted briefly, on one line, however long it is there.
TEST(LessonMessages, QuoteNamesFromTheFileBriefly) {
    const std::string model = Repeated("Ж", 100000) + "\\n";
    const LessonReading reading =
        ReadLesson(Replaced(GauseText(), "\"Competition\"", "\"" + model + "\""));
    EXPECT_EQ(reading.error.problem, LessonProblem::UnknownModel);
    EXPECT_LT(reading.error.message.size(), 400u) << reading.error.message.size();
    EXPECT_NE(reading.error.message.find("«" + Repeated("Ж", 40) + "…»"), std::string::npos)
        << reading.error.message;
    const LessonReading lines =
        ReadLesson(Replaced(GauseText(), "\"Competition\"", "\"Com\\npetition\""));
    EXPECT_NE(lines.error.message.find("«Com petition»"), std::string::npos) << lines.error.message;
}

TEST(LessonLimits, TitleCountsCharactersNotBytes) {
    Lesson lesson = GauseLesson();
    lesson.title = Repeated("ж", 200);
    const LessonReading reading = ReadLesson(WriteLesson(lesson), LessonProgram::Interact);
    ASSERT_TRUE(reading.lesson) << reading.error.message;
    EXPECT_EQ(reading.lesson->title, lesson.title);
}

TEST(LessonLimits, AFileOfExactlyAMegabyteIsRead) {
    std::string text = GauseText();
    text.resize(kLessonMaxBytes, ' ');
    EXPECT_TRUE(ReadLesson(text).lesson);
}

TEST(LessonMessages, ForFilesThatCannotBeRead) {
    EXPECT_EQ(LessonTooLarge(2'000'000).message,
              "Файл больше 1 МБ (2000000 байт): урок не бывает таким большим.");
    EXPECT_EQ(LessonTooLarge(2'000'000).problem, LessonProblem::TooLarge);
    EXPECT_EQ(LessonTooLarge(std::nullopt).message,
              "Файл больше 1 МБ: урок не бывает таким большим.");
    EXPECT_EQ(LessonUnreadable("Permission denied").message,
              "Файл не читается: Permission denied.");
    EXPECT_EQ(LessonUnreadable("x").problem, LessonProblem::Unreadable);
}

TEST(LessonMessages, NewerVersionSaysWhatToDo) {
    const LessonReading reading =
        ReadLesson(Replaced(GauseText(), "\"version\": 1", "\"version\": 3"));
    EXPECT_EQ(reading.error.message, "Урок записан в формате версии 3, а эта программа читает "
                                     "версию 1: откройте его в более новой версии программы.");
}

// The newer version is told before anything the older reader would not understand.
TEST(LessonMessages, NewerVersionComesBeforeItsNewMembers) {
    const std::string text = "{\"format\": \"poplesson\", \"version\": 2, \"scene\": {}}";
    EXPECT_EQ(ReadLesson(text).error.problem, LessonProblem::NewerVersion);
}

// The other program is told before what this one would find wrong in the file.
TEST(LessonMessages, OtherProgramComesBeforeItsCells) {
    const std::string text = Replaced(GrowthText(), "\"K1\": 543", "\"K1\": 99999");
    EXPECT_EQ(ReadLesson(text, LessonProgram::Interact).error.problem, LessonProblem::OtherProgram);
    EXPECT_EQ(ReadLesson(text, LessonProgram::Growth).error.problem, LessonProblem::CellValue);
}

} // namespace
} // namespace pop
