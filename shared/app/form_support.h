// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces both main windows are built from: the generic widgets, captions, icons, window set-up.
#pragma once

#include "group_box.h"
#include "key_preview.h"
#include "picture.h"
#include "window_font.h"

#include <QIcon>
#include <QString>
#include <QWidget>

namespace pop {

// A row caption as a screen reader says it: without the padding, the final colon and any gap
// before it.
QString SpokenCaption(const QString& caption);

// Makes a top-level widget read as a window (not an anonymous filler) for screen readers.
void ExposeAsWindow(QWidget* form);

// Sets a window's caption exactly as given (no application name appended) and its icon from
// "<prefix>-16.png" ... "<prefix>-256.png" resources: the sizes up to kFirstFrameIconSize at
// once, every size once the window's first frame has been drawn.
void SetFormCaptionAndIcon(QWidget* form, const QString& caption, const QString& iconPrefix);

// The largest icon size a window's first frame needs (its title bar and task list entry).
inline constexpr int kFirstFrameIconSize = 48;

// The icon made of every "<prefix>-<size>.png" that exists (16 to 256 pixels), up to largestSize.
QIcon IconFromPrefix(const QString& iconPrefix, int largestSize = 256);

} // namespace pop
