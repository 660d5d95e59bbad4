// SPDX-License-Identifier: GPL-3.0-or-later
// The link caption: look, mouse and keyboard activation, and its accessible interface.
#include "link_caption.h"

#include "accessible_factory.h"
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
        // An empty accessible name falls back to the visible text, so a link showing example.org
        // is announced as "example.org". A name that was set, and the other kinds of text, go to
        // the base class.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TLinkCaption*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        // doAction() splits the names in the same way: press is handled here, the names after it
        // by the base class.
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

} // namespace

TLinkCaption::TLinkCaption(QWidget* parent) : QLabel(parent) {
    InstallAccessible<TLinkCaption, LinkCaptionAccessible>();

    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // A label leaves its background to the parent unless this is set, so the Window colour below
    // would go undrawn without it.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    colours.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80)); // navy
    setPalette(colours);
    // Room for the focus frame around the text.
    setContentsMargins(1, 1, 1, 1);
}

void TLinkCaption::Activate() {
    // Mouse, keys and the screen reader's press meet here, so a slot on clicked() works for the
    // three alike.
    emit clicked();
}

void TLinkCaption::mousePressEvent(QMouseEvent* event) {
    if (!click_.press(event)) {
        QLabel::mousePressEvent(event);
    }
}

void TLinkCaption::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a press and a release on the caption, as for a button.
    switch (click_.release(event, rect())) {
    case LeftClick::Release::Clicked:
        Activate();
        break;
    // A press that ended without a click stops here: no signal, and nothing for QLabel.
    case LeftClick::Release::Ended:
        break;
    case LeftClick::Release::NotOurs:
        QLabel::mouseReleaseEvent(event);
        break;
    }
}

void TLinkCaption::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Accepting the key keeps it from going on to the parent, where a dialog could take Enter
        // for its default button.
        event->accept();
        Activate();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void TLinkCaption::paintEvent(QPaintEvent* event) {
    // The label is painted first, so that the focus frame lies on top of the background and the
    // text.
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
