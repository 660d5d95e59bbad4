// SPDX-License-Identifier: GPL-3.0-or-later
// MaskEdit's accessible interface: text reading, and edits under the typing and pasting rules.
#include "mask_edit_accessible.h"

#include "accessible_factory.h"
#include "mask_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <exception>

namespace pop {

namespace {

// Reads like a line edit; every edit (insert, delete, replace, set the value) goes through
// MaskEdit::assistiveEdit, so the digits stay in their places and the comma stays fixed.
class MaskEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit MaskEditAccessible(MaskEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !edit()->isReadOnly();
        state.readOnly = edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override {
        if (type == QAccessible::Value)
            return edit()->text();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        edited(0, characterCount(), text);
    }

    // --- reading ---
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = static_cast<int>(edit()->selectionStart());
        *endOffset = *startOffset + static_cast<int>(edit()->selectionLength());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        if (startOffset > endOffset)
            return {};
        return edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(edit()->text().size()); }
    QRect characterRect(int offset) const override {
        // Left-aligned text inside the frame: the character's advance after the ones before it.
        const QString shown = edit()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit()->font());
        const QRect contents = edit()->contentsRect();
        const int left = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, contents.top() + (contents.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(shown.at(offset)), metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {} // the whole text is always in view
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = offset;
        return {};
    }

    // --- editing ---
    void deleteText(int startOffset, int endOffset) override {
        edited(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString& text) override { edited(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        edited(startOffset, endOffset, text);
    }

private:
    MaskEdit* edit() const { return static_cast<MaskEdit*>(widget()); }

    // Called from the accessibility bridge (over D-Bus from the screen reader), which must get
    // its answer at once and must never see an exception. What the change handlers throw is
    // thrown again from the event loop, where a handler's failure reaches the error box.
    void edited(int start, int end, const QString& text) {
        try {
            edit()->assistiveEdit(start, end, text);
        } catch (...) {
            QMetaObject::invokeMethod(
                edit(), [error = std::current_exception()] { std::rethrow_exception(error); },
                Qt::QueuedConnection);
        }
    }
};

} // namespace

void InstallMaskEditAccessibleFactory() {
    InstallAccessible<MaskEdit, MaskEditAccessible>();
}

} // namespace pop
