// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of a program with a lesson file on its command line, checked from its message
// loop; header-only, for each program's test.
#pragma once

#include "SpUn.h"
#include "application.h"
#include "lesson_commands.h"
#include "lesson_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace pop::testing {

// Starts the program as `program FILE` does. `good`: FILE is `lesson`, which the main window
// shows beneath the splash from its first turn of the loop, with no box. Otherwise FILE is a
// file the program refuses: the window shows what it shows at start, and one box names the file
// once the window takes input (popinteract's only once the splash has gone).
inline int RunLessonStartupCheck(const char* programName, ProgramValues values,
                                 LessonProgram program, const QString& lesson, bool good,
                                 std::function<LessonCommands*(QWidget*)> lessonsOf) {
    int failures = 0;
    bool checked = false;
    auto expect = [&failures](bool condition, const char* what) {
        if (!condition) {
            std::fprintf(stderr, "FAIL: %s\n", what);
            ++failures;
        }
    };
    QTemporaryDir dir;
    const QString file = good ? lesson : dir.filePath(QStringLiteral("испорчен.poplesson"));
    if (!good) {
        QFile broken(file);
        broken.open(QIODevice::WriteOnly);
        broken.write("{\"format\": \"poplesson\", \"version\": 1");
    }
    std::vector<QString> boxes;
    const auto createMainForm = values.createMainForm;
    values.createMainForm = [&]() -> QWidget* {
        TApplication::instance()->SetBoxHook(
            [&](QWidget*, const QString&, const QString& text) { boxes.push_back(text); });
        QWidget* form = createMainForm();
        QPointer<TFormSp> splash;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<TFormSp*>(window); candidate && window->isVisible())
                splash = candidate;
        expect(splash != nullptr, "the splash is up first");
        if (splash != nullptr)
            splash->Timer1()->stop(); // fired by hand below
        QTimer::singleShot(0, form, [&, form, splash] {
            checked = true;
            const Lesson now = lessonsOf(form)->currentLesson();
            if (good) {
                const LessonReading reading = ReadLessonFile(lesson, program);
                expect(reading.lesson.has_value() && now == *reading.lesson,
                       "beneath the splash the window shows the lesson");
                expect(boxes.empty(), "a lesson that opens shows no box");
            } else {
                expect(now == DefaultLesson(program), "a refused file changes nothing");
                QCoreApplication::processEvents(); // what the loop has posted so far
                if (!form->isEnabled())
                    expect(boxes.empty(), "no box over a window that takes no input");
            }
            expect(splash != nullptr && splash->isVisible(), "the splash is still up");
            if (splash != nullptr)
                QMetaObject::invokeMethod(splash->Timer1(), "timeout");
            if (!good) {
                // Posted from the loop once the window takes input.
                const bool told = QTest::qWaitFor([&] { return !boxes.empty(); });
                expect(told, "the refusal is told");
                expect(boxes.size() == 1, "the refusal is told once");
                expect(!boxes.empty() &&
                           boxes[0].startsWith(QString::fromUtf8("Урок «%1» не открыт.")
                                                   .arg(QDir::toNativeSeparators(file))),
                       "the box names the file");
            }
            form->close();
        });
        return form;
    };
    std::string name(programName);
    QByteArray path = QFile::encodeName(file);
    char* argv[] = {name.data(), path.data(), nullptr};
    const int result = RunProgram(2, argv, values);
    expect(result == 0, "the program returns 0");
    expect(checked, "the checks ran inside the message loop");
    if (failures == 0)
        std::printf("PASS: %s opened from the command line\n", good ? "a lesson" : "a bad file");
    return failures == 0 ? 0 : 1;
}

} // namespace pop::testing
