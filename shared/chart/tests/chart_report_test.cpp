// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the report on a bare chart: the picture and table copied, saved and printed, the
// question before a file is replaced, and failed writes, driven by real events under offscreen.
#include "chart_report.h"

#include "tools_bench.h"

#include "caption_band.h"
#include "refused_writes.h"
#include "report_file.h"
#include "testing/rendered_pdf.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

using pop::ChartRun;
using pop::testing::Bench;
using pop::testing::kBlue;

class ChartReportTest : public QObject {
    Q_OBJECT
private slots:
    void pictureShowsABuildNotYetOnTheScreen();
    void copiesPictureAndTable();
    void captionHoldsEveryRowOfParameters_data();
    void captionHoldsEveryRowOfParameters();
    void savesCsvAndPictures();
    void replaceIsAskedAboutTheFileWritten_data();
    void replaceIsAskedAboutTheFileWritten();
    void nameWithoutSuffixIsNotAskedAbout();
    void saveDialogAsksOnlyAboutTheFileWritten();
    void failedWriteSaysSoAndKeepsTheOldFile_data();
    void failedWriteSaysSoAndKeepsTheOldFile();
    void printsOnePageToPdf();
    void picturesAndPagesAreWhiteWithTheLegend_data();
    void picturesAndPagesAreWhiteWithTheLegend();
    void failedPrintSaysSo();
};

// A build the screen has not drawn yet is the one pictured.
void ChartReportTest::pictureShowsABuildNotYetOnTheScreen() {
    Bench bench;
    bench.curve->Clear();
    for (int i = 0; i <= 10; ++i)
        bench.curve->AddXY(i, 90, QString(), kBlue); // flat at 90, where N = t² only passes
    const QImage image = bench.tools->picture(1.0);
    const int caption = image.height() - bench.plot()->height();
    const QPoint left = bench.At(1, 90) + QPoint(0, caption);
    const QPoint right = bench.At(9, 90) + QPoint(0, caption);
    // The new curve's line, whichever of its two pixel rows it takes.
    for (const QPoint at : {left, right})
        QVERIFY2(image.pixelColor(at) == kBlue || image.pixelColor(at + QPoint(0, 1)) == kBlue ||
                     image.pixelColor(at - QPoint(0, 1)) == kBlue,
                 qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
}

void ChartReportTest::copiesPictureAndTable() {
    Bench bench;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(bench.chart, Qt::Key_C, Qt::ControlModifier);
    const QImage image = clipboard->image();
    QCOMPARE(image.width(), 2 * bench.plot()->width());
    QVERIFY(image.height() > 2 * bench.plot()->height()); // the caption block above the plot
    // The curve's colour is in the picture.
    bool blue = false;
    for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; ++x)
            blue = image.pixelColor(x, y) == kBlue;
    QVERIFY(blue);
    // The caption block ends just above the plot: between the parameters' table and the plot
    // a padding only, no blank band.
    const auto whiteRow = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return false;
        return true;
    };
    int blank = 0;
    for (int y = image.height() - 2 * bench.plot()->height() - 1; y >= 0 && whiteRow(y); --y)
        ++blank;
    QVERIFY2(blank > 0 && blank <= 2 * 8, qPrintable(QString::number(blank)));

    QTest::keyClick(bench.chart, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QStringList rows = clipboard->text().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 21 + 2); // header, samples, the empty end
    QCOMPARE(rows.at(0), QStringLiteral("t\tN"));
    QCOMPARE(rows.at(1), QStringLiteral("0\t0"));
    QCOMPARE(rows.at(2), QStringLiteral("0,5\t0,25"));
    QCOMPARE(rows.at(21), QStringLiteral("10\t100"));
}

namespace {

// The copied picture's caption block at the chart's present width: its height and the blank
// band between its last row and the plot.
struct Caption {
    int height = 0;
    int blankAbovePlot = 0;
    int table = 0; // the rows drawn without a blank row between them, up from that band
};

Caption CopiedCaption(const Bench& bench) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(bench.chart, Qt::Key_C, Qt::ControlModifier);
    const QImage image = clipboard->image();
    Caption caption;
    caption.height = image.height() - 2 * bench.plot()->height();
    const auto whiteRow = [&image](int y) {
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return false;
        return true;
    };
    int y = caption.height - 1;
    for (; y >= 0 && whiteRow(y); --y)
        ++caption.blankAbovePlot;
    for (; y >= 0 && !whiteRow(y); --y)
        ++caption.table;
    return caption;
}

void SetChartWidth(Bench& bench, int width) {
    bench.window.resize(width, 259);
    bench.chart->setGeometry(0, 0, width, 259);
    QCoreApplication::processEvents();
    bench.chart->replotIfNeeded();
}

} // namespace

void ChartReportTest::captionHoldsEveryRowOfParameters_data() {
    QTest::addColumn<int>("width");
    QTest::newRow("narrow: the table wraps into several rows") << 260;
    QTest::newRow("very narrow: one cell a row") << 90;
}

void ChartReportTest::captionHoldsEveryRowOfParameters() {
    QFETCH(int, width);
    Bench bench;
    ChartRun run;
    run.model = QStringLiteral("Модель");
    for (int i = 1; i <= 12; ++i)
        run.parameters.push_back({"K" + std::to_string(i), "1000,00"});
    bench.tools->buildFinished(run);

    const Caption wide = CopiedCaption(bench);
    SetChartWidth(bench, width);
    QVERIFY(bench.plot()->width() <= width);
    const Caption narrow = CopiedCaption(bench);
    // The narrow table needs more rows, and the block grows to hold them all: its last row ends
    // a padding above the plot, neither covered by the plot nor followed by a blank band.
    QVERIFY2(narrow.height > wide.height,
             qPrintable(QStringLiteral("%1 <= %2").arg(narrow.height).arg(wide.height)));
    for (const Caption& caption : {wide, narrow})
        QVERIFY2(caption.blankAbovePlot > 0 && caption.blankAbovePlot <= 2 * 8,
                 qPrintable(QString::number(caption.blankAbovePlot)));
    // The rows of the table follow one another, each one's names right under the last one's
    // values: more rows make one taller table, not rows apart.
    QVERIFY2(narrow.table > wide.table,
             qPrintable(QStringLiteral("%1 <= %2").arg(narrow.table).arg(wide.table)));
}

void ChartReportTest::savesCsvAndPictures() {
    Bench bench;
    QTemporaryDir dir;
    QString asked;
    QString answer = dir.filePath(QStringLiteral("данные"));
    QString filter;
    bench.tools->setFileDialog(
        [&](QWidget*, const QString& caption, const QString&, QString* selected) {
            asked = caption;
            if (!filter.isEmpty())
                *selected = filter;
            return answer;
        });
    QTest::keyClick(bench.chart, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, QStringLiteral("Сохранить данные"));
    QFile csv(answer + QStringLiteral(".csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray bytes = csv.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList rows = QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"));
    QCOMPARE(rows.at(0), QStringLiteral("t;N"));
    for (int i = 0; i < bench.curve->count(); ++i) {
        const QStringList cells = rows.at(i + 1).split(QLatin1Char(';'));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(QLocale(QLocale::Russian).toDouble(cells.at(0)), bench.curve->xValue(i));
        QCOMPARE(QLocale(QLocale::Russian).toDouble(cells.at(1)), bench.curve->yValue(i));
    }

    answer = dir.filePath(QStringLiteral("рисунок.png"));
    QTest::keyClick(bench.chart, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, QStringLiteral("Сохранить рисунок"));
    QCOMPARE(QImage(answer).width(), 2 * bench.plot()->width());

    answer = dir.filePath(QStringLiteral("рисунок"));
    filter = QStringLiteral("Документ PDF (*.pdf)");
    bench.Trigger("savePictureAction");
    QFile pdf(answer + QStringLiteral(".pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray document = pdf.readAll();
    QVERIFY(document.startsWith("%PDF"));
    // One page the size of the picture (96 pixels an inch, 72 points), no white margin.
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
            .match(QString::fromLatin1(document));
    QVERIFY(page.hasMatch());
    const QImage picture = bench.tools->picture(1.0);
    QVERIFY(std::abs(page.captured(1).toDouble() - picture.width() * 0.75) < 1);
    QVERIFY(std::abs(page.captured(2).toDouble() - picture.height() * 0.75) < 1);
    QVERIFY(!document.contains("/Subtype /Image")); // labels as text, not as pixels

    // Cancelled: nothing is written.
    answer.clear();
    bench.Trigger("saveDataAction");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

namespace {

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void ChartReportTest::replaceIsAskedAboutTheFileWritten_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("picture named without its suffix")
        << "Ctrl+S" << QStringLiteral("отчёт") << QStringLiteral("отчёт.png");
    QTest::newRow("data named without its suffix")
        << "Ctrl+Shift+S" << QStringLiteral("отчёт") << QStringLiteral("отчёт.csv");
    QTest::newRow("suffix typed") << "Ctrl+S" << QStringLiteral("отчёт.png")
                                  << QStringLiteral("отчёт.png");
}

// The question names the file the suffix makes, and the answer decides: keeping it goes back
// to the dialog, replacing it writes.
void ChartReportTest::replaceIsAskedAboutTheFileWritten() {
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    Bench bench;
    QTemporaryDir dir;
    Put(dir.filePath(written), "old");
    Put(dir.filePath(typed + QStringLiteral(".txt")), "other"); // a neighbour nobody asks about
    QStringList answers{dir.filePath(typed), QString()}; // typed, then the dialog is cancelled
    int dialogs = 0;
    bench.tools->setFileDialog([&](QWidget*, const QString&, const QString&, QString*) {
        ++dialogs;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    });
    QStringList questions;
    bool replace = false;
    bench.tools->setQuestionBox([&](QWidget*, const QString& caption, const QString& text) {
        questions.append(caption + QLatin1Char('|') + text);
        return replace;
    });
    QTest::keySequence(bench.chart, QKeySequence(key));
    const QString question = QStringLiteral("Файл уже есть|Файл «%1» уже есть. Заменить его?")
                                 .arg(dir.filePath(written));
    QCOMPARE(questions, QStringList{question});
    QCOMPARE(dialogs, 2); // kept: asked for a name again
    QCOMPARE(Contents(dir.filePath(written)), QByteArray("old"));

    answers = QStringList{dir.filePath(typed)};
    replace = true;
    QTest::keySequence(bench.chart, QKeySequence(key));
    QCOMPARE(questions.size(), 2);
    const QByteArray bytes = Contents(dir.filePath(written));
    QVERIFY(
        bytes.startsWith(written.endsWith(QLatin1String("csv")) ? "\xEF\xBB\xBFt;N" : "\x89PNG"));
    QCOMPARE(Contents(dir.filePath(typed + QStringLiteral(".txt"))), QByteArray("other"));
}

// A name that exists only without the suffix is no file the save writes: nothing is asked, the
// file of that name stays, and the suffixed one is made.
void ChartReportTest::nameWithoutSuffixIsNotAskedAbout() {
    Bench bench;
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("devfull"));
    Put(typed, "old");
    bench.tools->setFileDialog(
        [&](QWidget*, const QString&, const QString&, QString*) { return typed; });
    int questions = 0;
    bench.tools->setQuestionBox([&](QWidget*, const QString&, const QString&) {
        ++questions;
        return false;
    });
    QTest::keyClick(bench.chart, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(questions, 0);
    QCOMPARE(Contents(typed), QByteArray("old"));
    QVERIFY(Contents(typed + QStringLiteral(".png")).startsWith("\x89PNG"));
}

namespace {

// Answers the modal windows that open while it lives, in turn, as a user at the keyboard would;
// a window beyond the answers is closed with Esc. Records each window: a box by its text, a
// dialog by its title.
class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit ModalAnswers(std::vector<Answer> answers) : answers_(std::move(answers)) {
        connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
        timer_.start(20);
    }
    QStringList seen;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == current_ || !modal->isVisible())
            return;
        current_ = modal;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        seen.append(box != nullptr ? box->text() : modal->windowTitle());
        if (seen.size() > 8) // a loop of windows: end it
            answers_.clear();
        Answer answer = next_ < answers_.size() ? answers_[next_++] : Answer([](QWidget* window) {
            QTest::keyClick(window, Qt::Key_Escape);
        });
        // Answered from the event loop, not from the timer: an answer that opens another window
        // runs a nested loop, in which the timer must fire again.
        QMetaObject::invokeMethod(
            this,
            [answer = std::move(answer), window = QPointer<QWidget>(modal)] {
                if (window)
                    answer(window);
            },
            Qt::QueuedConnection);
    }

    std::vector<Answer> answers_;
    std::size_t next_ = 0;
    QPointer<QWidget> current_;
    QTimer timer_;
};

// The file dialog's answer: the name in its name field, then Enter.
ModalAnswers::Answer TypeName(const QString& name) {
    return [name](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit != nullptr);
        edit->setText(name);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

} // namespace

// The program's own save dialog: it asks nothing about the name as typed, the program asks
// about the file it writes, and Esc there keeps the file.
void ChartReportTest::saveDialogAsksOnlyAboutTheFileWritten() {
    Bench bench;
    QTemporaryDir dir;
    Put(dir.filePath(QStringLiteral("devfull")), "old");
    {
        ModalAnswers user({TypeName(dir.filePath(QStringLiteral("devfull")))});
        QTest::keyClick(bench.chart, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(user.seen, QStringList{QStringLiteral("Сохранить рисунок")});
    }
    QCOMPARE(Contents(dir.filePath(QStringLiteral("devfull"))), QByteArray("old"));
    QVERIFY(Contents(dir.filePath(QStringLiteral("devfull.png"))).startsWith("\x89PNG"));

    Put(dir.filePath(QStringLiteral("report.png")), "old");
    bench.window.activateWindow(); // the dialog has gone: the chart's window is active again
    QVERIFY(QTest::qWaitForWindowActive(&bench.window));
    {
        ModalAnswers user({TypeName(dir.filePath(QStringLiteral("report")))});
        QTest::keyClick(bench.chart, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(user.seen, QStringList({QStringLiteral("Сохранить рисунок"),
                                         QStringLiteral("Файл «%1» уже есть. Заменить его?")
                                             .arg(dir.filePath(QStringLiteral("report.png"))),
                                         QStringLiteral("Сохранить рисунок")}));
    }
    QCOMPARE(Contents(dir.filePath(QStringLiteral("report.png"))), QByteArray("old"));
}

void ChartReportTest::failedWriteSaysSoAndKeepsTheOldFile_data() {
    QTest::addColumn<QString>("command"); // the key that starts it
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("fault");
    const QString png = QStringLiteral("Рисунок PNG (*.png)");
    const QString pdf = QStringLiteral("Документ PDF (*.pdf)");
    for (const QString& fault : {QStringLiteral("full disk"), QStringLiteral("device")}) {
        const QByteArray name = fault.toUtf8();
        QTest::newRow(("saved data, " + name).constData()) << "Ctrl+Shift+S"
                                                           << "данные.csv" << QString() << fault;
        QTest::newRow(("saved PNG picture, " + name).constData()) << "Ctrl+S"
                                                                  << "рисунок.png" << png << fault;
        QTest::newRow(("saved PDF picture, " + name).constData()) << "Ctrl+S"
                                                                  << "рисунок" << pdf << fault;
        QTest::newRow(("printed to a PDF file, " + name).constData())
            << "Ctrl+P"
            << "печать.pdf" << QString() << fault;
    }
}

// A disk that refuses the bytes (a file size limit: the system refuses writes past it as a full
// disk does) or a device node at the name: the user is told, and what was there stays.
void ChartReportTest::failedWriteSaysSoAndKeepsTheOldFile() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    QFETCH(QString, filter);
    QFETCH(QString, fault);
    Bench bench;
    QTemporaryDir dir;
    const QString written =
        dir.filePath(file.contains(QLatin1Char('.')) ? file : file + QStringLiteral(".pdf"));
    if (fault == QLatin1String("device")) {
        const QString device = pop::testing::FullDeviceAt(written);
        if (device.isEmpty())
            QSKIP("no device node can be made here, and /dev/full is not safe to aim at as root");
        if (device != written)
            QVERIFY(QFile::link(device, written));
    } else {
        QFile old(written);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    const unsigned kind = pop::testing::FileKind(written);
    QString told;
    bench.tools->setMessageBox(
        [&](QWidget*, const QString& caption, const QString& text) { told = caption + text; });
    bench.tools->setQuestionBox([](QWidget*, const QString&, const QString&) { return true; });
    bench.tools->setFileDialog([&](QWidget*, const QString&, const QString&, QString* selected) {
        if (!filter.isEmpty())
            *selected = filter;
        return dir.filePath(file);
    });
    bench.tools->setPrintDialog([&](QPrinter* printer, QWidget*) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(dir.filePath(file));
        return true;
    });
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);
    {
        std::optional<pop::testing::FileSizeLimit> limit;
        if (fault == QLatin1String("full disk"))
            limit.emplace(16);
        QTest::keySequence(bench.chart, QKeySequence(command));
    }
    if (fault == QLatin1String("device")) {
        QCOMPARE(told, QStringLiteral("Ошибка записи") + pop::notRegularFileText(written));
    } else {
        QVERIFY2(told.startsWith(
                     QStringLiteral("Ошибка записиНе удалось записать файл «%1»: ").arg(written)) &&
                     told.endsWith(QStringLiteral("Прежний файл не изменён.")),
                 qPrintable(told));
        QFile old(written);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }
    QCOMPARE(pop::testing::FileKind(written), kind);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), before);
}

void ChartReportTest::printsOnePageToPdf() {
    Bench bench;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("печать.pdf"));
    bench.tools->setPrintDialog([&](QPrinter* printer, QWidget*) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return true;
    });
    QTest::keyClick(bench.chart, Qt::Key_P, Qt::ControlModifier);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Every label is text, sharp at any size: no pixel copy of one.
    QVERIFY(!bytes.contains("/Subtype /Image"));
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                 bytes.count("/Type /Page>>") + bytes.count("/Type /Page "),
             1);
}

namespace {

// Rows filled at three quarters or more with one of the screen background's greys.
int GreyRows(const QImage& image) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int grey = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            grey +=
                c.red() == c.green() && c.green() == c.blue() && c.red() >= 185 && c.red() <= 245;
        }
        rows += grey > image.width() * 3 / 4;
    }
    return rows;
}

// The top of the longest run of pure blue along a row, as a legend's sample draws it, and its
// length; searched in the rows above `below`.
std::pair<int, int> LongestBlueRun(const QImage& image, int below) {
    std::pair<int, int> longest{-1, 0};
    for (int y = 0; y < below && y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            run = c.blue() > 200 && c.red() < 60 && c.green() < 60 ? run + 1 : 0;
            if (run > longest.second)
                longest = {y, run};
        }
    }
    return longest;
}

} // namespace

void ChartReportTest::picturesAndPagesAreWhiteWithTheLegend_data() {
    QTest::addColumn<bool>("page");
    QTest::newRow("copied picture") << false;
    QTest::newRow("printed page") << true;
}

// On white, not the screen's grey; with the legend that names the curve (off on the screen at
// first); and a page is filled by the chart below its caption, drawn for the page.
void ChartReportTest::picturesAndPagesAreWhiteWithTheLegend() {
    QFETCH(bool, page);
    Bench bench;
    bench.curve->setTitle(QStringLiteral("Численность популяции"));
    bench.chart->setBackgroundGradient(QColor(192, 192, 192), QColor(230, 230, 230));
    bench.chart->replotIfNeeded();
    const QImage screen = bench.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(GreyRows(screen) > screen.height() / 2);
    QVERIFY(!bench.tools->legendShown());
    QVERIFY(LongestBlueRun(screen, screen.height() / 2).second < 20);
    QImage image;
    if (page) {
        if (!pop::testing::CanRenderPdf())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("печать.pdf"));
        bench.tools->setPrintDialog([&](QPrinter* printer, QWidget*) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(file);
            printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            return true;
        });
        QTest::keyClick(bench.chart, Qt::Key_P, Qt::ControlModifier);
        image = pop::testing::RenderedPdfPage(file, 48);
        QVERIFY(!image.isNull());
        QVERIFY(image.width() > image.height()); // landscape
    } else {
        image = bench.tools->picture(1.0).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.width(), bench.plot()->width());
    }
    QCOMPARE(GreyRows(image), 0);
    // The legend's sample of the curve, above the plot: two dozen pixels of solid blue (on a
    // page, 24 of the page's 1/96 inch a pixel, half as many at 48 dots an inch, and 1,5 times
    // that for paper).
    const int legendRun = LongestBlueRun(image, image.height() * 2 / 5).second;
    QVERIFY2(legendRun >= (page ? 15 : 20), qPrintable(QString::number(legendRun)));
    // On a page the plot fills the sheet below the caption: what is drawn reaches the margins
    // at the bottom and the right, and stays inside them all round.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
    if (page) {
        const int margin = static_cast<int>(std::lround(10 / 25.4 * 48)); // 10 mm at 48 dpi
        const QRect paintable = image.rect().adjusted(margin, margin, -margin, -margin);
        QVERIFY2(paintable.adjusted(-1, -1, 1, 1).contains(ink),
                 qPrintable(QStringLiteral("%1,%2 %3×%4")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())));
        QVERIFY2(ink.bottom() >= paintable.bottom() - 12 && ink.right() >= paintable.right() - 12,
                 qPrintable(QStringLiteral("%1, %2").arg(ink.bottom()).arg(ink.right())));
    }
    // The screen keeps its look.
    QVERIFY(!pop::CaptionBand::shownOn(bench.plot()));
    bench.chart->replotIfNeeded();
    QCOMPARE(bench.plot()->grab().toImage().convertToFormat(QImage::Format_RGB32), screen);
}

// A printer that is not there: the print says it failed.
void ChartReportTest::failedPrintSaysSo() {
    Bench bench;
    QString told;
    bench.tools->setMessageBox(
        [&](QWidget*, const QString& caption, const QString& text) { told = caption + text; });
    bench.tools->setPrintDialog([](QPrinter* printer, QWidget*) {
        printer->setOutputFormat(QPrinter::NativeFormat);
        printer->setPrinterName(QStringLiteral("nowhere-printer"));
        return true;
    });
    QTest::keyClick(bench.chart, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(told, QStringLiteral("Ошибка записиНе удалось начать печать."));
}

QTEST_MAIN(ChartReportTest)
#include "chart_report_test.moc"
