// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of popinteract's «Задание по графику» window, driven by keys and clicks: the statements
// against the task library for the build and the variant, the exam's score, the variant typed
// back, a build while the window is open, and the keyboard and screen-reader side.
#include "InteractUn.h"

#include "chart/tests/refused_writes.h"
#include "chart_text.h"
#include "experiment_cells.h"
#include "experiment_data.h"
#include "interaction_cells.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "phase_plane.h"
#include "report_file.h"
#include "task.h"
#include "task_commands.h"
#include "task_text.h"
#include "task_window.h"
#include "taskui/tests/pdf_pages.h"
#include "taskui/tests/task_driver.h"
#include "taskui/tests/worksheet_checks.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "translation.h"
#include "window_scale.h"
#include "worksheet_dialog.h"
#include "worksheet_output.h"
#include "worksheet_rows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <vector>

using pop::InteractionKind;
using pop::Task;
using pop::TaskCommands;
using pop::TaskWindow;
using pop::interaction::TForm1;

namespace {

// The task library speaks std::string, the widgets and the PDF text QString. fromStdString reads
// the bytes as UTF-8, which the Russian statements need.
QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// QtTest runs the private slots in the order declared, with init() before and cleanup() after each
// test. A slot ending in _data only supplies rows for the test of the same name. Expected
// statements come from libraryTask, which reads the form's cells when it is called, so a test that
// changes a cell must also build before it compares.
class InteractionTaskTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void beforeAnyBuildTheWindowSaysWhatToDo();
    void statementsAreTheLibrarysForTheBuildAndVariant_data();
    void statementsAreTheLibrarysForTheBuildAndVariant();
    void checkScoresAsTheExamDoes_data();
    void checkScoresAsTheExamDoes();
    void aVariantTypedBackGivesTheSameTask();
    void aBuildWhileOpenIsFollowedAndSaysSo();
    void everyControlIsReachedAndNamed();
    void dataShownOrRemovedNamesTheSpecies();
    void worksheetIsTwoA4PagesOfTheBuild();
    void worksheetSaveKeepsWhatIsThere_data();
    void worksheetSaveKeepsWhatIsThere();
    void worksheetPrintedToAFileIsWrittenAsASaveIs();
    void worksheetQuestionGrowsWithTheWindow();
    void worksheetSharesTheVariantWithTheTask();
    void fromThePhasePlaneTheCommandsAreTheBuilds();
    void inEnglishTheTaskIsEnglish();

private:
    // Made anew on each call from the form of the moment, so the helpers below follow form_ when a
    // test replaces it. It is given plain pointers and must not be kept beyond the form's life.
    pop::testing::TaskDriver driver() const { return {form_.get(), form_->Chart1}; }
    TaskCommands* commands() const { return driver().commands(); }
    TaskWindow* window() const { return driver().window(); }
    bool activateForm() const { return driver().activateForm(); }
    TaskWindow* openTask() const { return driver().openTask(); }
    pop::WorksheetDialog* openWorksheet() const { return driver().openWorksheet(); }
    bool saveWorksheet(int down) const { return driver().saveWorksheet(down); }
    void typeVariant(int variant) const { driver().typeVariant(variant); }
    void typeAnswer(const QString& answer) const { driver().typeAnswer(answer); }
    QStringList shownStatements() const { return driver().shownStatements(); }
    static QStringList statementsOf(const Task& task) {
        return pop::testing::TaskDriver::StatementsOf(task);
    }
    // The click is handled before this returns, so callers can compare the window's content
    // straight after it.
    void build() { QTest::mouseClick(form_->Button1, Qt::LeftButton); }
    void chooseModel(int model);
    void chooseData(int index);
    // The library's task for the window's checked model and cells.
    Task libraryTask(int variant, const std::array<std::string, 2>& names) const;
    std::array<std::string, 2> defaultNames() const;

    // Owned here: made in init() and destroyed in cleanup(). The English test replaces it, because
    // its form has to be constructed after the language is switched.
    std::unique_ptr<TForm1> form_;
};

// Runs once, before the first test. The literals the tests compare with are Russian, so another
// language here would fail them for reasons that have nothing to do with the window.
void InteractionTaskTest::initTestCase() {
    // As the programs start: the Russian plural forms come with the translation.
    QCOMPARE(pop::InstallTranslations(QStringLiteral("ru")).language, QStringLiteral("ru"));
}

void InteractionTaskTest::init() {
    form_ = std::make_unique<TForm1>();
    // A disabled window passes no clicks or keys to its controls, so without this the helpers
    // would drive nothing.
    form_->setEnabled(true); // as the splash window leaves it
    form_->show();
    // The tests read the focus widget and open popups, and both depend on the form being the
    // active window. If this check fails, QtTest skips the test itself.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

// Runs after a failed test too. A menu left open by a check that failed halfway would go on taking
// the input meant for the next test, so it is closed first, while the form still exists.
void InteractionTaskTest::cleanup() {
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    form_.reset();
}

// 1 takes T1, 2 takes T2 and any other number T3. Callers press build() afterwards to get the
// graph of the chosen model.
void InteractionTaskTest::chooseModel(int model) {
    QRadioButton* button = model == 1 ? form_->T1 : model == 2 ? form_->T2 : form_->T3;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses an entry of the chart's data menu by keys: 0 is Gause's series, 1 the pelts. For 1, a
// single Down precedes Return; for 0, Return comes at once, which relies on the menu opening with
// its first entry current. Choosing an entry already shown removes it. A failed check here leaves
// only this helper, and the calling test goes on, though it is marked as failed.
void InteractionTaskTest::chooseData(int index) {
    QVERIFY(activateForm());
    form_->Chart1->setFocus();
    // The menu has to be still open when this key click returns, since the next line looks it up
    // as the active popup.
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Computes the task independently of the window: the cells are read, the model is run and the
// statements are generated for the variant. It describes the cells as they stand now, which match
// the window's graph only if they were built since the last change. A model must be checked,
// because checkedKind() is dereferenced without a test.
Task InteractionTaskTest::libraryTask(int variant, const std::array<std::string, 2>& names) const {
    const InteractionKind kind = *form_->checkedKind();
    const pop::InteractionParams params =
        pop::ReadModelCells(form_.get(), pop::InteractionCells().model(kind));
    return pop::GenerateTask(pop::RunForTask(kind, params), names, variant);
}

// The names depend on the checked model, so this too needs one checked. They are the right ones
// for libraryTask while no experiment's data is shown on the chart.
std::array<std::string, 2> InteractionTaskTest::defaultNames() const {
    return pop::DefaultSpeciesNames(pop::TaskModelOf(*form_->checkedKind()));
}

void InteractionTaskTest::beforeAnyBuildTheWindowSaysWhatToDo() {
    QVERIFY(!commands()->worksheetAction()->isEnabled());
    QVERIFY(openTask() != nullptr);
    const auto* shortage = window()->findChild<QLabel*>(QStringLiteral("taskShortage"));
    QVERIFY(shortage->isVisible());
    QCOMPARE(shortage->text(), TaskCommands::nothingBuiltText());
    QVERIFY(shownStatements().isEmpty());
    QVERIFY(!window()->answerEdit()->isEnabled());
    QVERIFY(!window()->checkButton()->isEnabled());
    // With the answer field disabled, the variant is where a keyboard user has to land.
    QCOMPARE(QApplication::focusWidget(), window()->variantBox());
    // The first build fills the open window.
    build();
    // The test does not fix the variant, so the expected task is generated for whichever one the
    // window holds.
    QCOMPARE(shownStatements(), statementsOf(libraryTask(window()->variant(), defaultNames())));
    QVERIFY(!shortage->isVisible());
    QVERIFY(commands()->worksheetAction()->isEnabled());
}

void InteractionTaskTest::statementsAreTheLibrarysForTheBuildAndVariant_data() {
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("data"); // the entry of the data menu, -1 for none
    QTest::addColumn<int>("variant");
    // The heading puts the species in the genitive, «зайцев и рысей», while libraryTask takes
    // «заяц» and «рысь», so each row carries the heading's wording itself.
    QTest::addColumn<QString>("title");
    QTest::newRow("competition, variant 1") << 1 << -1 << 1 << "вида 1 и вида 2";
    QTest::newRow("predation, variant 10") << 2 << -1 << 10 << "жертвы и хищника";
    QTest::newRow("symbiosis, variant 999") << 3 << -1 << 999 << "вида 1 и вида 2";
    QTest::newRow("predation with the hare and lynx pelts, variant 7")
        << 2 << 1 << 7 << "зайцев и рысей";
    QTest::newRow("predation with Gause's Didinium, variant 250")
        << 2 << 0 << 250 << "P. caudatum и Didinium nasutum";
}

void InteractionTaskTest::statementsAreTheLibrarysForTheBuildAndVariant() {
    QFETCH(int, model);
    QFETCH(int, data);
    QFETCH(int, variant);
    QFETCH(QString, title);
    chooseModel(model);
    if (data >= 0)
        chooseData(data);
    build();
    QVERIFY(openTask() != nullptr);
    typeVariant(variant);
    QCOMPARE(window()->variant(), variant);
    // The species' names follow the data shown: the model's own for -1, those of the experiment
    // for 0 and 1. The names go into the generated task, so the wrong pair would fail the
    // comparison even with the right numbers.
    std::array<std::string, 2> names = defaultNames();
    if (data == 1)
        names = {"заяц", "рысь"};
    else if (data == 0)
        names = {"P. caudatum", "Didinium nasutum"};
    const Task expected = libraryTask(variant, names);
    // Checked before the comparison, so that two empty lists cannot pass for a match.
    QCOMPARE(expected.statements.size(), std::size_t{5});
    QCOMPARE(shownStatements(), statementsOf(expected));
    const auto* heading = window()->findChild<QLabel*>(QStringLiteral("taskHeading"));
    QVERIFY2(heading->text().contains(QStringLiteral("«Динамика численности %1»").arg(title)),
             qPrintable(heading->text()));
    // The pelts put years on the chart's axis; the statements' t counts from their first year.
    QCOMPARE(heading->text().contains(
                 QStringLiteral("Время t отсчитывается от 1900 года: t = 10 — это 1910 год.")),
             data == 1);
    QCOMPARE(window()->scoreText(), QString()); // Enter in the variant box checks nothing
    // Typing the variant ends in the answer field, so a pupil can go straight on to the answer.
    QCOMPARE(QApplication::focusWidget(), window()->answerEdit());
}

void InteractionTaskTest::checkScoresAsTheExamDoes_data() {
    QTest::addColumn<QString>("answer"); // T: the true numbers, F: a false one, M: all but one
    QTest::addColumn<int>("points");     // -1: refused
    QTest::addColumn<QString>("words");
    QTest::newRow("the true digits") << "T" << 2 << "Оценка: 2 балла из 2. Ошибок нет.";
    // R stands for the true digits in reverse order with a space after each. It must score as T
    // does, which shows that neither order nor spaces count.
    QTest::newRow("the true digits backwards, spaced") << "R" << 2 << "Ошибок нет.";
    QTest::newRow("one true digit missing") << "M" << 1 << "Одна ошибка: не указано верное";
    QTest::newRow("one false digit too many") << "TF" << 1 << "Одна ошибка: указано неверное";
    // If the true digits are 135, this types 1357. The 7 costs a point like any error, but there
    // is no statement it could be marked at, which the count of error rows at the end of the test
    // allows for.
    QTest::newRow("a digit that numbers nothing")
        << "T7" << 1 << "цифры 7 нет среди номеров утверждений";
    QTest::newRow("one missing and one too many")
        << "MF" << 0 << "Оценка: 0 баллов из 2. Ошибок — 2";
    // It holds none of the capital letters T, M and F, so the replacements leave it as it is. The
    // -1 rows expect words on how to type, no points and no table.
    QTest::newRow("a letter") << "1x" << -1 << "Наберите только цифры";
    QTest::newRow("nothing typed") << "" << -1 << "Наберите номера верных утверждений";
}

void InteractionTaskTest::checkScoresAsTheExamDoes() {
    QFETCH(QString, answer);
    QFETCH(int, points);
    QFETCH(QString, words);
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    // A variant with at least two true and one false statement, so that every row applies.
    int variant = 1;
    // The length of the answer is the number of true statements. With fewer than two, M would
    // leave nothing to type and the answer would be refused instead of scored; with all five true
    // there would be no false digit for F.
    while (libraryTask(variant, defaultNames()).answer.size() < 2 ||
           libraryTask(variant, defaultNames()).answer.size() > 4)
        ++variant;
    typeVariant(variant);
    const Task task = libraryTask(variant, defaultNames());
    const QString truths = Text(task.answer);
    QString falseDigit;
    // Takes the first false statement's number; the search above guarantees that there is one.
    for (const pop::TaskStatement& statement : task.statements)
        if (!statement.isTrue && falseDigit.isEmpty())
            falseDigit = QString::number(statement.n);
    QString typed = answer;
    // With the answer 135 and 2 as the false digit, T becomes 135, M becomes 13, TF becomes 1352
    // and MF becomes 132. Each replacement puts in digits only, so a later one cannot alter what
    // an earlier one wrote.
    typed.replace(QLatin1Char('T'), truths);
    typed.replace(QLatin1Char('M'), truths.left(truths.size() - 1));
    typed.replace(QLatin1Char('F'), falseDigit);
    // For 135 this types "5 3 1 ", the last space included.
    if (answer == QLatin1String("R")) {
        typed.clear();
        for (auto digit = truths.crbegin(); digit != truths.crend(); ++digit)
            typed += *digit + QStringLiteral(" ");
    }
    typeAnswer(typed);
    QTest::keyClick(window()->answerEdit(), Qt::Key_Return); // Enter presses «Проверить»
    const QString score = window()->scoreText();
    QVERIFY2(score.contains(words), qPrintable(score));
    // The focus goes to the score in every row, refused answers included, so the outcome is where
    // the keyboard user already is.
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("scoreLabel"));
    QTableWidget* table = window()->resultsTable();
    // A refused answer was not scored, so no table may appear, and the checks of its rows below do
    // not apply.
    if (points < 0) {
        QVERIFY(!table->isVisible());
        return;
    }
    QVERIFY(score.startsWith(QStringLiteral("Оценка: %1 ").arg(points)));
    QVERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 5);
    int errorRows = 0;
    for (int row = 0; row < 5; ++row) {
        const pop::TaskStatement& statement = task.statements[static_cast<std::size_t>(row)];
        QCOMPARE(table->item(row, 0)->text(), QString::number(statement.n));
        QCOMPARE(table->item(row, 1)->text(),
                 statement.isTrue ? QStringLiteral("верное") : QStringLiteral("неверное"));
        // Statement numbers are single digits here, so finding the digit anywhere in the typed
        // text is enough, whatever the order or spacing.
        const bool chosen = typed.contains(QString::number(statement.n));
        QCOMPARE(table->item(row, 2)->text().startsWith(QStringLiteral("указано")), chosen);
        QCOMPARE(table->item(row, 3)->text(), Text(statement.why));
        errorRows += table->item(row, 2)->text().endsWith(QStringLiteral("ошибка")) ? 1 : 0;
    }
    // Each error is a statement's row, except a digit that numbers none.
    QCOMPARE(errorRows, (2 - points) - (typed.contains(QLatin1Char('7')) ? 1 : 0));
}

void InteractionTaskTest::aVariantTypedBackGivesTheSameTask() {
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    const int first = window()->variant();
    QVERIFY(first >= 1 && first <= 999);
    const QStringList firstTask = shownStatements();
    QCOMPARE(firstTask, statementsOf(libraryTask(first, defaultNames())));
    // The next variant, with 999 going round to 1: 5 gives 6, 999 gives 1. The result stays within
    // 1 to 999 and differs from first.
    const int other = first % 999 + 1;
    typeVariant(other);
    QVERIFY(shownStatements() != firstTask);
    // Stepped with the arrow keys, too.
    window()->variantBox()->setFocus();
    QTest::keyClick(window()->variantBox(), Qt::Key_Down);
    // Down from 1 goes round to 999. That case arises when first was 999 and other therefore 1;
    // otherwise the step leads back to first.
    QCOMPARE(window()->variant(), other - 1 < 1 ? 999 : other - 1);
    QCOMPARE(shownStatements(), statementsOf(libraryTask(window()->variant(), defaultNames())));
    typeVariant(first);
    QCOMPARE(shownStatements(), firstTask);
    // Closed with Esc and opened again: the same variant and task.
    QTest::keyClick(window()->answerEdit(), Qt::Key_Escape);
    // Esc hides the window and does not destroy it: window() is still used here, and opening it
    // again finds the same variant.
    QVERIFY(!window()->isVisible());
    QVERIFY(openTask() != nullptr);
    QCOMPARE(window()->variant(), first);
    QCOMPARE(shownStatements(), firstTask);
}

void InteractionTaskTest::aBuildWhileOpenIsFollowedAndSaysSo() {
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    const int variant = window()->variant();
    const auto* note = window()->findChild<QLabel*>(QStringLiteral("taskNote"));
    QVERIFY(!note->isVisible());
    // Any digits would do. The test needs an answer and a score in place to see whether a build
    // keeps or clears them; which score it is does not matter.
    typeAnswer(QStringLiteral("12"));
    QTest::mouseClick(window()->checkButton(), Qt::LeftButton);
    QVERIFY(!window()->scoreText().isEmpty());

    // The same cells built again: nothing changes, the check stays.
    build();
    // A build by itself does not discard the pupil's work. The answer is cleared only when the
    // graph it was given for has changed, as the second half of the test shows.
    QCOMPARE(window()->answerEdit()->text(), QStringLiteral("12"));
    QVERIFY(!window()->scoreText().isEmpty());
    QVERIFY(!note->isVisible());

    // Other cells: the task follows the new graph with the same variant, and says so.
    form_->K1->edit()->setFocus(Qt::TabFocusReason);
    form_->K1->edit()->selectAll();
    // The new value has to differ from the one built before. With equal cells the build would
    // count as the same graph, and neither the note nor the cleared answer would follow.
    QTest::keyClicks(form_->K1->edit(), QStringLiteral("0300"));
    build();
    QVERIFY(window()->isVisible());
    QCOMPARE(window()->variant(), variant);
    QCOMPARE(shownStatements(), statementsOf(libraryTask(variant, defaultNames())));
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), TaskCommands::rebuiltNote());
    // The answer and its score were about the old graph's statements. Left standing, they would
    // seem to belong to the new ones.
    QCOMPARE(window()->answerEdit()->text(), QString());
    QCOMPARE(window()->scoreText(), QString());
    QVERIFY(!window()->resultsTable()->isVisible());
    // Another variant is a new task of the same graph: the note goes.
    typeVariant(variant % 999 + 1);
    QVERIFY(!note->isVisible());
}

void InteractionTaskTest::dataShownOrRemovedNamesTheSpecies() {
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    const int variant = window()->variant();
    const auto* note = window()->findChild<QLabel*>(QStringLiteral("taskNote"));
    typeAnswer(QStringLiteral("1"));
    QTest::keyClick(window()->answerEdit(), Qt::Key_Return);
    // Choosing the pelts builds at once with the duration they ask for: the task follows that
    // graph, names the hare and the lynx, and the answer is to be given again.
    chooseData(1);
    // The duration comes from the data and not from the test. With t counted from 1900, 20 units
    // take the graph to 1920.
    QCOMPARE(form_->Tmax->tag(), 20);
    // chooseData() made the main form active. The task window has to be active again before keys
    // are sent to its answer field.
    window()->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }));
    QCOMPARE(shownStatements(), statementsOf(libraryTask(variant, {"заяц", "рысь"})));
    QVERIFY(note->isVisible());
    QCOMPARE(window()->answerEdit()->text(), QString());
    typeAnswer(QStringLiteral("1"));
    QTest::keyClick(window()->answerEdit(), Qt::Key_Return);
    // The pelts removed meanwhile, without a new build: back in the task window the species take
    // the model's names; the statements and the check stay those of the graph built.
    chooseData(1);
    // Shows that the second choice did take the pelts off, so that what follows really tests the
    // names without data.
    QVERIFY(form_->Chart1->calendarOrigin() == std::nullopt);
    window()->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }));
    // The expected task is computed from the cells as they stand after the removal. It can match
    // only if they still hold what the graph was built with, the pelts' duration included, so that
    // the names are the sole difference.
    const Task unnamed = libraryTask(variant, defaultNames());
    QCOMPARE(shownStatements(), statementsOf(unnamed));
    QCOMPARE(window()->answerEdit()->text(), QStringLiteral("1"));
    QVERIFY(window()->scoreText().startsWith(QStringLiteral("Оценка: ")));
    // The reasons in the results table name the species too, so they have to be reworded along
    // with the statements while the score stays.
    QCOMPARE(window()->resultsTable()->item(0, 3)->text(), Text(unnamed.statements.front().why));
}

void InteractionTaskTest::everyControlIsReachedAndNamed() {
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    // The answer is checked first because the results table is hidden until then, and Tab passes
    // over hidden controls.
    typeAnswer(QStringLiteral("1"));
    QTest::keyClick(window()->answerEdit(), Qt::Key_Return);
    // Tab from the variant visits every part once, in reading order, and comes back.
    QStringList expected{"variantBox",  "taskHeading", "statement1",   "statement2",
                         "statement3",  "statement4",  "statement5",   "answerEdit",
                         "checkButton", "scoreLabel",  "resultsTable", "closeButton"};
    window()->variantBox()->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // Twelve names, twelve presses of Tab: each turn notes the focus before moving it, so after
    // the last press the focus must be back at the variant.
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited.append(focus->objectName());
        // Labels are exempt because Qt's accessibility gives a label's own text as its name when
        // none is set.
        QVERIFY2(!focus->accessibleName().isEmpty() || qobject_cast<QLabel*>(focus) != nullptr,
                 qPrintable(focus->objectName()));
        // The key goes to whatever holds the focus. The results table must let Tab out and not
        // step through its cells, or its name would be noted several times and the close button
        // not reached.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
    QCOMPARE(QApplication::focusWidget(), window()->variantBox());
    for (const char* name : {"variantBox", "answerEdit", "checkButton", "resultsTable"}) {
        const auto* control = window()->findChild<QWidget*>(QLatin1String(name));
        QVERIFY2(!control->accessibleDescription().isEmpty(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!window()->isVisible());
}

namespace {

// The darkest row of pixels across [left, right] near y, and how many of its pixels are dark
// (below 128 of 255) and how many light (above 200).
struct LineInk {
    int dark = 0;
    int light = 0;
    // The row's width in pixels, right - left + 1. Dark and light together may come to less, since
    // greys from 128 to 200 count as neither.
    int pixels = 0;
};

// Tries the seven rows from y - 3 to y + 3, because the centre of a word's box need not lie
// exactly on the line drawn beside it. On a tie the upper row is kept. The caller must pass a span
// that lies within the image.
LineInk InkAlong(const QImage& grey, int left, int right, int y) {
    LineInk best;
    for (int row = y - 3; row <= y + 3; ++row) {
        LineInk ink;
        for (int x = left; x <= right; ++x) {
            const int value = qGray(grey.pixel(x, row));
            ink.dark += value < 128 ? 1 : 0;
            ink.light += value > 200 ? 1 : 0;
            ++ink.pixels;
        }
        if (ink.dark > best.dark)
            best = ink;
    }
    return best;
}

// The page is laid out at 96 units to the inch and the PDF measures in points, 72 to the inch, so
// a unit is 0.75 points and a sample 36 units wide takes 27.
constexpr double kPoints = 72.0 / 96; // points per unit of the page
// 15 mm in points, about 42.5.
constexpr double kMarginPoints = 15 / 25.4 * 72;
// A legend entry's sample and the gap before its words, as the caption band lays them out at a
// printed page's scale.
constexpr double kSampleWidth = 36;
// Both widths are in page units and need kPoints before they are set against a word's box. They
// must follow the caption band's layout, or the ink would be looked for beside the sample.
constexpr double kSampleGap = 8;

} // namespace

void InteractionTaskTest::worksheetIsTwoA4PagesOfTheBuild() {
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    chooseModel(2);
    chooseData(1);
    build();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("лист.pdf"));
    // Stands in for the system's file dialog, which would wait for a user. The path is captured by
    // value, so the function does not depend on this test's locals.
    commands()->output().setFileDialog(
        [file](QWidget*, const QString&, const QString&, QString*) { return file; });
    QVERIFY(saveWorksheet(1)); // the second step: 2 units of time
    // Taken from the commands because no task window was opened here: the worksheet has a variant
    // without one.
    const int variant = commands()->variant();
    const Task task = libraryTask(variant, {"заяц", "рысь"});

    const pop::testing::PdfInfo info = pop::testing::ReadPdfInfo(file);
    QCOMPARE(info.pages, 2);
    // A4 is 210 by 297 mm, which is 595.28 by 841.89 points; a point either way is allowed for
    // rounding.
    QVERIFY2(std::abs(info.pageSize.width() - 595.28) < 1 &&
                 std::abs(info.pageSize.height() - 841.89) < 1,
             "A4");
    // Every word within the margins, and no ink at all within 10 mm of the paper's edge.
    const QRectF inside(kMarginPoints - 1, kMarginPoints - 1, 595.28 - 2 * kMarginPoints + 2,
                        841.89 - 2 * kMarginPoints + 2);
    for (int page = 1; page <= 2; ++page) {
        for (const pop::testing::PdfWord& word : pop::testing::PdfWords(file, page))
            QVERIFY2(inside.contains(word.box), qPrintable(word.text));
        // At 72 dots per inch a pixel is a point, so the sizes in points serve directly as pixel
        // positions.
        const QImage grey = pop::testing::PdfPageImage(file, page, 72);
        QCOMPARE(grey.size(), QSize(595, 842));
        // 10 mm is 28.3 points, cut to 28 pixels.
        const int edge = static_cast<int>(10 / 25.4 * 72);
        int inkInside = 0;
        for (int y = 0; y < grey.height(); ++y) {
            for (int x = 0; x < grey.width(); ++x) {
                const bool border =
                    x < edge || y < edge || x >= grey.width() - edge || y >= grey.height() - edge;
                const int value = qGray(grey.pixel(x, y));
                if (border)
                    QVERIFY2(
                        value >= 250,
                        qPrintable(QStringLiteral("page %1 at %2, %3").arg(page).arg(x).arg(y)));
                else
                    inkInside += value < 128 ? 1 : 0;
            }
        }
        // A blank page would pass the border check as well, so the inner part must hold a fair
        // amount of dark ink.
        QVERIFY(inkInside > 1000);
    }

    // The pupil's page: the variant, the instruction, the statements, the table at the step.
    const QString pupils = pop::testing::PdfPageText(file, 1);
    QVERIFY(pupils.contains(QStringLiteral("Вариант %1").arg(variant)));
    QVERIFY(pupils.contains(QStringLiteral("«Динамика численности зайцев и рысей»")));
    for (const pop::TaskStatement& statement : task.statements)
        QVERIFY2(pupils.contains(Text(statement.text)), statement.text.c_str());
    // The pupil must not see the solution: a reason belongs on the teacher's page only.
    QVERIFY(!pupils.contains(Text(task.statements.front().why)));
    // The teacher's page: the key and every statement's reason.
    const QString teachers = pop::testing::PdfPageText(file, 2);
    QVERIFY(teachers.contains(QStringLiteral("Ответ: %1").arg(Text(task.answer))));
    for (const pop::TaskStatement& statement : task.statements)
        QVERIFY2(teachers.contains(Text(statement.why)), statement.why.c_str());

    // The table's rows are the samples at every 2 units, with the pelts beside them.
    const pop::InteractionParams params =
        pop::ReadModelCells(form_.get(), pop::InteractionCells().model(InteractionKind::Predation));
    const std::vector<pop::WorksheetRow> rows =
        pop::WorksheetRows(pop::RunForTask(InteractionKind::Predation, params), 2, params.Tmax,
                           pop::testing::ReadingsOf("hudson-bay"));
    QCOMPARE(rows.size(), std::size_t{11}); // t = 0, 2, ..., 20
    QVERIFY(pupils.contains(QStringLiteral("шаг 2, 11 строк")));
    std::vector<QStringList> expected;
    for (const pop::WorksheetRow& row : rows)
        expected.push_back(pop::testing::RowCells(row, 2, false));
    // The helper returns the rows it could not find, so comparing with an empty list makes a
    // failure print the missing ones.
    QCOMPARE(pop::testing::RowsNotOnPage(file, 1, expected), QStringList());

    // In grey the two species still differ: the prey's line is solid and dark, the predator's
    // dark dashes with light gaps.
    const QImage grey = pop::testing::PdfPageImage(file, 1, 150);
    const double scale = 150 / 72.0;
    double tableTop = 1e9;
    for (const pop::testing::PdfWord& word : pop::testing::PdfWords(file, 1))
        if (word.text == QStringLiteral("Таблица"))
            tableTop = word.box.top();
    int checked = 0;
    int markers = 0;
    for (const pop::testing::PdfWord& word : pop::testing::PdfWords(file, 1)) {
        // The legend stands above the table. Words further down are skipped so that a species
        // named there is not taken for a legend entry.
        if (word.box.top() > tableTop)
            continue;
        // The colon marks the entry of the experiment's readings; the same name without it is the
        // model's curve, handled further down.
        if (word.text == QStringLiteral("Заяц:") || word.text == QStringLiteral("Рысь:")) {
            // The readings' entries show their marker, dark, where the lines show theirs.
            const double start = word.box.left() - (kSampleGap + kSampleWidth) * kPoints;
            const LineInk ink =
                InkAlong(grey, static_cast<int>((start + 2) * scale),
                         static_cast<int>((word.box.left() - kSampleGap * kPoints - 2) * scale),
                         static_cast<int>(word.box.center().y() * scale));
            // A marker is a small dark spot on white: at least four dark pixels, with over half of
            // the row light. A line drawn right across the sample would fail the second condition.
            QVERIFY2(ink.dark >= 4 && ink.light > ink.pixels / 2, qPrintable(word.text));
            ++markers;
            continue;
        }
        const bool prey = word.text == QStringLiteral("Заяц");
        if (!prey && word.text != QStringLiteral("Рысь"))
            continue;
        const double start = word.box.left() - (kSampleGap + kSampleWidth) * kPoints;
        const LineInk ink =
            InkAlong(grey, static_cast<int>((start + 2) * scale),
                     static_cast<int>((word.box.left() - kSampleGap * kPoints - 2) * scale),
                     static_cast<int>(word.box.center().y() * scale));
        if (prey) {
            // A solid line leaves no pixel of its row undecided: all of them must be dark.
            QCOMPARE(ink.dark, ink.pixels);
        } else {
            // Dashes need both conditions. The dark share alone would accept a solid line, and the
            // light share alone an almost empty sample.
            QVERIFY2(ink.dark > ink.pixels / 3 && ink.light > ink.pixels / 8,
                     qPrintable(QStringLiteral("%1 dark, %2 light of %3")
                                    .arg(ink.dark)
                                    .arg(ink.light)
                                    .arg(ink.pixels)));
        }
        ++checked;
    }
    // The checks in the loop run only for words that were found. These counts make sure that both
    // curves and both sets of readings were met, once each.
    QCOMPARE(checked, 2);
    QCOMPARE(markers, 2);
}

void InteractionTaskTest::worksheetSaveKeepsWhatIsThere_data() {
    QTest::addColumn<QString>("there"); // what stands at the name: "", "file", "folder"
    QTest::addColumn<bool>("replace");  // the answer to the question, if asked
    QTest::addColumn<bool>("fails");    // the system refuses the write
    QTest::addColumn<QString>("after"); // "pdf", "old", "folder"
    QTest::newRow("nothing there: written") << "" << false << false << "pdf";
    QTest::newRow("a file there, replaced") << "file" << true << false << "pdf";
    QTest::newRow("a file there, kept: asked again") << "file" << false << false << "old";
    QTest::newRow("a folder there: refused") << "folder" << true << false << "folder";
    // The question is answered with yes here, because the write has to be attempted before it can
    // fail.
    QTest::newRow("a write that fails keeps the old file") << "file" << true << true << "old";
}

void InteractionTaskTest::worksheetSaveKeepsWhatIsThere() {
    QFETCH(QString, there);
    QFETCH(bool, replace);
    QFETCH(bool, fails);
    QFETCH(QString, after);
    chooseModel(2);
    build();
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("лист")); // the suffix is added
    // The question, the messages and the file on disk must all use this full name, although the
    // dialog returned it without the suffix.
    const QString written = typed + QStringLiteral(".pdf");
    const QByteArray old("old sheet");
    if (there == QLatin1String("file")) {
        QFile file(written);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    } else if (there == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(written));
    }
    int asked = 0;
    commands()->output().setFileDialog([&](QWidget*, const QString&, const QString&, QString*) {
        return ++asked == 1 ? typed : QString(); // then cancelled
    });
    QStringList questions;
    commands()->output().setQuestionBox([&](QWidget*, const QString&, const QString& text) {
        questions.append(text);
        return replace;
    });
    QStringList messages;
    commands()->output().setMessageBox(
        [&](QWidget*, const QString&, const QString& text) { messages.append(text); });
    bool saved = false;
    {
        // The limit is in force only within this block. It has to be lifted before the checks,
        // which should run under ordinary conditions, and the optional leaves it out of the rows
        // where the write should succeed.
        std::optional<pop::testing::FileSizeLimit> limit;
        if (fails)
            limit.emplace(64);
        saved = saveWorksheet(0);
    }
    const QString shown = QDir::toNativeSeparators(written);
    // Only an ordinary file can be replaced, so only that case asks. A folder is refused without a
    // question.
    QCOMPARE(questions.size(), there == QLatin1String("file") ? 1 : 0);
    if (!questions.isEmpty())
        QCOMPARE(questions.front(), QStringLiteral("Файл «%1» уже есть. Заменить его?").arg(shown));
    // The dialog comes back only after the user declined to replace the file. A folder in the way
    // or a failed write ends the save after one request.
    QCOMPARE(asked, there == QLatin1String("file") && !replace ? 2 : 1);
    if (after == QLatin1String("pdf")) {
        QVERIFY(saved);
        QVERIFY(messages.isEmpty());
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
    } else if (after == QLatin1String("old")) {
        QVERIFY(!saved);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old bytes must survive both ways of not saving: the question answered with no, and a
        // write that broke off after it was answered with yes.
        QCOMPARE(file.readAll(), old);
        if (fails) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages.front().startsWith(
                         QStringLiteral("Не удалось записать файл «%1»").arg(shown)) &&
                         messages.front().endsWith(QStringLiteral("Прежний файл не изменён.")),
                     qPrintable(messages.front()));
        }
    } else {
        QVERIFY(!saved);
        QCOMPARE(messages, QStringList{pop::notRegularFileText(written)});
        QVERIFY(QFileInfo(written).isDir());
    }
    // Whatever happened, nothing but the named file is left in the folder.
    QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left, there.isEmpty() && after != QLatin1String("pdf") ? QStringList()
                                                                    : QStringList{"лист.pdf"});
}

void InteractionTaskTest::worksheetPrintedToAFileIsWrittenAsASaveIs() {
    if (!pop::testing::PopplerAvailable())
        QSKIP("the PDF is read back with the poppler tools (poppler-utils)");
    chooseModel(1);
    build();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("печать.pdf"));
    // Plays a user who chooses to print to a PDF file: the printer is set up as the dialog would
    // do it, and true means accepted.
    commands()->output().setPrintDialog([file](QPrinter* printer, QWidget*) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return true;
    });
    pop::WorksheetDialog* dialog = openWorksheet();
    QVERIFY(dialog != nullptr);
    QCOMPARE(QApplication::focusWidget(), dialog->variantBox());
    QSignalSpy accepted(dialog, &QDialog::accepted);
    // Enter prints, from wherever the focus is but the variant.
    dialog->stepBox()->setFocus();
    // Enter is sent to the step box because in the variant box the same key only takes the number
    // typed.
    QTest::keyClick(dialog->stepBox(), Qt::Key_Return);
    QCOMPARE(accepted.count(), 1);
    const pop::testing::PdfInfo info = pop::testing::ReadPdfInfo(file);
    QCOMPARE(info.pages, 2);
    QVERIFY(std::abs(info.pageSize.height() - 841.89) < 1);
    // The key on the teacher's page is compared with the library's for the same variant, so this
    // also shows that the printed sheet was made from the build on screen.
    QVERIFY(pop::testing::PdfPageText(file, 2).contains(
        QStringLiteral("Ответ: %1")
            .arg(Text(libraryTask(commands()->variant(), defaultNames()).answer))));
}

// The real question box, not the test's stand-in: at the window's largest step its text grows
// with the window, as the chart's boxes do; Esc keeps the file.
void InteractionTaskTest::worksheetQuestionGrowsWithTheWindow() {
    chooseModel(2);
    build();
    form_->Chart1->setFocus();
    for (int step = 0; step < 5; ++step) // one more than 200 % needs
        QTest::keyClick(form_->Chart1, Qt::Key_Equal, Qt::ControlModifier);
    const double factor = form_->findChild<pop::WindowScale*>()->factor();
    QVERIFY(factor > 1);
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("лист.pdf"));
    QFile file(written);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old sheet");
    // Closed before the save, so that the text is on disk and the same object can be opened for
    // reading at the end.
    file.close();
    int asked = 0;
    commands()->output().setFileDialog([&](QWidget*, const QString&, const QString&, QString*) {
        return ++asked == 1 ? written : QString(); // then cancelled
    });
    QFont seen;
    QFont base;
    // The box comes inside the save's own event loop: looked for until it is there.
    QTimer answer;
    answer.setInterval(10);
    // saveWorksheet() does not return until the question is answered, so the answer has to come
    // from a timer running inside it. Until the box is up, each tick finds no message box and
    // leaves the timer going.
    connect(&answer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Stopped before the key is sent, so that no further tick can act on the box while it
        // closes. The fonts are read before that as well, while the box is certain to exist.
        answer.stop();
        seen = box->font();
        // The application's own font for such a box, without the window's scaling, is the measure
        // for the comparison below.
        base = QApplication::font(box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start();
    QVERIFY(!saveWorksheet(0));
    // Esc counts as no, so the file dialog is asked a second time, and its empty name cancels the
    // save.
    QCOMPARE(asked, 2);
    // pointSizeF() is -1 for a font whose size is set in pixels, and the comparison of sizes would
    // then mean nothing.
    QVERIFY(base.pointSizeF() > 0);
    QCOMPARE(seen.pointSizeF(), base.pointSizeF() * factor);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old sheet"));
}

void InteractionTaskTest::worksheetSharesTheVariantWithTheTask() {
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    const int first = window()->variant();
    int prints = 0;
    // Counts the times printing is asked for. False means cancelled, so nothing would be printed
    // even if Enter did get this far.
    commands()->output().setPrintDialog([&prints](QPrinter*, QWidget*) {
        ++prints;
        return false;
    });
    pop::WorksheetDialog* dialog = openWorksheet();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->variantBox()->value(), first);
    const int other = first % 999 + 1;
    QSpinBox* box = dialog->variantBox();
    // Selects the old number so that the digits typed replace it; otherwise they would be added to
    // it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(other));
    QTest::keyClick(box, Qt::Key_Return); // takes the variant, prints nothing
    QCOMPARE(prints, 0);
    QCOMPARE(QApplication::focusWidget(), dialog->stepBox());
    // The dialog, the commands and the open task window have to agree at once, while the dialog is
    // still open and nothing has been printed.
    QCOMPARE(commands()->variant(), other);
    QCOMPARE(window()->variant(), other);
    QCOMPARE(shownStatements(), statementsOf(libraryTask(other, defaultNames())));
    QTest::keyClick(dialog->stepBox(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(prints, 0);
}

// The plane shows the same build: its keys and its menu open the task and the worksheet of that
// build, and a build made while it is shown is followed.
void InteractionTaskTest::fromThePhasePlaneTheCommandsAreTheBuilds() {
    chooseModel(2);
    build();
    QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    pop::PhasePlane* plane = form_->PhasePlane1;
    QVERIFY(plane->isVisible());
    QVERIFY(!form_->Chart1->isVisible());
    plane->setFocus(Qt::TabFocusReason);
    // The keys go to the plane itself, as the chart is hidden and cannot have the focus.
    QTest::keyClick(plane, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(window() != nullptr);
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == window(); }));
    const int variant = window()->variant();
    QCOMPARE(shownStatements(), statementsOf(libraryTask(variant, defaultNames())));

    QVERIFY(activateForm());
    form_->K1->edit()->setFocus(Qt::TabFocusReason);
    form_->K1->edit()->selectAll();
    QTest::keyClicks(form_->K1->edit(), QStringLiteral("0300"));
    build();
    // A build leaves the view that was chosen: the plane stays, and the task window behind it
    // follows the new cells.
    QVERIFY(plane->isVisible());
    QCOMPARE(shownStatements(), statementsOf(libraryTask(variant, defaultNames())));

    // The worksheet from the plane's own menu, its chart the build's time chart.
    QVERIFY(activateForm());
    plane->setFocus(Qt::TabFocusReason);
    bool listed = false;
    // Queued before the key is pressed, because the plane's menu runs its own event loop and the
    // key click returns only once the menu has closed. This function runs inside that loop and
    // must end it, by choosing the entry or by closing the menu.
    QTimer::singleShot(0, this, [&listed] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("worksheetAction")) {
                listed = true;
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
    QTest::keyClick(plane, Qt::Key_Menu);
    // Without this, a menu that did not appear or lacked the entry would show up only later, as a
    // missing dialog.
    QVERIFY(listed);
    pop::WorksheetDialog* dialog = commands()->worksheetDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
    // The worksheet's figure has one curve for each of the two species, even though the window is
    // showing the plane.
    QCOMPARE(commands()->worksheet(variant).figure.curves.size(), std::size_t{2});
    QTest::keyClick(dialog->stepBox(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
}

void InteractionTaskTest::inEnglishTheTaskIsEnglish() {
    QVERIFY(pop::InstallTranslations(QStringLiteral("en")).programs);
    // init() has already made a form in Russian. It is replaced so that the form under test is
    // constructed with the English translation installed.
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    chooseModel(2);
    build();
    QVERIFY(openTask() != nullptr);
    typeVariant(10);
    // The ampersand belongs to the button's text: it makes C the letter of the Alt shortcut.
    QCOMPARE(window()->checkButton()->text(), QStringLiteral("&Check"));
    const QStringList statements = shownStatements();
    QCOMPARE(statements.size(), 5);
    // A statement left untranslated would show Cyrillic letters. Ё and ё are named separately
    // because they lie outside the ranges А-Я and а-я.
    for (const QString& statement : statements)
        QVERIFY2(!statement.contains(QRegularExpression(QStringLiteral("[А-Яа-яЁё]"))),
                 qPrintable(statement));
    typeAnswer(QStringLiteral("1"));
    QTest::keyClick(window()->answerEdit(), Qt::Key_Return);
    QVERIFY2(window()->scoreText().startsWith(QStringLiteral("Score: ")),
             qPrintable(window()->scoreText()));
    // The English form goes before the language changes back, so it does not live through the
    // switch. cleanup() then resets an empty pointer, which does nothing.
    form_.reset();
    QCOMPARE(pop::InstallTranslations(QStringLiteral("ru")).language, QStringLiteral("ru"));
}

// The class has Q_OBJECT and is defined in this .cpp file, so its moc output has to be included
// here, after the definition, for the slots to be found.
POP_QTEST_MAIN(InteractionTaskTest)
#include "interaction_task_test.moc"
