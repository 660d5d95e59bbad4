// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of lessons in popinteract's window: a state set up by real events, saved and opened in a
// fresh window; files that cannot be opened and change nothing; a lesson's fixed controls and
// its starting values; the pupils' own data; a save that fails.
#include "InteractUn.h"

#include "caption_band.h"
#include "chart/tests/refused_writes.h"
#include "chart_tools.h"
#include "experiment_overlay.h"
#include "lesson.h"
#include "lesson_commands.h"
#include "lesson_save_dialog.h"
#include "mask_edit.h"
#include "own_data_dialog.h"
#include "parameter_cell.h"
#include "phase_plane.h"
#include "tchart.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"
#include "translation.h"
#include "window_scale.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using pop::Lesson;
using pop::LessonDetails;
using pop::interaction::TForm1;

namespace {

struct Box {
    QString caption;
    QString text;
};

// The boxes the window shows, recorded instead.
class BoxRecorder {
public:
    BoxRecorder() {
        // The hook keeps a pointer to this recorder, so the recorder has to stay where it was made
        // and outlive the actions it watches. Boxes are added in the order they come and are never
        // cleared, so a test that makes several compares a running count.
        pop::TApplication::instance()->SetBoxHook(
            [this](QWidget*, const QString& caption, const QString& text) {
                boxes.push_back({caption, text});
            });
    }
    // An empty hook is set, not the one that was there before, so recorders cannot be nested: the
    // end of an inner one would also stop the outer one.
    ~BoxRecorder() { pop::TApplication::instance()->SetBoxHook({}); }
    std::vector<Box> boxes;
};

// Null means that the window could not be shown and made active. Callers check for it first,
// because typed keys and focus changes need an active window.
std::unique_ptr<TForm1> ShownWindow() {
    auto form = std::make_unique<TForm1>();
    form->setEnabled(true); // as the splash leaves it
    if (!pop::testing::ShowActive(*form))
        return nullptr;
    return form;
}

pop::ChartTools* Tools(const TForm1& form) {
    return form.Chart1->findChild<pop::ChartTools*>();
}

pop::ExperimentOverlay* Overlay(const TForm1& form) {
    return form.Chart1->findChild<pop::ExperimentOverlay*>(QStringLiteral("ExperimentOverlay"));
}

void Build(TForm1& form) {
    QTest::mouseClick(form.Button1, Qt::LeftButton);
}

// The focus is dropped first so that setFocus is a real change even when the cell has it already;
// without that, no focus-in event would come before the digits. The callers type four digits,
// leading zeros included: "0150" in K2 gives the tag 150.
void Type(pop::ParameterCell* cell, const QString& digits) {
    cell->edit()->clearFocus();
    cell->edit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(cell->edit(), digits);
}

// Ctrl+D on the chart, then the set's entry of the list with the arrows and Enter.
void ChooseData(TForm1& form, const QString& name) {
    form.Chart1->setFocus();
    QTest::keyClick(form.Chart1, Qt::Key_D, Qt::ControlModifier);
    // The list is a popup that does not block, so it can be looked up as soon as the key click
    // returns. A failed check here ends only this helper; Qt Test still records the failure for
    // the running test.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // The walk starts at the entry that is active when the list opens and compares object names,
    // which do not change with the language. The check after each Down ends the test when the
    // selection does not move, as in a list of one entry, where the loop would otherwise go on for
    // ever.
    while (menu->activeAction() != nullptr &&
           menu->activeAction()->objectName() != QStringLiteral("ExperimentSet_") + name) {
        const QAction* before = menu->activeAction();
        QTest::keyClick(menu, Qt::Key_Down);
        QVERIFY(menu->activeAction() != before);
    }
    QTest::keyClick(menu, Qt::Key_Return);
    QCOMPARE(QString::fromStdString(Overlay(form)->shown()->name), name);
}

// A key on the chart (or on the plane when it is shown), as the shortcuts take it.
void Key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
    // Only the view that is shown can take the focus, so the same call works before and after the
    // plane is brought up.
    QWidget* view =
        form.PhasePlane1->isVisible() ? static_cast<QWidget*>(form.PhasePlane1) : form.Chart1;
    view->setFocus();
    QTest::keyClick(view, key, modifiers);
}

// A click on the plane at a share of its width from the left and of its height from the top.
void ClickOnPlane(TForm1& form, double across, double down) {
    // Shares and not pixels, so that a click falls on the same part of the plane at any window
    // size: on a canvas of 600 by 400, 1/2 and 1/4 give the point (300, 100).
    QWidget* canvas = form.PhasePlane1->canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {},
                      QPoint(int(canvas->width() * across), int(canvas->height() * down)));
}

// What the window shows that a lesson holds or makes, beyond the lesson itself.
struct Screen {
    Lesson lesson;
    QString data;     // the curves' samples
    QString compared; // the kept runs' caption
    QString overlay;  // the data's caption
    QString description;
    bool planeShown;
    int trajectories;

    // Compares every member, so a field added to Screen joins the check of refused files by
    // itself. The round trip compares field by field and needs a line of its own for it.
    bool operator==(const Screen&) const = default;
};

Screen ScreenOf(const TForm1& form) {
    const pop::ChartTools* tools = Tools(form);
    // The values are given by position and must keep the order of the members in Screen: data,
    // compared, overlay and description are all strings, and two of them swapped would still
    // compile.
    return Screen{form.lessons()->currentLesson(),
                  tools->dataTable('\t', QStringLiteral("\n")),
                  tools->compareCaption().join(QLatin1Char('\n')),
                  Overlay(form)->captionText(),
                  form.Chart1->accessibleDescription(),
                  form.PhasePlane1->isVisible(),
                  form.PhasePlane1->trajectoryCount()};
}

// The rows of the lesson's box in a plot's caption band; none without the box.
QStringList BandRows(QCustomPlot* plot, const void* lessons) {
    QStringList rows;
    // A box is found by the address of the object that owns it, so the rows of a window are asked
    // for with that same window's lessons object.
    if (const pop::CaptionBox* box = pop::CaptionBand::of(plot)->box(lessons))
        for (const pop::CaptionRow& row : box->rows)
            rows.append(row.text);
    return rows;
}

// A file that cannot be opened gives the same empty string as an empty file. The tests notice it
// later, when the lesson does not read or the bytes differ from those expected.
std::string Bytes(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

// The length is compared in bytes, not letters. The file is closed when the function returns, so
// whatever opens it next finds all of it.
void Write(const QString& name, const std::string& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes.data(), qint64(bytes.size())), qint64(bytes.size()));
}

// The window's lesson dialogs answered: these details, this file.
void Answer(TForm1& form, const LessonDetails& details, const QString& file) {
    // The answers capture copies, because they stay in the window after the caller's details and
    // file name are gone. Each dialog is replaced by a function that returns at once, so a save or
    // an opening started by a key is over when the key click returns. Save and open share one file
    // name; a test that needs another answer sets that dialog again afterwards.
    form.lessons()->setDetailsDialog(
        [details](QWidget*, const LessonDetails&, const std::vector<pop::FixableControl>&) {
            return std::optional<LessonDetails>(details);
        });
    form.lessons()->setSaveDialog(
        [file](QWidget*, const QString&, const QString&) { return file; });
    form.lessons()->setOpenDialog(
        [file](QWidget*, const QString&, const QString&) { return file; });
}

enum class Setup { Gause, HareAndLynx, Symbiosis, OwnData };

} // namespace

// Lets the enum travel through addColumn and QFETCH. The macro has to stand in the global
// namespace, after the unnamed namespace that holds Setup is closed.
Q_DECLARE_METATYPE(Setup)

class InteractLessonTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around every test function and, where there is a _data
    // function, around every row of it. Each row therefore starts with an empty folder and a new
    // window, and nothing a row changes there reaches the next.
    void init();
    void cleanup();
    void roundTripThroughAFreshWindow_data();
    void roundTripThroughAFreshWindow();
    void refusedFilesChangeNothing_data();
    void refusedFilesChangeNothing();
    void fixedControlsOfTheExampleLesson();
    void startValuesBringTheLessonBack();
    void ownDataIsDrawnJudgedAndOffered();
    void aFailedSaveLeavesTheOldFile();
    void englishWindowRefusesInEnglish();
    void saveAsksForTheDetailsFirst();
    void dialogsGrowWithTheWindow_data();
    void dialogsGrowWithTheWindow();

private:
    // Not a slot, so Qt Test does not run it as a test. A failed check inside it returns to the
    // test that called it, which goes on.
    void setUp(TForm1& form, Setup setup);
    QString path(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_; // a new one for every test
    // Declared after dir_, so it is destroyed before the folder even when cleanup has not run.
    std::unique_ptr<TForm1> form_;
};

void InteractLessonTest::init() {
    pop::MaskEdit::setBeepFunction([] {});
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    form_ = ShownWindow();
    QVERIFY(form_ != nullptr);
    // The largest int, so that no fit in a test gets near the delay. It is set for form_ alone;
    // windows that a test makes itself keep their own delay.
    Overlay(*form_)->setProgressDelay(std::numeric_limits<int>::max());
}

void InteractLessonTest::cleanup() {
    // A test that failed with a list open leaves the popup behind, and an open popup takes the
    // keys meant for the next window.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    form_.reset();
    dir_.reset();
    pop::MaskEdit::setBeepFunction(nullptr);
}

// A state a teacher prepares, by keys, clicks and the menus' commands.
void InteractLessonTest::setUp(TForm1& form, Setup setup) {
    switch (setup) {
    case Setup::Gause:
        Type(form.K1, QStringLiteral("0543"));
        Type(form.K2, QStringLiteral("0205"));
        Build(form);
        // Comparing is turned on after the first run is built, and each later Build keeps the run
        // before it. Three more follow here, for A1_1, A2_1 and Tmax, which gives the 3 kept runs
        // the table of rows expects; a Build added or taken away changes that number.
        Key(form, Qt::Key_M); // «Сравнивать с предыдущими»
        Type(form.A1_1, QStringLiteral("0236"));
        Build(form);
        Type(form.A2_1, QStringLiteral("0040"));
        Build(form);
        ChooseData(form, QStringLiteral("gause-mixture"));
        Type(form.Tmax, QStringLiteral("0030"));
        Build(form);
        Key(form, Qt::Key_Plus); // 125 %
        Key(form, Qt::Key_H);    // «Контрастный вид»
        break;
    case Setup::HareAndLynx:
        // The model comes first: the list offers data by model, and hudson-bay does not go with
        // competition.
        QTest::mouseClick(form.T2, Qt::LeftButton);
        ChooseData(form, QStringLiteral("hudson-bay"));
        Type(form.P1, QStringLiteral("0993"));
        Type(form.P2, QStringLiteral("0001"));
        Build(form);
        Key(form, Qt::Key_F); // the phase plane
        // Each click on the plane adds a trajectory with its own start, so these two make the 2
        // starts of the row. The plane must be shown already, which the key before them does.
        ClickOnPlane(form, 1.0 / 3, 1.0 / 2);
        ClickOnPlane(form, 1.0 / 2, 1.0 / 4);
        form.PhasePlane1->fieldAction()->trigger(); // «Поле направлений» off
        Key(form, Qt::Key_G);                       // «Легенда», from the plane
        break;
    case Setup::Symbiosis:
        QTest::mouseClick(form.T3, Qt::LeftButton);
        Type(form.X1, QStringLiteral("0150"));
        Type(form.A2_2, QStringLiteral("0050"));
        // On before the only Build, so there is no earlier run to keep: the lesson has to carry
        // comparing as true together with an empty list of kept runs.
        Key(form, Qt::Key_M); // comparing, nothing kept yet
        Build(form);
        for (int step = 0; step < 4; ++step)
            Key(form, Qt::Key_Plus); // 200 %
        break;
    case Setup::OwnData: {
        // The table pasted and shown through the real dialog.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("Сутки\tВид 1\tВид 2\n0\t2\t2\n2\t10,5\t\n4\t40\t9\n6\t\t20\n"));
        bool shown = false;
        // Queued before the command, because trigger does not return while the dialog is open; the
        // timer fires inside the dialog's own event loop. If another window is on top or none,
        // shown stays false and the check after trigger fails. The flag may be captured by
        // reference since this function is still waiting in trigger when it is set.
        QTimer::singleShot(0, &form, [&shown] {
            auto* dialog = qobject_cast<pop::OwnDataDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            QTest::keyClick(dialog->table(), Qt::Key_V, Qt::ControlModifier);
            QTest::mouseClick(dialog->showButton(), Qt::LeftButton);
            shown = true;
        });
        form.lessons()->ownDataAction()->trigger();
        QVERIFY(shown);
        QVERIFY(pop::testing::ShowActive(form)); // the window active again under the dialog
        Build(form);
        break;
    }
    }
}

void InteractLessonTest::roundTripThroughAFreshWindow_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QStringList>("fixed");
    // What the file must hold, so that a field both windows missed cannot pass.
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("comparing");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("plane");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("contrast");
    QTest::addColumn<bool>("legend");
    QTest::addColumn<QString>("bandNote"); // the note as the caption band shows it
    // Longer than the band shows. The row expects it cut after a whole word: 119 characters up to
    // «кривую» and the ellipsis make 120, and the next word would go past that. The first row's
    // note is cut for another reason: its second line is dropped and " …" marks the loss.
    const QString longNote = QString::fromUtf8(
        "Зайцы и рыси: каждые десять лет пик численности зайцев, за ним пик рысей. Найдите на "
        "фазовой плоскости замкнутую кривую и сравните её с точками по годам.");
    QTest::newRow("competition: kept runs, Gause's mixture, α fixed, 125 %, contrast")
        << Setup::Gause << QString::fromUtf8("Принцип Гаузе")
        << QString::fromUtf8("Точки — опыт Гаузе.\nВопрос: кто кого вытеснит?")
        << QStringList{"model", "A1_1", "A2_1"} << 3 << true << "gause-mixture" << false << 0 << 125
        << true << false << QString::fromUtf8("Точки — опыт Гаузе. …");
    QTest::newRow("predation: hares and lynx on the plane, two starts, no field, a legend")
        << Setup::HareAndLynx << QString::fromUtf8("Заяц и рысь") << longNote << QStringList{} << 0
        << false << "hudson-bay" << true << 2 << 100 << false << true
        << QString::fromUtf8("Зайцы и рыси: каждые десять лет пик численности зайцев, за ним пик "
                             "рысей. Найдите на фазовой плоскости замкнутую кривую…");
    QTest::newRow("symbiosis: comparing with nothing kept, 200 %, a note alone")
        << Setup::Symbiosis << QString() << QString::fromUtf8("Только заметка") << QStringList{"X1"}
        << 0 << true << QString() << false << 0 << 200 << false << false
        << QString::fromUtf8("Только заметка");
    QTest::newRow("competition: the pupils' own table")
        << Setup::OwnData << QString::fromUtf8("Свои подсчёты") << QString() << QStringList{"model"}
        << 0 << false << "own" << false << 0 << 100 << false << false << QString();
}

void InteractLessonTest::roundTripThroughAFreshWindow() {
    QFETCH(Setup, setup);
    QFETCH(QString, title);
    QFETCH(QString, note);
    QFETCH(QStringList, fixed);
    QFETCH(int, kept);
    QFETCH(bool, comparing);
    QFETCH(QString, data);
    QFETCH(bool, plane);
    QFETCH(int, starts);
    QFETCH(int, scale);
    QFETCH(bool, contrast);
    QFETCH(bool, legend);
    QFETCH(QString, bandNote);
    // The state is made before the dialogs are answered; the title, the note and the fixed names
    // come into the lesson only with the save.
    setUp(*form_, setup);
    LessonDetails details{title, note, {}};
    for (const QString& name : fixed)
        details.fixed.push_back(name.toStdString());
    // Given without an extension on purpose, so that the name read back below shows that the
    // program adds it.
    const QString file = path(QStringLiteral("урок"));
    Answer(*form_, details, file);
    Key(*form_, Qt::Key_U); // «Сохранить урок…»
    const QString written = file + QStringLiteral(".poplesson"); // the extension added

    const pop::LessonReading reading =
        pop::ReadLesson(Bytes(written), pop::LessonProgram::Interact);
    QVERIFY2(reading.lesson.has_value(), reading.error.message.c_str());
    const Lesson& lesson = *reading.lesson;
    QCOMPARE(int(lesson.kept.size()), kept);
    QCOMPARE(lesson.comparing, comparing);
    // "own" is this test's word for a table of the pupils, which has no set name. A lesson without
    // data gives an empty string here, as the symbiosis row expects.
    QCOMPARE(QString::fromStdString(lesson.data.source == pop::LessonData::Source::Own
                                        ? std::string("own")
                                        : lesson.data.setName),
             data);
    QCOMPARE(lesson.view == pop::LessonView::PhasePlane, plane);
    QCOMPARE(int(lesson.starts.size()), starts);
    QCOMPARE(lesson.scalePercent, scale);
    QCOMPARE(lesson.contrast, contrast);
    QCOMPARE(lesson.legend, legend);
    QCOMPARE(QString::fromStdString(lesson.title), title);
    QCOMPARE(QString::fromStdString(lesson.note), note);
    // Taken after the save, since by then the window's current lesson has the title, the note and
    // the fixed names too and can be compared with the file as a whole.
    const Screen before = ScreenOf(*form_);
    QCOMPARE(before.lesson, lesson);

    // Opened in a window fresh from the start, the lesson shows everything again.
    std::unique_ptr<TForm1> fresh = ShownWindow();
    QVERIFY(fresh != nullptr);
    Answer(*fresh, {}, written);
    Key(*fresh, Qt::Key_O); // «Открыть урок…»
    const Screen after = ScreenOf(*fresh);
    QCOMPARE(after.lesson, before.lesson);
    QCOMPARE(after.data, before.data);
    QCOMPARE(after.compared, before.compared);
    QCOMPARE(after.overlay, before.overlay);
    QCOMPARE(after.planeShown, before.planeShown);
    QCOMPARE(after.trajectories, before.trajectories);
    // Equal sizes show that the saved scale was applied to the window and not merely held in its
    // lesson.
    QCOMPARE(fresh->size(), form_->size());
    QCOMPARE(Tools(*fresh)->contrast(), contrast);
    QCOMPARE(Tools(*fresh)->legendShown(), legend);
    // The title and the note first in the caption band above the chart's axes and the plane's,
    // and first in the chart's description.
    const bool words = !title.isEmpty() || !note.isEmpty();
    QStringList rows;
    // The title comes before the note, and an empty one leaves no row: the symbiosis row expects
    // the note alone, the pupils' table the title alone.
    for (const QString& row : {title, bandNote})
        if (!row.isEmpty())
            rows.append(row);
    QCOMPARE(BandRows(fresh->Chart1->plot(), fresh->lessons()), rows);
    QCOMPARE(BandRows(fresh->PhasePlane1->viewPlot(), fresh->lessons()), rows);
    if (words) {
        QCustomPlot* plot = plane ? fresh->PhasePlane1->viewPlot() : fresh->Chart1->plot();
        // The band and the axes get their places when the plot is drawn, so it is drawn before the
        // two rectangles are compared. Only the view the lesson shows is measured; the other is
        // hidden.
        plot->replot();
        const pop::CaptionBand* band = pop::CaptionBand::of(plot);
        QCOMPARE(band->boxes().front().rows.front().text, rows.front()); // the first box
        QVERIFY(!band->boxRect(fresh->lessons()).intersects(plot->axisRect()->rect()));
        QVERIFY(fresh->Chart1->accessibleDescription().startsWith(
            title.isEmpty() ? QString::fromUtf8("Урок. ") + note
                            : QString::fromUtf8("Урок «%1»").arg(title)));
    }
    // The controls the teacher fixed are fixed for the pupils.
    for (const std::string& name : details.fixed) {
        // "model" names no cell but the three buttons together. Fixed, the chosen one stays
        // enabled and the other two do not, so enabled has to equal checked for each: with T1
        // checked, T2 and T3 must be disabled.
        if (name == "model") {
            for (QRadioButton* button : {fresh->T1, fresh->T2, fresh->T3})
                QCOMPARE(button->isEnabled(), button->isChecked());
        } else {
            // The names in a lesson's fixed list are the object names of the cells, which is why
            // they can be looked up directly. A name without a cell would give null here.
            QVERIFY(fresh->findChild<pop::ParameterCell*>(QString::fromStdString(name))->isFixed());
        }
    }
}

void InteractLessonTest::refusedFilesChangeNothing_data() {
    // kind says how the file is made. "edit" replaces from with to in a good lesson, "bytes"
    // writes to as it stands, and the other kinds use neither. said is a part of the message that
    // must appear in the box, so each row also proves that the file was refused for its own
    // reason.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("said");
    // A lesson the program would open, changed in one place.
    QTest::newRow("not JSON") << "bytes" << QString() << QStringLiteral("{\"format\": ")
                              << QString::fromUtf8("это не JSON (строка 1");
    QTest::newRow("another format")
        << "edit"
        << "\"format\": \"poplesson\""
        << "\"format\": \"report\"" << QString::fromUtf8("его формат «report»");
    QTest::newRow("a newer version") << "edit"
                                     << "\"version\": 1"
                                     << "\"version\": 2" << QString::fromUtf8("версии 2");
    QTest::newRow("a lesson of popgrowth")
        << "growth" << QString() << QString()
        << QString::fromUtf8(
               "Это урок программы «Рост популяций» (popgrowth): откройте его в ней.");
    QTest::newRow("a member missing") << "edit"
                                      << "\"title\""
                                      << "\"heading\"" << QString::fromUtf8("нет поля «title»");
    QTest::newRow("a cell beyond 9999") << "edit"
                                        << "\"K1\": 100"
                                        << "\"K1\": 10000" << QString::fromUtf8("«cells.K1»");
    QTest::newRow("a cell not whole")
        << "edit"
        << "\"R1\": 100"
        << "\"R1\": 1.5" << QString::fromUtf8("(в сотых: 100 означает 1,00)");
    QTest::newRow("a model of the other program")
        << "edit"
        << "\"model\": \"Competition\""
        << "\"model\": \"Unlimited\"" << QString::fromUtf8("нет модели «Unlimited»");
    QTest::newRow("an unknown data set") << "edit"
                                         << "\"data\": null"
                                         << "\"data\": {\"set\": \"gause-nothing\"}"
                                         << QString::fromUtf8("набора данных «gause-nothing» нет");
    QTest::newRow("a data set of another model")
        << "edit"
        << "\"data\": null"
        << "\"data\": {\"set\": \"hudson-bay\"}" << QString::fromUtf8("не подходит к модели");
    // Two readings at the same time 0 are enough to be refused: the time has to grow from row to
    // row, not merely never fall.
    QTest::newRow("own readings whose time goes back")
        << "edit"
        << "\"data\": null"
        << "\"data\": {\"readings\": [[0, 1, 1], [0, 2, 2]]}"
        << QString::fromUtf8("время растёт от строки к строке");
    QTest::newRow("a scale the window has not")
        << "edit"
        << "\"scale\": 100"
        << "\"scale\": 120" << QString::fromUtf8("«window.scale»: 120");
    QTest::newRow("a cell fixed that the program has not")
        << "edit"
        << "\"fixed\": []"
        << "\"fixed\": [\"Q\"]" << QString::fromUtf8("«Q»");
    QTest::newRow("over 1 MB") << "large" << QString() << QString()
                               << QString::fromUtf8("Файл больше 1 МБ (1048577 байт)");
    QTest::newRow("a folder") << "folder" << QString() << QString()
                              << QString::fromUtf8("это папка, а не файл");
    QTest::newRow("no such file") << "missing" << QString() << QString()
                                  << QString::fromUtf8("такого файла нет");
    QTest::newRow("a pipe") << "pipe" << QString() << QString()
                            << QString::fromUtf8("не обычный файл, а устройство или канал");
    QTest::newRow("not to be read") << "unreadable" << QString() << QString()
                                    << QString::fromUtf8("нет прав на чтение этого файла");
}

void InteractLessonTest::refusedFilesChangeNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, said);
    QString file = path(QStringLiteral("плохой.poplesson"));
    const std::string good = pop::WriteLesson(pop::DefaultLesson(pop::LessonProgram::Interact));
    if (kind == QLatin1String("bytes")) {
        Write(file, to.toStdString());
    } else if (kind == QLatin1String("edit")) {
        // Replaces every place where from occurs. If the way lessons are written changes and from
        // is no longer found, the file would stay good and the row would test nothing; the check
        // after it catches that.
        const std::string edited = QString::fromStdString(good).replace(from, to).toStdString();
        QVERIFY(edited != good);
        Write(file, edited);
    } else if (kind == QLatin1String("growth")) {
        Write(file, pop::WriteLesson(pop::DefaultLesson(pop::LessonProgram::Growth)));
    } else if (kind == QLatin1String("large")) {
        // Spaces after the end are allowed in JSON, so the size is the only thing wrong. The file
        // gets exactly one byte more than the limit: a lesson of 900 bytes would be followed by
        // 1047677 spaces, 1048577 bytes in all, the number the message gives.
        Write(file, good + std::string(pop::kLessonMaxBytes + 1 - good.size(), ' '));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("папка.poplesson")));
        file = path(QStringLiteral("папка.poplesson"));
    } else if (kind == QLatin1String("missing")) {
        file = path(QStringLiteral("нет.poplesson"));
    } else if (kind == QLatin1String("pipe")) {
        // Nobody writes to this pipe, so a plain opening for reading would wait for ever; the test
        // ends only if the kind of file is found out first. The rights 0600 let the owner read it,
        // so they cannot be the reason for the refusal.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (kind == QLatin1String("unreadable")) {
        if (::geteuid() == 0)
            QSKIP("root reads a file whatever its rights");
        Write(file, good);
        // Only writing is left to the owner. The test is skipped for root, who could read the file
        // all the same and would open a good lesson.
        QVERIFY(QFile::setPermissions(file, QFileDevice::WriteOwner));
    }
    // Something on the screen to keep: a predation run kept, hares and lynx, the plane.
    setUp(*form_, Setup::HareAndLynx);
    Key(*form_, Qt::Key_M);
    Type(form_->K1, QStringLiteral("0300"));
    Build(*form_);
    const Screen before = ScreenOf(*form_);

    // Set up only after the state is ready, so that the count of one box below belongs to the
    // opening alone.
    BoxRecorder boxes;
    Answer(*form_, {}, file);
    Key(*form_, Qt::Key_O);
    QCOMPARE(int(boxes.boxes.size()), 1);
    QCOMPARE(boxes.boxes[0].caption, QString::fromUtf8("Урок не открыт"));
    QVERIFY2(boxes.boxes[0].text.startsWith(
                 QString::fromUtf8("Урок «%1» не открыт.\n").arg(QDir::toNativeSeparators(file))),
             qPrintable(boxes.boxes[0].text));
    QVERIFY2(boxes.boxes[0].text.contains(said), qPrintable(boxes.boxes[0].text));
    QVERIFY(ScreenOf(*form_) == before);
    // No lesson was open before, so any row in the band would have come from the refused file.
    QVERIFY(BandRows(form_->Chart1->plot(), form_->lessons()).isEmpty());
}

void InteractLessonTest::fixedControlsOfTheExampleLesson() {
    BoxRecorder boxes;
    // POP_LESSONS_DIR comes from the build as a string literal and is joined to the file name by
    // the compiler. The values checked below are those in the lesson file itself, so a change to
    // that lesson has to be followed here.
    QVERIFY(form_->lessons()->open(QStringLiteral(POP_LESSONS_DIR "/gause-exclusion.poplesson")));
    QCOMPARE(form_->A1_1->tag(), 236);
    QVERIFY(form_->A1_1->isFixed() && form_->A2_1->isFixed() && !form_->K2->isFixed());
    // α typed, stepped, wheeled: it stays; K2 takes what is typed.
    Type(form_->A1_1, QStringLiteral("0100"));
    QTest::keyClick(form_->A1_1->edit(), Qt::Key_Up);
    QCOMPARE(form_->A1_1->tag(), 236);
    Type(form_->K2, QStringLiteral("0150"));
    QCOMPARE(form_->K2->tag(), 150);
    // The model stays: another button cannot be chosen, by the mouse or by the arrows.
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    form_->T1->setFocus(Qt::TabFocusReason);
    // An arrow key in a group of radio buttons normally moves the choice to the next one; with T2
    // and T3 disabled it has nowhere to go.
    QTest::keyClick(form_->T1, Qt::Key_Down);
    QVERIFY(form_->T1->isChecked());
    QCOMPARE(form_->T2->toolTip(), QString::fromUtf8("Закреплено в уроке"));
    // The fit would fit α: it does not start, and says why.
    Key(*form_, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The refusal names both fixed cells and stands at the end of the data's caption. No box is
    // shown for it, which the empty recorder confirms below.
    QVERIFY2(Overlay(*form_)->captionText().endsWith(
                 QString::fromUtf8("Подбор не начат: в уроке закреплено α12, α21")),
             qPrintable(Overlay(*form_)->captionText()));
    QCOMPARE(form_->A1_1->tag(), 236);
    QVERIFY(boxes.boxes.empty());
    // Another lesson lets go of them.
    QVERIFY(form_->lessons()->open(QStringLiteral(POP_LESSONS_DIR "/hare-and-lynx.poplesson")));
    QVERIFY(!form_->A1_1->isFixed());
    QVERIFY(form_->T2->isChecked() && form_->T2->isEnabled()); // now predation is fixed
    QVERIFY(!form_->T1->isEnabled());
    QVERIFY(form_->PhasePlane1->isVisible());
}

void InteractLessonTest::startValuesBringTheLessonBack() {
    QVERIFY(form_->lessons()->open(QStringLiteral(POP_LESSONS_DIR "/hare-and-lynx.poplesson")));
    const Screen opened = ScreenOf(*form_);
    // A pupil's changes: cells, the model, a trajectory, the view, the scale.
    ClickOnPlane(*form_, 0.5, 0.5);
    Key(*form_, Qt::Key_F);
    QTest::mouseClick(form_->T1, Qt::LeftButton);
    Type(form_->N01, QStringLiteral("0005"));
    Build(*form_);
    Key(*form_, Qt::Key_Plus);
    Key(*form_, Qt::Key_N); // «Начальные значения»
    Screen back = ScreenOf(*form_);
    // All of the lesson but the scale, which is the room's.
    QCOMPARE(back.lesson.scalePercent, 125);
    // The scale is checked first, then set equal in the copy, so that one comparison can cover all
    // the rest of the lesson. One Ctrl+Plus from 100 gives the 125.
    back.lesson.scalePercent = opened.lesson.scalePercent;
    QCOMPARE(back.lesson, opened.lesson);
    QCOMPARE(back.data, opened.data);
    QCOMPARE(back.overlay, opened.overlay);
    QCOMPARE(back.planeShown, true);
}

void InteractLessonTest::ownDataIsDrawnJudgedAndOffered() {
    setUp(*form_, Setup::OwnData);
    const pop::ExperimentOverlay* overlay = Overlay(*form_);
    // Compares pointers: the overlay must show the pasted set itself and not another with the same
    // readings.
    QVERIFY(overlay->shown() == overlay->ownData());
    const QStringList caption = overlay->captionText().split(QLatin1Char('\n'));
    // value() gives an empty string for a line that is not there, so a caption that is too short
    // fails a check instead of reading past the list.
    QCOMPARE(caption.value(0), QString::fromUtf8("Свои данные"));
    QVERIFY(caption.value(1).startsWith(QString::fromUtf8("R² = ")));
    QVERIFY(caption.value(2).startsWith(QString::fromUtf8("Вывод")));
    QCOMPARE(int(overlay->markers().size()), 2);
    // Offered in the data list beside Gause's mixture, and fitted as it is.
    form_->Chart1->setFocus();
    QTest::keyClick(form_->Chart1, Qt::Key_D, Qt::ControlModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << action->objectName();
    // The empty name is the separator between the sets and the command that removes the data. The
    // order counts as well as the names.
    QCOMPARE(entries, (QStringList{"ExperimentSet_gause-mixture", "ExperimentSet_own", QString(),
                                   "ExperimentRemoveAction"}));
    // Closed first, because an open popup would take the key that starts the fit.
    menu->close();
    Key(*form_, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    // The first row pasted in setUp is time 0 with 2 and 2, and nothing was typed into N01, so the
    // 2 can only come from the data.
    QCOMPARE(form_->N01->tag(), 2); // the first reading became N0
    // No data for symbiosis: the command is greyed there.
    QVERIFY(form_->lessons()->ownDataAction()->isEnabled());
    QTest::mouseClick(form_->T3, Qt::LeftButton);
    QVERIFY(!form_->lessons()->ownDataAction()->isEnabled());
}

void InteractLessonTest::aFailedSaveLeavesTheOldFile() {
    const QString file = path(QStringLiteral("урок.poplesson"));
    // Deliberately not a lesson: its 21 bytes are compared after each refused or failed save, so
    // any write to the file would show.
    Write(file, "старый урок");
    BoxRecorder boxes;
    Answer(*form_, {}, file);
    // Asked about the file that is there: not replaced, back to the dialog at its name, which
    // is cancelled then.
    QStringList questions;
    form_->lessons()->setQuestionBox([&](QWidget*, const QString&, const QString& text) {
        questions << text;
        return false;
    });
    QStringList starts;
    // Takes the place of the answer set above. The first call gives the existing file and the
    // second an empty name, which stands for a cancelled dialog; without it, the refused question
    // and the file dialog would follow each other without end.
    form_->lessons()->setSaveDialog([&](QWidget*, const QString&, const QString& start) {
        starts << start;
        return starts.size() == 1 ? file : QString();
    });
    Key(*form_, Qt::Key_U);
    QCOMPARE(questions,
             QStringList{QString::fromUtf8("Файл «%1» уже есть. Заменить его?").arg(file)});
    QCOMPARE(starts.value(1), file);
    QCOMPARE(Bytes(file), std::string("старый урок"));
    // Replaced, but the disk takes no more than a few bytes: the old file stays whole, and the
    // box says so.
    form_->lessons()->setQuestionBox([](QWidget*, const QString&, const QString&) { return true; });
    form_->lessons()->setSaveDialog([&](QWidget*, const QString&, const QString&) { return file; });
    {
        // The block ends the limit before anything is checked or written again. 16 bytes are fewer
        // than any lesson needs and fewer than the old file's 21, so a file overwritten in place
        // could not pass for the old one.
        const pop::testing::FileSizeLimit limit(16);
        QVERIFY(limit.active());
        Key(*form_, Qt::Key_U);
    }
    QCOMPARE(int(boxes.boxes.size()), 1);
    QCOMPARE(boxes.boxes[0].caption, QString::fromUtf8("Урок не сохранён"));
    QVERIFY2(boxes.boxes[0].text.endsWith(QString::fromUtf8("Прежний файл не изменён.")),
             qPrintable(boxes.boxes[0].text));
    QCOMPARE(Bytes(file), std::string("старый урок"));
    // The failed save must leave no half-written file beside the old one. The folder is listed
    // before the pipe is made, which belongs to the next step.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files),
             QStringList{QStringLiteral("урок.poplesson")});
    // A pipe is never written to, and not waited for.
    const QString pipe = path(QStringLiteral("канал.poplesson"));
    // Opening a pipe for writing waits until somebody reads it, and nobody does here, so the test
    // would hang if the save tried it.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    form_->lessons()->setSaveDialog([&](QWidget*, const QString&, const QString&) { return pipe; });
    Key(*form_, Qt::Key_U);
    QCOMPARE(int(boxes.boxes.size()), 2);
    QVERIFY2(boxes.boxes[1].text.contains(QString::fromUtf8("— не обычный файл")),
             qPrintable(boxes.boxes[1].text));
    // Written at last, it is the lesson the window shows.
    form_->lessons()->setSaveDialog([&](QWidget*, const QString&, const QString&) { return file; });
    Key(*form_, Qt::Key_U);
    // Still the two boxes from before: a save that succeeds shows none. The question about
    // replacing is still answered yes by the function set above.
    QCOMPARE(int(boxes.boxes.size()), 2);
    const pop::LessonReading reading = pop::ReadLesson(Bytes(file), pop::LessonProgram::Interact);
    QVERIFY(reading.lesson.has_value());
    QCOMPARE(*reading.lesson, form_->lessons()->currentLesson());
}

void InteractLessonTest::englishWindowRefusesInEnglish() {
    // Installed before the window is made, so that its menus are built in English; form_ was made
    // in init, before the translation. The text of the open action confirms that it took hold.
    pop::InstallTranslations(QStringLiteral("en"));
    std::unique_ptr<TForm1> english = ShownWindow();
    QVERIFY(english != nullptr);
    QCOMPARE(english->lessons()->openAction()->text(), QStringLiteral("Open lesson…"));
    const QString file = path(QStringLiteral("growth.poplesson"));
    Write(file, pop::WriteLesson(pop::DefaultLesson(pop::LessonProgram::Growth)));
    BoxRecorder boxes;
    Answer(*english, {}, file);
    Key(*english, Qt::Key_O);
    // Before the comparisons, since a failed one leaves the function at once and would let the
    // tests after it run in English. The recorder already holds the finished texts.
    pop::RemoveTranslations();
    QCOMPARE(int(boxes.boxes.size()), 1);
    QCOMPARE(boxes.boxes[0].caption, QStringLiteral("Lesson not opened"));
    QCOMPARE(boxes.boxes[0].text,
             QStringLiteral("The lesson “%1” was not opened.\nThis is a lesson of the program "
                            "“Population growth” (popgrowth): open it there.")
                 .arg(file));
}

// Through the real dialog: cancelled, nothing is asked or written; given, its details are saved.
void InteractLessonTest::saveAsksForTheDetailsFirst() {
    const QString file = path(QStringLiteral("урок.poplesson"));
    QStringList starts;
    // Only the file dialog is replaced; the one for the details is the real one. As long as starts
    // is empty, the file dialog has not been reached, which is what the cancelled save has to
    // show.
    form_->lessons()->setSaveDialog([&](QWidget*, const QString&, const QString& start) {
        starts << start;
        return file;
    });
    // Has to be called before the save command: trigger waits inside the dialog, and the queued
    // timer answers it from the dialog's own event loop.
    const auto answer = [this](bool save) {
        QTimer::singleShot(0, form_.get(), [save] {
            auto* dialog = qobject_cast<pop::LessonSaveDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            if (!save) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            QTest::keyClicks(dialog->titleEdit(), QStringLiteral("Lotka"));
            for (const char* name : {"model", "K1"}) {
                QCheckBox* box = dialog->fixBox(name);
                // Clicked near the left edge, on the tick itself. In a box stretched by the layout
                // the middle can lie beyond the end of the label, where QCheckBox does not take a
                // click.
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
            }
            QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
        });
    };
    answer(false);
    form_->lessons()->saveAction()->trigger();
    QVERIFY(starts.isEmpty());
    QVERIFY(!QFile::exists(file));
    answer(true);
    form_->lessons()->saveAction()->trigger();
    QCOMPARE(starts, QStringList{QStringLiteral("Lotka.poplesson")}); // named after the title
    const pop::LessonReading reading = pop::ReadLesson(Bytes(file), pop::LessonProgram::Interact);
    QVERIFY(reading.lesson.has_value());
    QCOMPARE(reading.lesson->title, std::string("Lotka"));
    QCOMPARE(reading.lesson->fixed, (std::vector<std::string>{"model", "K1"}));
    // Saved, not fixed for the teacher who prepares it; the title is shown.
    QVERIFY(!form_->K1->isFixed());
    QCOMPARE(BandRows(form_->Chart1->plot(), form_->lessons()), QStringList{"Lotka"});
}

void InteractLessonTest::dialogsGrowWithTheWindow_data() {
    QTest::addColumn<QString>("dialog");
    for (const char* dialog :
         {"lessonSaveDialog", "ownDataDialog", "replaceQuestion", "openLessonDialog"})
        QTest::newRow(dialog) << QString::fromLatin1(dialog);
}

// The lesson's windows of their own at the program's scale, as its other boxes.
void InteractLessonTest::dialogsGrowWithTheWindow() {
    QFETCH(QString, dialog);
    Key(*form_, Qt::Key_Plus);
    Key(*form_, Qt::Key_Plus); // 150 %
    QCOMPARE(form_->findChild<pop::WindowScale*>()->factor(), 1.5);
    QFont seen, base;
    QString name;
    // A repeating timer and not a single shot, because the question about replacing is the second
    // dialog on its way: the details dialog has to be answered first. It ticks in the event loop
    // of whichever dialog is open.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        if (shown == nullptr || !shown->isVisible())
            return;
        if (shown->objectName() == QLatin1String("lessonSaveDialog") &&
            dialog == QLatin1String("replaceQuestion")) {
            QTest::mouseClick(qobject_cast<pop::LessonSaveDialog*>(shown)->saveButton(),
                              Qt::LeftButton);
            return;
        }
        // Stopped before Escape, so that no later tick overwrites the name and the fonts. All
        // three are read while the dialog is still there, since closing it may destroy it.
        watch.stop();
        name = shown->objectName();
        seen = shown->font();
        // The application's font for this kind of widget, without the window's scale, serves as
        // the measure for the dialog's own font.
        base = QApplication::font(shown);
        QTest::keyClick(shown, Qt::Key_Escape);
    });
    watch.start(10);
    if (dialog == QLatin1String("ownDataDialog")) {
        form_->lessons()->ownDataAction()->trigger();
    } else if (dialog == QLatin1String("openLessonDialog")) {
        form_->lessons()->setOpenDialog(nullptr); // Qt's own dialog
        Key(*form_, Qt::Key_O);
    } else {
        const QString file = path(QStringLiteral("урок.poplesson"));
        // The file only has to exist for the question to come; its contents are not looked at
        // here. The row for the details dialog runs the same steps but ends earlier, as Escape
        // cancels the save before a file is asked for.
        Write(file, "{}");
        int asked = 0; // the name refused, the file dialog comes back: cancelled then
        form_->lessons()->setSaveDialog([file, &asked](QWidget*, const QString&, const QString&) {
            return asked++ == 0 ? file : QString();
        });
        Key(*form_, Qt::Key_U);
    }
    // Stays empty if no dialog came up, so the row fails here and not on the font.
    QCOMPARE(name, dialog);
    // A font has its size either in pixels or in points, and pixelSize() is -1 for one set in
    // points. Pixels are whole and rounded down, 13 becoming 19 and not 19.5; points keep the
    // fraction, 9 becoming 13.5.
    if (base.pixelSize() > 0)
        QCOMPARE(seen.pixelSize(), int(std::floor(base.pixelSize() * 1.5)));
    else
        QCOMPARE(seen.pointSizeF(), base.pointSizeF() * 1.5);
}

POP_QTEST_MAIN(InteractLessonTest)

#include "InteractUn_lesson_test.moc"
