// SPDX-License-Identifier: GPL-3.0-or-later
// The help documents of the interface's language.
#include "help_documents.h"

#include "AboutUn.h"

#include <QFileInfo>

#include <algorithm>

namespace pop {

QString HelpDocumentPath(const QString& program, const QString& document, const QString& language) {
    const QString file = document + QStringLiteral(".rtf");
    // A language name is a plain code ("en"): nothing else can lead elsewhere in the resources.
    const bool plain = !language.isEmpty() &&
                       std::all_of(language.begin(), language.end(),
                                   [](QChar c) { return c.isLetter() && c.unicode() < 128; });
    if (plain) {
        const QString translated =
            QStringLiteral(":/%1/%2/%3").arg(program, language.toLower(), file);
        if (QFileInfo::exists(translated)) {
            return translated;
        }
    }
    return QStringLiteral(":/%1/%2").arg(program, file);
}

QByteArray ReadHelpDocument(const QString& program, const QString& document,
                            const QString& language) {
    return ReadDocumentSource(HelpDocumentPath(program, document, language));
}

} // namespace pop
