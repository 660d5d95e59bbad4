// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth started with a lesson file on its command line: `refused` as the argument starts it
// with a file it refuses.
#include "GrowthUn.h"

#include "lessonui/tests/lesson_startup_check.h"

#include <cstring>

int main(int argc, char** argv) {
    const bool good = argc < 2 || std::strcmp(argv[1], "refused") != 0;
    return pop::testing::RunLessonStartupCheck(
        "popgrowth", pop::growth::GrowthProgramValues(), pop::LessonProgram::Growth,
        QStringLiteral(POP_LESSONS_DIR "/paramecium-logistic.poplesson"), good,
        [](QWidget* form) { return qobject_cast<pop::growth::TForm1*>(form)->lessons(); });
}
