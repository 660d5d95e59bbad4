// SPDX-License-Identifier: GPL-3.0-or-later
// Installs the screen-reader interface of a widget class, once per process.
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>
#include <QString>

namespace pop {

// Installs `factory` unless it is installed already; safe to call from every constructor.
void InstallAccessibleFactory(QAccessible::InterfaceFactory factory);

// The factory that gives every widget of class `Widget` (exactly that class) an `Accessible`,
// constructed from the widget.
template <class Widget, class Accessible>
QAccessibleInterface* AccessibleFactoryFor(const QString& className, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        className == QLatin1String(Widget::staticMetaObject.className())) {
        return new Accessible(static_cast<Widget*>(object));
    }
    return nullptr;
}

// The usual case: InstallAccessible<TChart, ChartAccessible>() in the widget's constructor.
template <class Widget, class Accessible> void InstallAccessible() {
    InstallAccessibleFactory(&AccessibleFactoryFor<Widget, Accessible>);
}

} // namespace pop
