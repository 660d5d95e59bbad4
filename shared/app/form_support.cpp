// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard preview, the picture control and the caption and icon of a window.
#include "form_support.h"

#include "application.h"
#include "jpeg_image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <mutex>

namespace pop {

KeyPreview::KeyPreview(QWidget* form, Handler handler)
    : QObject(form), form_(form), handler_(std::move(handler)) {
    // The application sees a key before the widget it is meant for and before its filters.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

bool KeyPreview::IsFirstDelivery(const QObject* watched, const QEvent* event) const {
    // Qt hands a key press that a widget ignores on to its parent, and the application's filters
    // see every such step; only the first delivery is the key press itself.
    if (const auto* app = TApplication::instance()) {
        return app->IsFirstKeyReceiver(watched, event);
    }
    const QWidget* focus = QApplication::focusWidget();
    return watched == focus || (focus == nullptr && watched == form_.data());
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || form_ == nullptr ||
        !handler_) {
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A disabled window, or a disabled control in it, receives no keys at all.
    if (widget->window() != form_ || !widget->isEnabled() || !IsFirstDelivery(watched, event)) {
        return false;
    }
    handler_(static_cast<QKeyEvent*>(event));
    return false;
}

namespace {

class ImageAccessible : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit ImageAccessible(TImage* image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    const TImage* image() const { return static_cast<const TImage*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty() && !image()->Picture().isNull()) {
            text = QStringLiteral("Рисунок");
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

QAccessibleInterface* ImageAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TImage::staticMetaObject.className()) && object != nullptr &&
        object->isWidgetType()) {
        return new ImageAccessible(static_cast<TImage*>(object));
    }
    return nullptr;
}

// Plain top-level widgets would read as anonymous fillers; the programs' own windows read as
// windows, named by their captions.
constexpr char kWindowProperty[] = "popAccessibleWindow";

QAccessibleInterface* WindowAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->property(kWindowProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void ExposeAsWindow(QWidget* form) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(&WindowAccessibleFactory); });
    form->setProperty(kWindowProperty, true);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {
    static std::once_flag factoryInstalled;
    std::call_once(factoryInstalled, [] { QAccessible::installFactory(&ImageAccessibleFactory); });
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
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint())) {
            emit clicked();
        }
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

QString SpokenCaption(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

TGroupBox::TGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

void TGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int frameTop = metrics.height() / 2;
    const QRect frame(0, frameTop, width() - 1, height() - frameTop - 1);
    // The etched line: a dark rectangle with a light one a pixel down and right.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    const QRect caption(8, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}

QFont FormFont() {
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QIcon IconFromPrefix(const QString& iconPrefix) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString file = QStringLiteral("%1-%2.png").arg(iconPrefix).arg(size);
        if (QFile::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return icon;
}

void SetFormCaptionAndIcon(QWidget* form, const QString& caption, const QString& iconPrefix) {
    ExposeAsWindow(form);
    form->setWindowTitle(caption);
    const QIcon icon = IconFromPrefix(iconPrefix);
    if (!icon.isNull()) {
        form->setWindowIcon(icon);
    }
}

} // namespace pop
