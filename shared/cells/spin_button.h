// SPDX-License-Identifier: GPL-3.0-or-later
// SpinButton: the up/down button of a parameter cell, mouse-only, with the press-and-hold repeat.
#pragma once

#include <QImage>
#include <QWidget>

class QTimer;

namespace pop {

class MouseHoldWatch;

// Two halves sharing one pixel row: the up half is the top 10 rows, the down half the 11 rows
// from row 9 on (it lies above the up half on the shared row). Left button only; it never
// takes the focus, so the keyboard path is the Up and Down keys of the cell's edit.
//
// Timing per half: the press only shows the half pressed; 400 ms after the press and then
// every 100 ms the half steps while it is held with the pointer over it; with the pointer off
// the half it shows released and the ticks do nothing; a release over the half steps once more,
// a release elsewhere does not. The hold also ends, stepping nothing more, when the left button
// goes up anywhere else or the window loses the mouse to a modal window or another program.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Half { None, Up, Down };

    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr);

    QRect halfRect(Half half) const;
    Half halfAt(const QPoint& position) const;

    Half heldHalf() const { return held_; } // None unless the left button holds a half
    bool isShownPressed() const { return held_ != Half::None && over_; }

    // The repeat timer and its tick; the tick is public so that tests can drive the repeat
    // without waiting for the clock.
    QTimer* repeatTimer() const { return repeatTimer_; }
    void tick();

    // The 9 x 6 glyph of a half: a black triangle 7 wide and 4 high, transparent around it.
    static QImage glyph(Half half);

signals:
    void upClick();
    void downClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void click(Half half);
    void release();

    QTimer* repeatTimer_;
    MouseHoldWatch* holdWatch_; // lets go of the half when the release happens elsewhere
    Half held_ = Half::None;
    bool over_ = false;
};

} // namespace pop
