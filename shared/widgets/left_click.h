// SPDX-License-Identifier: GPL-3.0-or-later
// A left-button click as a push button counts it: the press and the release both on the control.
#pragma once

#include <QMouseEvent>
#include <QRect>

namespace pop {

// Kept by a control that has no button of its own (a picture, a link caption).
class LeftClick {
public:
    // A left press starts a click; true when the event was one (the control accepts it).
    bool press(QMouseEvent* event) {
        if (event->button() != Qt::LeftButton)
            return false;
        pressed_ = true;
        event->accept();
        return true;
    }

    enum class Release { NotOurs, Ended, Clicked };

    // A left release ends the click started by a press; Clicked when it is inside `area`.
    Release release(QMouseEvent* event, const QRect& area) {
        if (event->button() != Qt::LeftButton || !pressed_)
            return Release::NotOurs;
        pressed_ = false;
        event->accept();
        return area.contains(event->position().toPoint()) ? Release::Clicked : Release::Ended;
    }

private:
    bool pressed_ = false;
};

} // namespace pop
