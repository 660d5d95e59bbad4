// SPDX-License-Identifier: GPL-3.0-or-later
// The caption, icon and screen-reader role of a window, and the spoken row caption.
#include "form_support.h"

#include "accessible_factory.h"
#include "after_first_paint.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>

namespace pop {

namespace {

// Plain top-level widgets would read as anonymous fillers; the programs' own windows read as
// windows, named by their captions.
constexpr char kWindowProperty[] = "popAccessibleWindow";

QAccessibleInterface* WindowAccessibleFactory(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->property(kWindowProperty).toBool()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void ExposeAsWindow(QWidget* form) {
    InstallAccessibleFactory(&WindowAccessibleFactory);
    form->setProperty(kWindowProperty, true);
}

QString SpokenCaption(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
        text = text.trimmed();
    }
    return text;
}

QIcon IconFromPrefix(const QString& iconPrefix, int largestSize) {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size > largestSize) {
            break;
        }
        const QString file = QStringLiteral("%1-%2.png").arg(iconPrefix).arg(size);
        if (QFile::exists(file)) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return icon;
}

void SetFormCaptionAndIcon(QWidget* form, const QString& caption, const QString& iconPrefix) {
    ExposeAsWindow(form);
    form->setWindowTitle(caption);
    const QIcon icon = IconFromPrefix(iconPrefix, kFirstFrameIconSize);
    if (!icon.isNull()) {
        form->setWindowIcon(icon);
        // The window system gets every size of a window's icon, each decoded and converted: the
        // large ones follow once the window's first frame is on the screen.
        RunAfterFirstPaint(form,
                           [form, iconPrefix] { form->setWindowIcon(IconFromPrefix(iconPrefix)); });
    }
}

} // namespace pop
