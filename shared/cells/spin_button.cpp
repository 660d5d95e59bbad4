// SPDX-License-Identifier: GPL-3.0-or-later
// SpinButton: hit halves, the repeat timer and the bevelled painting of the two halves.
#include "spin_button.h"

#include "accessible_factory.h"
#include "mouse_hold_watch.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <qdrawutil.h>

namespace pop {

namespace {

constexpr int kGlyphWidth = 9;
constexpr int kGlyphHeight = 6;

// The halves take no focus, but a screen reader can still step through the increase and
// decrease actions, as a click on a half would.
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(SpinButton* spin) : QAccessibleWidget(spin) {}

    QStringList actionNames() const override {
        if (!widget()->isEnabled())
            return {};
        return {QAccessibleActionInterface::increaseAction(),
                QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString& action) override {
        auto* spin = static_cast<SpinButton*>(widget());
        if (!spin->isEnabled())
            return;
        if (action == QAccessibleActionInterface::increaseAction())
            emit spin->upClick();
        else if (action == QAccessibleActionInterface::decreaseAction())
            emit spin->downClick();
    }
};

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), repeatTimer_(new QTimer(this)),
      holdWatch_(new MouseHoldWatch(this, [this] { release(); })) {
    InstallAccessible<SpinButton, SpinButtonAccessible>();
    // Clicking it must never take the focus from the edit the user is typing into.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Увеличить / уменьшить"));
    setAccessibleDescription(
        tr("Верхняя половина увеличивает значение, нижняя уменьшает; с клавиатуры — стрелки "
           "вверх и вниз в поле ввода"));
    repeatTimer_->setTimerType(Qt::PreciseTimer);
    connect(repeatTimer_, &QTimer::timeout, this, &SpinButton::tick);
}

QRect SpinButton::halfRect(Half half) const {
    const int upHeight = height() / 2;
    if (half == Half::Up)
        return QRect(0, 0, width(), upHeight);
    if (half == Half::Down)
        return QRect(0, upHeight - 1, width(), height() - upHeight + 1);
    return {};
}

SpinButton::Half SpinButton::halfAt(const QPoint& position) const {
    // The down half was laid over the up half, so the shared row belongs to it.
    if (halfRect(Half::Down).contains(position))
        return Half::Down;
    if (halfRect(Half::Up).contains(position))
        return Half::Up;
    return Half::None;
}

QImage SpinButton::glyph(Half half) {
    QImage image(kGlyphWidth, kGlyphHeight, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Rows 1 to 4 hold widths 1, 3, 5, 7 centred on column 4 (reversed for the down glyph).
    for (int row = 0; row < 4; ++row) {
        const int halfWidth = half == Half::Up ? row : 3 - row;
        for (int x = 4 - halfWidth; x <= 4 + halfWidth; ++x)
            image.setPixelColor(x, row + 1, Qt::black);
    }
    return image;
}

void SpinButton::click(Half half) {
    if (half == Half::Up)
        emit upClick();
    else if (half == Half::Down)
        emit downClick();
}

void SpinButton::tick() {
    if (held_ == Half::None)
        return;
    // A release this button never heard of (the window lost the mouse in between) must not
    // leave it stepping: the tick steps only while the left button is really down.
    if (!(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        release();
        return;
    }
    if (repeatTimer_->interval() != kRepeatMs)
        repeatTimer_->setInterval(kRepeatMs);
    if (over_)
        click(held_);
}

void SpinButton::release() {
    holdWatch_->stop();
    repeatTimer_->stop();
    held_ = Half::None;
    over_ = false;
    update();
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || held_ != Half::None)
        return;
    const Half half = halfAt(event->position().toPoint());
    if (half == Half::None)
        return;
    held_ = half;
    over_ = true;
    holdWatch_->start(Qt::LeftButton);
    repeatTimer_->start(kFirstRepeatMs);
    update();
}

void SpinButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (held_ == Half::None)
        return;
    // Each half judges by its own rectangle, the shared row included.
    const bool over = halfRect(held_).contains(event->position().toPoint());
    if (over != over_) {
        over_ = over;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || held_ == Half::None)
        return;
    const Half half = held_;
    const bool over = halfRect(half).contains(event->position().toPoint());
    release();
    if (over)
        click(half);
}

void SpinButton::changeEvent(QEvent* event) {
    // A disabled button lets go of the half it held; the release then steps nothing.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && held_ != Half::None)
        release();
    QWidget::changeEvent(event);
}

void SpinButton::hideEvent(QHideEvent* event) {
    if (held_ != Half::None)
        release();
    QWidget::hideEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    static const QImage upGlyph = glyph(Half::Up);
    static const QImage downGlyph = glyph(Half::Down);
    // The up half first: the down half is painted over their shared row.
    for (const Half half : {Half::Up, Half::Down}) {
        const QRect rect = halfRect(half);
        const bool sunken = held_ == half && over_;
        qDrawWinButton(&painter, rect, palette(), sunken, &palette().brush(QPalette::Button));
        QImage image = half == Half::Up ? upGlyph : downGlyph;
        if (!isEnabled()) {
            // Grey glyph on a disabled button, as the desktop draws disabled glyphs.
            QPainter tint(&image);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(image.rect(), palette().color(QPalette::Disabled, QPalette::WindowText));
        }
        // A button enlarged with its window to twice the cell's 20 pixels draws the glyph with
        // every pixel doubled, as crisp as at 100 %.
        const int zoom = height() >= 40 ? 2 : 1;
        const QSize glyphSize(kGlyphWidth * zoom, kGlyphHeight * zoom);
        QPoint topLeft(rect.x() + (rect.width() - glyphSize.width()) / 2,
                       rect.y() + (rect.height() - glyphSize.height()) / 2);
        if (sunken)
            topLeft += QPoint(1, 1);
        if (zoom == 1)
            painter.drawImage(topLeft, image);
        else
            painter.drawImage(QRect(topLeft, glyphSize), image);
    }
}

} // namespace pop
