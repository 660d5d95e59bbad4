// SPDX-License-Identifier: GPL-3.0-or-later
// The window-free translation hook and the Russian plural rule.
#include "user_text.h"

#include <gtest/gtest.h>

#include <string>

namespace pop {
namespace {

TEST(RussianPlural, FollowsTheLastTwoDigits) {
    struct Case {
        long long n;
        const char* word;
    };
    const Case cases[] = {{0, "особей"},   {1, "особь"},    {2, "особи"},   {4, "особи"},
                          {5, "особей"},   {11, "особей"},  {12, "особей"}, {14, "особей"},
                          {21, "особь"},   {22, "особи"},   {25, "особей"}, {101, "особь"},
                          {111, "особей"}, {112, "особей"}, {-1, "особь"},  {1000001, "особь"}};
    for (const Case& c : cases) {
        EXPECT_STREQ(RussianPlural(c.n, "особь", "особи", "особей"), c.word) << c.n;
    }
}

std::string Shouting(const char* context, const char* source, const char* disambiguation, int n) {
    return std::string(context) + ":" + source + ":" + (disambiguation ? disambiguation : "-") +
           ":" + std::to_string(n);
}

TEST(UserText, IsTheSourceUntilATranslatorIsInstalled) {
    EXPECT_EQ(UserText("ctx", "нет данных"), "нет данных");
    EXPECT_EQ(UserText("ctx", "%n точек из %n", nullptr, 7), "7 точек из 7");
    SetUserTextTranslator(&Shouting);
    EXPECT_EQ(UserText("ctx", "текст", nullptr, 3), "ctx:текст:-:3");
    EXPECT_EQ(UserText("ctx", "вид", "species"), "ctx:вид:species:-1");
    SetUserTextTranslator(nullptr);
    EXPECT_EQ(UserText("ctx", "текст", nullptr, 3), "текст");
}

// A table's text is marked where it is written and translated where it is shown, in its context.
TEST(StoredUserText, TranslatesTheMarkedTextWhereItIsShown) {
    constexpr const char* kCaption = UserTextNoop("pop::Table", "Хищничество");
    EXPECT_STREQ(kCaption, "Хищничество");
    EXPECT_EQ(StoredUserText("pop::Table", kCaption), "Хищничество");
    SetUserTextTranslator(&Shouting);
    EXPECT_EQ(StoredUserText("pop::Table", kCaption), "pop::Table:Хищничество:-:-1");
    SetUserTextTranslator(nullptr);
}

// The translation tools read the third argument as the disambiguation: a number there would
// hide the text from them (and a literal 0 stalls them), so it does not compile.
template <class Context> constexpr bool kTakesNumberThird = requires(Context context) {
    UserText(context, "%n", 3);
};
template <class Context> constexpr bool kTakesZeroDisambiguation = requires(Context context) {
    UserText(context, "%n", 0, 3);
};
template <class Context> constexpr bool kTakesNullDisambiguation = requires(Context context) {
    UserText(context, "%n", nullptr, 3);
};
static_assert(!kTakesNumberThird<const char*>);
static_assert(!kTakesZeroDisambiguation<const char*>);
static_assert(kTakesNullDisambiguation<const char*>);

} // namespace
} // namespace pop
