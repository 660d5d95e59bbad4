// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a lesson file: the checks before the bytes, the bytes, the lesson.
#include "lesson_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pop {

namespace {

// What the system said, as a user can act on it.
std::string Reason(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QCoreApplication::translate("pop::LessonFile", "такого файла нет").toStdString();
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("pop::LessonFile", "нет прав на чтение этого файла")
            .toStdString();
    case EISDIR:
        return QCoreApplication::translate("pop::LessonFile", "это папка, а не файл").toStdString();
    case ENAMETOOLONG:
        return QCoreApplication::translate("pop::LessonFile", "слишком длинное имя файла")
            .toStdString();
    case ELOOP:
        return QCoreApplication::translate("pop::LessonFile", "ссылки на файл ведут по кругу")
            .toStdString();
    case EIO:
        return QCoreApplication::translate("pop::LessonFile", "сбой диска при чтении")
            .toStdString();
    default:
        return QCoreApplication::translate("pop::LessonFile", "система отказала в чтении (код %1)")
            .arg(error)
            .toStdString();
    }
}

// Closes the descriptor however the reading ends.
class Descriptor {
public:
    explicit Descriptor(int handle) : handle_(handle) {}
    ~Descriptor() {
        if (handle_ >= 0) {
            ::close(handle_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return handle_; }

private:
    int handle_;
};

LessonReading Refused(LessonError error) {
    LessonReading reading;
    reading.error = std::move(error);
    return reading;
}

} // namespace

LessonReading ReadLessonFile(const QString& name, LessonProgram opener) {
    const QByteArray path = QFile::encodeName(name);
    // Not blocking: opening a pipe must not wait for a writer before it is refused.
    const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        return Refused(LessonUnreadable(Reason(errno)));
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        return Refused(LessonUnreadable(Reason(errno)));
    }
    if (S_ISDIR(status.st_mode)) {
        return Refused(LessonUnreadable(Reason(EISDIR)));
    }
    if (!S_ISREG(status.st_mode)) {
        return Refused(
            LessonUnreadable(QCoreApplication::translate(
                                 "pop::LessonFile", "это не обычный файл, а устройство или канал")
                                 .toStdString()));
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kLessonMaxBytes) {
        return Refused(LessonTooLarge(static_cast<std::uintmax_t>(status.st_size)));
    }
    std::string bytes;
    char chunk[64 * 1024];
    // One byte past the limit at most: a file grown since its size was asked is still refused.
    while (bytes.size() <= kLessonMaxBytes) {
        const ssize_t read = ::read(file.get(), chunk, sizeof chunk);
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return Refused(LessonUnreadable(Reason(errno)));
        }
        if (read == 0) {
            break;
        }
        bytes.append(chunk, static_cast<std::size_t>(read));
    }
    if (bytes.size() > kLessonMaxBytes) {
        return Refused(LessonTooLarge(std::nullopt));
    }
    return ReadLesson(bytes, opener);
}

QString LessonFileFilter() {
    return QCoreApplication::translate("pop::LessonFile", "Урок (*%1)")
        .arg(QLatin1String(kLessonExtension.data(), kLessonExtension.size()));
}

} // namespace pop
