// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes at the program's scale: a scaled font and a scaled style for what the font leaves alone.
#include "box_scale.h"

#include "scaled_style.h"
#include "window_scale.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pop {

void ScaleBox(QWidget* box, const QWidget* owner) {
    const double factor = WindowScale::FactorFor(owner);
    if (box == nullptr || factor == WindowScale::kSmallest)
        return;
    QFont font = QApplication::font(box);
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    box->setFont(font);
    // Owned by the box; its widgets hold the style weakly, whichever goes first.
    auto* style = new ScaledStyle(factor);
    style->setParent(box);
    box->setStyle(style);
    if (auto* message = qobject_cast<QMessageBox*>(box))
        message->setIcon(message->icon()); // its picture again, at the style's icon size
}

} // namespace pop
