// SPDX-License-Identifier: GPL-3.0-or-later
// A link caption of the about page: a label that a click, Enter or Space activates.
#pragma once

#include "left_click.h"

#include <QLabel>

namespace pop {

// Drawn in navy on an opaque button-face background, not underlined, with the hand cursor. Unlike
// a plain label it takes the keyboard focus (Tab), shows a focus frame, and reports itself to
// screen readers as a link with a press action, so that it is reachable without a mouse.
class TLinkCaption : public QLabel {
    Q_OBJECT
public:
    explicit TLinkCaption(QWidget* parent = nullptr);

    // What a click does; also the screen reader's press action.
    void Activate();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    LeftClick click_;
};

} // namespace pop
