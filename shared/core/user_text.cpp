// SPDX-License-Identifier: GPL-3.0-or-later
// The window-free translation hook and the Russian plural rule.
#include "user_text.h"

#include "user_text_plurals.h"

#include <cstring>

namespace pop {

namespace {
UserTextTranslator g_translator = nullptr;

bool SameText(const char* a, const char* b) {
    return a == nullptr || b == nullptr ? a == b : std::strcmp(a, b) == 0;
}
} // namespace

void SetUserTextTranslator(UserTextTranslator translator) {
    g_translator = translator;
}

std::string UntranslatedUserText(std::span<const RussianPluralForms> table, const char* context,
                                 const char* source, const char* disambiguation, int n) {
    std::string text(source);
    if (n < 0) {
        return text;
    }
    // An empty disambiguation is none, as Qt's translation system reads it.
    const char* comment =
        disambiguation != nullptr && *disambiguation == '\0' ? nullptr : disambiguation;
    for (const RussianPluralForms& entry : table) {
        if (SameText(entry.context, context) && SameText(entry.source, source) &&
            SameText(entry.disambiguation, comment)) {
            text = RussianPlural(n, entry.forms[0], entry.forms[1], entry.forms[2]);
            break;
        }
    }
    const std::string number = std::to_string(n);
    for (std::string::size_type at = text.find("%n"); at != std::string::npos;
         at = text.find("%n", at + number.size())) {
        text.replace(at, 2, number);
    }
    return text;
}

std::string UserText(const char* context, const char* source, const char* disambiguation, int n) {
    if (g_translator != nullptr) {
        return g_translator(context, source, disambiguation, n);
    }
    return UntranslatedUserText(kRussianPluralForms, context, source, disambiguation, n);
}

std::string StoredUserText(const char* context, const char* source) {
    return UserText(context, source);
}

const char* RussianPlural(long long n, const char* one, const char* few, const char* many) {
    const long long abs = n < 0 ? -n : n;
    const long long lastTwo = abs % 100;
    const long long last = abs % 10;
    if (lastTwo >= 11 && lastTwo <= 14) {
        return many;
    }
    if (last == 1) {
        return one;
    }
    if (last >= 2 && last <= 4) {
        return few;
    }
    return many;
}

} // namespace pop
