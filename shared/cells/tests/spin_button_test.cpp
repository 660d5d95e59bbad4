// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the spin button: halves, left button only, the repeat ticks and their intervals.
// Mouse events go through the window system, as a user's do, so that the application knows
// which buttons are down (the spin button looks at that on every repeat tick).
#define QTEST_QPA_MOUSE_HANDLING
#include "spin_button.h"
#include "testing/window_helpers.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using pop::SpinButton;
using Half = SpinButton::Half;

// The data tables carry Half through QVariant, which needs a registered type. The macro has to
// stand at global scope, so it comes before the unnamed namespace opens.
Q_DECLARE_METATYPE(SpinButton::Half)

namespace {

// One action of a mouse sequence on the spin button.
enum class Act { Press, Move, Release, Tick, Disable, Hide };

// Points are in the button's own coordinates, with (0, 0) at its top left corner.
struct Step {
    Act act;
    QPoint where; // unused for Tick, Disable and Hide
};

// These points fit the 16 by 20 button that init() sets up: the up half covers rows 0 to 9 and the
// down half rows 9 to 19. Another size there would move the halves away from under them.
const QPoint kUp(8, 4);        // inside the up half only
const QPoint kDown(8, 15);     // inside the down half only
// Row 9 lies in the rectangles of both halves, so which half it counts for depends on whether one
// is already held.
const QPoint kShared(8, 9);    // the shared row
// Beyond the button's 16 by 20 but within the 60 by 60 window, so the move still reaches that
// window.
const QPoint kOutside(30, 40); // off the button

// Counts the paints a widget receives: a change the user should see must bring one.
struct PaintCounter : QObject {
    // Tests set this back to zero just before the change they watch, so paints from earlier steps
    // don't count.
    int count = 0;
    // Returning false lets the event go on to the widget, which still paints itself as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

// Registering Step is enough for QList<Step> to serve as a column type as well. The struct must be
// complete at this point.
Q_DECLARE_METATYPE(Step)

class SpinButtonTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with its "_data" twin by name and runs the test once for every row the
    // twin adds.
    void halves_data();
    void halves();
    void glyphs();
    void glyphsSitInTheMiddleOfTheirHalves_data();
    void glyphsSitInTheMiddleOfTheirHalves();
    void notFocusable();

    void sequences_data();
    void sequences();

    void repeatIntervals();
    void onlyTheLeftButton();
    void holdEndsWhenTheButtonIsLetGoOfElsewhere_data();
    void holdEndsWhenTheButtonIsLetGoOfElsewhere();
    void holdGoesOnWhileOtherWindowsChange();
    void onlyTheHeldHalfLooksPressed();
    void greyingRepaintsTheButton();

private:
    // Kept out of the slots section, because Qt Test would otherwise take a private slot for a
    // test of its own.
    void run(const QList<Step>& steps);
    QWidget* window_ = nullptr;
    // A child of window_ and owned by it, so it's valid from init() until cleanup() and must not
    // be deleted separately.
    SpinButton* spin_ = nullptr;
};

// Runs before every test function and again before each data row, so no hold, timer or size
// carries over from one row to the next. If the window is never exposed, the check fails and that
// test is not run.
void SpinButtonTest::init() {
    // In a window larger than the button, so that "off the button" is still inside it.
    window_ = new QWidget;
    window_->resize(60, 60);
    spin_ = new SpinButton(window_);
    spin_->setGeometry(0, 0, 16, 20);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void SpinButtonTest::cleanup() {
    // Takes spin_ with it as its child, which is why both pointers are cleared afterwards.
    delete window_;
    window_ = nullptr;
    spin_ = nullptr;
}

// Plays the steps in order on spin_. Ticks are direct calls to tick(), so a sequence chooses how
// many repeats happen without waiting for the timer, while presses, moves and releases are
// simulated mouse events.
void SpinButtonTest::run(const QList<Step>& steps) {
    for (const Step& step : steps) {
        switch (step.act) {
        case Act::Press:
            QTest::mousePress(spin_, Qt::LeftButton, {}, step.where);
            break;
        case Act::Move:
            QTest::mouseMove(spin_, step.where);
            break;
        case Act::Release:
            QTest::mouseRelease(spin_, Qt::LeftButton, {}, step.where);
            break;
        case Act::Tick:
            spin_->tick();
            break;
        case Act::Disable:
            spin_->setEnabled(false);
            break;
        case Act::Hide:
            spin_->hide();
            break;
        }
    }
}

void SpinButtonTest::halves_data() {
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<Half>("half");
    QTest::newRow("top row is the up half") << QPoint(0, 0) << Half::Up;
    // The last row that belongs to the up half alone, tried at the rightmost column, 15.
    QTest::newRow("row 8 is the up half") << QPoint(15, 8) << Half::Up;
    QTest::newRow("shared row 9 belongs to the down half") << kShared << Half::Down;
    QTest::newRow("bottom row is the down half") << QPoint(0, 19) << Half::Down;
    // The button is 20 high, so its last row is 19 and row 20 is the first one outside.
    QTest::newRow("below the button is no half") << QPoint(8, 20) << Half::None;
}

void SpinButtonTest::halves() {
    QFETCH(QPoint, where);
    QFETCH(Half, half);
    // The heights add up to 21 on a button of 20, because both rectangles include row 9. halfAt()
    // has to settle that overlap, and the table expects the down half.
    QCOMPARE(spin_->halfRect(Half::Up), QRect(0, 0, 16, 10));
    QCOMPARE(spin_->halfRect(Half::Down), QRect(0, 9, 16, 11));
    QCOMPARE(spin_->halfAt(where), half);
}

void SpinButtonTest::glyphs() {
    for (const Half half : {Half::Up, Half::Down}) {
        const QImage glyph = SpinButton::glyph(half);
        QCOMPARE(glyph.size(), QSize(9, 6));
        QRect black;
        // Holds the black width of each row from top to bottom, which is what tells an upward
        // triangle from a downward one.
        QList<int> widths;
        for (int y = 0; y < glyph.height(); ++y) {
            int width = 0;
            for (int x = 0; x < glyph.width(); ++x) {
                const QColor c = glyph.pixelColor(x, y);
                if (c.alpha() == 0)
                    continue;
                // The comparison includes alpha, so a smoothed, partly transparent edge pixel
                // fails here just as a coloured one does.
                QCOMPARE(c, QColor(Qt::black));
                // Uniting one-pixel rectangles with an initially null one grows it into the
                // bounding box of the black pixels.
                black |= QRect(x, y, 1, 1);
                ++width;
            }
            // Blank rows add no entry: the image is 6 rows high, yet 4 widths are expected.
            if (width)
                widths << width;
        }
        QCOMPARE(black.size(), QSize(7, 4));
        // The up triangle starts at its tip and widens by two pixels a row; the down triangle is
        // the same list reversed.
        QCOMPARE(widths, half == Half::Up ? QList<int>({1, 3, 5, 7}) : QList<int>({7, 5, 3, 1}));
    }
}

void SpinButtonTest::glyphsSitInTheMiddleOfTheirHalves_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("glyphSize"); // its black pixels
    QTest::newRow("at 100 %") << QSize(16, 20) << QSize(7, 4);
    QTest::newRow("doubled from twice the height, every pixel doubled")
        << QSize(32, 40) << QSize(14, 8);
    // One pixel short in both directions: the glyph jumps from single to double size and has no
    // sizes in between.
    QTest::newRow("just short of twice the height, as at 100 %") << QSize(31, 39) << QSize(7, 4);
}

void SpinButtonTest::glyphsSitInTheMiddleOfTheirHalves() {
    QFETCH(QSize, size);
    QFETCH(QSize, glyphSize);
    // The data row's size replaces the 16 by 20 from init(), so the halves are asked for again
    // below instead of being written as constants.
    spin_->resize(size);
    const QImage look = spin_->grab().toImage();
    for (const Half half : {Half::Up, Half::Down}) {
        // Inside the half's bevel; the shared row belongs to the down half.
        const QRect inside = spin_->halfRect(half).adjusted(2, half == Half::Up ? 2 : 3, -2, -2);
        QRect glyph;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Only pure black counts as glyph, so other shades inside the bevel don't widen
                // the box.
                if (look.pixel(x, y) == qRgb(0, 0, 0)) {
                    glyph |= QRect(x, y, 1, 1);
                }
            }
        }
        const QRect whole = spin_->halfRect(half);
        QCOMPARE(glyph.size(), glyphSize);
        // QRect's bottom() and right() name the last row and column inside, so these differences
        // are the counts of free rows and columns around the glyph.
        const int above = glyph.top() - whole.top();
        const int below = whole.bottom() - glyph.bottom();
        const int left = glyph.left() - whole.left();
        const int right = whole.right() - glyph.right();
        // One pixel of difference must be allowed, since the spare room can be odd. At 16 by 20
        // the down half has 11 rows and the glyph 4, leaving 7, which split at best into 3 and 4.
        // The width leaves 16 - 7 = 9 columns, hence 4 and 5.
        QVERIFY2(std::abs(above - below) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(above).arg(below)));
        QVERIFY2(std::abs(left - right) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
    }
}

void SpinButtonTest::notFocusable() {
    // The cell's edit keeps the keyboard: a click on the button and Tab both pass it by.
    QWidget window;
    auto* edit = new QLineEdit(&window);
    // Created between the two edits, which puts it between them in the tab order. A button that
    // accepted Tab would therefore get the focus before next does.
    auto* spin = new SpinButton(&window);
    auto* next = new QLineEdit(&window);
    edit->setGeometry(0, 0, 60, 20);
    spin->setGeometry(60, 0, 16, 20);
    next->setGeometry(80, 0, 60, 20);
    // Uses a window of its own, and it has to be active: QApplication::focusWidget() reports
    // nothing for an inactive one.
    QVERIFY(pop::testing::ShowActive(window));
    edit->setFocus();
    QSignalSpy upSpy(spin, &SpinButton::upClick);
    QTest::mouseClick(spin, Qt::LeftButton, {}, kUp);
    // Shows that the click did reach the button, so the focus check that follows isn't passing
    // just because nothing happened.
    QCOMPARE(upSpy.count(), 1);
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QVERIFY(!spin->accessibleName().isEmpty());
}

void SpinButtonTest::sequences_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<int>("ups");
    QTest::addColumn<int>("downs");
    QTest::addColumn<bool>("shownPressed"); // at the end of the sequence
    using S = Step;
    const S press{Act::Press, kUp};
    const S tick{Act::Tick, {}};
    QTest::newRow("press alone steps nothing and shows pressed")
        << QList<S>{press} << 0 << 0 << true;
    QTest::newRow("quick click gives one step at the release")
        << QList<S>{press, {Act::Release, kUp}} << 1 << 0 << false;
    // Three ticks give three steps and the release over the held half gives the fourth.
    QTest::newRow("held through three ticks then released over the half")
        << QList<S>{press, tick, tick, tick, {Act::Release, kUp}} << 4 << 0 << false;
    QTest::newRow("ticks while the pointer is off the half do nothing")
        << QList<S>{press, tick, {Act::Move, kOutside}, tick, tick} << 1 << 0 << false;
    // The tick off the half gives nothing and the two after the return give one each. With no
    // release at the end, the button still shows pressed.
    QTest::newRow("pointer back over the half shows pressed and ticks step again")
        << QList<S>{press, {Act::Move, kOutside}, tick, {Act::Move, kUp}, tick, tick} << 2 << 0
        << true;
    // The single step comes from the tick made before the pointer left.
    QTest::newRow("release off the half adds no step")
        << QList<S>{press, tick, {Act::Move, kOutside}, {Act::Release, kOutside}} << 1 << 0
        << false;
    QTest::newRow("released onto the other half steps nothing")
        << QList<S>{press, {Act::Move, kDown}, {Act::Release, kDown}} << 0 << 0 << false;
    // A fresh press on row 9 would go to the down half, but here the held up half keeps it: one
    // step from the tick and one from the release.
    QTest::newRow("the up half owns the shared row while it is held")
        << QList<S>{press, {Act::Move, kShared}, tick, {Act::Release, kShared}} << 2 << 0 << false;
    // The press picks the down half, then the tick and the release add one step each.
    QTest::newRow("down half clicked on the shared row")
        << QList<S>{{Act::Press, kShared}, tick, {Act::Release, kDown}} << 0 << 2 << false;
    QTest::newRow("ticks after the release do nothing")
        << QList<S>{press, {Act::Release, kUp}, tick, tick} << 1 << 0 << false;
    QTest::newRow("disabled while held lets go: later ticks and the release step nothing")
        << QList<S>{press, tick, {Act::Disable, {}}, tick, {Act::Release, kUp}} << 1 << 0 << false;
    QTest::newRow("hidden while held lets go: later ticks and the release step nothing")
        << QList<S>{press, tick, {Act::Hide, {}}, tick, {Act::Release, kUp}} << 1 << 0 << false;
}

void SpinButtonTest::sequences() {
    QFETCH(QList<Step>, steps);
    QFETCH(int, ups);
    QFETCH(int, downs);
    QFETCH(bool, shownPressed);
    // The spies are connected before the sequence runs, so they see every step it causes.
    QSignalSpy upSpy(spin_, &SpinButton::upClick);
    QSignalSpy downSpy(spin_, &SpinButton::downClick);
    run(steps);
    QCOMPARE(upSpy.count(), ups);
    QCOMPARE(downSpy.count(), downs);
    QCOMPARE(spin_->isShownPressed(), shownPressed);
}

void SpinButtonTest::repeatIntervals() {
    QTimer* timer = spin_->repeatTimer();
    QVERIFY(!timer->isActive());
    QTest::mousePress(spin_, Qt::LeftButton, {}, kDown);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 400);
    // The first tick is what shortens the pause from 400 to 100; the second one below must leave
    // it there.
    spin_->tick();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 100);
    spin_->tick();
    QCOMPARE(timer->interval(), 100);
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kDown);
    QVERIFY(!timer->isActive());
    // A new press starts again with the long first pause.
    QTest::mousePress(spin_, Qt::LeftButton, {}, kDown);
    QCOMPARE(timer->interval(), 400);
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kDown);
}

void SpinButtonTest::onlyTheLeftButton() {
    QSignalSpy upSpy(spin_, &SpinButton::upClick);
    QTest::mouseClick(spin_, Qt::RightButton, {}, kUp);
    QTest::mouseClick(spin_, Qt::MiddleButton, {}, kUp);
    QVERIFY(!spin_->repeatTimer()->isActive());
    QCOMPARE(upSpy.count(), 0);
    // A right click while the left button holds the half neither steps nor lets go.
    QTest::mousePress(spin_, Qt::LeftButton, {}, kUp);
    QTest::mouseClick(spin_, Qt::RightButton, {}, kUp);
    QCOMPARE(upSpy.count(), 0);
    QCOMPARE(spin_->heldHalf(), Half::Up);
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kUp);
    // The one step comes from the left release, which shows that the right click in between left
    // the hold intact.
    QCOMPARE(upSpy.count(), 1);
}

void SpinButtonTest::holdEndsWhenTheButtonIsLetGoOfElsewhere_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("a modal window comes up during the hold") << "modal window";
    QTest::newRow("the release is delivered to another window") << "release elsewhere";
    QTest::newRow("another window takes the activation") << "activation lost";
    QTest::newRow("the application goes inactive") << "application inactive";
    QTest::newRow("the window system never saw the button go down") << "button not down";
}

// Starts a hold, breaks it in the way the row names, then ticks twice and expects no further step.
// The state is checked after those ticks, so the hold may end at the interruption itself or at the
// next tick.
void SpinButtonTest::holdEndsWhenTheButtonIsLetGoOfElsewhere() {
    QFETCH(QString, what);
    QSignalSpy upSpy(spin_, &SpinButton::upClick);
    QWidget other;
    other.resize(100, 60);
    other.move(200, 0);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Showing the other window may have taken the activation, so it's brought back before the hold
    // begins. Otherwise the row about losing the activation would have nothing to lose.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));

    if (what == QLatin1String("button not down")) {
        // Delivered straight to the button: the application's button state stays up.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(kUp), spin_->mapToGlobal(QPointF(kUp)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin_, &press);
        QCOMPARE(spin_->heldHalf(), Half::Up);
    } else {
        QTest::mousePress(spin_, Qt::LeftButton, {}, kUp);
        spin_->tick();
        QCOMPARE(upSpy.count(), 1);
    }
    // Built in every row but shown in one. It's declared after its parent, so it is destroyed
    // first and the parent doesn't try to delete an object on the stack.
    QDialog modal(&other);
    if (what == QLatin1String("modal window")) {
        modal.setModal(true);
        modal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&modal));
    } else if (what == QLatin1String("release elsewhere")) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                            other.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        // Goes straight to the other window, so the button itself gets no release event.
        QApplication::sendEvent(&other, &release);
    } else if (what == QLatin1String("activation lost")) {
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else if (what == QLatin1String("application inactive")) {
        QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
        QApplication::sendEvent(qApp, &inactive);
    }
    // Counted after the interruption: 1 where the hold had its tick above, 0 where the press was
    // delivered directly. The ticks below must not raise it.
    const int steps = upSpy.count();
    spin_->tick();
    spin_->tick();
    QCOMPARE(spin_->heldHalf(), Half::None);
    QVERIFY(!spin_->isShownPressed());
    QVERIFY(!spin_->repeatTimer()->isActive());
    QCOMPARE(upSpy.count(), steps);
    // The next press holds and repeats as usual.
    modal.hide();
    QTest::mousePress(spin_, Qt::LeftButton, {}, kUp);
    spin_->tick();
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kUp);
    // One step from the tick and one from the release.
    QCOMPARE(upSpy.count(), steps + 2);
}

void SpinButtonTest::holdGoesOnWhileOtherWindowsChange() {
    QWidget other;
    other.setGeometry(200, 0, 100, 60);
    other.show();
    // The other window starts out active, so that the activation really changes hands while the
    // button is held.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QSignalSpy upSpy(spin_, &SpinButton::upClick);
    QTest::mousePress(spin_, Qt::LeftButton, {}, kUp);
    // The click brings the button's own window to the front; the other one is deactivated.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_));
    // Disabling or hiding the button itself would end the hold; the same changes to another window
    // must not.
    other.setEnabled(false);
    other.hide();
    spin_->tick();
    QCOMPARE(spin_->heldHalf(), Half::Up);
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kUp);
    QCOMPARE(upSpy.count(), 2);
}

void SpinButtonTest::onlyTheHeldHalfLooksPressed() {
    // The halves share row 9, so it is left out of both: rows 0 to 8 are compared for the up half
    // and rows 10 to 19 for the down half.
    const QRect up = spin_->halfRect(Half::Up).adjusted(0, 0, 0, -1); // without the shared row
    const QRect down = spin_->halfRect(Half::Down).adjusted(0, 1, 0, 0);
    const QImage released = spin_->grab().toImage();
    QTest::mousePress(spin_, Qt::LeftButton, {}, kUp);
    const QImage pressed = spin_->grab().toImage();
    QTest::mouseRelease(spin_, Qt::LeftButton, {}, kUp);
    QVERIFY(pressed.copy(up) != released.copy(up));
    QCOMPARE(pressed.copy(down), released.copy(down));

    // Pressed, dragged off the half and back, and released: each change of the look is painted.
    PaintCounter painted;
    // Lets paints still pending from the press and release above happen before counting starts.
    QApplication::processEvents();
    spin_->installEventFilter(&painted);
    const struct {
        Act act;
        QPoint where;
        bool shownPressed;
    } steps[] = {{Act::Press, kUp, true},
                 {Act::Move, kOutside, false},
                 {Act::Move, kUp, true},
                 {Act::Release, kUp, false}};
    for (const auto& step : steps) {
        painted.count = 0;
        run({Step{step.act, step.where}});
        // A repaint may arrive only once the event loop runs, so this keeps processing events
        // until one is counted or the wait times out.
        QTRY_VERIFY(painted.count > 0);
        QCOMPARE(spin_->isShownPressed(), step.shownPressed);
    }
}

// A cell greyed or opened again (the capacity row follows the model) shows its button's new
// look at once: the change paints the button, whose glyph turns grey and back to black.
void SpinButtonTest::greyingRepaintsTheButton() {
    PaintCounter painted;
    QApplication::processEvents();
    spin_->installEventFilter(&painted);
    // Grabbing the widget also sends it a paint event. The loop below therefore resets the count
    // after one grab and checks it before the next.
    const auto darkestPixel = [this] {
        const QImage look = spin_->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < look.height(); ++y) {
            for (int x = 0; x < look.width(); ++x) {
                darkest = std::min(darkest, qGray(look.pixel(x, y)));
            }
        }
        return darkest;
    };
    const int enabledGlyph = darkestPixel();
    // Starts with false because the button is already enabled, and setting the same state again
    // would change nothing to paint.
    for (const bool enabled : {false, true}) {
        painted.count = 0;
        spin_->setEnabled(enabled);
        QTRY_VERIFY(painted.count > 0);
        // The darkest pixels of the button are its glyph's.
        QCOMPARE(darkestPixel() == enabledGlyph, enabled);
    }
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(SpinButtonTest)
#include "spin_button_test.moc"
