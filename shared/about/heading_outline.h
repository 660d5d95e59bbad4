// SPDX-License-Identifier: GPL-3.0-or-later
// The headings of a help text view as objects a screen reader can list and move to.
#pragma once

#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QTextEdit;
class QTimer;

namespace pop {

// One heading block of a text view, seen by screen readers as a child of the view: role heading,
// named by the heading's text, its level in the description, the block's place on the screen
// as its rectangle. A hidden child widget of the view, because the view's own interface (Qt's,
// kept whole: text, caret, selection) lists its child widgets as its children; never shown, it
// takes no room, paint, mouse or focus.
class THeadingMark : public QWidget {
    Q_OBJECT
public:
    THeadingMark(QTextEdit* view, int position, int level, const QString& text);

    int position() const { return position_; } // of the heading block in the document
    int level() const { return level_; }
    QString text() const { return text_; }

    // The heading block in the view's viewport coordinates, as far as the document is laid out.
    QRect viewportRect() const;
    // Scrolls the view so that the heading stands at the top (as far as the document reaches)
    // and puts the caret at its start, with the keyboard focus in the view.
    void moveTo() const;

    QTextEdit* view() const;

    // Takes the heading at its new place, level or text, telling screen readers what changed.
    void update(int position, int level, const QString& text);

private:
    int position_;
    int level_;
    QString text_;
};

// Keeps a text view's heading marks in step with its document: the documents are filled after
// the window is built, so the marks follow every change of the text, once the change is done.
class THeadingOutline : public QObject {
    Q_OBJECT
public:
    explicit THeadingOutline(QTextEdit* view);

    // The marks in document order.
    const std::vector<THeadingMark*>& marks() const { return marks_; }

    // Reads the headings of the document again now. The marks are kept, taking the headings in
    // order, so that a screen reader's objects stay valid; only the count's difference is made
    // or removed at the end.
    void refresh();

private:
    QTextEdit* view_;
    QTimer* pending_; // "HeadingRefresh": once after a change, then idle
    std::vector<THeadingMark*> marks_;
};

} // namespace pop
