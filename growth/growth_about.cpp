// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's values of the help window.
#include "growth_about.h"

#include "help_documents.h"
#include "translation.h"

#include <QtGlobal>

namespace pop {
AboutConfig GrowthAboutConfig() {
    AboutConfig config;
    config.nameLines =
        ProgramNameLines(QT_TRANSLATE_NOOP("pop::AboutConfig", "Моделирование\nроста популяций"),
                         {{QPoint(40, 16), QPoint(38, 14)}, {QPoint(24, 68), QPoint(22, 66)}});
    config.firstFocus = AboutConfig::FirstFocus::AboutPage;
    // The documents of the language the interface speaks.
    const QString language = InstalledLanguage();
    config.instructionsDocument =
        ReadHelpDocument(QStringLiteral("popgrowth"), QStringLiteral("instructions"), language);
    config.theoryDocument =
        ReadHelpDocument(QStringLiteral("popgrowth"), QStringLiteral("theory"), language);
    return config;
}

} // namespace pop
