// SPDX-License-Identifier: GPL-3.0-or-later
// TGroupBox: a group box whose caption sits on its etched frame line.
#pragma once

#include <QGroupBox>
#include <QString>

namespace pop {

// A group box whose caption sits on its etched frame line, as the classic desktop draws it; Qt's
// own styles put the caption above the frame, over the first row of the box's controls.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace pop
