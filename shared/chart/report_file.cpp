// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file writes through a file beside the target, and the Russian sentences of their failures.
#include "report_file.h"

#include "box_scale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace pop {

namespace {

QString Shown(const QString& name) {
    return QDir::toNativeSeparators(name);
}

// What the system said, as a user can act on it.
QString Reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("pop::ReportFile", "на диске не хватило места");
    case EFBIG:
        return QCoreApplication::translate("pop::ReportFile",
                                           "файл больше, чем здесь разрешено записывать");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("pop::ReportFile", "нет прав на запись в эту папку");
    case EROFS:
        return QCoreApplication::translate("pop::ReportFile", "диск доступен только для чтения");
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("pop::ReportFile", "такой папки нет");
    case ENAMETOOLONG:
        return QCoreApplication::translate("pop::ReportFile", "слишком длинное имя файла");
    case EIO:
        return QCoreApplication::translate("pop::ReportFile", "сбой диска при записи");
    default:
        return QCoreApplication::translate("pop::ReportFile", "система отказала в записи (код %1)")
            .arg(error);
    }
}

QString FailureText(const QString& name, int error, FileTarget before) {
    QString text =
        QCoreApplication::translate("pop::ReportFile", "Не удалось записать файл «%1»: %2.")
            .arg(Shown(name), Reason(error));
    if (before == FileTarget::RegularFile)
        text += QCoreApplication::translate("pop::ReportFile", " Прежний файл не изменён.");
    return text;
}

} // namespace

FileTarget targetOf(const QString& name) {
    // stat, not QFileInfo: a device or a pipe must not pass for a file. A link counts as what it
    // points to.
    struct stat status {};
    if (::stat(QFile::encodeName(name).constData(), &status) != 0)
        return FileTarget::Missing; // or unreachable: creating it then says why
    return S_ISREG(status.st_mode) ? FileTarget::RegularFile : FileTarget::Other;
}

QString notRegularFileText(const QString& name) {
    return QCoreApplication::translate(
               "pop::ReportFile",
               "«%1» — не обычный файл, а устройство, канал или папка: записать в него "
               "рисунок или данные нельзя. Выберите другое имя.")
        .arg(Shown(name));
}

QString writeWholeFile(const QString& name, const QByteArray& bytes) {
    const FileTarget before = targetOf(name);
    if (before == FileTarget::Other)
        return notRegularFileText(name);
    // The bytes go to a new file beside the target; the target is replaced only at commit, and
    // the new file is removed if the writing stops before.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        const int error = errno;
        return FailureText(name, error, before);
    }
    // Straight to the system, so that a refused write is told by its own error code.
    const int handle = file.handle();
    const char* next = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            return FailureText(name, error, before);
        }
        next += written;
        left -= written;
    }
    // Some file systems find out only here that the disk is full.
    if (::fsync(handle) != 0 && errno != EINVAL) {
        const int error = errno;
        return FailureText(name, error, before);
    }
    // The name may have become something else while the file was written.
    if (targetOf(name) == FileTarget::Other)
        return notRegularFileText(name);
    if (!file.commit()) {
        const int error = errno;
        return FailureText(name, error, before);
    }
    return {};
}

QString askFileToWrite(QWidget* parent, const QString& caption, const QString& filters,
                       const QStringList& suffixes, QString start, int* chosen,
                       const FileNameQuestions& questions) {
    const QStringList filterList = filters.split(QStringLiteral(";;"));
    QString selected = filterList.front();
    for (;;) {
        QString name;
        if (questions.dialog) {
            name = questions.dialog(parent, caption, filters, &selected);
        } else {
            // The dialog would ask about the name as typed; the question is asked below, about
            // the file that is written.
            name = AskSaveFileName(parent, caption, start, filters, &selected);
        }
        if (name.isEmpty())
            return name;
        int index = std::max(0, static_cast<int>(filterList.indexOf(selected)));
        const QString suffix = QFileInfo(name).suffix().toLower();
        if (suffixes.contains(suffix))
            index = static_cast<int>(suffixes.indexOf(suffix));
        else
            name += QLatin1Char('.') + suffixes.at(index);
        switch (targetOf(name)) {
        case FileTarget::Other:
            questions.refuse(parent, notRegularFileText(name));
            return {};
        case FileTarget::RegularFile:
            if (!questions.replace(parent, name)) {
                start = name; // back to the dialog, at the name refused
                continue;
            }
            break;
        case FileTarget::Missing:
            break;
        }
        *chosen = index;
        return name;
    }
}

} // namespace pop
