// SPDX-License-Identifier: GPL-3.0-or-later
// TImage: the picture control, a JPEG drawn unscaled from its top-left corner.
#include "picture.h"

#include "accessible_factory.h"
#include "jpeg_image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>

namespace pop {
namespace {

class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    const TImage* image() const { return static_cast<const TImage*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty() && !image()->Picture().isNull()) {
            text = TImage::tr("Рисунок");
        }
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // Nothing to see and nothing to call it: not an item for a screen reader at all.
        if (image()->Picture().isNull() && image()->accessibleName().isEmpty()) {
            state.invisible = true;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ImageInterface) {
            return static_cast<QAccessibleImageInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString imageDescription() const override { return text(QAccessible::Name); }
    QSize imageSize() const override { return image()->Picture().size(); }
    QPoint imagePosition() const override { return image()->mapToGlobal(QPoint(0, 0)); }
};

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent) {
    InstallAccessible<TImage, ImageAccessible>();
}

void TImage::LoadPicture(const QString& jpegPath, bool autoSize) {
    const bool wasEmpty = picture_.isNull();
    picture_ = LoadJpeg(jpegPath);
    sharpPicture_ = QImage();
    const int dot = jpegPath.lastIndexOf(QLatin1Char('.'));
    sharpPath_ =
        dot < 0 ? QString() : jpegPath.left(dot) + QStringLiteral("@2x") + jpegPath.mid(dot);
    if (autoSize) {
        resize(picture_.size());
    }
    update();
    if (wasEmpty != picture_.isNull()) {
        // A nameless control appears or disappears for screen readers with its picture.
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

const QImage& TImage::Picture() const {
    return picture_;
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    const bool sharp = drawScale_ * devicePixelRatioF() > 1.0 && !SharpPicture().isNull();
    if (drawScale_ != 1.0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(drawScale_, drawScale_);
    }
    // Unscaled at 100 %; the control clips it. The @2x picture has a pixel ratio of 2, so it
    // covers the same area.
    painter.drawImage(QPoint(0, 0), sharp ? sharpPicture_ : picture_);
}

const QImage& TImage::SharpPicture() {
    // Decoded only when first needed: at 100 % on an ordinary screen it never is.
    if (!sharpPath_.isEmpty() && QFile::exists(sharpPath_)) {
        sharpPicture_ = LoadJpeg(sharpPath_);
        sharpPicture_.setDevicePixelRatio(2.0);
    }
    sharpPath_.clear();
    return sharpPicture_;
}

void TImage::SetDrawScale(double scale) {
    if (scale == drawScale_)
        return;
    drawScale_ = scale;
    update();
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (!click_.press(event)) {
        QWidget::mousePressEvent(event);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    switch (click_.release(event, rect())) {
    case LeftClick::Release::Clicked:
        emit clicked();
        break;
    case LeftClick::Release::Ended:
        break;
    case LeftClick::Release::NotOurs:
        QWidget::mouseReleaseEvent(event);
        break;
    }
}

} // namespace pop
