// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs' texts as a user sees and hears them, walked through every window, menu, box,
// view and written file as the programs' own keys and buttons reach them (program_walk.h). Under
// a Russian or the C locale they are the texts kept in texts/<program>.txt, line for line; under
// an English one none is Russian, nor are the help documents.
//
// After a deliberate change of a Russian text, write the files again with
//   POP_WRITE_TEXT_SNAPSHOTS=1 interface_texts_test
// and review the difference before committing it. POP_WRITE_ENGLISH_TEXTS=<folder> writes the
// English walk there, for a translator to read the English in its places.
#include "program_walk.h"
#include "shown_texts.h"
#include "translation.h"

#include "testing/qtest_main.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace pop {

namespace {

using testing::ShownText;

// The walk's texts that the snapshots keep: all but the written PDFs' (they hold the date).
std::vector<ShownText> SnapshotTexts(std::vector<ShownText> texts) {
    std::erase_if(texts, [](const ShownText& text) {
        return text.what.startsWith(QLatin1String(testing::kPdfText));
    });
    return texts;
}

QString SnapshotPath(const QString& program) {
    return QStringLiteral(POP_TEXT_SNAPSHOTS_DIR "/") + program + QStringLiteral(".txt");
}

} // namespace

class InterfaceTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        RemoveTranslations();
        qunsetenv("LANG");
    }

    void russianAndCLocalesShowTodaysTexts_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("lang");
        for (const char* program : {"popinteract", "popgrowth"}) {
            for (const char* lang : {"ru_RU.UTF-8", "C"}) {
                QTest::addRow("%s %s", program, lang)
                    << QString::fromLatin1(program) << QByteArray(lang);
            }
        }
    }
    void russianAndCLocalesShowTodaysTexts() {
        QFETCH(QString, program);
        QFETCH(QByteArray, lang);
        qputenv("LANG", lang);
        InstallTranslationsForLocale();
        const QStringList lines =
            testing::ShownTextLines(SnapshotTexts(testing::WalkProgram(program)));
        QFile snapshot(SnapshotPath(program));
        if (qEnvironmentVariableIsSet("POP_WRITE_TEXT_SNAPSHOTS")) {
            QVERIFY(snapshot.open(QIODevice::WriteOnly | QIODevice::Truncate));
            snapshot.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            QSKIP("snapshot written");
        }
        QVERIFY2(snapshot.open(QIODevice::ReadOnly), qPrintable(snapshot.fileName()));
        QStringList expected = QString::fromUtf8(snapshot.readAll()).split(QLatin1Char('\n'));
        if (!expected.isEmpty() && expected.last().isEmpty()) {
            expected.removeLast();
        }
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i) {
            QCOMPARE(lines[i], expected[i]);
        }
        QCOMPARE(lines.size(), expected.size());
    }

    // Every text of ours in English, the same ones as in Russian, and the written files too.
    void englishHasNoRussian_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("popinteract") << QStringLiteral("popinteract");
        QTest::newRow("popgrowth") << QStringLiteral("popgrowth");
    }
    void englishHasNoRussian() {
        QFETCH(QString, program);
        qputenv("LANG", "en_US.UTF-8");
        InstallTranslationsForLocale();
        const std::vector<ShownText> texts = testing::WalkProgram(program);
        if (qEnvironmentVariableIsSet("POP_WRITE_ENGLISH_TEXTS")) {
            // For a translator's review: every English text in the walk's order.
            QFile file(qEnvironmentVariable("POP_WRITE_ENGLISH_TEXTS") + QLatin1Char('/') +
                       program + QStringLiteral("-en.txt"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(testing::ShownTextLines(texts).join(QLatin1Char('\n')).toUtf8() + '\n');
        }
        QStringList russian;
        for (const QString& line : testing::ShownTextLines(texts)) {
            if (testing::HasCyrillic(line)) {
                russian << line;
            }
        }
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
        // The written pages were read: their title block and axes are there.
        const auto pdfLines = std::count_if(texts.begin(), texts.end(), [](const ShownText& t) {
            return t.what.startsWith(QLatin1String(testing::kPdfText));
        });
        QVERIFY(pdfLines > 0);
        QFile snapshot(SnapshotPath(program));
        QVERIFY(snapshot.open(QIODevice::ReadOnly));
        QCOMPARE(qsizetype(SnapshotTexts(texts).size()),
                 QString::fromUtf8(snapshot.readAll()).count(QLatin1Char('\n')));
        // The about page's school settings in their English form.
        const auto shown = [&texts](const QString& label) {
            for (const ShownText& text : texts) {
                if (text.where.endsWith(label) && text.what == QLatin1String("text")) {
                    return text.text;
                }
            }
            return QString();
        };
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label1")),
                 QStringLiteral("Visit the website of your school:"));
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label2")),
                 QStringLiteral("Visit the website of your university:"));
        QCOMPARE(shown(QStringLiteral("/TabSheet3/Label6")),
                 QStringLiteral("Author: the program's development team"));
    }

    // The English help documents, every view of them: no Russian word.
    void englishHelpDocumentsHaveNoRussian_data() { englishHasNoRussian_data(); }
    void englishHelpDocumentsHaveNoRussian() {
        QFETCH(QString, program);
        qputenv("LANG", "en_US.UTF-8");
        InstallTranslationsForLocale();
        const std::vector<ShownText> documents = testing::HelpDocumentTexts(program);
        QVERIFY(documents.size() >= 2);
        QStringList russian;
        for (const ShownText& document : documents) {
            QVERIFY2(document.text.size() > 1000, qPrintable(document.where));
            for (const QString& line : document.text.split(QLatin1Char('\n'))) {
                if (testing::HasCyrillic(line)) {
                    russian << document.where + QStringLiteral(": ") + line;
                }
            }
        }
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
    }
};

} // namespace pop

POP_QTEST_MAIN(pop::InterfaceTextsTest)
#include "interface_texts_test.moc"
