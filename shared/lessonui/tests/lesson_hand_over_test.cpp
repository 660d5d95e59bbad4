// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of a lesson named on the command line of the program it does not belong to.
#include "lesson_file.h"
#include "testing/qtest_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <string>
#include <vector>

using pop::LessonProgram;

namespace {

// One call of the start callback as the test recorded it; nothing is really launched.
struct Start {
    QString program;
    QStringList arguments;
};

// Opened without the Text flag, so the bytes land unchanged, and closed when `file` goes out of
// scope, before a caller's next step reads it.
void WriteFile(const QString& name, const std::string& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// A stand-in for a program in `folder`: an executable file of that name.
void PutProgram(const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name);
    WriteFile(path, "#!/bin/sh\n");
    // Adds the owner's execute right to those the file has; on Unix a freshly written file lacks
    // it and would not count as a program.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
}

} // namespace

class LessonHandOverTest : public QObject {
    Q_OBJECT
private slots:
    void otherProgramsLessonGoesToIt_data();
    void otherProgramsLessonGoesToIt();
    void everythingElseStays_data();
    void everythingElseStays();
};

// Each row gives the lesson's program, the program that opens it and the file name of the one that
// should be started, once in each direction.
void LessonHandOverTest::otherProgramsLessonGoesToIt_data() {
    QTest::addColumn<LessonProgram>("lesson");
    QTest::addColumn<LessonProgram>("own");
    QTest::addColumn<QString>("other");
    QTest::newRow("popinteract's lesson opened by popgrowth")
        << LessonProgram::Interact << LessonProgram::Growth << QStringLiteral("popinteract");
    QTest::newRow("popgrowth's lesson opened by popinteract")
        << LessonProgram::Growth << LessonProgram::Interact << QStringLiteral("popgrowth");
}

void LessonHandOverTest::otherProgramsLessonGoesToIt() {
    QFETCH(LessonProgram, lesson);
    QFETCH(LessonProgram, own);
    QFETCH(QString, other);
    // The program and the lesson lie in separate folders, so a path built from the wrong one shows
    // up in the comparisons below.
    QTemporaryDir bin, work;
    PutProgram(bin.path(), other);
    WriteFile(work.filePath(QStringLiteral("урок.poplesson")),
              pop::WriteLesson(pop::DefaultLesson(lesson)));
    // Named relative to the folder the program was started in: handed on absolute.
    QVERIFY(QDir::setCurrent(work.path()));
    std::vector<Start> starts;
    const bool handed = pop::HandLessonToItsProgram(
        QStringLiteral("урок.poplesson"), own, bin.path(),
        [&starts](const QString& program, const QStringList& arguments) {
            // Returning true reports a successful start, which is what makes the hand-over itself
            // return true.
            starts.push_back({program, arguments});
            return true;
        });
    QVERIFY(handed);
    QCOMPARE(starts.size(), std::size_t{1});
    QCOMPARE(starts[0].program, QDir(bin.path()).filePath(other));
    QCOMPARE(starts[0].arguments, QStringList{work.filePath(QStringLiteral("урок.poplesson"))});
}

// The opening program is Growth in every row, so "other" means an Interact lesson; `starts` is
// what the callback will answer.
void LessonHandOverTest::everythingElseStays_data() {
    QTest::addColumn<QString>("bytes"); // the file's, "own" for this program's own lesson
    QTest::addColumn<bool>("programThere");
    QTest::addColumn<bool>("starts");
    QTest::newRow("its own lesson") << QStringLiteral("own") << true << true;
    // The closing brace is missing, so this is no complete JSON and is written to the file as it
    // stands.
    QTest::newRow("not a lesson") << QStringLiteral("{\"format\": \"poplesson\"") << true << true;
    QTest::newRow("the other program missing") << QStringLiteral("other") << false << true;
    QTest::newRow("the other program fails to start") << QStringLiteral("other") << true << false;
}

void LessonHandOverTest::everythingElseStays() {
    QFETCH(QString, bytes);
    QFETCH(bool, programThere);
    QFETCH(bool, starts);
    QTemporaryDir bin, work;
    if (programThere)
        PutProgram(bin.path(), QStringLiteral("popinteract"));
    const QString file = work.filePath(QStringLiteral("урок.poplesson"));
    if (bytes == QLatin1String("own"))
        WriteFile(file, pop::WriteLesson(pop::DefaultLesson(LessonProgram::Growth)));
    else if (bytes == QLatin1String("other"))
        WriteFile(file, pop::WriteLesson(pop::DefaultLesson(LessonProgram::Interact)));
    else
        WriteFile(file, bytes.toStdString());
    // Counts the attempts to start, since a false result alone does not tell a refused lesson from
    // a failed start.
    int tries = 0;
    const bool handed =
        pop::HandLessonToItsProgram(file, LessonProgram::Growth, bin.path(),
                                    [&tries, starts](const QString&, const QStringList&) {
                                        ++tries;
                                        return starts;
                                    });
    QVERIFY(!handed);
    // One attempt is expected just where the lesson is the other program's and that program
    // exists: the row that fails to start gives 1, the row with the program missing 0, as do its
    // own lesson and the broken file.
    QCOMPARE(tries, bytes == QLatin1String("other") && programThere ? 1 : 0);
}

// The moc include has to follow in this file, because the Q_OBJECT class is declared here and not
// in a header.
POP_QTEST_MAIN(LessonHandOverTest)
#include "lesson_hand_over_test.moc"
