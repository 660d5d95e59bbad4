// SPDX-License-Identifier: GPL-3.0-or-later
// User-facing texts made by window-free code (task statements, lesson messages): how they are
// marked for the translation tools and how they are translated without Qt.
//
// Window-free code writes its Russian source texts through UserText(context, source), with the
// arguments of QCoreApplication::translate: UserText(context, source, disambiguation) for two
// texts alike in Russian but not in every language, UserText(context, "%n особей", nullptr, n)
// for a number with its word. The Russian text is the source text, so the programs show it
// unchanged while no translator is installed (poprun, the GoogleTest tests). The windows'
// application layer installs a translator that hands the texts to Qt's translation system with
// the same context, so a language added to the programs reaches these texts too. The translation
// tools find the texts as they find QCoreApplication::translate: keep the context, source and
// disambiguation string literals (or nullptr).
#pragma once

#include <string>

namespace pop {

// Returns the text for (context, source, disambiguation); n >= 0 selects a plural form where the
// translation has them ("%n" in the source stands for n).
using UserTextTranslator = std::string (*)(const char* context, const char* source,
                                           const char* disambiguation, int n);

// The translator in use for the whole process (one thread); nullptr restores the identity.
void SetUserTextTranslator(UserTextTranslator translator);

// The source text, or its translation by the installed translator. With no translator, a plural
// text (n >= 0) takes its Russian form for n from the Russian translation file compiled in
// (translations/popmodels_ru.ts), then "%n" is replaced by n.
std::string UserText(const char* context, const char* source, const char* disambiguation = nullptr,
                     int n = -1);
// A number in the place of the disambiguation would hide the text from the translation tools
// (and a literal 0 there stalls them): the number goes last, after nullptr.
std::string UserText(const char* context, const char* source, int n) = delete;
std::string UserText(const char* context, const char* source, int disambiguation, int n) = delete;

// A text kept in a table or a constant: marked for the translation tools where it is written,
// UserTextNoop(context, "..."), as QT_TRANSLATE_NOOP marks one in window code, and translated
// where it is shown, StoredUserText(context, text), with the same context literal.
constexpr const char* UserTextNoop(const char* /*context*/, const char* source) {
    return source;
}
std::string StoredUserText(const char* context, const char* source);

// The Russian plural form of a word after the whole number n: one ("1 особь", "21 особь"),
// few ("2 особи", "24 особи"), many ("5 особей", "11 особей", "0 особей").
const char* RussianPlural(long long n, const char* one, const char* few, const char* many);

} // namespace pop
