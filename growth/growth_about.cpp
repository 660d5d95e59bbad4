// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's values of the help window.
#include "growth_about.h"

#include <QtGlobal>

namespace pop {
AboutConfig GrowthAboutConfig() {
    AboutConfig config;
    config.nameLines =
        ProgramNameLines(QT_TRANSLATE_NOOP("pop::AboutConfig", "Моделирование\nроста популяций"),
                         {{QPoint(40, 16), QPoint(38, 14)}, {QPoint(24, 68), QPoint(22, 66)}});
    config.firstFocus = AboutConfig::FirstFocus::AboutPage;
    config.instructionsDocument =
        ReadDocumentSource(QStringLiteral(":/popgrowth/instructions.rtf"));
    config.theoryDocument = ReadDocumentSource(QStringLiteral(":/popgrowth/theory.rtf"));
    return config;
}

} // namespace pop
