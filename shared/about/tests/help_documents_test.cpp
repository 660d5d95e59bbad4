// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the help documents' language: under an English locale both programs' help windows
// show the English documents, with no Cyrillic letter in either view; under a Russian, the C or
// no locale they show today's Russian documents, byte for byte.
#include "AboutUn.h"
#include "growth_about.h"
#include "help_documents.h"
#include "interaction_about.h"
#include "translation.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextEdit>
#include <QtTest>

namespace {

QByteArray ShippedFile(const QString& name) {
    QFile file(QStringLiteral(POP_DOCS_DIR "/%1.rtf").arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("no document %s", qPrintable(name));
    }
    return file.readAll();
}

QString ViewText(const QWidget& form, const char* name) {
    const auto* view = form.findChild<QTextEdit*>(QString::fromLatin1(name));
    if (view == nullptr) {
        qFatal("no view %s", name);
    }
    return view->toPlainText();
}

} // namespace

class HelpDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        pop::RemoveTranslations();
        qputenv("LANG", "C.UTF-8");
    }

    void documentsFollowTheLocale_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("english");
        for (const char* program : {"popinteract", "popgrowth"}) {
            QTest::addRow("%s en_US.UTF-8", program)
                << QString::fromLatin1(program) << QByteArray("en_US.UTF-8") << true;
            QTest::addRow("%s en_GB.UTF-8", program)
                << QString::fromLatin1(program) << QByteArray("en_GB.UTF-8") << true;
            QTest::addRow("%s ru_RU.UTF-8", program)
                << QString::fromLatin1(program) << QByteArray("ru_RU.UTF-8") << false;
            QTest::addRow("%s C", program)
                << QString::fromLatin1(program) << QByteArray("C") << false;
            QTest::addRow("%s unset", program)
                << QString::fromLatin1(program) << QByteArray() << false;
        }
    }
    void documentsFollowTheLocale() {
        QFETCH(QString, program);
        QFETCH(QByteArray, lang);
        QFETCH(bool, english);
        if (lang.isNull()) {
            qunsetenv("LANG");
        } else {
            qputenv("LANG", lang);
        }
        pop::InstallTranslationsForLocale();
        const pop::AboutConfig config = program == QLatin1String("popinteract")
                                            ? pop::InteractionAboutConfig()
                                            : pop::GrowthAboutConfig();
        const QString suffix = english ? QStringLiteral("-en") : QString();
        // The documents are the shipped files themselves.
        QCOMPARE(config.instructionsDocument, ShippedFile(program + "-instructions" + suffix));
        QCOMPARE(config.theoryDocument, ShippedFile(program + "-theory" + suffix));

        pop::TFormAbout form(config);
        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        for (const char* view : {"RichEdit1", "RichEdit2"}) {
            const QString text = ViewText(form, view);
            QVERIFY2(text.size() > 1000, view);
            const QRegularExpressionMatch found = cyrillic.match(text);
            if (english) {
                QVERIFY2(
                    !found.hasMatch(),
                    qPrintable(QStringLiteral("%1: Cyrillic in “%2”")
                                   .arg(QLatin1String(view),
                                        text.mid(std::max<qsizetype>(0, found.capturedStart() - 30),
                                                 60))));
            } else {
                QVERIFY2(found.hasMatch(), view);
            }
        }
    }

    // A language with no documents of its own, or a name that is no language, gets the source
    // documents; a language's name never reaches outside the program's documents.
    void languagesWithoutDocuments_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("path");
        QTest::newRow("English") << "en"
                                 << ":/popgrowth/en/theory.rtf";
        QTest::newRow("English in capitals") << "EN"
                                             << ":/popgrowth/en/theory.rtf";
        QTest::newRow("Russian, the source") << "ru"
                                             << ":/popgrowth/theory.rtf";
        QTest::newRow("a language without documents") << "de"
                                                      << ":/popgrowth/theory.rtf";
        QTest::newRow("empty") << ""
                               << ":/popgrowth/theory.rtf";
        QTest::newRow("a path") << "../popgrowth/en"
                                << ":/popgrowth/theory.rtf";
    }
    void languagesWithoutDocuments() {
        QFETCH(QString, language);
        QFETCH(QString, path);
        QCOMPARE(
            pop::HelpDocumentPath(QStringLiteral("popgrowth"), QStringLiteral("theory"), language),
            path);
    }
};

QTEST_MAIN(HelpDocumentsTest)
#include "help_documents_test.moc"
