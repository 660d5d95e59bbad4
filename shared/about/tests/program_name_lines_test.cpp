// SPDX-License-Identifier: GPL-3.0-or-later
// The program's name on the about page in a translation: one line of the translation per line
// of the page, centred at the design's heights, the grey shadow 2 px below and right.
#include "AboutUn.h"

#include "testing/qtest_main.h"

#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace pop {

namespace {

constexpr char kName[] = "Моделирование\nвзаимодействия\nпопуляций";
const std::vector<std::pair<QPoint, QPoint>> kPlaces = {{QPoint(36, 12), QPoint(34, 10)},
                                                        {QPoint(24, 72), QPoint(22, 70)},
                                                        {QPoint(96, 128), QPoint(94, 126)}};

// A translation that gives the name as a test asks.
class NameTranslator : public QTranslator {
public:
    explicit NameTranslator(QString name) : name_(std::move(name)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArrayView(context) == "pop::AboutConfig" && QByteArrayView(source) == kName
                   ? name_
                   : QString();
    }

private:
    QString name_;
};

} // namespace

class ProgramNameLinesTest : public QObject {
    Q_OBJECT
private slots:
    void sourceLinesKeepTheirPlaces() {
        const std::vector<AboutConfig::NameLine> lines = ProgramNameLines(kName, kPlaces);
        QCOMPARE(lines.size(), std::size_t(3));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QVERIFY(!lines[i].centred);
            QCOMPARE(lines[i].greyCopy, kPlaces[i].first);
            QCOMPARE(lines[i].blackCopy, kPlaces[i].second);
        }
        QCOMPARE(lines[1].text, QStringLiteral("взаимодействия"));
    }

    void translatedLines_data() {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QList<int>>("blackTops");
        QTest::newRow("as many lines")
            << QStringLiteral("Modelling\npopulation\ninteractions") << QList<int>{10, 70, 126};
        QTest::newRow("fewer lines")
            << QStringLiteral("Modelling\ninteractions") << QList<int>{10, 70};
        // Lines beyond the places go on at the spacing of the last two.
        QTest::newRow("more lines")
            << QStringLiteral("A\nB\nC\nD\nE") << QList<int>{10, 70, 126, 182, 238};
    }
    void translatedLines() {
        QFETCH(QString, translation);
        QFETCH(QList<int>, blackTops);
        NameTranslator translator(translation);
        QCoreApplication::installTranslator(&translator);
        AboutConfig config;
        config.nameLines = ProgramNameLines(kName, kPlaces);
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(config.nameLines.size(), std::size_t(blackTops.size()));

        TFormAbout form(config);
        const QStringList texts = translation.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < blackTops.size(); ++i) {
            // Label8/Label9 are the first line's grey and black copies, and so on.
            const auto* grey = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(8 + 2 * i));
            const auto* black = form.findChild<QLabel*>(QStringLiteral("Label%1").arg(9 + 2 * i));
            QVERIFY(grey != nullptr && black != nullptr);
            QCOMPARE(black->text(), texts[i]);
            QCOMPARE(black->y(), blackTops[i]);
            // Centred on the page's caption column, as the captions below the name are.
            QVERIFY2(std::abs(black->geometry().center().x() - 211) <= 1,
                     qPrintable(QString::number(black->geometry().center().x())));
            QCOMPARE(grey->pos(), black->pos() + QPoint(2, 2));
        }
    }
};

} // namespace pop

POP_QTEST_MAIN(pop::ProgramNameLinesTest)
#include "program_name_lines_test.moc"
