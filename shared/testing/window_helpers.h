// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the window tests: showing a window active, entering an edit, checking a radio button
// as a user does, counting a widget's showing and hiding.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPoint>

class QLineEdit;
class QRadioButton;
class QString;
class QWidget;

namespace pop::testing {

// Shows `window`, activates it and waits for the activation; false when it never came.
[[nodiscard]] bool ShowActive(QWidget& window);

// What `entry` in EnterEdit means when it is not a caret position.
inline constexpr int kTab = -1;

// The point that puts the edit's caret on boundary (position) p when clicked.
QPoint BoundaryPoint(QLineEdit* edit, int p);

// Enters `edit` with Tab from `before` (entry kTab) or with a click on boundary `entry`.
void EnterEdit(QWidget* before, QLineEdit* edit, int entry);

// Checks `radio` the way a user, a screen reader or the program itself does: `way` is "mouse",
// "space", "arrow", "setChecked", "toggle action" or "press action".
void CheckBy(QRadioButton* radio, const QString& way);

// The largest scale at which a main window of the programs (640 x 396 at 100 %, in a frame of a
// few pixels) fits the screen of the window tests: 1,5 on a 1024 x 768 screen, 2 on 1920 x 1080
// or larger; 0 on another screen, where a test of the limit has no figure to check.
double LargestMainWindowStep();

// Counts how often a widget was shown or hidden; install it as the widget's event filter.
class ShowCount : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
            ++count;
        }
        return false;
    }
};

} // namespace pop::testing
