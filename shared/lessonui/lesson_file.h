// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files as the programs read them from the disk.
#pragma once

#include "lesson.h"

#include <QString>

namespace pop {

// The lesson in the file `name` for the program `opener`. Only a regular file is read, and only
// one of at most 1 MB (its size is asked first): a folder, a device or a pipe is refused unread,
// so a lesson that names one never blocks the program. The error, when there is one, is the
// lesson library's, in Russian.
LessonReading ReadLessonFile(const QString& name, LessonProgram opener);

// The file filter of the programs' file dialogs.
QString LessonFileFilter();

} // namespace pop
