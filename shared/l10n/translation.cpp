// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and installing the programs' and Qt's translations, and the UserText translator.
#include "translation.h"

#include "interface_language.h"
#include "user_text.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace pop {

namespace {

// Owned by the application object, so they go with it; the pointers only find them again.
std::array<QPointer<QTranslator>, 2> g_installed;
QString g_language; // empty: the source language

std::string TranslateUserText(const char* context, const char* source, const char* disambiguation,
                              int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// A translator of `file`.qm installed in the application, or nullptr when the file cannot be read.
QTranslator* Install(const QString& file) {
    // Checked first: QTranslator::load would go on to shorter names ("qtbase.qm") when it fails.
    const QString name = file + QStringLiteral(".qm");
    if (!QFileInfo::exists(name)) {
        return nullptr;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

} // namespace

InstalledTranslations InstallTranslations(const QString& language, const QString& programs) {
    RemoveTranslations();
    InstalledTranslations installed;
    installed.language = language;
    g_language = language;
    if (QCoreApplication::instance() == nullptr) {
        return installed;
    }
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    g_installed[0] = Install(qtFolder + QStringLiteral("/qtbase_") + language);
    g_installed[1] = Install(programs + QLatin1Char('_') + language);
    installed.qt = g_installed[0] != nullptr;
    installed.programs = g_installed[1] != nullptr;
    // Installed whatever was found: with no file, Qt's translation system gives the source text.
    SetUserTextTranslator(&TranslateUserText);
    return installed;
}

InstalledTranslations InstallTranslationsForLocale() {
    return InstallTranslations(QString::fromStdString(InterfaceLanguageFromEnvironment()));
}

void RemoveTranslations() {
    g_language.clear();
    SetUserTextTranslator(nullptr);
    for (QPointer<QTranslator>& translator : g_installed) {
        delete translator.data();
        translator = nullptr;
    }
}

QString InstalledLanguage() {
    const std::string_view source = ShippedLanguages().front();
    return g_language.isEmpty() ? QString::fromUtf8(source.data(), qsizetype(source.size()))
                                : g_language;
}

} // namespace pop
