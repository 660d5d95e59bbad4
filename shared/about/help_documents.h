// SPDX-License-Identifier: GPL-3.0-or-later
// Which of a program's help documents the help window shows: those of the interface's language.
#pragma once

#include <QByteArray>
#include <QString>

namespace pop {

// The resource path of `program`'s `document` ("instructions", "theory") in `language`:
// :/<program>/<language>/<document>.rtf where the resources carry one, else the document in the
// source language, :/<program>/<document>.rtf (a language without documents of its own, and
// Russian itself, whose documents are the source).
QString HelpDocumentPath(const QString& program, const QString& document, const QString& language);

// The bytes of that document (empty when the program has no such document).
QByteArray ReadHelpDocument(const QString& program, const QString& document,
                            const QString& language);

} // namespace pop
