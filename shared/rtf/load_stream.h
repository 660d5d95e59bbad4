// SPDX-License-Identifier: GPL-3.0-or-later
// Filling a QTextDocument from a read document, and loading a byte stream as RTF or plain text.
#pragma once

#include "rtf_document.h"

#include <QByteArrayView>

class QTextDocument;

namespace pop {

// Replaces the content of `target` by `source`. Runs without a font size take the document's
// default font; indents and spacing are converted from twips at 96 pixels per inch.
void FillTextDocument(QTextDocument& target, const rtf::Document& source);

enum class StreamFormat { Rtf, PlainText };

// Loads `bytes` into `target`, replacing its content: read as RTF; if the RTF reader refuses
// them, read as plain text; if that refuses them too, throws pop::Exception("Failed to Load
// Stream") and leaves `target` as it was. Empty bytes give an empty document (read as plain
// text). Returns the reader that succeeded.
StreamFormat LoadStream(QTextDocument& target, QByteArrayView bytes);

} // namespace pop
