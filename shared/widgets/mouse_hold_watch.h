// SPDX-License-Identifier: GPL-3.0-or-later
// MouseHoldWatch: tells a widget that a mouse button it holds has been let go of somewhere else.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace pop {

// A widget that acts while a mouse button is held (a spin half repeating, a zoom rectangle
// being dragged) only hears the release when it is delivered to the widget itself. The release
// can happen elsewhere: over a modal window that came up during the hold (the help window on
// F1, an error box), after another program took the activation. While started, this watches the
// whole application and calls `lost` once, as soon as the hold cannot go on: the button is
// released on any other widget, the holder's window is blocked by a modal window or loses the
// activation, the application goes inactive, or the holder is hidden or disabled. The holder's
// own release stays its own business.
class MouseHoldWatch : public QObject {
public:
    MouseHoldWatch(QWidget* holder, std::function<void()> lost);
    ~MouseHoldWatch() override;

    void start(Qt::MouseButton button);
    void stop();
    bool isWatching() const { return button_ != Qt::NoButton; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lose();

    QPointer<QWidget> holder_;
    std::function<void()> lost_;
    Qt::MouseButton button_ = Qt::NoButton;
};

} // namespace pop
