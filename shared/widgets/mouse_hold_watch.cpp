// SPDX-License-Identifier: GPL-3.0-or-later
// MouseHoldWatch: the events that end a mouse hold outside the holding widget.
#include "mouse_hold_watch.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

namespace pop {

MouseHoldWatch::MouseHoldWatch(QWidget* holder, std::function<void()> lost)
    : QObject(holder), holder_(holder), lost_(std::move(lost)) {}

MouseHoldWatch::~MouseHoldWatch() {
    stop();
}

void MouseHoldWatch::start(Qt::MouseButton button) {
    if (button_ == Qt::NoButton && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->installEventFilter(this);
    button_ = button;
}

void MouseHoldWatch::stop() {
    if (button_ != Qt::NoButton && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    button_ = Qt::NoButton;
}

void MouseHoldWatch::lose() {
    stop();
    if (lost_)
        lost_();
}

bool MouseHoldWatch::eventFilter(QObject* watched, QEvent* event) {
    if (button_ == Qt::NoButton || holder_.isNull())
        return false;
    QWidget* const holder = holder_.data();
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // Widgets only: the window that delivers the release to the holder sees it first.
        if (watched != holder && watched->isWidgetType() &&
            static_cast<QMouseEvent*>(event)->button() == button_)
            lose();
        break;
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate:
        if (watched == holder->window())
            lose();
        break;
    case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
            Qt::ApplicationActive)
            lose();
        break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
        if (!holder->isVisible() || !holder->isEnabled())
            lose();
        break;
    default:
        break;
    }
    return false;
}

} // namespace pop
