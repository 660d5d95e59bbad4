// SPDX-License-Identifier: GPL-3.0-or-later
// The help window linked to the program's window scale, both ways.
#include "help_scale.h"

#include "AboutUn.h"
#include "window_scale.h"
#include "window_scale_actions.h"

#include <QAction>
#include <QObject>

namespace pop {

void FollowWindowScale(TFormAbout& help, WindowScale& scale) {
    help.setScaleFactor(scale.factor());
    QObject::connect(&scale, &WindowScale::factorChanged, &help, &TFormAbout::setScaleFactor);
    QObject::connect(&help, &TFormAbout::zoomInRequested, &scale, &WindowScale::zoomIn);
    QObject::connect(&help, &TFormAbout::zoomOutRequested, &scale, &WindowScale::zoomOut);
    QObject::connect(&help, &TFormAbout::normalSizeRequested, &scale, &WindowScale::reset);
    // Its keys obey the main window's limits: greyed out where a step would not fit.
    const auto action = [&help](const char* name) {
        return help.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    };
    FollowScaleLimits(scale, action("zoomInWindowAction"), action("zoomOutWindowAction"),
                      action("normalSizeAction"));
}

void FollowMainFormScale(TFormAbout& help, QObject* mainForm) {
    if (mainForm == nullptr) {
        return;
    }
    if (auto* scale = mainForm->findChild<WindowScale*>(QString(), Qt::FindDirectChildrenOnly)) {
        FollowWindowScale(help, *scale);
    }
}

} // namespace pop
