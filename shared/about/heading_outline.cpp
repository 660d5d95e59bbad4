// SPDX-License-Identifier: GPL-3.0-or-later
// The heading marks of a help text view, their accessible interface and the outline keeping them.
#include "heading_outline.h"

#include "accessible_factory.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

#include <cstddef>

namespace pop {
namespace {

// Screen readers see a heading they can list, read and move to (AT-SPI's "grab focus" is the
// set-focus action). Qt 6.4 has no attribute interface for the level, so the description says it.
class HeadingMarkAccessible : public QAccessibleWidget {
public:
    explicit HeadingMarkAccessible(THeadingMark* mark)
        : QAccessibleWidget(mark, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return mark()->text();
        case QAccessible::Description:
            return THeadingMark::tr("уровень %1").arg(mark()->level());
        default:
            return {};
        }
    }

    QRect rect() const override {
        const QTextEdit* view = mark()->view();
        const QRect local = mark()->viewportRect();
        return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        const QTextEdit* view = mark()->view();
        state.invisible = !view->isVisible();
        state.offscreen =
            state.invisible || !view->viewport()->rect().intersects(mark()->viewportRect());
        state.focusable = true;
        return state;
    }

    QStringList actionNames() const override { return {setFocusAction()}; }

    void doAction(const QString& action) override {
        if (action == setFocusAction()) {
            mark()->moveTo();
        }
    }

    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

private:
    THeadingMark* mark() const { return static_cast<THeadingMark*>(widget()); }
};

struct Heading {
    int position;
    int level;
    QString text;
};

// A heading's name as a screen reader speaks it: the non-breaking spaces and word joiners that
// keep formulas whole are plain spaces or nothing there.
QString SpokenText(const QTextBlock& block) {
    QString text = block.text();
    text.remove(QChar(0x2060));
    return text.simplified();
}

std::vector<Heading> HeadingsOf(const QTextDocument& document) {
    std::vector<Heading> headings;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level > 0) {
            headings.push_back({block.position(), level, SpokenText(block)});
        }
    }
    return headings;
}

void Notify(THeadingMark* mark, QAccessible::Event event) {
    QAccessibleEvent notice(mark, event);
    QAccessible::updateAccessibility(&notice);
}

} // namespace

THeadingMark::THeadingMark(QTextEdit* view, int position, int level, const QString& text)
    : QWidget(view), position_(position), level_(level), text_(text) {
    InstallAccessible<THeadingMark, HeadingMarkAccessible>();
    setObjectName(QStringLiteral("HeadingMark"));
    hide(); // explicitly: shown with the view otherwise
}

void THeadingMark::update(int position, int level, const QString& text) {
    position_ = position;
    if (level != level_) {
        level_ = level;
        Notify(this, QAccessible::DescriptionChanged);
    }
    if (text != text_) {
        text_ = text;
        Notify(this, QAccessible::NameChanged);
    }
}

QTextEdit* THeadingMark::view() const {
    return static_cast<QTextEdit*>(parentWidget());
}

QRect THeadingMark::viewportRect() const {
    const QTextEdit* edit = view();
    const QTextDocument* document = edit->document();
    const QTextBlock block = document->findBlock(position_);
    const QRect inDocument = document->documentLayout()->blockBoundingRect(block).toAlignedRect();
    return inDocument.translated(-edit->horizontalScrollBar()->value(),
                                 -edit->verticalScrollBar()->value());
}

void THeadingMark::moveTo() const {
    QTextEdit* edit = view();
    QTextCursor cursor(edit->document()->findBlock(position_));
    edit->setTextCursor(cursor);
    QScrollBar* bar = edit->verticalScrollBar();
    bar->setValue(bar->value() + viewportRect().top());
    edit->setFocus(Qt::OtherFocusReason);
}

THeadingOutline::THeadingOutline(QTextEdit* view)
    : QObject(view), view_(view), pending_(new QTimer(this)) {
    setObjectName(QStringLiteral("HeadingOutline"));
    // A document is filled block by block: the marks are read once the filling is over.
    pending_->setObjectName(QStringLiteral("HeadingRefresh"));
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, &THeadingOutline::refresh);
    connect(view->document(), &QTextDocument::contentsChanged, pending_,
            qOverload<>(&QTimer::start));
    refresh(); // for a view that has its document already
}

void THeadingOutline::refresh() {
    const std::vector<Heading> headings = HeadingsOf(*view_->document());
    while (marks_.size() > headings.size()) {
        Notify(marks_.back(), QAccessible::ObjectDestroyed);
        delete marks_.back();
        marks_.pop_back();
    }
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        marks_[i]->update(headings[i].position, headings[i].level, headings[i].text);
    }
    for (std::size_t i = marks_.size(); i < headings.size(); ++i) {
        const Heading& heading = headings[i];
        marks_.push_back(new THeadingMark(view_, heading.position, heading.level, heading.text));
        Notify(marks_.back(), QAccessible::ObjectCreated);
    }
}

} // namespace pop
