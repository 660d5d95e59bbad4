// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's actions and menu, its pointer and key input, and the window's commands.
#include "chart_commands.h"

#include "application.h"
#include "chart_readout.h"
#include "mask_edit.h"
#include "parameter_cell.h"
#include "tchart.h"
#include "window_scale.h"
#include "window_scale_actions.h"
#include "window_scale_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QChildEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include <qcustomplot.h>

namespace pop {

namespace {

constexpr int kClickSlack = 3; // a right press and release this close is a click, not a pan

constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

} // namespace

ChartCommands::ChartCommands(TChart* chart, ChartReadout* readout, QObject* parent)
    : QObject(parent), chart_(chart), readout_(readout), chartWidget_(chart),
      chartLayout_(chart->layout()), plotWidget_(chart->plot()), menu_(new QMenu(chart)) {
    menu_->setObjectName(QStringLiteral("chartMenu"));
    menu_->setAccessibleName(tr("Команды графика"));
    plotWidget_->setMouseTracking(true);
    plotWidget_->installEventFilter(this);
    chart_->installEventFilter(this);
    chart_->setUsageHintExtra(
        tr("Колёсико мыши меняет масштаб вокруг указателя. Shift со стрелками влево и вправо "
           "показывает значения в точках расчёта, Esc убирает их. Клавиша контекстного меню или "
           "Shift+F10 открывает команды графика: копирование, сохранение, печать, сравнение "
           "построений, размер окна."));
}

QAction* ChartCommands::addCommand(const char* name, const QString& text, QList<QKeySequence> keys,
                                   std::function<void()> command) {
    auto* action = new QAction(text, chart_);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this,
            [command = std::move(command)] { RunHandler([&] { command(); }); });
    chart_->addAction(action);
    return action;
}

void ChartCommands::addSeparator() {
    auto* separator = new QAction(chart_);
    separator->setSeparator(true);
    chart_->addAction(separator);
}

QAction* ChartCommands::action(const char* objectName) const {
    for (QAction* action : chart_->actions())
        if (action->objectName() == QLatin1String(objectName))
            return action;
    return nullptr;
}

// ---- the window's commands ----

void ChartCommands::addWindowCommands(WindowScale* scale, QAbstractButton* firstModel) {
    addSeparator();
    QAction* zoomIn = addCommand("zoomInWindowAction", tr("Увеличить окно"), ZoomInWindowKeys(),
                                 [scale] { scale->zoomIn(); });
    QAction* zoomOut = addCommand("zoomOutWindowAction", tr("Уменьшить окно"), ZoomOutWindowKeys(),
                                  [scale] { scale->zoomOut(); });
    QAction* normalSize = addCommand("normalSizeAction", tr("Обычный размер окна"),
                                     NormalSizeWindowKeys(), [scale] { scale->reset(); });
    // Greyed out, menu entry and keys alike, where a step would not fit the screen.
    FollowScaleLimits(*scale, zoomIn, zoomOut, normalSize);

    QWidget* window = chart_->window();
    for (ParameterCell* cell : window->findChildren<ParameterCell*>())
        startValues_.emplace_back(cell, cell->tag());
    firstModel_ = firstModel;
    addCommand("startValuesAction", tr("Начальные значения"), {CommandKey(kCtrl, Qt::Key_N)},
               [this] { restoreStartValues(); });
}

void ChartCommands::shareWindowCommands(QWidget* view, QAction* copyPicture) {
    // The chart's own actions, not copies: an action's shortcut is registered once and fires
    // while any widget holding it is shown, whereas a copy on the other view would make every
    // key ambiguous, and Qt runs neither.
    const std::vector<std::vector<const char*>> groups{
        {"copyDataAction", "savePictureAction", "saveDataAction", "printAction"},
        {"legendAction", "contrastAction"},
        {"zoomInWindowAction", "zoomOutWindowAction", "normalSizeAction", "startValuesAction"}};
    for (const std::vector<const char*>& group : groups) {
        QList<QAction*> actions;
        if (copyPicture != nullptr && group.front() == groups.front().front())
            actions.append(copyPicture);
        for (const char* name : group)
            if (QAction* found = action(name))
                actions.append(found);
        if (actions.isEmpty())
            continue;
        auto* separator = new QAction(view);
        separator->setSeparator(true);
        view->addAction(separator);
        view->addActions(actions);
    }
}

void ChartCommands::restoreStartValues() {
    if (startValuesOverride_ && startValuesOverride_())
        return;
    for (const auto& [cell, value] : startValues_)
        if (cell->tag() != value)
            cell->edit()->setText(QString::fromStdString(FormatCellValue(cell->kind(), value)));
    if (firstModel_ != nullptr)
        firstModel_->click();
}

// ---- menu and input ----

void ChartCommands::openMenu(QPoint globalPos, bool byKeyboard) {
    if (menu_->isVisible())
        return;
    menu_->clear();
    menu_->addActions(chart_->actions());
    menu_->popup(globalPos);
    if (byKeyboard) {
        for (QAction* entry : menu_->actions()) {
            if (!entry->isSeparator() && entry->isEnabled()) {
                menu_->setActiveAction(entry);
                break;
            }
        }
    }
}

bool ChartCommands::eventFilter(QObject* watched, QEvent* event) {
    // A dying chart first deletes its layout; from then on it is a chart no more, and the events
    // its parts still get are none of the tools' business.
    if (watched == chartWidget_ && event->type() == QEvent::ChildRemoved &&
        static_cast<QChildEvent*>(event)->child() == chartLayout_)
        chartDying_ = true;
    if (chartDying_)
        return false;
    if (watched == plotWidget_) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() == Qt::NoButton)
                readout_->showAtPixel(mouse->position().toPoint().x());
            else if (readout_->sample() >= 0)
                readout_->hide(); // a drag zooms or pans: the read-out would stand in the way
            if (rightPressed_ &&
                (mouse->position().toPoint() - rightPress_).manhattanLength() > kClickSlack)
                rightPressed_ = false;
            break;
        }
        case QEvent::Leave:
            readout_->hide();
            break;
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                rightPressed_ = true;
                rightPress_ = mouse->position().toPoint();
            }
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton && rightPressed_) {
                rightPressed_ = false;
                const QPoint at = mouse->position().toPoint();
                // The menu pops up without blocking: the plot still ends its (empty) pan.
                if ((at - rightPress_).manhattanLength() <= kClickSlack)
                    openMenu(mouse->globalPosition().toPoint(), false);
            }
            break;
        }
        case QEvent::ContextMenu: {
            // Mouse presses raise it before any drag: the menu opens on a release instead.
            const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            if (menuEvent->reason() != QContextMenuEvent::Mouse)
                openMenu(menuEvent->globalPos(), true);
            return true;
        }
        default:
            break;
        }
        return false;
    }
    if (watched == chartWidget_) {
        if (event->type() == QEvent::ContextMenu) {
            const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
            if (menuEvent->reason() != QContextMenuEvent::Mouse)
                openMenu(chart_->mapToGlobal(chart_->rect().center()), true);
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ShiftModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            RunHandler([&] { readout_->step(key->key() == Qt::Key_Right ? 1 : -1); });
            return true;
        }
        if (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier &&
            readout_->sample() >= 0) {
            readout_->hide();
            return true;
        }
        if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
            (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            openMenu(chart_->mapToGlobal(chart_->rect().center()), true);
            return true;
        }
    }
    return false;
}

} // namespace pop
