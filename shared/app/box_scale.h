// SPDX-License-Identifier: GPL-3.0-or-later
// The boxes, menus and dialogs a program shows, at the program's window scale.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace pop {

// Grows `box` (a message box, a progress dialog, a file or print dialog: a window of its own,
// which takes no font from the window it belongs to) by the program's window scale as
// WindowScale::factorFor(owner) gives it: its font, and through a scaled style its icon and its
// layout's margins and spacing. At 100 % the box is left exactly as it is. Call it before the box
// is shown.
void ScaleBox(QWidget* box, const QWidget* owner);

// QFileDialog::getSaveFileName's dialog at the program's scale (where it is Qt's own), without
// its question about replacing a file: the caller asks about the file it actually writes.
// `selected` is the filter chosen, in and out; empty when the user cancels.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                        const QString& filters, QString* selected);

// Grows every pop-up menu of the application (the charts' and the plane's command menus, their
// submenus, the cells' edit menu, the menus Qt makes itself) by the scale of the window it opens
// over, each time it opens: its font and margins (the style draws its check marks at a size of
// its own). A menu opened at 100 % is the style's own. Installed once on the application object,
// which owns it.
class MenuScale : public QObject {
    Q_OBJECT
public:
    static void Install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace pop
