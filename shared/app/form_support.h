// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces both main windows are built from: keyboard preview, the picture control, window set-up.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace pop {

// Keyboard preview: the handler sees every key press meant for any widget of `form` (the focused
// control, whichever it is) before that widget does, once per key press, auto-repeat included.
// The key is not consumed: the focused control still receives it.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(QKeyEvent* event)>;
    KeyPreview(QWidget* form, Handler handler);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A picture control: a JPEG drawn unscaled from its top-left corner; sized to its picture when
// asked. An empty control draws nothing.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);
    void LoadPicture(const QString& jpegPath, bool autoSize); // decodes through the JPEG layer
    const QImage& Picture() const;
};

// Sets a window's caption exactly as given (no application name appended) and its icon from
// "<prefix>-16.png" ... "<prefix>-256.png" resources.
void SetFormCaptionAndIcon(QWidget* form, const QString& caption, const QString& iconPrefix);

} // namespace pop
