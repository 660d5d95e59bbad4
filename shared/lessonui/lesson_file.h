// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files as the programs read them from the disk.
#pragma once

#include "lesson.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace pop {

// The lesson in the file `name` for the program `opener` (either program's without one). Only a
// regular file is read, and only one of at most 1 MB (its size is asked first): a folder, a device
// or a pipe is refused unread, so a lesson that names one never blocks the program. The error, when
// there is one, is the lesson library's, in Russian.
LessonReading ReadLessonFile(const QString& name, std::optional<LessonProgram> opener);

// Starts a program: its full path, its arguments (no shell); false when it cannot be started.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

// A lesson of the other program, named on the command line of `own` (a double click opens every
// lesson with one of the two, whichever the desktop prefers), is handed to that program, which
// lies beside this one's executable in `folder`: true when it was started with the file. Any
// other file (this program's lesson, a file that is no lesson) stays with `own`, which opens or
// refuses it as ever; so does a lesson whose program cannot be started.
bool HandLessonToItsProgram(const QString& name, LessonProgram own, const QString& folder,
                            const ProgramStarter& start);
// The starter of the programs: detached, so that this one can end at once.
bool StartDetached(const QString& program, const QStringList& arguments);

// The file filter of the programs' file dialogs.
QString LessonFileFilter();

} // namespace pop
