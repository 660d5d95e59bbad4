// SPDX-License-Identifier: GPL-3.0-or-later
// The translations a program installs at start: its own texts and Qt's standard dialogs, in the
// language the user's locale asks for (see interface_language.h).
//
// The programs' texts are written in Russian, the source language: the Russian programs show
// them as written, and their translation file holds only the plural forms ("%n особей" for 1,
// 2, 5 ...). Qt's own translation (print, file and colour dialogs, the edits' menus) comes from
// Qt's translations folder (Debian package qt6-translations-l10n); without it those dialogs stay
// English and nothing else changes.
#pragma once

#include <QString>

namespace pop {

// What InstallTranslations found.
struct InstalledTranslations {
    QString language;      // the language installed ("ru", "en")
    bool programs = false; // the programs' own file was loaded (one with no entries is not)
    bool qt = false;       // Qt's own translation was loaded
};

// The programs' compiled translation files: <prefix>_<language>.qm.
inline constexpr const char* kProgramTranslations = ":/translations/popmodels";

// Installs the translations of `language`, replacing any installed before: Qt's own
// (qtbase_<language>.qm), the programs' (<programs>_<language>.qm) and the translator through
// which window-free code's UserText reaches Qt's translation system. Needs the application object.
InstalledTranslations InstallTranslations(const QString& language,
                                          const QString& programs = kProgramTranslations);

// InstallTranslations for the language the process's locale variables choose.
InstalledTranslations InstallTranslationsForLocale();

// Removes what InstallTranslations installed: the programs speak their Russian source again.
void RemoveTranslations();

// The language the programs speak: the one InstallTranslations installed last, or the source
// language ("ru") before the first and after RemoveTranslations. For what a translation file
// cannot hold, such as the about page's texts set when the programs are configured.
QString InstalledLanguage();

} // namespace pop
