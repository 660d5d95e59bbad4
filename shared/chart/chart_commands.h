// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's commands: QActions on the chart in menu order, the context menu that lists them,
// the pointer and keys that open it or move the read-out, and the window's commands (its scale,
// the starting values). The wheel zooms through the chart itself (TChart::zoomAround).
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace pop {

class ChartReadout;
class ParameterCell;
class TChart;
class WindowScale;

// A key with modifiers, as the commands list their shortcuts.
inline QKeySequence CommandKey(Qt::KeyboardModifiers modifiers, Qt::Key key) {
    return QKeySequence(QKeyCombination(modifiers, key));
}

// A right click that does not drag, the Menu key or Shift+F10 on the chart open the commands as
// a menu. Shortcuts work while the window is active, unless a command narrows its own.
class ChartCommands : public QObject {
    Q_OBJECT
public:
    ChartCommands(TChart* chart, ChartReadout* readout, QObject* parent);

    // A command at the end of the menu, run under the application's guard.
    QAction* addCommand(const char* name, const QString& text, QList<QKeySequence> keys,
                        std::function<void()> command);
    void addSeparator();
    QAction* action(const char* objectName) const;
    QMenu* menu() const { return menu_; }

    // The window's commands after the chart's: its scale steps and "Начальные значения", which
    // puts every parameter cell back to the value it has now and clicks `firstModel`.
    void addWindowCommands(WindowScale* scale, QAbstractButton* firstModel);
    // Puts the commands that work on whichever view is shown (the picture, the data and the
    // print, `copyPicture` first among them, the legend and the contrast view, the window's
    // scale, "Начальные значения") after the actions of another view that takes the chart's
    // place, so that they work while it is shown and its context menu lists them.
    void shareWindowCommands(QWidget* view, QAction* copyPicture = nullptr);
    // What «Начальные значения» does first: while `restore` returns true (it has put back a
    // prepared state of its own, an open lesson's), the program's initial values are left alone.
    void setStartValuesOverride(std::function<bool()> restore) {
        startValuesOverride_ = std::move(restore);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openMenu(QPoint globalPos, bool byKeyboard);
    void restoreStartValues();

    TChart* chart_;
    ChartReadout* readout_;
    // The chart's parts as plain objects, compared with while the chart is destroyed.
    QObject* chartWidget_;
    QObject* chartLayout_;
    QWidget* plotWidget_;
    bool chartDying_ = false;
    QMenu* menu_;
    QPoint rightPress_;
    bool rightPressed_ = false;
    std::vector<std::pair<ParameterCell*, std::int32_t>> startValues_;
    QAbstractButton* firstModel_ = nullptr;
    std::function<bool()> startValuesOverride_;
};

} // namespace pop
