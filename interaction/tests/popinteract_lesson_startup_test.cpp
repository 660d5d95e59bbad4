// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract started with a lesson file on its command line: `refused` as the argument starts
// it with a file it refuses.
#include "InteractUn.h"

#include "lessonui/tests/lesson_startup_check.h"

#include <cstring>

int main(int argc, char** argv) {
    const bool good = argc < 2 || std::strcmp(argv[1], "refused") != 0;
    return pop::testing::RunLessonStartupCheck(
        "popinteract", pop::interaction::InteractionProgramValues(), pop::LessonProgram::Interact,
        QStringLiteral(POP_LESSONS_DIR "/hare-and-lynx.poplesson"), good,
        [](QWidget* form) { return qobject_cast<pop::interaction::TForm1*>(form)->lessons(); });
}
