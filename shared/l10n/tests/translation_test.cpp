// SPDX-License-Identifier: GPL-3.0-or-later
// The installed translations: the programs' texts (tr, translate and window-free UserText) and
// their plural forms through Qt's translation system, and Qt's own standard dialogs.
#include "translation.h"

#include "interface_language.h"

#include "fixture_user_texts.h"
#include "fixture_window_texts.h"
#include "testing/qtest_main.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>

#include <string_view>

namespace pop {

namespace {
// The fixtures' compiled translation files: :/fixture/fixture_<language>.qm.
const QString kFixture = QStringLiteral(":/fixture/fixture");

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { RemoveTranslations(); }

    void shippedFilesAreCompiledIn() {
        // Every shipped language's file is in the resources (the Russian one, holding only plural
        // forms, may hold nothing yet), and the English one loads.
        for (const std::string_view language : ShippedLanguages()) {
            const QString file = QString::fromUtf8(kProgramTranslations) + QLatin1Char('_') +
                                 QString::fromUtf8(language.data(), qsizetype(language.size())) +
                                 QStringLiteral(".qm");
            QVERIFY2(QFileInfo::exists(file), qPrintable(file));
        }
        QVERIFY(InstallTranslations(QStringLiteral("en")).programs);
    }

    void pluralForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("individuals"); // UserText, window-free
        QTest::addColumn<QString>("points");      // tr() in a window class
        const struct {
            int n;
            const char* individuals;
            const char* points;
        } russian[] = {{1, "1 особь", "1 точка"},     {2, "2 особи", "2 точки"},
                       {5, "5 особей", "5 точек"},    {11, "11 особей", "11 точек"},
                       {21, "21 особь", "21 точка"},  {22, "22 особи", "22 точки"},
                       {25, "25 особей", "25 точек"}, {111, "111 особей", "111 точек"}};
        for (const auto& row : russian) {
            QTest::addRow("ru %d", row.n)
                << QStringLiteral("ru") << row.n << QString::fromUtf8(row.individuals)
                << QString::fromUtf8(row.points);
        }
        QTest::newRow("en 1") << QStringLiteral("en") << 1 << QStringLiteral("1 individual")
                              << QStringLiteral("1 point");
        QTest::newRow("en 21") << QStringLiteral("en") << 21 << QStringLiteral("21 individuals")
                               << QStringLiteral("21 points");
        QTest::newRow("en 111") << QStringLiteral("en") << 111 << QStringLiteral("111 individuals")
                                << QStringLiteral("111 points");
    }
    void pluralForms() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, individuals);
        QFETCH(QString, points);
        QVERIFY(InstallTranslations(language, kFixture).programs);
        QCOMPARE(Text(fixture::IndividualsUserText(n)), individuals);
        QCOMPARE(fixture::FixtureWindow::pointsCaption(n), points);
    }

    void textsInEachLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        // The source texts stay byte for byte under Russian, whose file has the plurals only.
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringList{QStringLiteral("Нет данных"),
                                           QStringLiteral("Данные опыта"),
                                           QStringLiteral("Текст из двух строк"),
                                           QStringLiteral("Вид"),
                                           QStringLiteral("Вид"),
                                           QStringLiteral("Построить"),
                                           QStringLiteral("Помощь")};
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("No data"),
                                           QStringLiteral("Experiment data"),
                                           QStringLiteral("A text of two lines"),
                                           QStringLiteral("Species"),
                                           QStringLiteral("View"),
                                           QStringLiteral("Plot"),
                                           QStringLiteral("Help")};
    }
    void textsInEachLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QVERIFY(InstallTranslations(language, kFixture).programs);
        const QStringList shown{
            Text(fixture::PlainUserText()),  Text(fixture::QualifiedUserText()),
            Text(fixture::JoinedUserText()), Text(fixture::SpeciesUserText()),
            Text(fixture::ViewUserText()),   fixture::FixtureWindow::buildCaption(),
            fixture::HelpCaption()};
        QCOMPARE(shown, texts);
    }

    void removingGivesTheSourceTexts() {
        QCOMPARE(InstalledLanguage(), QStringLiteral("ru")); // none installed yet
        QVERIFY(InstallTranslations(QStringLiteral("en"), kFixture).programs);
        QCOMPARE(InstalledLanguage(), QStringLiteral("en"));
        RemoveTranslations();
        QCOMPARE(InstalledLanguage(), QStringLiteral("ru"));
        QCOMPARE(Text(fixture::PlainUserText()), QStringLiteral("Нет данных"));
        QCOMPARE(fixture::FixtureWindow::buildCaption(), QStringLiteral("Построить"));
    }

    void aNewLanguageReplacesTheLastOne() {
        // Installed over English, Russian (whose file has the plurals only) and a language
        // without files give the source texts, not the English ones left behind.
        for (const QString& language : {QStringLiteral("ru"), QStringLiteral("xx")}) {
            QVERIFY(InstallTranslations(QStringLiteral("en"), kFixture).programs);
            QCOMPARE(fixture::FixtureWindow::buildCaption(), QStringLiteral("Plot"));
            InstallTranslations(language, kFixture);
            QCOMPARE(InstalledLanguage(), language);
            QCOMPARE(Text(fixture::PlainUserText()), QStringLiteral("Нет данных"));
            QCOMPARE(fixture::FixtureWindow::buildCaption(), QStringLiteral("Построить"));
            QCOMPARE(Text(fixture::IndividualsUserText(5)), QStringLiteral("5 особей"));
        }
    }

    // Qt's own widget-based file dialog, as the programs' «Сохранить рисунок…» opens it.
    void standardDialogs_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("lookIn");
        QTest::newRow("ru") << QStringLiteral("ru")
                            << QStringList{QStringLiteral("&Сохранить"), QStringLiteral("Отмена")}
                            << QStringLiteral("&Имя файла:") << QStringLiteral("Перейти к:");
        QTest::newRow("en") << QStringLiteral("en")
                            << QStringList{QStringLiteral("&Save"), QStringLiteral("Cancel")}
                            << QStringLiteral("File &name:") << QStringLiteral("Look in:");
    }
    void standardDialogs() {
        QFETCH(QString, language);
        QFETCH(QStringList, buttons);
        QFETCH(QString, fileName);
        QFETCH(QString, lookIn);
        // English needs no file: Qt's source texts are English.
        if (language != QLatin1String("en") &&
            !QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_%1.qm").arg(language))) {
            QSKIP("Qt's own translation (qtbase_*.qm, Debian package qt6-translations-l10n) is "
                  "not installed");
        }
        const InstalledTranslations installed = InstallTranslations(language);
        // (Qt's English file may hold nothing to load: its texts are the sources.)
        QVERIFY(installed.qt || language == QLatin1String("en"));
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(box != nullptr);
        QStringList shown;
        for (QAbstractButton* button : box->buttons()) {
            shown << button->text();
        }
        shown.sort();
        buttons.sort();
        QCOMPARE(shown, buttons);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), fileName);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(), lookIn);
    }

    void languageWithoutFilesChangesNothing() {
        const InstalledTranslations installed = InstallTranslations(QStringLiteral("xx"));
        QVERIFY(!installed.qt);
        QVERIFY(!installed.programs);
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(),
                 QStringLiteral("File &name:"));
        QCOMPARE(Text(fixture::IndividualsUserText(5)), QStringLiteral("5 особей"));
    }
};

} // namespace pop

POP_QTEST_MAIN(pop::TranslationTest)
#include "translation_test.moc"
