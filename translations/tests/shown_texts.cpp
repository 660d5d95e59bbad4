// SPDX-License-Identifier: GPL-3.0-or-later
// Gathering a window's shown and spoken texts from its widgets, actions and accessible interfaces.
#include "shown_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTabBar>
#include <QWidget>

namespace pop::testing {

namespace {

// One segment of a place. An object without an objectName goes by its class name, so unnamed
// siblings of one class get the same place.
QString NameOf(const QObject* object) {
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Walks a widget tree depth first and appends each text to `texts_` as it goes: the widget's own
// properties, what its accessible interface says, what `extra_` adds, its actions, then its child
// widgets.
class Gatherer {
public:
    // Both callbacks are kept as references, not copied, so they must outlive the gatherer.
    Gatherer(const SkipObject& skip, const ExtraTexts& extra) : skip_(skip), extra_(extra) {}

    void widget(QWidget* widget, const QString& parentPlace) {
        // Tested before anything is added, so a skipped widget takes its whole subtree with it. An
        // empty std::function is false here; calling it would throw.
        if (skip_ && skip_(widget)) {
            return;
        }
        // The root's place is its bare name, and each level below adds a slash: a label "hint" in
        // a window "main" is at "main/hint".
        const QString place = parentPlace.isEmpty()
                                  ? NameOf(widget)
                                  : parentPlace + QLatin1Char('/') + NameOf(widget);
        if (widget->isWindow()) {
            add(place, QStringLiteral("windowTitle"), widget->windowTitle());
        }
        add(place, QStringLiteral("accessibleName"), widget->accessibleName());
        add(place, QStringLiteral("accessibleDescription"), widget->accessibleDescription());
        add(place, QStringLiteral("toolTip"), widget->toolTip());
        add(place, QStringLiteral("statusTip"), widget->statusTip());
        add(place, QStringLiteral("whatsThis"), widget->whatsThis());
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            add(place, QStringLiteral("text"), label->text());
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            add(place, QStringLiteral("text"), button->text());
        }
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            add(place, QStringLiteral("title"), box->title());
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(place, QStringLiteral("item %1").arg(i), combo->itemText(i));
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            add(place, QStringLiteral("placeholderText"), edit->placeholderText());
        }
        if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(place, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
                add(place, QStringLiteral("tab %1 toolTip").arg(i), tabs->tabToolTip(i));
            }
        }
        accessible(QAccessible::queryAccessibleInterface(widget), place, QStringLiteral("a11y"));
        if (extra_) {
            extra_(widget, place, texts_);
        }
        // An action added to several widgets, such as a menu and a toolbar, is gathered once under
        // each of them.
        for (QAction* action : widget->actions()) {
            if (skip_ && skip_(action)) {
                continue;
            }
            const QString where = place + QStringLiteral("/action ") + NameOf(action);
            add(where, QStringLiteral("text"), action->text());
            // Without a tooltip of its own, a QAction derives one from its text: "&Save" gives
            // "Save", which would only repeat the text. The comparison works on a copy because
            // remove() edits in place.
            if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&'))) {
                add(where, QStringLiteral("toolTip"), action->toolTip());
            }
            add(where, QStringLiteral("statusTip"), action->statusTip());
        }
        // children() holds direct children only; the recursion goes deeper. isWidgetType() is what
        // makes the static_cast valid.
        for (QObject* child : widget->children()) {
            if (child->isWidgetType()) {
                this->widget(static_cast<QWidget*>(child), place);
            }
        }
    }

    // Moves the list out, so it is called once, after the walk.
    std::vector<ShownText> take() { return std::move(texts_); }

private:
    // Drops empty texts, so a property that is not set leaves no entry.
    void add(const QString& where, const QString& what, const QString& text) {
        if (!text.isEmpty()) {
            texts_.push_back({where, what, text});
        }
    }

    // What an interface says, and what its children say that are no widgets of their own (tabs,
    // headings): those of widgets are gathered with their widgets.
    void accessible(QAccessibleInterface* face, const QString& place, const QString& what) {
        if (face == nullptr || !face->isValid()) {
            return;
        }
        add(place, what + QStringLiteral(" name"), face->text(QAccessible::Name));
        add(place, what + QStringLiteral(" description"), face->text(QAccessible::Description));
        add(place, what + QStringLiteral(" help"), face->text(QAccessible::Help));
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* child = face->child(i);
            // A child without an object, or whose object is no widget, is reachable only from
            // here. A widget child is left to widget(), which would otherwise gather it a second
            // time.
            if (child != nullptr && child->isValid() &&
                (child->object() == nullptr || !child->object()->isWidgetType()) &&
                !(skip_ && child->object() != nullptr && skip_(child->object()))) {
                // The place stays the owning widget's while `what` grows with depth, as in "a11y
                // child 2 child 0 name".
                accessible(child, place, what + QStringLiteral(" child %1").arg(i));
            }
        }
    }

    const SkipObject& skip_;
    const ExtraTexts& extra_;
    std::vector<ShownText> texts_;
};

} // namespace

// `root` must not be null. If `skip` is true for it, the result is empty.
std::vector<ShownText> GatherShownTexts(QWidget* root, const SkipObject& skip,
                                        const ExtraTexts& extra) {
    Gatherer gatherer(skip, extra);
    gatherer.widget(root, QString());
    return gatherer.take();
}

QStringList ShownTextLines(const std::vector<ShownText>& texts) {
    QStringList lines;
    for (const ShownText& text : texts) {
        QString escaped = text.text;
        // Backslashes go first: done after the line ends, this would double the backslash of each
        // "\n" just written, and a line end would read like a typed backslash and n.
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        escaped.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        lines.append(text.where + QStringLiteral(" | ") + text.what + QStringLiteral(" | ") +
                     escaped);
    }
    return lines;
}

// One Cyrillic character in an otherwise Latin text is enough. Digits, spaces and punctuation
// belong to no single script and do not count, and an empty text gives false.
bool HasCyrillic(const QString& text) {
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Cyrillic) {
            return true;
        }
    }
    return false;
}

} // namespace pop::testing
