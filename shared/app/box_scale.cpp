// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes and menus at the program's scale: a scaled font and a scaled style for what the font
// leaves alone.
#include "box_scale.h"

#include "scaled_style.h"
#include "window_scale.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSizeF>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pop {

namespace {

// The factor a menu was last grown by.
constexpr char kMenuFactor[] = "popMenuScale";

QFont ScaledFont(const QWidget* widget, double factor) {
    QFont font = QApplication::font(widget);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

void ScaleMenu(QMenu* menu) {
    const double factor = WindowScale::factorFor(menu->parentWidget());
    const QVariant last = menu->property(kMenuFactor);
    if (last.isValid() ? last.toDouble() == factor : factor == WindowScale::kSmallest)
        return;
    menu->setProperty(kMenuFactor, factor);
    QStyle* previous = menu->testAttribute(Qt::WA_SetStyle) ? menu->style() : nullptr;
    if (factor == WindowScale::kSmallest) {
        // Back to what it takes from the application, as a menu never grown.
        menu->setFont(QFont());
        menu->setAttribute(Qt::WA_SetFont, false);
        menu->setStyle(nullptr);
    } else {
        menu->setFont(ScaledFont(menu, factor));
        auto* style = new ScaledStyle(factor);
        style->setParent(menu);
        menu->setStyle(style);
    }
    if (dynamic_cast<ScaledStyle*>(previous) != nullptr && previous->parent() == menu)
        delete previous;
}

} // namespace

void ScaleBox(QWidget* box, const QWidget* owner) {
    const double factor = WindowScale::factorFor(owner);
    if (box == nullptr || factor == WindowScale::kSmallest)
        return;
    box->setFont(ScaledFont(box, factor));
    // Owned by the box; its widgets hold the style weakly, whichever goes first.
    auto* style = new ScaledStyle(factor);
    style->setParent(box);
    box->setStyle(style);
    if (auto* message = qobject_cast<QMessageBox*>(box)) {
        message->setIcon(message->icon()); // its picture again, at the style's icon size
    } else if (qobject_cast<QFileDialog*>(box) != nullptr) {
        // Qt's own file dialog comes sized for its font at 100 %: as much larger as the font,
        // within the screen, room left for the frame.
        QSize grown = (QSizeF(box->size()) * factor).toSize();
        const QWidget* near = owner != nullptr ? owner : box;
        if (const QScreen* screen = near->screen())
            grown = grown.boundedTo(screen->availableGeometry().size() - QSize(64, 64));
        box->resize(grown.expandedTo(box->size()));
    }
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                        const QString& filters, QString* selected) {
    QFileDialog dialog(parent, caption, start, filters);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (selected != nullptr && !selected->isEmpty())
        dialog.selectNameFilter(*selected);
    ScaleBox(&dialog, parent);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (selected != nullptr)
        *selected = dialog.selectedNameFilter();
    return dialog.selectedUrls().value(0).toLocalFile();
}

void MenuScale::Install() {
    auto* application = QCoreApplication::instance();
    if (application == nullptr || application->findChild<MenuScale*>() != nullptr)
        return;
    application->installEventFilter(new MenuScale(application));
}

bool MenuScale::eventFilter(QObject* watched, QEvent* event) {
    // A menu is polished once, before its first opening lays it out; each later opening lays it
    // out again after aboutToShow, which comes before its items are measured.
    if (event->type() == QEvent::Polish) {
        if (auto* menu = qobject_cast<QMenu*>(watched)) {
            ScaleMenu(menu);
            connect(menu, &QMenu::aboutToShow, this, [menu = QPointer<QMenu>(menu)] {
                if (menu != nullptr)
                    ScaleMenu(menu);
            });
        }
    }
    return false;
}

} // namespace pop
