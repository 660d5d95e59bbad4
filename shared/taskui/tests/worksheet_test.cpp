// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the worksheet's page on hand-made sheets: statements of every length never run into
// each other or off the page, and the chart's dotted lines are drawn on paper.
#include "worksheet.h"

#include "taskui/tests/pdf_pages.h"
#include "testing/qtest_main.h"
#include "worksheet_output.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr double kMarginPoints = 15 / 25.4 * 72;
constexpr double kA4Width = 595.28;
constexpr double kA4Height = 841.89;

// A statement of about `length` characters, in words of the statements' kind.
std::string Words(int length) {
    const std::string words[] = {"численность", "популяции", "при",    "t",       "=",
                                 "12,5",        "составила", "особей", "впервые", "достигла"};
    std::string text;
    for (int i = 0; static_cast<int>(QString::fromStdString(text).size()) < length; ++i)
        text += (text.empty() ? "" : " ") + words[i % std::size(words)];
    return text + ".";
}

// A growth run that rises from 10 to about 100, with a sheet of five statements of the lengths.
pop::Worksheet Sheet(const std::vector<int>& lengths) {
    pop::Worksheet sheet;
    sheet.program = QStringLiteral("Моделирование роста популяций");
    sheet.date = QStringLiteral("1 сентября 2026");
    sheet.run.model = QStringLiteral("Ограниченный, зависящий от плотности");
    sheet.run.parameters = {{"", "Ограниченный, зависящий от плотности"},
                            {"N0", "10"},
                            {"K", "100"},
                            {"r", "1,00"},
                            {"t", "50"}};
    sheet.task.variant = 417;
    sheet.task.answer = "24";
    for (int n = 1; n <= pop::kTaskStatements; ++n) {
        pop::TaskStatement statement;
        statement.n = n;
        statement.text = Words(lengths[static_cast<std::size_t>(n - 1)]);
        statement.isTrue = n % 2 == 0;
        statement.why = Words(lengths[static_cast<std::size_t>(n - 1)] / 2);
        sheet.task.statements.push_back(statement);
    }
    sheet.heading = QString::fromStdString(Words(220));
    sheet.samples.model = pop::TaskModel::LimitedDensityDependent;
    pop::FigureCurve curve;
    curve.label = QStringLiteral("Популяция");
    curve.colour = Qt::blue;
    for (int i = 0; i <= 1000; ++i) {
        const double t = i * 0.05;
        const double n = std::floor(100 / (1 + 9 * std::exp(-t)));
        sheet.samples.samples.push_back(pop::TaskSample{t, {n, 0}});
        curve.xs.push_back(t);
        curve.ys.push_back(n);
    }
    sheet.duration = 50;
    sheet.species = 1;
    sheet.names = {QStringLiteral("Популяция"), QString()};
    sheet.figure.curves.push_back(curve);
    sheet.figure.valueMaximum = 110;
    return sheet;
}

QString Written(const QString& folder, const QString& name, const pop::Worksheet& sheet,
                std::int32_t step) {
    const QString file = folder + QLatin1Char('/') + name;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    out.write(pop::WorksheetPdf(sheet, step));
    return file;
}

bool Overlap(const QRectF& a, const QRectF& b) {
    // Boxes of neighbouring lines may touch; a real overlap covers a third of a line's height.
    const QRectF both = a.intersected(b);
    return both.width() > 1 && both.height() > std::min(a.height(), b.height()) / 3;
}

} // namespace

class WorksheetTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void statementsOfEveryLengthStayApartAndOnThePage();
    void theDottedLinesAreDrawnOnPaper();

private:
    QTemporaryDir dir_;
};

void WorksheetTest::initTestCase() {
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    QVERIFY(dir_.isValid());
}

// Statements from half a line to three lines long, a few characters apart, so that some end
// just short of a line's end and some just past it: each is measured as it is drawn.
void WorksheetTest::statementsOfEveryLengthStayApartAndOnThePage() {
    const QRectF inside(kMarginPoints - 1, kMarginPoints - 1, kA4Width - 2 * kMarginPoints + 2,
                        kA4Height - 2 * kMarginPoints + 2);
    int sheets = 0;
    for (int first = 60; first < 300; first += 25) {
        std::vector<int> lengths;
        for (int i = 0; i < pop::kTaskStatements; ++i)
            lengths.push_back(first + 5 * i);
        const QString file =
            Written(dir_.path(), QStringLiteral("лист-%1.pdf").arg(first), Sheet(lengths), 5);
        QCOMPARE(pop::testing::ReadPdfInfo(file).pages, 2);
        for (int page = 1; page <= 2; ++page) {
            const std::vector<pop::testing::PdfWord> words = pop::testing::PdfWords(file, page);
            QVERIFY(words.size() > 100);
            for (std::size_t i = 0; i < words.size(); ++i) {
                QVERIFY2(inside.contains(words[i].box), qPrintable(words[i].text));
                for (std::size_t j = i + 1; j < words.size(); ++j)
                    QVERIFY2(!Overlap(words[i].box, words[j].box),
                             qPrintable(QStringLiteral("page %1 of sheet %2: «%3» and «%4»")
                                            .arg(page)
                                            .arg(first)
                                            .arg(words[i].text, words[j].text)));
            }
        }
        ++sheets;
    }
    QCOMPARE(sheets, 10);
}

// A dotted line across the plot is a row of the page with dark dots over most of the plot's
// width; the chart has no other long line (its axes have no base line, its grid is light).
void WorksheetTest::theDottedLinesAreDrawnOnPaper() {
    const auto longestDarkRow = [this](const pop::Worksheet& sheet, const QString& name) {
        const QString file = Written(dir_.path(), name, sheet, 0);
        // The chart lies between the line for the pupil's name and the words under the chart.
        double top = 0;
        double bottom = 0;
        for (const pop::testing::PdfWord& word : pop::testing::PdfWords(file, 1)) {
            if (word.text == QStringLiteral("Фамилия,"))
                top = word.box.bottom();
            if (word.text == QStringLiteral("Таблица"))
                bottom = word.box.top();
        }
        const double scale = 100 / 72.0;
        const QImage grey = pop::testing::PdfPageImage(file, 1, 100);
        int longest = 0;
        for (int y = static_cast<int>((top + 2) * scale); y < (bottom - 2) * scale; ++y) {
            int dark = 0;
            for (int x = 0; x < grey.width(); ++x)
                dark += qGray(grey.pixel(x, y)) < 160 ? 1 : 0;
            longest = std::max(longest, dark);
        }
        return bottom > top ? longest * 1.0 / grey.width() : -1.0;
    };
    pop::Worksheet sheet = Sheet({80, 80, 80, 80, 80});
    sheet.figure.curves.clear();
    const double without = longestDarkRow(sheet, QStringLiteral("без линии.pdf"));
    sheet.figure.lines.push_back(
        {QStringLiteral("Поддерживающая ёмкость среды (K)"), Qt::blue, 60, 50});
    const double with = longestDarkRow(sheet, QStringLiteral("с линией.pdf"));
    QVERIFY2(without >= 0 && without < 0.2, qPrintable(QString::number(without)));
    QVERIFY2(with > 0.3, qPrintable(QString::number(with)));
}

POP_QTEST_MAIN(WorksheetTest)
#include "worksheet_test.moc"
