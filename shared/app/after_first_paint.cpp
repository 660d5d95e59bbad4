// SPDX-License-Identifier: GPL-3.0-or-later
// Work that a window's first frame does not need, run once that frame is drawn.
#include "after_first_paint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace pop {
namespace {

// A window system often has a new window painted more than once in its first moments (mapped,
// then placed by the window manager): the work waits until the window has gone this long
// without a paint, so that it delays none of them.
constexpr int kSettledMs = 60;

// Watches the window's paints; the action runs from the timer, so after the window's whole
// frame (its children are painted in the same pass) has gone to the screen.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, std::function<void()> action)
        : QObject(window), action_(std::move(action)), settled_(new QTimer(this)) {
        settled_->setSingleShot(true);
        settled_->setInterval(kSettledMs);
        connect(settled_, &QTimer::timeout, this, [this] {
            parent()->removeEventFilter(this);
            const std::function<void()> action = std::move(action_);
            deleteLater();
            action();
        });
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            settled_->start(); // from the first paint, and again after each later one
        }
        return false;
    }

private:
    std::function<void()> action_;
    QTimer* settled_;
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
