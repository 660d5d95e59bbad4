// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's values of the help window.
#include "interaction_about.h"

#include "help_documents.h"
#include "translation.h"

#include <QtGlobal>

namespace pop {
AboutConfig InteractionAboutConfig() {
    AboutConfig config;
    config.nameLines = ProgramNameLines(
        QT_TRANSLATE_NOOP("pop::AboutConfig", "Моделирование\nвзаимодействия\nпопуляций"),
        {{QPoint(36, 12), QPoint(34, 10)},
         {QPoint(24, 72), QPoint(22, 70)},
         {QPoint(96, 128), QPoint(94, 126)}});
    config.firstFocus = AboutConfig::FirstFocus::TabRow;
    // The documents of the language the interface speaks.
    const QString language = InstalledLanguage();
    config.instructionsDocument =
        ReadHelpDocument(QStringLiteral("popinteract"), QStringLiteral("instructions"), language);
    config.theoryDocument =
        ReadHelpDocument(QStringLiteral("popinteract"), QStringLiteral("theory"), language);
    return config;
}

} // namespace pop
