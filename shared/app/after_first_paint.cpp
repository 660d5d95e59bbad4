// SPDX-License-Identifier: GPL-3.0-or-later
// Work that a window's first frame does not need, run once that frame is drawn.
#include "after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace pop {
namespace {

// Watches the window for its first paint; the action runs from a zero timer, so after the
// window's whole frame (its children are painted in the same pass) has gone to the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !scheduled_) {
            scheduled_ = true;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> action = std::move(action_);
                deleteLater();
                action();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
    bool scheduled_ = false;
};

} // namespace

void RunAfterFirstPaint(QWidget* window, std::function<void()> action) {
    if (window == nullptr) {
        QTimer::singleShot(0, std::move(action));
        return;
    }
    new FirstPaintWatcher(window, std::move(action)); // owned by the window
}

} // namespace pop
