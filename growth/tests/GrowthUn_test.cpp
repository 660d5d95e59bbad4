// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of popgrowth's main window, driven by real mouse and key events under offscreen.
#include "GrowthUn.h"

#include "AboutUn.h"
#include "form_support.h"
#include "growth_model.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "spin_button.h"
#include "tchart.h"

#include <qcustomplot.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "testing/qtest_main.h"
#include "testing/window_helpers.h"

using pop::GrowthKind;
using pop::GrowthParams;
using pop::GrowthSample;
using pop::growth::TForm1;

namespace {

const char* const kFailureCaption = "Ошибка переполнения";
// The text for a build that overflows. Its advice, a shorter duration or a lower rate, fits that
// case only.
const char* const kFailureText =
    "Попробуйте изменить параметры: уменьшить длительность опыта и (или) уменьшить скорость роста";
// Shown under the same caption as the overflow, when the logistic model is built with K at 0.
const char* const kNoCapacityText = "Ёмкость среды K должна быть не меньше 1";

// One call of the box hook, kept so that a test can check who owned the box and what it said. The
// owner is a plain pointer to a window that the test holds.
struct FailureRecord {
    QWidget* owner;
    QString caption;
    QString text;
};

// Records a key press reaching a widget, whoever else saw it first.
class KeySeen : public QObject {
public:
    // Watches for one key code; presses of other keys are not counted.
    explicit KeySeen(int key) : key_(key) {}
    int count = 0;

protected:
    // Returning false lets the event go on to the widget, so watching changes nothing. Filters on
    // the application run before a filter on the widget, so a key swallowed there would leave the
    // count at 0.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) {
            ++count;
        }
        return false;
    }

private:
    int key_;
};

} // namespace

// Each test gets its own window and help window from init(), acts on them with mouse and key
// events, and reads the result from the public controls and series. Message boxes go to a hook
// that fills failures_, so a failing build returns without waiting for a click. Curves are checked
// against engineRun(), which calls the model directly. The tests that need the real box take the
// hook off, and queue the click that closes it before they start the build.
class GrowthUnTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each data row as well, so no row sees the curve, focus or
    // model that another one left.
    void init();
    void cleanup();

    void startState();
    // Qt Test pairs functions by name: the one ending in _data fills the table, and the other runs
    // once for each row.
    void partsCarryTheirNames_data();
    void partsCarryTheirNames();
    void layoutAtDefinedSize_data();
    void layoutAtDefinedSize();
    void resizeKeepsTopBandAndButtonColumn();
    void shrinkingStopsWhereTheTopBandFits();
    void separatorIsALoweredLine();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void modelSwitch_data();
    void modelSwitch();
    void switchFromAnotherSenderOnlyHidesPictures();
    void layoutAndBuildFollowTheCheckedButtonHoweverChecked_data();
    void layoutAndBuildFollowTheCheckedButtonHoweverChecked();
    void buildWithInitialValues_data();
    void buildWithInitialValues();
    void enterBuildsOnce_data();
    void enterBuildsOnce();
    void heldEnterBuildsOnlyOnItsFirstPress_data();
    void heldEnterBuildsOnlyOnItsFirstPress();
    void f1OpensHelp_data();
    void f1OpensHelp();
    void helpButtonOpensHelp();
    void failedBuild_data();
    void failedBuild();
    void failureBoxLooks();
    void logisticDrawsPastTheExponentialsRange();
    void failureBoxGivesTheFocusBack_data();
    void failureBoxGivesTheFocusBack();
    void zeroDuration_data();
    void zeroDuration();
    void capacityKeptWhileGreyed();
    void screenReaderEditsOnlyTheOpenCapacity();
    void noModelCheckedStopsWithEmptyChart();
    void buildEndsZoom();

private:
    // Puts a value into a cell as a user does: Tab into it (selects everything), type digits.
    void typeIntoCell(pop::MaskEdit* edit, const QString& digits);
    // Finds the button by its object name; an unknown name gives null.
    QRadioButton* modelButton(const QString& name) const;
    // Runs the engine alone, for exact comparison with what the window drew.
    static pop::GrowthResult engineRun(GrowthKind kind, const GrowthParams& params,
                                       std::vector<GrowthSample>& samples);
    void openHelpCounter();

    // Read by nearly all the tests as *form_. It is built anew in init() and destroyed in
    // cleanup().
    std::unique_ptr<TForm1> form_;
    // Held apart from the main window, which only emits helpRequested; init() joins the two.
    std::unique_ptr<pop::TFormAbout> help_;
    // Filled by the hook in the order the boxes would have come up, so its size is the number of
    // failed builds.
    std::vector<FailureRecord> failures_;
    // Counts only after openHelpCounter() has been called in the same test.
    int helpShown_ = 0;
};

// The hook and the help connection are in place before the window is shown, so nothing the window
// does can open a box that waits for a user.
void GrowthUnTest::init() {
    failures_.clear();
    helpShown_ = 0;
    form_ = std::make_unique<TForm1>();
    help_ = std::make_unique<pop::TFormAbout>(pop::AboutConfig{});
    connect(form_.get(), &TForm1::helpRequested, help_.get(), &pop::TFormAbout::ShowModal);
    // Stands in for the modal box: the call records its arguments and returns at once. The lambda
    // holds this, so cleanup() has to take it off again.
    pop::TApplication::instance()->SetBoxHook(
        [this](QWidget* owner, const QString& caption, const QString& text) {
            failures_.push_back({owner, caption, text});
        });
    QVERIFY(pop::testing::ShowActive(*form_));
}

// The hook goes first, so that nothing is recorded while the windows are being taken down.
void GrowthUnTest::cleanup() {
    pop::TApplication::instance()->SetBoxHook({});
    form_.reset();
    help_.reset();
}

// The focus must be somewhere else beforehand, since setFocus on a focused widget does nothing and
// would not select the text. With the old text selected, fewer digits than four also clear the
// rest: "0" typed over "0100" leaves "0000", not a mix of the two.
void GrowthUnTest::typeIntoCell(pop::MaskEdit* edit, const QString& digits) {
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, digits);
}

QRadioButton* GrowthUnTest::modelButton(const QString& name) const {
    return form_->findChild<QRadioButton*>(name);
}

// Samples are added at the end of the vector and it is not cleared, so callers pass an empty one.
// What comes back holds figures for the whole run, such as axisMaximum.
pop::GrowthResult GrowthUnTest::engineRun(GrowthKind kind, const GrowthParams& params,
                                          std::vector<GrowthSample>& samples) {
    return pop::RunGrowth(kind, params,
                          [&](const GrowthSample& sample) { samples.push_back(sample); });
}

// The help window is modal: close it from the nested loop and count how often it came up.
void GrowthUnTest::openHelpCounter() {
    auto* timer = new QTimer(form_.get());
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, this, [this] {
        // On most ticks the help window is closed and nothing happens. When it is open it is
        // counted and closed on the same tick, so one opening counts once.
        if (help_->isVisible()) {
            ++helpShown_;
            // Rejecting ends the modal loop, and only then does the key click or mouse click in
            // the test return.
            help_->reject();
        }
    });
    timer->start();
}

// Fixes the window as it stands before any input; other tests rely on these values, for example N0
// = 10, K = 100, a rate of 1,00 and a duration of 50.
void GrowthUnTest::startState() {
    TForm1& form = *form_;
    QCOMPARE(form.windowTitle(), QString::fromUtf8("Моделирование роста популяций"));
    QVERIFY(form.isEnabled());
    QCOMPARE(form.size(), QSize(640, 396));
    QCOMPARE(form.font().pixelSize(), 11); // the 8-point dialog face is 11 pixels high
    QVERIFY(!form.windowIcon().isNull());

    QVERIFY(form.T1->isChecked());
    QVERIFY(!form.T2->isChecked());
    QVERIFY(!form.T3->isChecked());
    QVERIFY(form.I1->isVisible());
    QVERIFY(!form.I2->isVisible());
    QVERIFY(!form.I3->isVisible());
    QVERIFY(!form.I1->Picture().isNull());
    QCOMPARE(form.I1->size(), QSize(91, 53));
    QVERIFY(!form.I3->Picture().isNull());
    QCOMPARE(form.I3->size(), QSize(161, 53));
    // I2 belongs to the model without an equation on show, so it has no picture at all.
    QVERIFY(form.I2->Picture().isNull());

    // Greying the capacity row means its caption, its edit and its spin button. The cell K1 around
    // them stays enabled, here and in the tests of the model switch.
    QVERIFY(!form.Lab2->isEnabled());
    QVERIFY(!form.MEK1->isEnabled());
    QVERIFY(!form.SBK1->isEnabled());
    QVERIFY(form.K1->isEnabled());
    QVERIFY(form.Lab1->isEnabled());
    QVERIFY(form.MEN02->isEnabled());

    // The tag holds the value as a whole number. For the rate it counts hundredths, so a tag of
    // 100 is shown as "01,00"; in the other cells the tag is the number itself, 50 shown as
    // "0050".
    QCOMPARE(form.N01->tag(), 10);
    QCOMPARE(form.K1->tag(), 100);
    QCOMPARE(form.R1->tag(), 100);
    QCOMPARE(form.Tmax->tag(), 50);
    QCOMPARE(form.MEN02->text(), QStringLiteral("0010"));
    QCOMPARE(form.MEK1->text(), QStringLiteral("0100"));
    QCOMPARE(form.MaskEdit7->text(), QStringLiteral("01,00"));
    QCOMPARE(form.MaskEdit3->text(), QStringLiteral("0050"));

    // Before the first build both series are empty and the axis runs from 0 to 10.
    QCOMPARE(form.Series1->count(), 0);
    QCOMPARE(form.Series2->count(), 0);
    QCOMPARE(form.Chart1->LeftAxis().Minimum(), 0.0);
    QCOMPARE(form.Chart1->LeftAxis().Maximum(), 10.0);

    // The dotted line lies beneath the curve.
    QCOMPARE(form.Chart1->seriesCount(), 2);
    QCOMPARE(form.Chart1->series(0), form.Series2);
    QCOMPARE(form.Chart1->series(1), form.Series1);
    QCOMPARE(form.Series2->kind(), pop::SeriesKind::Line);
    QCOMPARE(form.Series1->kind(), pop::SeriesKind::FastLine);
    QCOMPARE(form.Series2->penStyle(), Qt::DotLine);
    QCOMPARE(form.Series1->penStyle(), Qt::SolidLine);
    QCOMPARE(form.Series1->colour(), QColor(0, 0, 255));
    QCOMPARE(form.Series2->colour(), QColor(0, 0, 255));
    // What a screen reader calls the two lines.
    QCOMPARE(form.Series1->title(), QString::fromUtf8("Численность популяции"));
    QCOMPARE(form.Series2->title(), QString::fromUtf8("Поддерживающая ёмкость среды (K)"));
}

void GrowthUnTest::partsCarryTheirNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName"); // what a screen reader is told; checked if given
    QTest::addColumn<QString>("description");    // checked when given
    // These have no spoken name of their own to compare. They must still exist exactly once and
    // must not take over the caption of the group box.
    const char* const plain[] = {"Panel12", "Panel1", "Lab1", "Lab2",         "Lab3",
                                 "Label7",  "SBN02",  "SBK1", "CSpinButton7", "CSpinButton3",
                                 "N01",     "K1",     "R1",   "Tmax"};
    for (const char* name : plain) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString() << QString();
    }
    // The source text is UTF-8, so the spoken name is converted explicitly. The description stays
    // empty, and so unchecked, unless a row gives one.
    const auto named = [](const char* name, const char* spoken, const QString& description = {}) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(spoken)
                            << description;
    };
    named("Button1", "Построить");
    named("Button2", "Помощь");
    named("T1", "Неограниченный");
    named("T2", "Ограниченный, не зависящий от плотности");
    named("T3", "Ограниченный, зависящий от плотности");
    named("Chart1", "График роста популяции");
    named("GroupBox1", "Тип роста");
    named("GroupBox2", "Параметры");
    named("I1", "dN/dt = rN");
    named("I3", "dN/dt = rN(K − N)/K");
    named("I2", "Уравнение для этой модели не показано");
    named("Bevel1", "Разделитель");
    // The rows by their captions as shown; the cells speak through their edits, with the
    // caption, their range and their step.
    named("PN0", "Начальное количество особей (No)");
    named("PK", "Поддерживающая ёмкость среды (K)");
    named("PR", "Скорость роста (r)");
    named("P6", "Длительность опыта (t)");
    // Both kinds of cell hold up to 9999 in four digits. The rate reads them as hundredths, which
    // makes its upper end 99,99, and its step of 0,10 is ten of those units.
    const QString integer =
        QString::fromUtf8("Целое число от 0 до 9999; стрелки вверх и вниз меняют значение на 1");
    const QString hundredths =
        QString::fromUtf8("Число от 0,00 до 99,99; стрелки вверх и вниз меняют значение на 0,10");
    named("MEN02", "Начальное количество особей (No)", integer);
    named("MEK1", "Поддерживающая ёмкость среды (K)", integer);
    named("MaskEdit7", "Скорость роста (r)", hundredths);
    named("MaskEdit3", "Длительность опыта (t)", integer);
}

void GrowthUnTest::partsCarryTheirNames() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, description);
    // The search goes through all descendants, so a missing name and a name used twice both fail
    // here.
    const auto found = form_->findChildren<QWidget*>(name);
    QCOMPARE(found.size(), 1);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(found.front());
    QVERIFY(accessible != nullptr);
    if (!accessibleName.isEmpty()) {
        // Asked through the accessibility interface and not through the widget's property, so the
        // test sees the text that Qt hands to a screen reader.
        QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
    }
    if (!description.isEmpty()) {
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }
    // An unnamed child of a group box would be read by the box's padded caption.
    QVERIFY(accessible->text(QAccessible::Name) != QString::fromUtf8(" Параметры "));
}

void GrowthUnTest::layoutAtDefinedSize_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // in its parent
    // The first rows add up to the window of 640 by 396: the band takes 137 of the height and the
    // chart the other 259, and the button panel ends at 552 + 88 = 640.
    QTest::newRow("Panel12 docked top") << "Panel12" << QRect(0, 0, 640, 137);
    QTest::newRow("Chart1 below it") << "Chart1" << QRect(0, 137, 640, 259);
    QTest::newRow("Panel1 at the right edge") << "Panel1" << QRect(552, 0, 88, 137);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(0, 0, 257, 77);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(260, 0, 273, 133);
    // I1 and I3 start at the same point, which works because at most one of the three pictures is
    // visible at a time.
    QTest::newRow("I1") << "I1" << QRect(0, 80, 91, 53);
    QTest::newRow("I3") << "I3" << QRect(0, 80, 161, 53);
    QTest::newRow("I2") << "I2" << QRect(220, 84, 165, 89);
    QTest::newRow("T1") << "T1" << QRect(8, 16, 109, 17);
    QTest::newRow("T2") << "T2" << QRect(8, 36, 245, 17);
    QTest::newRow("T3") << "T3" << QRect(8, 56, 229, 17);
    QTest::newRow("Button1") << "Button1" << QRect(0, 8, 85, 25);
    QTest::newRow("Button2") << "Button2" << QRect(0, 36, 85, 25);
    // The cells of the first three rows have equal rectangles because each is measured inside its
    // own row panel.
    QTest::newRow("N01 cell") << "N01" << QRect(208, 2, 61, 25);
    QTest::newRow("K1 cell") << "K1" << QRect(208, 2, 61, 25);
    QTest::newRow("R1 cell") << "R1" << QRect(208, 2, 61, 25);
    // Six pixels lower in its row than the other cells, to leave room for the separator along the
    // top.
    QTest::newRow("Tmax cell below the bevel") << "Tmax" << QRect(208, 8, 61, 25);
    QTest::newRow("Bevel1 along the top of P6") << "Bevel1" << QRect(0, 0, 269, 9);
    QTest::newRow("first row under the box's caption") << "PN0" << QRect(2, 14, 269, 28);
    // Three rows of 28 below a start at 14 give 14 + 84 = 98, where this taller row begins.
    QTest::newRow("duration row at the bottom of the box") << "P6" << QRect(2, 98, 269, 33);
}

// A geometry can be read from a hidden widget too, so I2 and I3 are checked without switching the
// model.
void GrowthUnTest::layoutAtDefinedSize() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
}

// Checks the relations inside the box first, then makes the window larger and small again. Only
// the chart and the position of the button panel may follow the size.
void GrowthUnTest::resizeKeepsTopBandAndButtonColumn() {
    TForm1& form = *form_;
    // The rows: three stacked from the top, the duration row at the bottom of the box.
    QCOMPARE(form.PN0->geometry().top() + 28, form.PK->geometry().top());
    QCOMPARE(form.PK->geometry().top() + 28, form.PR->geometry().top());
    QCOMPARE(form.P6->height(), 33);
    // QRect::bottom() is the last row of pixels inside the rectangle, hence the + 1 to reach the
    // next one.
    QCOMPARE(form.PR->geometry().bottom() + 1, form.P6->geometry().top());
    // Each caption ends at the same edge, level with its cell: the same band of the row.
    for (const auto& [caption, cell] : {std::pair<QLabel*, QWidget*>{form.Lab1, form.N01},
                                        {form.Lab2, form.K1},
                                        {form.Lab3, form.R1},
                                        {form.Label7, form.Tmax}}) {
        // The captions end at 198, ten pixels before the cells, which start at 208.
        QCOMPARE(caption->geometry().right() + 1, 198);
        QVERIFY(caption->alignment() & Qt::AlignRight);
        QVERIFY(caption->alignment() & Qt::AlignVCenter);
        QCOMPARE(caption->parentWidget(), cell->parentWidget());
        QCOMPARE(caption->geometry().top(), cell->geometry().top());
        QCOMPARE(caption->geometry().bottom(), cell->geometry().bottom());
    }

    form.resize(1000, 600);
    QCOMPARE(form.Panel12->geometry(), QRect(0, 0, 1000, 137));
    // The panel keeps its width and moves with the right edge: 1000 - 88 = 912. The chart takes up
    // the rest of the height, 600 - 137 = 463.
    QCOMPARE(form.Panel1->geometry(), QRect(912, 0, 88, 137));
    QCOMPARE(form.Chart1->geometry(), QRect(0, 137, 1000, 463));
    QCOMPARE(form.GroupBox2->geometry(), QRect(260, 0, 273, 133));
    // Going back has to give the first layout again, with nothing left over from the larger size.
    form.resize(640, 396);
    QCOMPARE(form.Chart1->geometry(), QRect(0, 137, 640, 259));
}

void GrowthUnTest::shrinkingStopsWhereTheTopBandFits() {
    TForm1& form = *form_;
    // Asks for far less than the window allows, so the size that results is its minimum.
    form.resize(100, 100);
    // The band's widest need: the parameters box, then the button column beside it.
    QCOMPARE(form.size(), QSize(533 + 88, 137 + 120));
    QVERIFY(form.GroupBox2->geometry().right() < form.Panel1->x());
    QVERIFY(form.GroupBox1->geometry().right() < form.GroupBox2->x());
    QCOMPARE(form.Panel1->geometry().right(), form.width() - 1);
    QCOMPARE(form.Chart1->geometry(), QRect(0, 137, form.width(), 120));
    form.resize(640, 396);
    QCOMPARE(form.Chart1->geometry(), QRect(0, 137, 640, 259));
}

// The separator above the duration row: a dark line with a light one under it, across the row.
void GrowthUnTest::separatorIsALoweredLine() {
    auto* bevel = form_->findChild<QWidget*>(QStringLiteral("Bevel1"));
    QVERIFY(bevel);
    // The widget is drawn into an image and compared with its own palette, so the test does not
    // depend on particular colours.
    const QImage look = bevel->grab().toImage();
    const QRgb dark = bevel->palette().color(QPalette::Dark).rgb();
    const QRgb light = bevel->palette().color(QPalette::Light).rgb();
    // Goes over the whole width, so a line that stops short of either edge fails.
    for (int x = 0; x < look.width(); ++x) {
        QCOMPARE(look.pixel(x, 0), dark);
        QCOMPARE(look.pixel(x, 1), light);
    }
}

void GrowthUnTest::tabReachesEveryControl_data() {
    QTest::addColumn<QString>("model");
    // Object names in the order in which Tab should visit them, beginning with the checked radio
    // button. The other two radio buttons are not stops of their own.
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("T1: the greyed capacity cell is passed over")
        << "T1" << QStringList{"T1",      "MEN02",   "MaskEdit7",      "MaskEdit3",
                               "Button1", "Button2", "DiscreteButton", "Chart1"};
    QTest::newRow("T3: every cell in row order")
        << "T3" << QStringList{"T3",      "MEN02",   "MEK1",           "MaskEdit7", "MaskEdit3",
                               "Button1", "Button2", "DiscreteButton", "Chart1"};
}

void GrowthUnTest::tabReachesEveryControl() {
    QFETCH(QString, model);
    QFETCH(QStringList, chain);
    QRadioButton* start = modelButton(model);
    QTest::mouseClick(start, Qt::LeftButton);
    // The walk starts from a known place, reached by keyboard, whatever the click did to the
    // focus.
    start->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The longest chain has nine stops. The limit of 20 ends the walk if Tab runs in a circle that
    // misses the start, and the comparison below then shows where it went.
    for (int i = 0; i < 20; ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // On the first round the focus is on the start itself, so only a later return to it closes
        // the circle.
        if (!visited.isEmpty() && focus == start) {
            break;
        }
        visited << focus->objectName();
        // The key goes to the widget that has the focus now, as it would from a keyboard.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, chain);
}

void GrowthUnTest::modelSwitch_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("capacityEnabled");
    QTest::addColumn<QString>("picture"); // empty: none shown
    // True where I2 is visible. It counts as shown although it holds no picture, so the picture
    // column stays empty for that row.
    QTest::addColumn<bool>("emptyPictureShown");
    QTest::addColumn<QString>("leaveFirst"); // a model to switch to first, so the click switches
    QTest::newRow("T2 opens the capacity row, shows no equation")
        << "T2" << true << "" << true << "";
    QTest::newRow("T3 opens the capacity row, shows the logistic equation")
        << "T3" << true << "I3" << false << "";
    QTest::newRow("T1 greys the capacity row, shows the exponential")
        << "T1" << false << "I1" << false << "T3";
}

// Switching the model changes the capacity row and the equation and nothing else: the value of K,
// the drawn curve and the axis wait for the next build.
void GrowthUnTest::modelSwitch() {
    QFETCH(QString, button);
    QFETCH(bool, capacityEnabled);
    QFETCH(QString, picture);
    QFETCH(bool, emptyPictureShown);
    QFETCH(QString, leaveFirst);
    TForm1& form = *form_;
    // A curve from an earlier build that the switch must leave alone.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const int points = form.Series1->count();
    const double maximum = form.Chart1->LeftAxis().Maximum();
    // Makes sure there really is a curve to be left alone; with an empty series the comparison at
    // the end would prove nothing.
    QCOMPARE(points, 1001);
    if (!leaveFirst.isEmpty())
        QTest::mouseClick(modelButton(leaveFirst), Qt::LeftButton);

    // Set up after the first build, so it counts only builds that the switch itself would start.
    QSignalSpy builds(&form, &TForm1::buildFinished);
    QRadioButton* model = modelButton(button);
    QTest::mouseClick(model, Qt::LeftButton);
    QVERIFY(model->isChecked());
    QCOMPARE(form.Lab2->isEnabled(), capacityEnabled);
    QCOMPARE(form.MEK1->isEnabled(), capacityEnabled);
    QCOMPARE(form.SBK1->isEnabled(), capacityEnabled);
    QVERIFY(form.K1->isEnabled());
    QCOMPARE(form.K1->tag(), 100);
    QCOMPARE(form.I1->isVisible(), picture == QLatin1String("I1"));
    QCOMPARE(form.I3->isVisible(), picture == QLatin1String("I3"));
    QCOMPARE(form.I2->isVisible(), emptyPictureShown);

    // No build has run, the point count is the same and the axis still has its old maximum.
    // Series2 stays empty even under T2 and T3, as its line is drawn by a build.
    QCOMPARE(builds.count(), 0);
    QCOMPARE(form.Series1->count(), points);
    QCOMPARE(form.Series2->count(), 0);
    QCOMPARE(form.Chart1->LeftAxis().Maximum(), maximum);
}

void GrowthUnTest::switchFromAnotherSenderOnlyHidesPictures() {
    TForm1& form = *form_;
    QTest::mouseClick(form.T3, Qt::LeftButton);
    // Calls the handler directly with a button that is not one of the models. It hides the three
    // pictures and leaves the capacity row and the checked model as T3 had set them.
    form.T1Click(form.Button1);
    QVERIFY(!form.I1->isVisible());
    QVERIFY(!form.I2->isVisible());
    QVERIFY(!form.I3->isVisible());
    QVERIFY(form.MEK1->isEnabled());
    QVERIFY(form.T3->isChecked());
}

void GrowthUnTest::layoutAndBuildFollowTheCheckedButtonHoweverChecked_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("capacityEnabled");
    QTest::addColumn<QString>("picture");
    // What each model should look like once it is checked: whether the capacity row is open and
    // which picture is visible.
    const struct {
        const char* button;
        GrowthKind kind;
        bool capacity;
        const char* picture;
    } models[] = {
        {"T1", GrowthKind::Unlimited, false, "I1"},
        {"T2", GrowthKind::LimitedDensityIndependent, true, "I2"},
        {"T3", GrowthKind::LimitedDensityDependent, true, "I3"},
    };
    // Six ways times three models give 18 rows. They include checking by program and by
    // accessibility action, where no mouse click takes place.
    for (const char* way :
         {"mouse", "space", "arrow", "toggle action", "press action", "setChecked"}) {
        for (const auto& model : models) {
            QTest::addRow("%s checks %s", way, model.button)
                << way << model.button << int(model.kind) << model.capacity << model.picture;
        }
    }
}

// The layout and the next build must both follow the button that is checked, whatever caused the
// check. The test compares the layout at once and then builds, to see which model the engine was
// given.
void GrowthUnTest::layoutAndBuildFollowTheCheckedButtonHoweverChecked() {
    QFETCH(QString, way);
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(bool, capacityEnabled);
    QFETCH(QString, picture);
    TForm1& form = *form_;
    QRadioButton* model = modelButton(button);
    // Start from another model, so that checking the button is a change.
    QTest::mouseClick(model == form.T3 ? form.T1 : form.T3, Qt::LeftButton);
    pop::testing::ShowCount shows;
    // Installed after the starting model is set and before the change, so only show events caused
    // by the change are counted.
    form.findChild<QWidget*>(picture)->installEventFilter(&shows);

    pop::testing::CheckBy(model, way);
    QCOMPARE(form.MEK1->isEnabled(), capacityEnabled);
    QCOMPARE(form.SBK1->isEnabled(), capacityEnabled);
    QCOMPARE(form.Lab2->isEnabled(), capacityEnabled);
    for (const QWidget* shown : {static_cast<QWidget*>(form.I1), static_cast<QWidget*>(form.I2),
                                 static_cast<QWidget*>(form.I3)}) {
        QCOMPARE(shown->isVisible(), shown->objectName() == picture);
    }
    QCOMPARE(shows.count, 1); // laid out once for the change

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    std::vector<GrowthSample> samples;
    GrowthParams params;
    // The values the cells start with, written out; 100 for the rate means 1,00, as in the cell's
    // tag.
    params.N01 = 10;
    params.K1 = 100;
    params.R1 = 100;
    params.Tmax = 50;
    const pop::GrowthResult engine = engineRun(GrowthKind(kind), params, samples);
    // The number of points, the last value and the axis maximum together show which model was
    // built.
    QCOMPARE(form.Series1->count(), int(samples.size()));
    QCOMPARE(form.Series1->yValue(form.Series1->count() - 1), samples.back().N);
    QCOMPARE(form.Chart1->LeftAxis().Maximum(), engine.axisMaximum);
}

void GrowthUnTest::buildWithInitialValues_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("kind");
    // A rough figure written by hand beside the exact comparison with the engine. It catches an
    // error that the window and the engine would share.
    QTest::addColumn<double>("shownAxis"); // the figure a user reads, to 0.1 %
    QTest::addColumn<bool>("capacityLine");
    QTest::newRow("T1 unlimited") << "T1" << static_cast<int>(GrowthKind::Unlimited) << 5.505e22
                                  << false;
    QTest::newRow("T2 limited, density-independent")
        << "T2" << static_cast<int>(GrowthKind::LimitedDensityIndependent) << 112.1 << true;
    // 101.0 is K = 100 with one percent added on top.
    QTest::newRow("T3 limited, density-dependent")
        << "T3" << static_cast<int>(GrowthKind::LimitedDensityDependent) << 101.0 << true;
}

// Compares each point of the drawn curve with a separate run of the engine, then checks the axis
// and the capacity line.
void GrowthUnTest::buildWithInitialValues() {
    QFETCH(QString, button);
    QFETCH(int, kind);
    QFETCH(double, shownAxis);
    QFETCH(bool, capacityLine);
    TForm1& form = *form_;
    QTest::mouseClick(modelButton(button), Qt::LeftButton);
    QSignalSpy builds(&form, &TForm1::buildFinished);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(builds.count(), 1);
    QVERIFY(failures_.empty());

    std::vector<GrowthSample> expected;
    // The empty braces give the default GrowthParams. The test holds only while these defaults
    // equal the values in the window's cells at the start.
    const pop::GrowthResult result = engineRun(static_cast<GrowthKind>(kind), {}, expected);
    QCOMPARE(form.Series1->count(), static_cast<int>(expected.size()));
    for (int i = 0; i < form.Series1->count(); ++i) {
        const GrowthSample& sample = expected[static_cast<size_t>(i)];
        // Compared with != and not with QCOMPARE, which allows doubles a small difference. The
        // window has to pass on the engine's numbers unchanged.
        if (form.Series1->xValue(i) != sample.t || form.Series1->yValue(i) != sample.N) {
            // Seventeen significant digits are enough to tell any two different doubles apart, so
            // the message shows even a difference in the last bit.
            QFAIL(qPrintable(QStringLiteral("point %1 is (%2, %3), the engine gave (%4, %5)")
                                 .arg(i)
                                 .arg(form.Series1->xValue(i), 0, 'g', 17)
                                 .arg(form.Series1->yValue(i), 0, 'g', 17)
                                 .arg(sample.t, 0, 'g', 17)
                                 .arg(sample.N, 0, 'g', 17)));
        }
    }
    // Exact for the same reason as the points.
    QVERIFY(form.Chart1->LeftAxis().Maximum() == result.axisMaximum);
    QCOMPARE(form.Chart1->LeftAxis().Minimum(), 0.0);

    QCOMPARE(form.Series1->yValue(0), 10.0);
    // A relative limit of one in a thousand: for 112.1 the axis may be off by about 0.11, and for
    // 5.505e22 by the same share.
    QVERIFY(qAbs(form.Chart1->LeftAxis().Maximum() / shownAxis - 1) < 1e-3);
    if (!capacityLine) {
        QCOMPARE(form.Series2->count(), 0);
    } else {
        // Two points are enough for a level line: it runs from t = 0 to the duration of 50 at the
        // height of K.
        QCOMPARE(form.Series2->count(), 2);
        QCOMPARE(form.Series2->xValue(0), 0.0);
        QCOMPARE(form.Series2->yValue(0), 100.0);
        QCOMPARE(form.Series2->xValue(1), 50.0);
        QCOMPARE(form.Series2->yValue(1), 100.0);
    }
}

void GrowthUnTest::enterBuildsOnce_data() {
    QTest::addColumn<QString>("focus");
    // Return and the keypad's Enter are different key codes in Qt, so both are tried in a cell and
    // on a button.
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the N0 cell") << "MEN02" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the rate cell") << "MaskEdit7" << int(Qt::Key_Enter);
    QTest::newRow("Enter on a radio button") << "T2" << int(Qt::Key_Return);
    QTest::newRow("Enter on Построить") << "Button1" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on Построить") << "Button1" << int(Qt::Key_Enter);
    QTest::newRow("Enter on Помощь builds and opens nothing") << "Button2" << int(Qt::Key_Return);
    QTest::newRow("Enter on the chart") << "Chart1" << int(Qt::Key_Return);
    QTest::newRow("Enter on Дискретная модель builds and switches nothing")
        << "DiscreteButton" << int(Qt::Key_Return);
}

// Wherever the focus is, Enter has to start exactly one build and do nothing else. The key must
// also still reach the focused control, which the filter on the target records.
void GrowthUnTest::enterBuildsOnce() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    TForm1& form = *form_;
    auto* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    // Clicking first makes this model the checked one, so the key meets a button in its usual
    // state.
    if (auto* radio = qobject_cast<QRadioButton*>(target)) {
        QTest::mouseClick(radio, Qt::LeftButton);
    }
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    const QString cellText = form.MEN02->text();
    // If Enter did press the help button, the window would be counted and closed, and the test
    // would fail instead of hanging.
    openHelpCounter();

    KeySeen seen(key);
    target->installEventFilter(&seen);
    QSignalSpy builds(&form, &TForm1::buildFinished);
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    target->removeEventFilter(&seen);

    QCOMPARE(builds.count(), 1);
    QCOMPARE(helpShown_, 0);
    // One sighting is enough; the check is that the key was not swallowed on its way to the
    // control.
    QVERIFY2(seen.count >= 1, "the focused control did not receive the key");
    // Enter must not have typed into or cleared the cell.
    QCOMPARE(form.MEN02->text(), cellText);
    QVERIFY(form.Series1->count() > 0);
    QVERIFY(form.Chart1->isVisible()); // still the time chart: no button took the key as a click
}

void GrowthUnTest::heldEnterBuildsOnlyOnItsFirstPress_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The keypad's key is sent with KeypadModifier, as Qt reports it from a keyboard, so the
    // window has to accept Enter with that modifier set.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// A held key sends further presses marked as repeats. Only the unmarked press may build, or a
// failing setup would open a new box as soon as the last one was closed.
void GrowthUnTest::heldEnterBuildsOnlyOnItsFirstPress() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const auto held = static_cast<Qt::KeyboardModifiers>(modifiers);
    TForm1& form = *form_;
    // A failing setup: every build would bring the box back.
    typeIntoCell(form.MaskEdit3, QStringLiteral("9999"));
    form.MEN02->setFocus(Qt::TabFocusReason);
    QSignalSpy builds(&form, &TForm1::buildFinished);
    // The events are made by hand because keyClick sends a press and a release each time and does
    // not mark repeats. This row is one real press followed by three repeats, with no release
    // between them.
    for (const bool repeated : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, key, held, QStringLiteral("\r"), repeated);
        QApplication::sendEvent(form.MEN02, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, key, held, QStringLiteral("\r"));
    QApplication::sendEvent(form.MEN02, &release);
    // Counts both: a build that started but was not reported, or a box without a build, would show
    // up as a difference.
    QCOMPARE(builds.count(), 1);
    QCOMPARE(failures_.size(), size_t{1});
    // A new press after the release builds again.
    QTest::keyClick(form.MEN02, static_cast<Qt::Key>(key), held);
    QCOMPARE(builds.count(), 2);
    QCOMPARE(failures_.size(), size_t{2});
}

void GrowthUnTest::f1OpensHelp_data() {
    QTest::addColumn<QString>("focus");
    // F1 has to work whatever Shift, Ctrl or Alt are doing, so the rows pair different modifiers
    // with different kinds of control.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F1 in a cell") << "MEN02" << int(Qt::NoModifier);
    QTest::newRow("Shift+F1 in the rate cell") << "MaskEdit7" << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F1 on a radio button") << "T1" << int(Qt::ControlModifier);
    QTest::newRow("Alt+F1 on Построить") << "Button1" << int(Qt::AltModifier);
    QTest::newRow("F1 on the chart") << "Chart1" << int(Qt::NoModifier);
}

// The key click returns only after help has been closed again, so the count can be read straight
// after it. F1 must not start a build on the way.
void GrowthUnTest::f1OpensHelp() {
    QFETCH(QString, focus);
    QFETCH(int, modifiers);
    TForm1& form = *form_;
    auto* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    openHelpCounter();
    QSignalSpy builds(&form, &TForm1::buildFinished);
    QTest::keyClick(target, Qt::Key_F1, static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(helpShown_, 1);
    QCOMPARE(builds.count(), 0);
    // Makes sure the help window was closed by the counter and did not open again.
    QVERIFY(!help_->isVisible());
}

// The same path as F1, started by the mouse: one opening and no build.
void GrowthUnTest::helpButtonOpensHelp() {
    openHelpCounter();
    QSignalSpy builds(form_.get(), &TForm1::buildFinished);
    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(helpShown_, 1);
    QCOMPARE(builds.count(), 0);
}

// In each row a good build comes first, then one cell is changed so that the next build fails.
void GrowthUnTest::failedBuild_data() {
    QTest::addColumn<QString>("capacity"); // typed into K under T3 first, unless empty
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // 0/0 at the first logistic sample: no duration or rate mends it, only K does.
    QTest::newRow("T3 with no capacity") << ""
                                         << "T3"
                                         << "MEK1"
                                         << "0" << kNoCapacityText;
    // Overflows after 71 samples were already on the curve.
    QTest::newRow("T1 over 9999 time units") << ""
                                             << "T1"
                                             << "MaskEdit3"
                                             << "9999" << kFailureText;
    // The unlimited model reads no capacity: a K of 0 left in its cell changes nothing.
    QTest::newRow("T1 over 9999 time units, K 0 unused") << "0"
                                                         << "T1"
                                                         << "MaskEdit3"
                                                         << "9999" << kFailureText;
}

// A failed build must report once, empty both series, keep the earlier axis and leave the window
// ready for another try. The good build before it supplies the curve and the axis maximum that
// make these checks mean something.
void GrowthUnTest::failedBuild() {
    QFETCH(QString, capacity);
    QFETCH(QString, button);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    TForm1& form = *form_;
    if (!capacity.isEmpty()) {
        // The capacity cell takes input only under a limited model, so K is set under T3 before
        // the row's own model is chosen.
        QTest::mouseClick(form.T3, Qt::LeftButton);
        typeIntoCell(form.MEK1, capacity);
    }
    QTest::mouseClick(modelButton(button), Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const double maximum = form.Chart1->LeftAxis().Maximum();
    // With K at 0 left over under T1 this build still has to draw, which shows that the unlimited
    // model ignores K.
    QVERIFY(form.Series1->count() > 0);

    auto* cellEdit = form.findChild<pop::MaskEdit*>(edit);
    typeIntoCell(cellEdit, typed);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QCOMPARE(failures_.size(), size_t{1});
    QCOMPARE(failures_.front().owner, static_cast<QWidget*>(&form));
    QCOMPARE(failures_.front().caption, QString::fromUtf8(kFailureCaption));
    QCOMPARE(failures_.front().text, text);
    // The points drawn before the overflow have to go as well, so a failed run leaves no part of a
    // curve that could be taken for a result.
    QCOMPARE(form.Series1->count(), 0);
    QCOMPARE(form.Series2->count(), 0);
    // The axis is the one from the good build; a failed run sets no new maximum.
    QVERIFY(form.Chart1->LeftAxis().Maximum() == maximum);
    QVERIFY(form.isEnabled());
    QVERIFY(modelButton(button)->isChecked());

    // The window stays usable: mend the value and the next build draws.
    typeIntoCell(cellEdit, QStringLiteral("0050"));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // Still the one entry from the failure, so the mended build brought up no box.
    QCOMPARE(failures_.size(), size_t{1});
    QVERIFY(form.Series1->count() > 0);
}

// The other tests see only what the hook was given. This one lets the real message box open, to
// check its parent, title, text, icon and button.
void GrowthUnTest::failureBoxLooks() {
    TForm1& form = *form_;
    pop::TApplication::instance()->SetBoxHook({}); // the real box this time
    QTest::mouseClick(form.T3, Qt::LeftButton);
    typeIntoCell(form.MEK1, QStringLiteral("0"));

    bool seen = false;
    // Queued before the click that builds: the box runs its own event loop inside that click, and
    // this call has to be waiting there to close it.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check here leaves only the lambda, with seen still false, so the test itself
        // fails at the check after the click.
        QVERIFY(box);
        seen = true;
        QCOMPARE(box->parentWidget(), static_cast<QWidget*>(&form));
        QVERIFY(box->isModal());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        QCOMPARE(box->windowTitle(), QString::fromUtf8(kFailureCaption));
        QCOMPARE(box->text(), QString::fromUtf8(kNoCapacityText));
        QCOMPARE(box->buttons().size(), 1);
        QCOMPARE(box->standardButton(box->buttons().front()), QMessageBox::Ok);
        // Closes the box, which lets the click on the build button return.
        QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(form.Series1->count(), 0);
}

// r·t reaches 9999, far beyond where e^(rt) leaves the doubles, yet the S-curve stays between N0
// and K: it is drawn to its end, without a box.
void GrowthUnTest::logisticDrawsPastTheExponentialsRange() {
    TForm1& form = *form_;
    QTest::mouseClick(form.T3, Qt::LeftButton);
    typeIntoCell(form.MaskEdit3, QStringLiteral("9999"));
    // Builds with Enter from the cell, so the typed duration is used without leaving it.
    QTest::keyClick(form.MaskEdit3, Qt::Key_Return);
    QCOMPARE(failures_.size(), size_t{0});
    QCOMPARE(form.Series1->count(), 1001);
    QCOMPARE(form.Series2->count(), 2);
    // The curve stays below K = 100, so the axis ends at 101 just as for a short run.
    QCOMPARE(form.Chart1->LeftAxis().Maximum(), 100 * 1.01);
}

void GrowthUnTest::failureBoxGivesTheFocusBack_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Enter in the capacity cell") << "MEK1" << int(Qt::Key_Return);
    QTest::newRow("Space on Построить") << "Button1" << int(Qt::Key_Space);
}

// After the box closes, the same control has the focus and the cell looks as it did: same text,
// same selection, same caret. A cell that took this for a new visit would select its whole text,
// and the next digit would wipe it.
void GrowthUnTest::failureBoxGivesTheFocusBack() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    TForm1& form = *form_;
    pop::TApplication::instance()->SetBoxHook({}); // the real box this time
    // Focus is only given to widgets of an active window, so the test waits for that before it
    // relies on any focus.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::mouseClick(form.T3, Qt::LeftButton);
    typeIntoCell(form.MEK1, QStringLiteral("0"));
    auto* target = form.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus(Qt::TabFocusReason);
    // In a cell, a caret of its own instead of the whole selection that a new visit gives.
    auto* cell = qobject_cast<QLineEdit*>(target);
    // Home and then Right put the caret after the first digit with nothing selected, a state that
    // a new visit would not give.
    if (cell) {
        QTest::keyClick(cell, Qt::Key_Home);
        QTest::keyClick(cell, Qt::Key_Right);
    }
    // For the button there is nothing to compare, so harmless placeholders are stored and the
    // later check is skipped.
    const QString selectedBefore = cell ? cell->selectedText() : QString();
    const int caretBefore = cell ? cell->cursorPosition() : -1;

    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = true;
            QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
        }
    });
    QTest::keyClick(target, static_cast<Qt::Key>(key));
    QVERIFY(seen);
    QVERIFY(!QApplication::activeModalWidget());
    // Activation and focus come back through the event loop after the box has closed, so these two
    // checks are retried for a while instead of being made once.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&form));
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // Focus given back, not a new visit: the cell keeps its text and the next key works.
    QCOMPARE(form.MEK1->text(), QStringLiteral("0000"));
    if (cell) {
        QCOMPARE(cell->selectedText(), selectedBefore);
        QCOMPARE(cell->cursorPosition(), caretBefore);
    }
    // Shows that the focus is real: the widget takes the key and Tab moves on from it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != target);
}

void GrowthUnTest::zeroDuration_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("axisMaximum");
    QTest::addColumn<bool>("line");
    // With no samples to take a peak from, T1 falls back on N0: 10 times 1.01 is 10.1. T2 ends at
    // 0, although its capacity line is still drawn at 100, and T3 takes K, which gives 101.
    QTest::newRow("T1: 1.01 x N0") << "T1" << 10 * 1.01 << false;
    QTest::newRow("T2: the peak is 0") << "T2" << 0.0 << true;
    QTest::newRow("T3: 1.01 x K, the larger") << "T3" << 100 * 1.01 << true;
}

// A duration of 0 is not a failure. The build gives an empty curve, a capacity line whose two ends
// meet, and an axis maximum that depends on the model.
void GrowthUnTest::zeroDuration() {
    QFETCH(QString, button);
    QFETCH(double, axisMaximum);
    QFETCH(bool, line);
    TForm1& form = *form_;
    QTest::mouseClick(modelButton(button), Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton); // an earlier curve, to be replaced
    typeIntoCell(form.MaskEdit3, QStringLiteral("0"));
    QCOMPARE(form.Tmax->tag(), 0);
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    QVERIFY(failures_.empty());
    QCOMPARE(form.Series1->count(), 0);
    // Exact comparison, which also suits the row whose expected maximum is 0, where a relative
    // tolerance has nothing to work with.
    QVERIFY(form.Chart1->LeftAxis().Maximum() == axisMaximum);
    if (line) {
        QCOMPARE(form.Series2->count(), 2);
        for (int i = 0; i < 2; ++i) {
            // Both ends lie at t = 0, since the line runs from 0 to the duration.
            QCOMPARE(form.Series2->xValue(i), 0.0);
            QCOMPARE(form.Series2->yValue(i), 100.0);
        }
    } else {
        QCOMPARE(form.Series2->count(), 0);
    }
    // A curve of no points and a line of no length still draw: the drawing holds what the
    // series hold, nothing of an earlier curve.
    const QImage shot = form.Chart1->grab().toImage();
    QCOMPARE(shot.size(), form.Chart1->size());
    QCOMPARE(form.Series1->graph()->data()->size(), 0);
    QCOMPARE(form.Series2->graph()->data()->size(), line ? 2 : 0);
}

// Greying the row must not reset K. The value typed under T2 is still there under T1, and the
// build under T3 uses it.
void GrowthUnTest::capacityKeptWhileGreyed() {
    TForm1& form = *form_;
    QTest::mouseClick(form.T2, Qt::LeftButton);
    typeIntoCell(form.MEK1, QStringLiteral("0250"));
    QCOMPARE(form.K1->tag(), 250);
    QTest::mouseClick(form.T1, Qt::LeftButton);
    QVERIFY(!form.MEK1->isEnabled());
    QCOMPARE(form.K1->tag(), 250);
    QCOMPARE(form.MEK1->text(), QStringLiteral("0250"));

    QTest::mouseClick(form.T3, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Series2->count(), 2);
    QCOMPARE(form.Series2->yValue(0), 250.0);
    // The curve stays below K, so the axis is 250 times 1.01, which is 252.5.
    QCOMPARE(form.Chart1->LeftAxis().Maximum(), 250 * 1.01);
}

// Writing through the accessibility interface goes round the keyboard, so the cell has to refuse
// it by itself while greyed and has to check the text while open.
void GrowthUnTest::screenReaderEditsOnlyTheOpenCapacity() {
    TForm1& form = *form_;
    QAccessibleInterface* capacity = QAccessible::queryAccessibleInterface(form.MEK1);
    QVERIFY(capacity != nullptr);
    // Greyed under the unlimited model: the screen reader cannot change it either.
    QVERIFY(form.T1->isChecked());
    capacity->setText(QAccessible::Value, QStringLiteral("250"));
    QCOMPARE(form.MEK1->text(), QStringLiteral("0100"));
    QCOMPARE(form.K1->tag(), 100);
    // Open under the limited models: a number goes in, letters never do.
    QTest::mouseClick(form.T3, Qt::LeftButton);
    capacity->setText(QAccessible::Value, QStringLiteral("abc"));
    QCOMPARE(form.MEK1->text(), QStringLiteral("0100"));
    capacity->setText(QAccessible::Value, QStringLiteral("250"));
    // The three digits are filled up to the four of the cell and count as 250, not as 2500.
    QCOMPARE(form.MEK1->text(), QStringLiteral("0250"));
    QCOMPARE(form.K1->tag(), 250);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // The new K reaches the build and not only the display.
    QCOMPARE(form.Series2->yValue(0), 250.0);
}

// With no model chosen the build empties the chart, keeps the axis and reports no failure. It
// still emits buildFinished, so whoever waits for the signal gets it here too.
void GrowthUnTest::noModelCheckedStopsWithEmptyChart() {
    TForm1& form = *form_;
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const double maximum = form.Chart1->LeftAxis().Maximum();
    for (QRadioButton* model : {form.T1, form.T2, form.T3}) {
        // In an exclusive group the checked button cannot be unchecked by itself, so exclusivity
        // is switched off first.
        model->setAutoExclusive(false);
        model->setChecked(false);
    }
    QSignalSpy builds(&form, &TForm1::buildFinished);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(builds.count(), 1);
    QCOMPARE(form.Series1->count(), 0);
    QCOMPARE(form.Series2->count(), 0);
    QVERIFY(form.Chart1->LeftAxis().Maximum() == maximum);
    QVERIFY(failures_.empty());
}

// A build has to show the whole new curve, so it ends a zoom made on the earlier one.
void GrowthUnTest::buildEndsZoom() {
    TForm1& form = *form_;
    QTest::mouseClick(form.T2, Qt::LeftButton);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.Chart1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.Chart1, Qt::Key_Plus);
    // Jumps to the end of the animation; without this the checks could read a range that is still
    // on its way.
    form.Chart1->finishZoomAnimation();
    QVERIFY(form.Chart1->isZoomed());
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    form.Chart1->finishZoomAnimation();
    QVERIFY(!form.Chart1->isZoomed());
    // Not zoomed also means that the visible range reaches up to the axis maximum again.
    QCOMPARE(form.Chart1->LeftAxis().visibleMaximum(), form.Chart1->LeftAxis().Maximum());
}

POP_QTEST_MAIN(GrowthUnTest)

#include "GrowthUn_test.moc"
