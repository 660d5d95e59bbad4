// SPDX-License-Identifier: GPL-3.0-or-later
// Window scaling: records the 100 % geometry and fonts once, then applies a factor to them.
#include "window_scale.h"

#include "application.h"
#include "form_support.h"
#include "scaled_style.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLayout>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace pop {

namespace {

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

bool PlacedByLayout(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    return parent != nullptr && parent->layout() != nullptr &&
           parent->layout()->indexOf(widget) >= 0;
}

} // namespace

WindowScale::WindowScale(QWidget* window, std::function<void()> relayout)
    : QObject(window), window_(window), relayout_(std::move(relayout)) {
    window_->installEventFilter(this);
}

bool WindowScale::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
            watchScreen();
            emit fitChanged();
            break;
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::WindowStateChange:
            emit fitChanged();
            break;
        default:
            break;
        }
    }
    return false;
}

void WindowScale::watchScreen() {
    QWindow* handle = window_->windowHandle();
    if (handle == nullptr)
        return;
    // Once per native window: a window moved to another screen fits that one's area.
    if (handle != handle_) {
        handle_ = handle;
        connect(handle, &QWindow::screenChanged, this, [this] {
            watchScreen();
            emit fitChanged();
        });
    }
    if (handle->screen() == screen_)
        return;
    disconnect(screenArea_);
    screen_ = handle->screen();
    if (screen_ != nullptr)
        screenArea_ =
            connect(screen_, &QScreen::availableGeometryChanged, this, &WindowScale::fitChanged);
}

double WindowScale::factorFor(const QWidget* owner) {
    const auto scaleOf = [](const QWidget* window) -> const WindowScale* {
        return window != nullptr
                   ? window->findChild<WindowScale*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr;
    };
    const WindowScale* scale = owner != nullptr ? scaleOf(owner->window()) : nullptr;
    if (scale == nullptr && TApplication::instance() != nullptr)
        scale = scaleOf(TApplication::instance()->MainForm());
    return scale != nullptr ? scale->factor() : kSmallest;
}

bool WindowScale::isDocked() const {
    return (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

QSizeF WindowScale::chosenSize() const {
    // The size the last step set stands for the one chosen before it, unrounded, so that steps
    // up and down come back to the same size; a size the user gave it since is taken as it is.
    if (chosen_.isValid() && window_->size() == sized_)
        return chosen_;
    return QSizeF(window_->size()) / factor_;
}

QSize WindowScale::sizeAt(double factor) const {
    const QSize size = window_->size();
    const QSize base = bases_.empty() ? window_->minimumSize() : windowMinimum_;
    const QSize minimum(Round(base.width() * factor), Round(base.height() * factor));
    if (factor == factor_ || isDocked())
        return size.expandedTo(minimum);
    const QSizeF chosen = chosenSize();
    return QSize(Round(chosen.width() * factor), Round(chosen.height() * factor))
        .expandedTo(minimum);
}

QMargins WindowScale::frameMargins() const {
    const QRect frame = window_->frameGeometry();
    const QRect inner = window_->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

QRect WindowScale::availableArea() const {
    const QScreen* screen = window_->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

bool WindowScale::fits(double factor) const {
    if (window_ == nullptr)
        return true;
    const QRect available = availableArea();
    if (available.isEmpty())
        return true;
    const QSize whole = sizeAt(factor).grownBy(frameMargins());
    return whole.width() <= available.width() && whole.height() <= available.height();
}

double WindowScale::largestFit() const {
    double factor = factor_;
    while (factor + kStep <= kLargest && fits(factor + kStep))
        factor += kStep;
    return factor;
}

void WindowScale::zoomOut() {
    double factor = factor_ - kStep;
    while (factor > kSmallest && !fits(factor))
        factor -= kStep;
    setFactor(factor);
}

QPoint WindowScale::placeFor(QSize size) {
    const QPoint now = window_->pos(); // the frame's corner
    if (!placed_ || now != *placed_)
        home_ = now; // moved since the last step: where the user wants it
    const QRect available = availableArea();
    if (available.isEmpty())
        return home_;
    const QSize whole = size.grownBy(frameMargins());
    const int right = std::max(available.left(), available.right() + 1 - whole.width());
    const int bottom = std::max(available.top(), available.bottom() + 1 - whole.height());
    return QPoint(std::clamp(home_.x(), available.left(), right),
                  std::clamp(home_.y(), available.top(), bottom));
}

int WindowScale::scaled(int pixels) const {
    return Round(pixels * factor_);
}

QFont WindowScale::scaledFont(const QFont& font) const {
    QFont scaled = font;
    // Rounded down: text a pixel taller than the proportion would outgrow its scaled label.
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor_))));
    else if (font.pointSizeF() > 0)
        scaled.setPointSizeF(font.pointSizeF() * factor_);
    return scaled;
}

QSize WindowScale::scaledSize(const QSize& size) const {
    auto scale = [this](int length) {
        return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : Round(length * factor_);
    };
    return QSize(scale(size.width()), scale(size.height()));
}

QRect WindowScale::scaledRect(const QRect& rect) const {
    // Edges rather than sizes, so that neighbours that touched at 100 % still touch.
    const int left = Round(rect.left() * factor_);
    const int top = Round(rect.top() * factor_);
    const int right = Round((rect.left() + rect.width()) * factor_);
    const int bottom = Round((rect.top() + rect.height()) * factor_);
    return QRect(left, top, right - left, bottom - top);
}

void WindowScale::record() {
    bases_.clear();
    windowFont_ = window_->font();
    windowMinimum_ = window_->minimumSize();
    const QList<QWidget*> widgets = window_->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->window() != window_)
            continue; // menus and other windows keep their own size
        bases_.push_back(Base{widget, widget->geometry(), widget->minimumSize(),
                              widget->maximumSize(), widget->testAttribute(Qt::WA_SetFont),
                              widget->font(), !PlacedByLayout(widget)});
    }
}

void WindowScale::setFactor(double factor) {
    factor = std::clamp(factor, kSmallest, kLargest);
    if (window_ == nullptr)
        return;
    if (factor > factor_)
        factor = std::min(factor, largestFit());
    if (factor == factor_)
        return;
    const QSize size = sizeAt(factor); // before a larger minimum stretches the window
    const QSizeF chosen = chosenSize();
    const bool docked = isDocked();
    if (bases_.empty())
        record(); // at 100 %: what every length is scaled from
    const double previous = factor_;
    factor_ = factor;

    window_->setFont(scaledFont(windowFont_));
    for (const Base& base : bases_) {
        QWidget* widget = base.widget;
        if (widget == nullptr)
            continue;
        if (base.ownFont)
            widget->setFont(scaledFont(base.font));
        widget->setMinimumSize(scaledSize(base.minimum));
        widget->setMaximumSize(scaledSize(base.maximum));
        if (base.placed)
            widget->setGeometry(scaledRect(base.geometry));
    }
    for (TImage* image : window_->findChildren<TImage*>())
        image->SetDrawScale(factor_);
    // At 100 % the buttons go back to the application's style itself.
    QStyle* previousStyle = indicatorStyle_;
    indicatorStyle_ = factor_ == kSmallest ? nullptr : new ScaledStyle(factor_);
    if (indicatorStyle_ != nullptr)
        indicatorStyle_->setParent(this);
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        if (qobject_cast<QRadioButton*>(button) != nullptr ||
            qobject_cast<QCheckBox*>(button) != nullptr)
            button->setStyle(indicatorStyle_);
    delete previousStyle;

    window_->setMinimumSize(scaledSize(windowMinimum_));
    if (!docked) {
        // Moved out of the way before it grows and after it shrinks, so that the window system
        // never sees it past the screen's edge (and never pushes it somewhere of its own).
        const QPoint at = placeFor(size);
        const bool growing = factor_ > previous;
        if (growing && at != window_->pos())
            window_->move(at);
        window_->resize(size);
        if (!growing && at != window_->pos())
            window_->move(at);
        placed_ = at;
        chosen_ = chosen;
        sized_ = window_->size();
    }
    if (relayout_)
        relayout_();
    // The window docks its parts in its resize handler: run it even when the size was kept.
    QResizeEvent resize(window_->size(), window_->size());
    QCoreApplication::sendEvent(window_, &resize);
    if (factor_ == kSmallest)
        bases_.clear(); // back at 100 %: the next step measures afresh
    emit factorChanged(factor_);
    emit fitChanged();
}

} // namespace pop
