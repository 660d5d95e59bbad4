// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of a main window for a projector: geometry, fonts and pictures grow together, as far
// as the screen holds the window.
#pragma once

#include <QFont>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <functional>
#include <optional>
#include <vector>

class QScreen;
class QStyle;
class QWidget;
class QWindow;

namespace pop {

// Scales a window laid out in fixed pixels, 100 % to 200 % in steps of 25 %: every control's
// geometry, its minimum and maximum size, the fonts and the pictures (TImage) grow by the factor
// from what they were at 100 %, and the window grows with them. The window's own layout code
// multiplies its pixel constants by scaled(); `relayout` runs after every change, for the parts
// that the window places itself (rows stacked by the model, say).
//
// A step up is taken only when the whole window at the new factor, its frame included (as far as
// the window system has told it), fits the available area of the window's screen; growing past
// that goes only as far as fits. The window keeps the place the user gave it as far as the
// screen allows: moved just enough to stay on the screen while it is larger, and back there when
// it is smaller again, so 100 % brings back both its size and its place. A maximised or
// full-screen window keeps its size and place; its content grows while its minimum fits.
class WindowScale : public QObject {
    Q_OBJECT
public:
    static constexpr double kSmallest = 1.0;
    static constexpr double kLargest = 2.0;
    static constexpr double kStep = 0.25;

    explicit WindowScale(QWidget* window, std::function<void()> relayout = {});

    double factor() const { return factor_; }
    int scaled(int pixels) const; // a length at 100 % as it is now

    // Whether the window at `factor` would fit its screen as it stands now (its size as a step
    // would make it, its frame); and the largest factor, the current one up to kLargest in
    // steps, at which it does (the current one when no larger does).
    bool fits(double factor) const;
    double largestFit() const;
    bool canZoomIn() const { return factor_ < kLargest && fits(factor_ + kStep); }

    // Clamped to kSmallest..kLargest; a larger factor goes no further than largestFit().
    void setFactor(double factor);
    void zoomIn() { setFactor(factor_ + kStep); } // nothing when the step does not fit
    // One step down; where the window no longer fits its screen (moved to a smaller one), down
    // to the largest factor that fits.
    void zoomOut();
    void reset() { setFactor(kSmallest); }

    // The program's scale for a box or dialog that `owner` shows: the scale of its window or,
    // failing that, of the application's main window; 1 without either.
    static double factorFor(const QWidget* owner);

signals:
    void factorChanged(double factor);
    // What fits may have changed: the window's size, place, state or screen, or the screen's
    // available area.
    void fitChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Base {
        QPointer<QWidget> widget;
        QRect geometry;
        QSize minimum;
        QSize maximum;
        bool ownFont;
        QFont font;
        bool placed; // placed by its parent, not by a layout
    };

    void record();
    QFont scaledFont(const QFont& font) const;
    QSize scaledSize(const QSize& size) const;
    QRect scaledRect(const QRect& rect) const;
    bool isDocked() const;             // maximised or full screen
    QSizeF chosenSize() const;         // the window's size as at 100 %
    QSize sizeAt(double factor) const; // the window's size (frame excluded) a step gives
    QMargins frameMargins() const;     // the window system's frame around it
    QRect availableArea() const;       // of the window's screen, empty without one
    QPoint placeFor(QSize size);       // the frame's place for a window of that size
    void watchScreen();

    QPointer<QWidget> window_;
    std::function<void()> relayout_;
    double factor_ = kSmallest;
    std::vector<Base> bases_;
    QFont windowFont_;
    QSize windowMinimum_;
    QStyle* indicatorStyle_ = nullptr; // the buttons' style above 100 %
    QSizeF chosen_;                    // the size chosen, as at 100 % (invalid: none yet)
    QSize sized_;                      // the size the last step gave the window
    QPoint home_;                      // where the user put the frame
    std::optional<QPoint> placed_;     // where the scale last put it
    QPointer<QWindow> handle_;         // whose screen is watched
    QPointer<QScreen> screen_;         // whose available area is watched
    QMetaObject::Connection screenArea_;
};

} // namespace pop
