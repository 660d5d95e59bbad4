// SPDX-License-Identifier: GPL-3.0-or-later
// Files the chart's commands write: whole or not at all, and only ever regular files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace pop {

// What stands at a name the user chose to write to.
enum class FileTarget {
    Missing,     // nothing: the file is created
    RegularFile, // a file that writing replaces (a link to one counts as it)
    Other        // a device, a pipe, a folder, a socket: never written
};
FileTarget targetOf(const QString& name);

// The sentence that refuses to write to a target that is not a regular file.
QString notRegularFileText(const QString& name);

// Writes `bytes` as the whole of the file `name`, through a file beside it that replaces it only
// once every byte is written: a failure (a full disk, no rights, a target that is not a regular
// file) leaves what was there, and no empty file. Returns an empty string on success, otherwise
// the Russian sentence that tells the user what failed.
QString writeWholeFile(const QString& name, const QByteArray& bytes);

// How the name of a file to write is asked for: the dialog (the program's scaled save dialog when
// empty; tests answer it), the question before replacing a file, the box that refuses a target.
struct FileNameQuestions {
    std::function<QString(QWidget* parent, const QString& caption, const QString& filters,
                          QString* selected)>
        dialog;
    std::function<bool(QWidget* parent, const QString& name)> replace;
    std::function<void(QWidget* parent, const QString& text)> refuse;
};

// The name of the file to write, or empty when the user gave none. `suffixes` go with the
// `filters` (";;"-separated) one for one: a name without one of them gets the chosen filter's,
// and the replace question is asked about that name, the one that is written; refusing to
// replace goes back to the dialog. `*chosen` is the index of the suffix written.
QString askFileToWrite(QWidget* parent, const QString& caption, const QString& filters,
                       const QStringList& suffixes, QString start, int* chosen,
                       const FileNameQuestions& questions);

} // namespace pop
