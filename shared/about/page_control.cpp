// SPDX-License-Identifier: GPL-3.0-or-later
// The page control: the tab row's accessible interface with its page tabs, and the focus page.
#include "page_control.h"

#include "accessible_factory.h"
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>

#include <vector>

namespace pop {
namespace {

// One tab of the row: no widget of its own, so an interface without an object.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The tab is known by its place alone: index 1 is whichever tab stands second at the moment of
    // asking.
    TabAccessible(QTabBar* row, int index) : row_(row), index_(index) {}

    // The QPointer turns null when the row is destroyed, and an index past the end stops being
    // valid when tabs are removed: with three tabs index 2 is valid, with two it is not. The
    // methods that read a tab ask this first.
    bool isValid() const override { return row_ != nullptr && index_ < row_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return row_ != nullptr ? row_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(row_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid()) {
            return {};
        }
        if (kind == QAccessible::Name) {
            QString name = row_->accessibleTabName(index_);
            if (name.isEmpty()) {
                name = row_->tabText(index_);
                // The mnemonic mark is not part of the spoken name: "&Help" is read as "Help".
                name.remove(QLatin1Char('&'));
            }
            return name;
        }
        if (kind == QAccessible::Description) {
            return row_->tabToolTip(index_);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) {
            return {};
        }
        const QRect tab = row_->tabRect(index_);
        return QRect(row_->mapToGlobal(tab.topLeft()), tab.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invisible = true;
            return state;
        }
        state.focusable = row_->focusPolicy() != Qt::NoFocus;
        state.selectable = true;
        state.selected = row_->currentIndex() == index_;
        // The keyboard focus belongs to the row as a whole, so the tab that counts as focused is
        // the current one while the row has the focus.
        state.focused = state.selected && row_->hasFocus();
        state.disabled = !row_->isTabEnabled(index_);
        state.invisible = !row_->isVisible() || !row_->isTabVisible(index_);
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the two base classes lie at different addresses in the object, and the
        // caller reads the untyped pointer as the action interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // A press on a disabled tab, or on one that is gone, does nothing. Otherwise the row
        // changes its current tab, and the tab widget follows with the page.
        if (action == pressAction() && isValid() && row_->isTabEnabled(index_)) {
            row_->setCurrentIndex(index_);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> row_;
    int index_;
};

// The row: named by its own accessible name; its children are its tabs only (the scroll buttons
// that Qt keeps hidden in it are left out).
class TabRowAccessible : public QAccessibleWidget {
public:
    explicit TabRowAccessible(TTabRow* row) : QAccessibleWidget(row, QAccessible::PageTabList) {}
    ~TabRowAccessible() override {
        // The tabs have no object whose destruction would take their interfaces out of Qt's
        // registry, so the row that registered them deletes them by their ids.
        for (const QAccessible::Id id : tabs_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QTabBar* row() const { return static_cast<QTabBar*>(widget()); }

    int childCount() const override { return row()->count(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= row()->count()) {
            return nullptr;
        }
        // Interfaces are made on demand and in order, so tabs_[i] stands for tab i: asking first
        // for child 2 registers 0, 1 and 2. The list does not shrink with the row; the range check
        // above hides the surplus.
        while (static_cast<int>(tabs_.size()) <= index) {
            const int next = static_cast<int>(tabs_.size());
            tabs_.push_back(
                QAccessible::registerAccessibleInterface(new TabAccessible(row(), next)));
        }
        return QAccessible::accessibleInterface(tabs_[static_cast<size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (size_t i = 0; i < tabs_.size(); ++i) {
            // A tab that child() has not made yet cannot match, and a stranger's interface gives
            // -1 as well.
            if (QAccessible::accessibleInterface(tabs_[i]) == child) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // tabAt() answers -1 beside the tabs, which becomes a null child here.
        const int index = row()->tabAt(row()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        return row()->hasFocus() && row()->currentIndex() >= 0 ? child(row()->currentIndex())
                                                               : nullptr;
    }

private:
    // Mutable because child() is const in Qt's interface and still fills the list.
    mutable std::vector<QAccessible::Id> tabs_;
};

} // namespace

TTabRow::TTabRow(QWidget* parent) : QTabBar(parent) {
    InstallAccessible<TTabRow, TabRowAccessible>();
}

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    // Qt wants the tab bar replaced before the first page is added, and in the constructor there
    // is none yet.
    setTabBar(new TTabRow(this));
}

TTabRow* TPageControl::tabRow() const {
    // The cast holds as long as the bar set in the constructor stays in place.
    return static_cast<TTabRow*>(tabBar());
}

TFocusPage::TFocusPage(QWidget* parent) : QWidget(parent) {
    // The window gives it the focus; neither Tab nor a click on a caption stops on it.
    setFocusPolicy(Qt::NoFocus);
}

void TFocusPage::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws one pixel beyond the rectangle's width and height, hence 2 on the far
    // sides: on a page 100 pixels wide the frame covers columns 1 to 98, one pixel inside both
    // edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void TFocusPage::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The frame depends on hasFocus(), so a change of focus needs a repaint; focusOutEvent() does
    // the same to wipe it.
    update();
}

void TFocusPage::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

} // namespace pop
