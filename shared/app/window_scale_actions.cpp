// SPDX-License-Identifier: GPL-3.0-or-later
// The window scale's commands greyed out where a step would not fit, and what they say then.
#include "window_scale_actions.h"

#include "window_scale.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

#include <cmath>

namespace pop {

void FollowScaleLimits(WindowScale& scale, QAction* zoomIn, QAction* zoomOut, QAction* normalSize) {
    const QString zoomInText = zoomIn != nullptr ? zoomIn->text() : QString();
    const auto update = [&scale, zoomIn = QPointer<QAction>(zoomIn),
                         zoomOut = QPointer<QAction>(zoomOut),
                         normalSize = QPointer<QAction>(normalSize), zoomInText] {
        const double factor = scale.factor();
        const bool larger = scale.canZoomIn();
        if (zoomIn != nullptr) {
            zoomIn->setEnabled(larger);
            // Stopped short of the largest scale by the screen: the largest that fits is named.
            const bool screenLimit = !larger && factor < WindowScale::kLargest;
            zoomIn->setText(
                screenLimit ? QCoreApplication::translate(
                                  "pop::WindowScale", "%1 (больше %2 % не помещается на экране)")
                                  .arg(zoomInText)
                                  .arg(std::lround(factor * 100))
                            : zoomInText);
        }
        for (QAction* smaller : {zoomOut.data(), normalSize.data()})
            if (smaller != nullptr)
                smaller->setEnabled(factor > WindowScale::kSmallest);
    };
    QObject::connect(&scale, &WindowScale::fitChanged, zoomIn != nullptr ? zoomIn : zoomOut,
                     update);
    update();
}

} // namespace pop
