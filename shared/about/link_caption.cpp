// SPDX-License-Identifier: GPL-3.0-or-later
// The link caption: look, mouse and keyboard activation, and its accessible interface.
#include "link_caption.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace pop {
namespace {

// Screen readers see a link they can press, named by the caption's accessible name.
class LinkCaptionAccessible : public QAccessibleWidget {
public:
    explicit LinkCaptionAccessible(TLinkCaption* caption)
        : QAccessibleWidget(caption, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TLinkCaption*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<TLinkCaption*>(widget())->Activate();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

QAccessibleInterface* LinkCaptionFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TLinkCaption::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new LinkCaptionAccessible(static_cast<TLinkCaption*>(object));
    }
    return nullptr;
}

} // namespace

TLinkCaption::TLinkCaption(QWidget* parent) : QLabel(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(LinkCaptionFactory);
        return true;
    }();
    (void)factoryInstalled;

    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80)); // navy
    setPalette(colours);
    // Room for the focus frame around the text.
    setContentsMargins(1, 1, 1, 1);
}

void TLinkCaption::Activate() {
    emit clicked();
}

void TLinkCaption::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void TLinkCaption::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const bool inside = rect().contains(event->position().toPoint());
        const bool wasPressed = pressed_;
        pressed_ = false;
        event->accept();
        // A click is a press and a release on the caption, as for a button.
        if (wasPressed && inside) {
            Activate();
        }
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void TLinkCaption::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        event->accept();
        Activate();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TLinkCaption::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Window);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
}

} // namespace pop
