// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of lessons in popgrowth's window: a state set up by real events, saved and opened in a
// fresh window for each model; a lesson of the other program; a fixed cell across the models'
// greyed rows.
#include "GrowthUn.h"

#include "caption_band.h"
#include "chart_tools.h"
#include "discrete_view.h"
#include "experiment_overlay.h"
#include "growth_views.h"
#include "lesson.h"
#include "lesson_commands.h"
#include "mask_edit.h"
#include "own_data_dialog.h"
#include "parameter_cell.h"
#include "spin_button.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using pop::Lesson;
using pop::LessonDetails;
using pop::growth::TForm1;

namespace {

// Gives null when the window could not be shown and made active, so callers check the pointer with
// QVERIFY before the first key goes in.
std::unique_ptr<TForm1> ShownWindow() {
    auto form = std::make_unique<TForm1>();
    if (!pop::testing::ShowActive(*form))
        return nullptr;
    return form;
}

// The tools are found by type among the chart's children. findChild gives null when there is none,
// and callers use the result without a check.
pop::ChartTools* Tools(const TForm1& form) {
    return form.Chart1->findChild<pop::ChartTools*>();
}

pop::ExperimentOverlay* Overlay(const TForm1& form) {
    return form.Chart1->findChild<pop::ExperimentOverlay*>(QStringLiteral("ExperimentOverlay"));
}

// The focus is dropped first because setFocus does nothing on a widget that already has it. Coming
// in afresh by Tab selects the old text, so the digits replace it.
void Type(pop::ParameterCell* cell, const QString& digits) {
    cell->edit()->clearFocus();
    cell->edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(cell->edit(), digits);
}

// Shortcuts are sent to the chart rather than to a cell, and the focus stays on the chart
// afterwards. A test that types again has to go through Type().
void Key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    form.Chart1->setFocus();
    QTest::keyClick(form.Chart1, key, modifiers);
}

void Build(TForm1& form) {
    QTest::keyClick(form.MEN02, Qt::Key_Return); // Enter builds anywhere in the window
}

// Opens the menu with Ctrl+D and walks it with Down until the highlighted action is ExperimentSet_
// plus the name, then takes it with Return. A failed check leaves only this helper; the calling
// test runs on.
void ChooseData(TForm1& form, const QString& name) {
    Key(form, Qt::Key_D);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    while (menu->activeAction() != nullptr &&
           menu->activeAction()->objectName() != QStringLiteral("ExperimentSet_") + name) {
        const QAction* before = menu->activeAction();
        QTest::keyClick(menu, Qt::Key_Down);
        // A Down that leaves the highlight where it was fails here instead of looping without end.
        QVERIFY(menu->activeAction() != before);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Overlay(form)->shown()->name), name);
}

// A file that cannot be opened gives an empty string, so the caller sees the failure when it
// checks what was read.
std::string Bytes(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// Puts ready answers in place of the details, save and open dialogs, so that Ctrl+U and Ctrl+O run
// without waiting for a user. The callbacks hold copies, since they are called after this function
// has returned. Save and open give the same path.
void Answer(TForm1& form, const LessonDetails& details, const QString& file) {
    form.lessons()->setDetailsDialog(
        [details](QWidget*, const LessonDetails&, const std::vector<pop::FixableControl>&) {
            return std::optional<LessonDetails>(details);
        });
    form.lessons()->setSaveDialog(
        [file](QWidget*, const QString&, const QString&) { return file; });
    form.lessons()->setOpenDialog(
        [file](QWidget*, const QString&, const QString&) { return file; });
}

// The states that setUp() can bring about. KeptRuns stays with the model the window starts with,
// Aurelia clicks T2 and OwnData clicks T3, so the three rows cover the three models.
enum class Setup { KeptRuns, Aurelia, OwnData };

} // namespace

// Lets a data column carry a Setup through QVariant. The macro has to stand at global scope, after
// the enum and outside the unnamed namespace.
Q_DECLARE_METATYPE(Setup)

class GrowthLessonTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init() before and cleanup() after each test function and each data row, so
    // every row starts with a new window and an empty folder.
    void init();
    void cleanup();
    void roundTripThroughAFreshWindow_data();
    void roundTripThroughAFreshWindow();
    void aLessonOfTheOtherProgramNamesIt();
    void fixedCellStaysFixedAcrossTheModelsRows();

private:
    // Kept out of the slots section, since Qt Test would run a private slot without arguments as a
    // test of its own.
    void setUp(TForm1& form, Setup setup);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TForm1> form_;
};

void GrowthLessonTest::init() {
    pop::MaskEdit::setBeepFunction([] {});
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    form_ = ShownWindow();
    QVERIFY(form_ != nullptr);
}

void GrowthLessonTest::cleanup() {
    // A check that fails while a menu is open returns from the test at once and leaves the popup
    // behind. It is closed here, before the window it belongs to goes.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    form_.reset();
    dir_.reset();
    pop::MaskEdit::setBeepFunction(nullptr);
}

// Brings the window into one of the states by events alone. A QVERIFY that fails in here ends this
// function, not the test that called it.
void GrowthLessonTest::setUp(TForm1& form, Setup setup) {
    switch (setup) {
    case Setup::KeptRuns:
        Type(form.R1, QStringLiteral("0030"));
        Build(form);
        // A single Ctrl+M between three builds. The data row expects two kept runs from this.
        Key(form, Qt::Key_M);
        Type(form.R1, QStringLiteral("0045"));
        Build(form);
        Type(form.N01, QStringLiteral("0020"));
        Build(form);
        break;
    case Setup::Aurelia:
        QTest::mouseClick(form.T2, Qt::LeftButton);
        ChooseData(form, QStringLiteral("gause-aurelia"));
        Type(form.K1, QStringLiteral("0540"));
        Build(form);
        Key(form, Qt::Key_Plus);
        Key(form, Qt::Key_Plus); // 150 %
        break;
    case Setup::OwnData: {
        QTest::mouseClick(form.T3, Qt::LeftButton);
        // The line "7;" has a time and no count, so the table also carries a gap through the save.
        QGuiApplication::clipboard()->setText(QStringLiteral("0;4\n2;6\n4;9\n7;\n8;20\n14;45\n"));
        bool shown = false;
        // Triggering the action runs the dialog modally and returns only when it closes. The call
        // that fills it must therefore be queued beforehand, to run inside the dialog's own event
        // loop.
        QTimer::singleShot(0, &form, [&shown] {
            auto* dialog = qobject_cast<pop::OwnDataDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            QTest::keyClick(dialog->table(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(dialog->showButton(), Qt::Key_Space);
            shown = true;
        });
        form.lessons()->ownDataAction()->trigger();
        QVERIFY(shown);
        // The dialog took the activation; the window needs it back before further keys depend on
        // the focus.
        QVERIFY(pop::testing::ShowActive(form));
        Build(form);
        break;
    }
    }
}

void GrowthLessonTest::roundTripThroughAFreshWindow_data() {
    QTest::addColumn<Setup>("setup");
    // Control names as the lesson stores them, with "model" for the choice of model. In the data
    // column an empty string means no data set, and "own" stands for the pupils' table.
    QTest::addColumn<QStringList>("fixed");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("scale");
    QTest::newRow("unlimited: two runs kept")
        << Setup::KeptRuns << QStringList{} << "Unlimited" << 2 << QString() << 100;
    QTest::newRow("density-independent: P. aurelia, 150 %, K fixed")
        << Setup::Aurelia << QStringList{"K1"} << "LimitedDensityIndependent" << 0
        << "gause-aurelia" << 150;
    QTest::newRow("logistic: the pupils' own table, the model fixed")
        << Setup::OwnData << QStringList{"model", "R1"} << "LimitedDensityDependent" << 0 << "own"
        << 100;
}

// Saves the state from one window, checks the file by itself, then opens it in a second window and
// compares the two. Reading the file directly separates a fault in writing from one in opening.
void GrowthLessonTest::roundTripThroughAFreshWindow() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, fixed);
    QFETCH(QString, model);
    QFETCH(int, kept);
    QFETCH(QString, data);
    QFETCH(int, scale);
    setUp(*form_, setup);
    LessonDetails details{QString::fromUtf8("Ряска"), QString::fromUtf8("Сколько дней?"), {}};
    for (const QString& name : fixed)
        details.fixed.push_back(name.toStdString());
    const QString file = dir_->filePath(QStringLiteral("ряска.poplesson"));
    Answer(*form_, details, file);
    Key(*form_, Qt::Key_U);

    const pop::LessonReading reading = pop::ReadLesson(Bytes(file), pop::LessonProgram::Growth);
    QVERIFY2(reading.lesson.has_value(), reading.error.message.c_str());
    const Lesson& lesson = *reading.lesson;
    QCOMPARE(QString::fromUtf8(pop::ModelName(lesson.build, pop::LessonProgram::Growth).data()),
             model);
    QCOMPARE(int(lesson.kept.size()), kept);
    QCOMPARE(QString::fromStdString(lesson.data.source == pop::LessonData::Source::Own
                                        ? std::string("own")
                                        : lesson.data.setName),
             data);
    QCOMPARE(lesson.scalePercent, scale);
    // Compares the lesson as a whole, which also covers fields that have no column of their own.
    QCOMPARE(lesson, form_->lessons()->currentLesson());

    // The first window stays open beside the fresh one, so that tables, captions and sizes can be
    // compared directly.
    std::unique_ptr<TForm1> fresh = ShownWindow();
    QVERIFY(fresh != nullptr);
    Answer(*fresh, {}, file);
    Key(*fresh, Qt::Key_O);
    QCOMPARE(fresh->lessons()->currentLesson(), lesson);
    QCOMPARE(Tools(*fresh)->dataTable('\t', QStringLiteral("\n")),
             Tools(*form_)->dataTable('\t', QStringLiteral("\n")));
    QCOMPARE(Tools(*fresh)->compareCaption(), Tools(*form_)->compareCaption());
    QCOMPARE(Overlay(*fresh)->captionText(), Overlay(*form_)->captionText());
    QCOMPARE(fresh->size(), form_->size());
    // The rows the model reads are the ones that take input.
    QCOMPARE(fresh->MEK1->isEnabled(), model != QStringLiteral("Unlimited"));
    // The title in the caption band of the chart and of the discrete view alike.
    for (pop::TChart* chart : {fresh->Chart1, fresh->views()->discreteView()->chart()}) {
        // The band is asked for the box that belongs to this window's lessons object; the title is
        // its first row.
        const pop::CaptionBox* box = pop::CaptionBand::of(chart->plot())->box(fresh->lessons());
        QVERIFY(box != nullptr);
        QCOMPARE(box->rows.front().text, QString::fromUtf8("Ряска"));
    }
}

// Opening a lesson of popinteract must bring up one message and leave both the current lesson and
// the drawn curve as they were.
void GrowthLessonTest::aLessonOfTheOtherProgramNamesIt() {
    const QString file = dir_->filePath(QStringLiteral("гаузе.poplesson"));
    QFile::copy(QStringLiteral(POP_LESSONS_DIR "/gause-exclusion.poplesson"), file);
    Build(*form_);
    const Lesson before = form_->lessons()->currentLesson();
    const QString curve = Tools(*form_)->dataTable('\t', QStringLiteral("\n"));
    std::vector<QString> boxes;
    pop::TApplication::instance()->SetBoxHook(
        [&](QWidget*, const QString&, const QString& text) { boxes.push_back(text); });
    Answer(*form_, {}, file);
    Key(*form_, Qt::Key_O);
    // The hook writes to a local vector by reference, so it is taken off before that vector goes
    // out of scope.
    pop::TApplication::instance()->SetBoxHook({});
    QCOMPARE(int(boxes.size()), 1);
    QVERIFY2(boxes[0].endsWith(QString::fromUtf8("Это урок программы «Взаимодействие популяций» "
                                                 "(popinteract): откройте его в ней.")),
             qPrintable(boxes[0]));
    QCOMPARE(form_->lessons()->currentLesson(), before);
    QCOMPARE(Tools(*form_)->dataTable('\t', QStringLiteral("\n")), curve);
}

void GrowthLessonTest::fixedCellStaysFixedAcrossTheModelsRows() {
    QVERIFY(form_->lessons()->open(QStringLiteral(POP_LESSONS_DIR "/duckweed-own-data.poplesson")));
    Lesson fixing = form_->lessons()->currentLesson();
    // Only K is fixed, in a lesson whose model does not read it. The greying by model and the
    // fixing by lesson can then be told apart.
    fixing.fixed = {"K1"};
    const QString file = dir_->filePath(QStringLiteral("k.poplesson"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(pop::WriteLesson(fixing)));
    // Closing writes out what is still buffered; the window opens the same file next.
    out.close();
    QVERIFY(form_->lessons()->open(file));
    QVERIFY(!form_->MEK1->isEnabled()); // unlimited growth reads no K: greyed, as ever
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    QVERIFY(form_->MEK1->isEnabled()); // the logistic reads it: it takes the focus again
    Type(form_->K1, QStringLiteral("0500"));
    QTest::mouseClick(form_->SBK1, Qt::LeftButton, {},
                      form_->SBK1->halfRect(pop::SpinButton::Half::Up).center());
    // Neither the typed 500 nor the click on the upper half of the spin button has changed the
    // value: the cell is open to the focus but keeps its 100.
    QCOMPARE(form_->K1->tag(), 100);
    QCOMPARE(form_->MEK1->toolTip(), QString::fromUtf8("Закреплено в уроке"));
    // Let go by a lesson that fixes nothing, the rows follow the model alone.
    QVERIFY(form_->lessons()->open(QStringLiteral(POP_LESSONS_DIR "/duckweed-own-data.poplesson")));
    QVERIFY(!form_->K1->isFixed());
    QVERIFY(!form_->MEK1->isEnabled());
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    Type(form_->K1, QStringLiteral("0500"));
    // The same typing that had no effect on the fixed cell now goes through.
    QCOMPARE(form_->K1->tag(), 500);
}

POP_QTEST_MAIN(GrowthLessonTest)

#include "GrowthUn_lesson_test.moc"
