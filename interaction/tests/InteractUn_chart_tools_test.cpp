// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the chart tools in popinteract's window: the read-out of both species against the
// engine, compared builds, the menu, the window at 200 % and the starting values.
#include "InteractUn.h"

#include "chart_tools.h"
#include "form_support.h"
#include "interaction_model.h"
#include "lesson_commands.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "phase_plane.h"
#include "tchart.h"
#include "testing/plot_hover.h"
#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <qcustomplot.h>

#include <cmath>
#include <memory>
#include <vector>

using pop::InteractionKind;
using pop::interaction::TForm1;

namespace {

// Drives the whole window with mouse clicks and keys, then checks what the chart, its tools, the
// menu and the cells show. Each test runs on a form of its own, made before it and destroyed after
// it, so typed values and kept builds do not carry over. Tests that need curves build first and
// read the plot afterwards. Expected read-out values come from running the engine directly and are
// put into the chart's notation here, so both sides are compared as text.
QString Number(double value) {
    return QString::fromStdString(pop::AxisNotation(pop::FormatSampleNumber(value)));
}

} // namespace

// Lets QTest keep the kind in a data column, which goes through QVariant. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(InteractionKind)

class InteractChartToolsTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls this before each test and each data row, and cleanup() after it even when the
    // test failed.
    void init();
    void cleanup();
    void hoverReadsBothSpecies_data();
    void hoverReadsBothSpecies();
    void comparesThreeBuildsByWhatDiffers();
    void menuListsTheChartsCommandsThenTheWindows();
    void everyShortcutFiresOnceFromEitherView_data();
    void everyShortcutFiresOnceFromEitherView();
    void scaledToTheLargestStepKeepsEveryLabelWhole();
    void startValuesPutTheWindowBack();

private:
    // The digits are typed with their leading zeros, four in all, one key event each as a user
    // would: "0150" ends as the value 150.
    void typeIntoCell(pop::MaskEdit* edit, const QString& digits) {
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, digits);
    }
    // The click makes the build; the replot is asked for here so that callers can read the plot
    // straight away.
    void build() {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        form_->Chart1->replotIfNeeded();
    }
    pop::ChartTools* tools() const { return form_->Chart1->findChild<pop::ChartTools*>(); }

    std::unique_ptr<TForm1> form_;
};

void InteractChartToolsTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->setEnabled(true); // as the splash leaves it
    form_->show();
    // Key presses and focus changes need an active window, so the test does not start before it is
    // one.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void InteractChartToolsTest::cleanup() {
    form_.reset();
}

// One row for each model, each at another part of the time axis. The button's name and the kind
// must mean the same model: the first sets the window, the second the engine.
void InteractChartToolsTest::hoverReadsBothSpecies_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<InteractionKind>("kind");
    QTest::addColumn<double>("t");
    QTest::newRow("competition, early") << "T1" << InteractionKind::Competition << 1.3;
    QTest::newRow("predation, mid-way") << "T2" << InteractionKind::Predation << 24.0;
    QTest::newRow("symbiosis, at the end") << "T3" << InteractionKind::Symbiosis << 50.0;
}

void InteractChartToolsTest::hoverReadsBothSpecies() {
    QFETCH(QString, model);
    QFETCH(InteractionKind, kind);
    QFETCH(double, t);
    QTest::mouseClick(form_->findChild<QRadioButton*>(model), Qt::LeftButton);
    build();
    // The engine runs on default parameters, so the test holds only while the form starts with the
    // same values; that is why nothing is typed into the cells here.
    std::vector<pop::TrajectorySample> samples;
    pop::RunInteraction(kind, pop::InteractionParams{},
                        [&](const pop::TrajectorySample& sample) { samples.push_back(sample); });

    // A pointer stands on a whole pixel and may miss t by a little, so the expected sample is
    // looked up for the time returned, not for the one asked for.
    const double time = pop::testing::HoverAtTime(form_->Chart1->plot(), t);
    const size_t nearest = pop::testing::NearestInTime(samples, time);
    const QStringList expected{QStringLiteral("t = ") + Number(samples[nearest].t),
                               QStringLiteral("Вид 1: ") + Number(samples[nearest].N1),
                               QStringLiteral("Вид 2: ") + Number(samples[nearest].N2)};
    QCOMPARE(tools()->readoutLines(), expected);
    // The description has to end with the same lines joined into one, so that a screen reader gets
    // what the eye sees.
    QVERIFY(form_->Chart1->accessibleDescription().endsWith(QStringLiteral("Курсор: ") +
                                                            expected.join(QStringLiteral("; "))));
}

// Four builds are made and each changes one thing: the first value, then the model, then another
// value. The last one is the current build, and the three before it are the kept ones.
void InteractChartToolsTest::comparesThreeBuildsByWhatDiffers() {
    build();
    tools()->action("compareAction")->trigger();
    typeIntoCell(form_->R1->edit(), QStringLiteral("0150"));
    build();
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    build();
    typeIntoCell(form_->K1->edit(), QStringLiteral("0200"));
    build();
    QCOMPARE(tools()->keptRunCount(), 3);
    const QStringList caption = tools()->compareCaption();
    // Captions run from the newest kept build to the oldest and name what sets each apart from the
    // current one. The build just before differs in a single value.
    QCOMPARE(caption.at(0), QStringLiteral("K1 = 100"));
    // r1 is missing from this caption as the run had the typed 0150, which the current build still
    // has; the oldest run below was made before that and so lists r1 = 1,00.
    QCOMPARE(caption.at(1), QStringLiteral("Межвидовая конкуренция; K1 = 100; K2 = 100; r2 = 1,00; "
                                           "α12 = 0,30; α21 = 0,30"));
    QCOMPARE(caption.at(2), QStringLiteral("Межвидовая конкуренция; K1 = 100; K2 = 100; r1 = 1,00; "
                                           "r2 = 1,00; α12 = 0,30; α21 = 0,30"));
    // Two kept curves a run, none of them a series of the window.
    QCOMPARE(form_->Chart1->seriesCount(), 4);
    // The window's 4 graphs and 2 for each of the 3 kept runs make 10; the series count above must
    // not grow with them.
    QCOMPARE(form_->Chart1->plot()->graphCount(), 4 + 3 * 2);
    // The current build's curve keeps its plain look while others are compared with it.
    QCOMPARE(form_->Series1->graph()->pen(), QPen(QColor(0, 0, 255), 1, Qt::SolidLine));
    tools()->action("clearCompareAction")->trigger();
    QCOMPARE(form_->Chart1->plot()->graphCount(), 4);
}

void InteractChartToolsTest::menuListsTheChartsCommandsThenTheWindows() {
    form_->Chart1->setFocus(Qt::TabFocusReason);
    // Opened from the keyboard, with the focus on the chart. The menu may take a moment to appear,
    // hence the waiting check below.
    QTest::keyClick(form_->Chart1, Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = tools()->menu();
    QTRY_VERIFY(menu->isVisible());
    QStringList names;
    for (QAction* action : menu->actions())
        names.append(action->isSeparator() ? QStringLiteral("|") : action->objectName());
    // The whole list is compared, order and separators included, so a command added, moved or left
    // without an object name fails here.
    QCOMPARE(names, QStringList({"PhasePlaneAction",
                                 "|",
                                 "copyPictureAction",
                                 "copyDataAction",
                                 "savePictureAction",
                                 "saveDataAction",
                                 "printAction",
                                 "|",
                                 "compareAction",
                                 "clearCompareAction",
                                 "|",
                                 "legendAction",
                                 "contrastAction",
                                 "|",
                                 "zoomInWindowAction",
                                 "zoomOutWindowAction",
                                 "normalSizeAction",
                                 "startValuesAction",
                                 "|",
                                 "ExperimentDataAction",
                                 "ExperimentFitAction",
                                 "ownDataAction",
                                 "|",
                                 "openLessonAction",
                                 "saveLessonAction",
                                 "|",
                                 "taskAction",
                                 "worksheetAction"}));
    menu->hide();
}

// Two flags give four rows: either view, with the focus on the view itself or in a cell of the
// form.
void InteractChartToolsTest::everyShortcutFiresOnceFromEitherView_data() {
    QTest::addColumn<bool>("phase");
    QTest::addColumn<bool>("fromCell");
    QTest::newRow("time view, the chart focused") << false << false;
    QTest::newRow("time view, a cell focused") << false << true;
    QTest::newRow("phase view, the plane focused") << true << false;
    QTest::newRow("phase view, a cell focused") << true << true;
}

// Each key of every command on either view runs its command once where it is offered and never
// where it is not: a key registered twice in the window would run neither.
void InteractChartToolsTest::everyShortcutFiresOnceFromEitherView() {
    QFETCH(bool, phase);
    QFETCH(bool, fromCell);
    build();
    // The dialogs are replaced by answers that cancel at once; a real one would wait for a user
    // and hold up the test.
    tools()->setFileDialog([](QWidget*, const QString&, const QString&, QString*) {
        return QString(); // cancelled
    });
    tools()->setPrintDialog([](QPrinter*, QWidget*) { return false; });
    form_->lessons()->setOpenDialog([](QWidget*, const QString&, const QString&) {
        return QString(); // cancelled
    });
    form_->lessons()->setDetailsDialog(
        [](QWidget*, const pop::LessonDetails&, const std::vector<pop::FixableControl>&) {
            return std::optional<pop::LessonDetails>(); // cancelled
        });
    pop::PhasePlane* plane = form_->PhasePlane1;
    if (phase)
        QTest::mouseClick(form_->PhaseButton, Qt::LeftButton);
    QWidget* view = phase ? static_cast<QWidget*>(plane) : form_->Chart1;
    QVERIFY(view->isVisible());
    QWidget* focus = fromCell ? form_->N01->edit() : view;
    // What the phase view offers: the commands that work on the view shown.
    const QStringList phaseCommands{
        "PhasePlaneAction",   "viewCopyPictureAction", "copyDataAction",   "savePictureAction",
        "saveDataAction",     "printAction",           "legendAction",     "contrastAction",
        "zoomInWindowAction", "zoomOutWindowAction",   "normalSizeAction", "startValuesAction",
        "openLessonAction",   "saveLessonAction",      "taskAction",       "worksheetAction"};
    // Commands that sit on both views are taken once, so that their keys are neither pressed nor
    // counted twice.
    QList<QAction*> actions = form_->Chart1->actions();
    for (QAction* action : plane->actions())
        if (!actions.contains(action))
            actions.append(action);
    int keys = 0;
    for (QAction* action : actions) {
        for (const QKeySequence& sequence : action->shortcuts()) {
            const QString what =
                QStringLiteral("%1 by %2").arg(action->objectName(), sequence.toString());
            // «Копировать рисунок» only from the view itself, each view's from its own; a
            // disabled command stays silent.
            const bool own = action->objectName() == QLatin1String("viewCopyPictureAction");
            // Three conditions together: the view shown offers the command, a shortcut limited to
            // its own widget has the focus on that view, and the command is enabled. When one
            // fails, the key is still pressed and must trigger nothing.
            const bool offered =
                (phase ? phaseCommands.contains(action->objectName()) : !own) &&
                (action->shortcutContext() != Qt::WidgetShortcut || focus == view) &&
                action->isEnabled();
            // A new spy for each key, so that the count belongs to this press alone.
            QSignalSpy triggered(action, &QAction::triggered);
            // Set again for each key, as the command before may have moved the focus.
            focus->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(focus, sequence[0].key(), sequence[0].keyboardModifiers());
            // An open popup would take the next keys, so it is closed before going on.
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close(); // the experiment data's list
            QVERIFY2(triggered.count() == (offered ? 1 : 0), qPrintable(what));
            // Switching views hides the one under test, so the same key is sent again to whatever
            // has the focus now; this also shows that the command works from the other side.
            if (action == plane->toggleAction()) { // back to the view under test
                QTest::keyClick(QApplication::focusWidget(), sequence[0].key(),
                                sequence[0].keyboardModifiers());
                QVERIFY2(view->isVisible(), qPrintable(what));
            }
            ++keys;
        }
    }
    // Counts every key pressed, silent ones included, so it is the same in all four rows. It
    // catches a shortcut that got lost, which the loop alone would pass over; a new shortcut has
    // to raise it.
    QCOMPARE(keys, 28);
    QVERIFY(view->isVisible());
}

// Each model's layout at the largest step the screen holds (200 % on a large screen, 150 % on a
// small one): the whole window on the screen, every label whole; back at 100 % in its place.
void InteractChartToolsTest::scaledToTheLargestStepKeepsEveryLabelWhole() {
    const double largest = pop::testing::LargestMainWindowStep();
    if (largest == 0)
        QSKIP("no figures for this screen: run it on 1024x768 or 1920x1080 (ctest does)");
    // Taken at 100 % before any step; the checks after each model compare with these.
    const QSize size = form_->size();
    const QPoint place = form_->pos();
    const QRect screen = form_->screen()->availableGeometry();
    for (const char* model : {"T1", "T2", "T3"}) {
        QTest::mouseClick(form_->findChild<QRadioButton*>(model), Qt::LeftButton);
        // The presses beyond the largest step must change nothing, which the size check below
        // confirms.
        for (int step = 0; step < 5; ++step) // one more than 200 % needs
            QTest::keyClick(form_->Button1, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(form_->size(),
                 QSize(std::lround(size.width() * largest), std::lround(size.height() * largest)));
        // The frame counts too, so the title bar has to fit on the screen as well.
        QVERIFY(screen.contains(form_->frameGeometry()));
        // The chart's top is 213 at 100 %; at 150 % it is 319.5, rounded to 320.
        QCOMPARE(form_->Chart1->geometry().top(), int(std::lround(213 * largest)));
        // The menu offers no further step, and says why where the screen stops it.
        QTest::keyClick(form_->Chart1, Qt::Key_Menu);
        QMenu* menu = tools()->menu();
        QTRY_VERIFY(menu->isVisible());
        QAction* zoomIn = tools()->action("zoomInWindowAction");
        QVERIFY(menu->actions().contains(zoomIn));
        QVERIFY(!zoomIn->isEnabled());
        // Checked both ways: the text names 150 % when the screen stops the window there, and must
        // not when 200 % is reached.
        QCOMPARE(zoomIn->text().contains(QStringLiteral("150 %")), largest == 1.5);
        menu->hide();
        for (const QLabel* label : form_->findChildren<QLabel*>()) {
            // Labels that belong to another model are hidden and have no say in this layout.
            if (!label->isVisibleTo(form_.get()) || label->text().isEmpty())
                continue;
            // The text's width in the label's own font has to fit inside its contents; otherwise
            // it would be cut.
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                         label->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 in %2").arg(label->objectName(), model)));
            // Inside its row, and the row inside the box.
            const QWidget* row = label->parentWidget();
            QVERIFY(row->rect().contains(label->geometry()));
            QVERIFY2(row->parentWidget()->rect().contains(row->geometry()),
                     qPrintable(row->objectName()));
        }
        // Back to 100 % before the next model, so that each one starts from the same size and a
        // drift in size or place shows at once.
        QTest::keyClick(form_->Button1, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(form_->size(), size);
        QCOMPARE(form_->pos(), place);
    }
}

void InteractChartToolsTest::startValuesPutTheWindowBack() {
    QTest::mouseClick(form_->T2, Qt::LeftButton);
    typeIntoCell(form_->N01->edit(), QStringLiteral("0033"));
    typeIntoCell(form_->P1->edit(), QStringLiteral("0150"));
    typeIntoCell(form_->D->edit(), QStringLiteral("0090"));
    // Shows that typing did change the value; without this, the checks after the reset could pass
    // on cells that were never touched.
    QCOMPARE(form_->P1->tag(), 150);
    // Sent from the cell typed into last, so the command must work while a cell has the focus.
    QTest::keyClick(form_->D->edit(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form_->N01->tag(), 10);
    QCOMPARE(form_->P1->tag(), 30);
    QCOMPARE(form_->D->tag(), 30);
    // The model goes back as well as the numbers, and the parts of the form that depend on it must
    // follow.
    QVERIFY(form_->T1->isChecked());
    QVERIFY(form_->I1->isVisible() && !form_->I2->isVisible());
    QVERIFY(form_->PA_1->isVisible() && !form_->PD->isVisible());
}

POP_QTEST_MAIN(InteractChartToolsTest)
#include "InteractUn_chart_tools_test.moc"
