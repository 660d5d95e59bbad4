// SPDX-License-Identifier: GPL-3.0-or-later
// The help window's page control, its tab row and the focusable about page.
#pragma once

#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace pop {

// A tab row that screen readers know by its own accessible name: Qt's tab bar reports the
// current tab's caption as its name, so the row would be announced as one of its own tabs.
// The tabs stay its children, each a page tab with its caption and a press action.
class TTabRow : public QTabBar {
    Q_OBJECT
public:
    explicit TTabRow(QWidget* parent = nullptr);
};

// A page control whose tab row is a TTabRow.
class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);
    TTabRow* tabRow() const;
};

// A page that can hold the keyboard focus itself (the about page is popgrowth's first focus) and
// shows it with a dotted frame; it is no tab stop and takes no click focus, so Tab moves on to
// its links.
class TFocusPage : public QWidget {
    Q_OBJECT
public:
    explicit TFocusPage(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace pop
