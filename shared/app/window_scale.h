// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of a main window for a projector: geometry, fonts and pictures grow together.
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QStyle;
class QWidget;

namespace pop {

// Scales a window laid out in fixed pixels, 100 % to 200 % in steps of 25 %: every control's
// geometry, its minimum and maximum size, the fonts and the pictures (TImage) grow by the factor
// from what they were at 100 %, and the window grows with them. The window's own layout code
// multiplies its pixel constants by Scaled(); `relayout` runs after every change, for the parts
// that the window places itself (rows stacked by the model, say).
class WindowScale : public QObject {
    Q_OBJECT
public:
    static constexpr double kSmallest = 1.0;
    static constexpr double kLargest = 2.0;
    static constexpr double kStep = 0.25;

    explicit WindowScale(QWidget* window, std::function<void()> relayout = {});

    double Factor() const { return factor_; }
    int Scaled(int pixels) const; // a length at 100 % as it is now

    void SetFactor(double factor); // clamped to kSmallest..kLargest
    void ZoomIn() { SetFactor(factor_ + kStep); }
    void ZoomOut() { SetFactor(factor_ - kStep); }
    void Reset() { SetFactor(kSmallest); }

signals:
    void factorChanged(double factor);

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

    void Record();
    QFont ScaledFont(const QFont& font) const;
    QSize ScaledSize(const QSize& size) const;
    QRect ScaledRect(const QRect& rect) const;

    QPointer<QWidget> window_;
    std::function<void()> relayout_;
    double factor_ = kSmallest;
    std::vector<Base> bases_;
    QFont windowFont_;
    QSize windowMinimum_;
    QStyle* indicatorStyle_ = nullptr; // the buttons' style above 100 %
};

} // namespace pop
