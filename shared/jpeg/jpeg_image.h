// SPDX-License-Identifier: GPL-3.0-or-later
// JPEG pictures decoded through libjpeg's decompression interface.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pop {

// Decodes JPEG bytes into an RGB image. Throws pop::Exception with a clear message on a corrupt,
// truncated or empty file; libjpeg's own error exit never ends the process.
QImage DecodeJpeg(const QByteArray& bytes);

// Reads a resource or file (":/popinteract/I1.jpg") and decodes it. Throws as above, or when the
// file cannot be read.
QImage LoadJpeg(const QString& path);

} // namespace pop
