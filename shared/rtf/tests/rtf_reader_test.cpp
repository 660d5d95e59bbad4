// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the RTF and plain-text readers: accepted and refused inputs, formats, code pages.
#include "rtf_reader.h"
#include "testing/case_name.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using namespace std::string_view_literals;
using pop::rtf::Alignment;
using pop::rtf::Document;
using pop::rtf::FormatError;
using pop::rtf::ParagraphFormat;
using pop::rtf::ReadPlainText;
using pop::rtf::ReadRtf;
using pop::rtf::ToUtf8;

namespace {

using pop::PrintTo; // table rows show their names in test listings

std::string TextOf(const Document& document) {
    return ToUtf8(document.Text());
}

// Runs as "<flags>text", paragraphs separated by "|": b bold, i italic, u underline, fsN size,
// ^ superscript, _ subscript.
std::string DescribeRuns(const Document& document) {
    std::string out;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        if (p > 0) {
            out += '|';
        }
        for (const auto& run : document.paragraphs[p].runs) {
            std::string flags;
            flags += run.format.bold ? "b" : "";
            flags += run.format.italic ? "i" : "";
            flags += run.format.underline ? "u" : "";
            if (run.format.fontSizeHalfPoints != 0) {
                flags += "fs" + std::to_string(run.format.fontSizeHalfPoints);
            }
            if (run.format.position == pop::rtf::VerticalPosition::Superscript) {
                flags += "^";
            } else if (run.format.position == pop::rtf::VerticalPosition::Subscript) {
                flags += "_";
            }
            out += flags.empty() ? ToUtf8(run.text) : "<" + flags + ">" + ToUtf8(run.text);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Accepted documents and the text they read as.

struct TextCase {
    const char* name;
    std::string_view rtf;
    const char* text; // UTF-8, paragraphs separated by '\n'
};

class AcceptedRtf : public testing::TestWithParam<TextCase> {};

TEST_P(AcceptedRtf, ReadsAsText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(TextOf(ReadRtf(c.rtf)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, AcceptedRtf,
    testing::Values(
        TextCase{"MinimalDocument", R"({\rtf1 Hello})", "Hello"},
        TextCase{"HeaderWithoutVersion", R"({\rtf Hello})", "Hello"},
        TextCase{"EmptyDocument", R"({\rtf1})", ""},
        TextCase{"ParEndsParagraphs", R"({\rtf1 One\par Two\par})", "One\nTwo"},
        TextCase{"TextAfterLastParIsAParagraph", R"({\rtf1 One\par Two})", "One\nTwo"},
        TextCase{"EmptyParagraphsKept", R"({\rtf1 One\par\par Two})", "One\n\nTwo"},
        TextCase{"LineBreaksInsideParagraph", R"({\rtf1 One\line Two})", "One\u2028Two"},
        TextCase{"TabControlWord", R"({\rtf1 a\tab b})", "a\tb"},
        TextCase{"EscapedBracesAndBackslash", R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        TextCase{"DelimiterSpaceBelongsToWord", R"({\rtf1\b  two})", " two"},
        TextCase{"NumericParameterEndsWord", R"({\rtf1\fs20x})", "x"},
        TextCase{"NegativeParameterEndsWord", R"({\rtf1\fi-360x})", "x"},
        TextCase{"OneDigitNegativeParameterEndsWord", R"({\rtf1\fi-3x})", "x"},
        TextCase{"HyphenWithoutDigitIsText", R"({\rtf1\fi-x})", "-x"},
        TextCase{"FileLineEndsAreNotText", "{\\rtf1 a\r\nb\nc}", "abc"},
        TextCase{"BackslashLineEndIsPar", "{\\rtf1 a\\\nb}", "a\nb"},
        TextCase{"CyrillicHexInCp1251", R"({\rtf1\ansi\ansicpg1251 \'cf\'f0\'e8\'e2\'e5\'f2})",
                 "Привет"},
        TextCase{"YoInCp1251", R"({\rtf1\ansicpg1251 \'a8\'b8})", "Ёё"},
        TextCase{"HexDefaultsToCp1252", R"({\rtf1 caf\'e9 \'80})", "café €"},
        TextCase{"UppercaseHexDigits", R"({\rtf1\ansicpg1251 \'CF})", "П"},
        TextCase{"UnknownCodePageReadsAs1252", R"({\rtf1\ansicpg932 \'e9})", "é"},
        TextCase{
            "FontCharsetChoosesCodePage",
            R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial;}})"
            R"(\f1\'cf\f0\'e9})",
            "Пé"},
        TextCase{"WesternCharsetInACyrillicDocument",
                 R"({\rtf1\ansicpg1251{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset1 Arial;}})"
                 R"(\f0\'e9\f1\'e9})",
                 "éй"},
        TextCase{"EastEuropeanCharset", R"({\rtf1{\fonttbl{\f0\fcharset238 Arial;}}\f0\'e8})",
                 "\u010D"},
        TextCase{"PlainReturnsToFontZeroWithoutDeff",
                 R"({\rtf1{\fonttbl{\f0\fcharset204 Arial;}{\f1\fcharset0 Arial;}})"
                 R"(\f1\'cf\plain\'cf})",
                 "ÏП"},
        TextCase{"PlainReturnsToTheDeffFont",
                 R"({\rtf1\deff1{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset204 Arial;}})"
                 R"(\f0\'cf\plain\'cf})",
                 "ÏП"},
        TextCase{"CyrillicUnicodeWithFallback", R"({\rtf1\u1055?\u1088?\u1080?})", "При"},
        TextCase{"UnicodeFallbackIsHexByte", R"({\rtf1\ansicpg1251\u1055\'cf\u1088\'f0})", "Пр"},
        TextCase{"Uc2SkipsTwoFallbackBytes", R"({\rtf1\uc2\u1055\'cf\'cfx})", "Пx"},
        TextCase{"Uc0SkipsNothing", R"({\rtf1\uc0\u1055\u1088 x})", "Прx"},
        TextCase{"UcIsScopedToItsGroup", R"({\rtf1{\uc2\u1055xx}\u1088?})", "Пр"},
        TextCase{"FallbackStopsAtGroupEnd", R"({\rtf1\uc3{\u1055}x})", "Пx"},
        // A control symbol or a control word is one fallback character.
        TextCase{"FallbackIsAControlSymbol", R"({\rtf1\uc1\u1055\~x})", "Пx"},
        TextCase{"FallbackIsAControlWord", R"({\rtf1\uc1\u1055\emdash x})", "Пx"},
        TextCase{"NegativeUnicodeWrapsAt16Bits", R"({\rtf1\u-4064?})", "\uF020"},
        TextCase{"SurrogatePairJoined", R"({\rtf1\u-10179?\u-8704?})", "\U0001F600"},
        TextCase{"LoneSurrogateReplaced", R"({\rtf1\u-10179?x})", "\uFFFDx"},
        TextCase{"IgnorableDestinationSkipped", R"({\rtf1{\*\generator Writer 1.0;}Text})", "Text"},
        TextCase{"UnknownIgnorableWithNestedGroups", R"({\rtf1{\*\foo{a}{\b b}}c})", "c"},
        TextCase{"TablesSkipped",
                 R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue0;})"
                 R"({\stylesheet{\s0 Normal;}}{\info{\title T}{\author A}}Body})",
                 "Body"},
        TextCase{"PictureSkipped", R"({\rtf1{\pict\pngblip 89504e470d0a}after})", "after"},
        TextCase{"BinaryDataSkipped", "{\\rtf1{\\pict\\bin4 \x01{}\x02}x}"sv, "x"},
        TextCase{"BinaryWithoutLengthSkipsNothing", R"({\rtf1 a\bin b})", "ab"},
        // Parameters are 32-bit: both ends of the range are read.
        TextCase{"LargestParameter", R"({\rtf1\fs2147483647 x})", "x"},
        TextCase{"SmallestParameter", R"({\rtf1\fs-2147483648 x})", "x"},
        TextCase{"FieldShowsItsResult",
                 R"({\rtf1{\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt shown}}})", "shown"},
        TextCase{"UnknownWordsIgnored", R"({\rtf1\viewkind4\uc1\pard\sl276\slmult1 x})", "x"},
        TextCase{"SymbolWords", R"({\rtf1 a\~b\emdash c\bullet\endash})", "a\u00A0b—c•–"},
        TextCase{"WhitespaceAndNulAfterEnd", "{\\rtf1 x}\r\n \t\0\0"sv, "x"}),
    pop::CaseName{});

// ---------------------------------------------------------------------------------------------
// Refused inputs: each must report an error so that the caller can fall back to plain text.

struct RefusedCase {
    const char* name;
    std::string_view bytes;
};

class RefusedRtf : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRtf, ReportsFormatError) {
    const RefusedCase& c = GetParam();
    try {
        (void)ReadRtf(c.bytes);
        FAIL() << "accepted";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()), "");
        EXPECT_LE(error.Offset(), c.bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, RefusedRtf,
    testing::Values(RefusedCase{"EmptyInput", ""}, RefusedCase{"PlainText", "Hello, world"},
                    RefusedCase{"RussianPlainText", "Привет"},
                    RefusedCase{"LeadingWhitespace", R"( {\rtf1 x})"},
                    RefusedCase{"OtherControlWordInHeader", R"({\rtfoo x})"},
                    RefusedCase{"ShortHeader", R"({\rt1 x})"},
                    RefusedCase{"GroupWithoutHeader", R"({\b x})"},
                    RefusedCase{"MissingFinalBrace", R"({\rtf1 x)"},
                    RefusedCase{"InnerGroupLeftOpen", R"({\rtf1 {\b x})"},
                    RefusedCase{"ExtraClosingBrace", R"({\rtf1 x}})"},
                    RefusedCase{"TextAfterEnd", R"({\rtf1 x} y)"},
                    RefusedCase{"SecondDocumentAfterEnd", R"({\rtf1 x}{\rtf1 y})"},
                    RefusedCase{"NonHexEscape", R"({\rtf1 \'zz})"},
                    RefusedCase{"TruncatedHexEscape", R"({\rtf1 \'4)"},
                    RefusedCase{"BackslashAtEnd", "{\\rtf1 x\\"},
                    RefusedCase{"ControlWordOver32Letters",
                                R"({\rtf1 \abcdefghijabcdefghijabcdefghijabc x})"},
                    RefusedCase{"ParameterBeyond32Bits", R"({\rtf1\fs99999999999 x})"},
                    RefusedCase{"ParameterJustBeyond32Bits", R"({\rtf1\fs2147483648 x})"},
                    RefusedCase{"BinaryPastEnd", R"({\rtf1\bin100 ab})"},
                    RefusedCase{"BinaryJustPastEnd", R"({\rtf1\bin10 ab})"}),
    pop::CaseName{});

// ---------------------------------------------------------------------------------------------
// Character formats: switching on and off, group scope, \plain.

struct RunsCase {
    const char* name;
    std::string_view rtf;
    const char* runs; // DescribeRuns of the document
};

class CharacterFormats : public testing::TestWithParam<RunsCase> {};

TEST_P(CharacterFormats, SplitIntoRuns) {
    const RunsCase& c = GetParam();
    EXPECT_EQ(DescribeRuns(ReadRtf(c.rtf)), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, CharacterFormats,
    testing::Values(
        RunsCase{"BoldOnAndOff", R"({\rtf1 a\b b\b0 c})", "a<b>bc"},
        RunsCase{"ItalicUnderline", R"({\rtf1\i a\ul b\ulnone c\i0 d})", "<i>a<iu>b<i>cd"},
        RunsCase{"UnderlineZeroParameter", R"({\rtf1\ul a\ul0 b})", "<u>ab"},
        RunsCase{"DottedUnderlineIsUnderline", R"({\rtf1\uld a})", "<u>a"},
        RunsCase{"GroupRestoresFormat", R"({\rtf1 {\b\i x}y})", "<bi>xy"},
        RunsCase{"PlainResets", R"({\rtf1\b\i\fs28 a\plain b})", "<bifs28>ab"},
        RunsCase{"FontSize", R"({\rtf1\fs20 a\fs32 b})", "<fs20>a<fs32>b"},
        RunsCase{"SuperAndSubscript", R"({\rtf1 N\sub 0\nosupersub  x\super 2})", "N<_>0 x<^>2"},
        // The help documents' form: a group per raised run, which ends with the group.
        RunsCase{"SuperscriptGroupEndsWithIt", R"({\rtf1 N{\sub 0}e{\super rt}/K})",
                 "N<_>0e<^>rt/K"},
        RunsCase{"SuperOverridesSub", R"({\rtf1 a\sub b\super c})", "a<_>b<^>c"},
        RunsCase{"PlainEndsSuperscript", R"({\rtf1\super a\plain b})", "<^>ab"},
        RunsCase{"SuperscriptKeepsTheOtherFormats", R"({\rtf1\i\fs22 e{\super rt}})",
                 "<ifs22>e<ifs22^>rt"},
        RunsCase{"UpAndDownAreSuperAndSub", R"({\rtf1 x\up6 2\up0 y\dn 0\dn0 z})", "x<^>2y<_>0z"},
        RunsCase{"SameFormatMergesRuns", R"({\rtf1 a{b}\b0 c})", "abc"},
        RunsCase{"FormatCarriesAcrossParagraphs", R"({\rtf1\b a\par b})", "<b>a|<b>b"}),
    pop::CaseName{});

// ---------------------------------------------------------------------------------------------
// Paragraph formats.

struct ParagraphCase {
    const char* name;
    std::string_view rtf;
    ParagraphFormat first;
};

class ParagraphFormats : public testing::TestWithParam<ParagraphCase> {};

TEST_P(ParagraphFormats, ApplyToTheParagraph) {
    const ParagraphCase& c = GetParam();
    const Document document = ReadRtf(c.rtf);
    ASSERT_FALSE(document.paragraphs.empty());
    const ParagraphFormat& got = document.paragraphs.front().format;
    EXPECT_EQ(got.alignment, c.first.alignment);
    EXPECT_EQ(got.leftIndent, c.first.leftIndent);
    EXPECT_EQ(got.rightIndent, c.first.rightIndent);
    EXPECT_EQ(got.firstLineIndent, c.first.firstLineIndent);
    EXPECT_EQ(got.spaceBefore, c.first.spaceBefore);
    EXPECT_EQ(got.spaceAfter, c.first.spaceAfter);
    EXPECT_EQ(got.headingLevel, c.first.headingLevel);
}

ParagraphFormat Aligned(Alignment alignment) {
    ParagraphFormat format;
    format.alignment = alignment;
    return format;
}

ParagraphFormat Indented(int left, int right, int first) {
    ParagraphFormat format;
    format.leftIndent = left;
    format.rightIndent = right;
    format.firstLineIndent = first;
    return format;
}

ParagraphFormat Heading(int level) {
    ParagraphFormat format;
    format.headingLevel = level;
    return format;
}

ParagraphFormat Spaced(int before, int after) {
    ParagraphFormat format;
    format.spaceBefore = before;
    format.spaceAfter = after;
    return format;
}

INSTANTIATE_TEST_SUITE_P(
    Rtf, ParagraphFormats,
    testing::Values(
        ParagraphCase{"DefaultIsLeft", R"({\rtf1 x\par})", ParagraphFormat{}},
        ParagraphCase{"Centred", R"({\rtf1\qc x\par})", Aligned(Alignment::Center)},
        ParagraphCase{"Right", R"({\rtf1\qr x\par})", Aligned(Alignment::Right)},
        ParagraphCase{"Justified", R"({\rtf1\qj x\par})", Aligned(Alignment::Justify)},
        ParagraphCase{"ExplicitLeft", R"({\rtf1\qc\ql x\par})", Aligned(Alignment::Left)},
        ParagraphCase{"Indents", R"({\rtf1\li720\ri360\fi-360 x\par})", Indented(720, 360, -360)},
        ParagraphCase{"Spacing", R"({\rtf1\sb120\sa200 x\par})", Spaced(120, 200)},
        ParagraphCase{"PardResets", R"({\rtf1\qc\li720\outlinelevel0\pard x\par})",
                      ParagraphFormat{}},
        ParagraphCase{"OutlineLevelZeroIsTopHeading", R"({\rtf1\outlinelevel0 x\par})", Heading(1)},
        ParagraphCase{"OutlineLevelTwoIsThirdHeading", R"({\rtf1\outlinelevel2 x\par})",
                      Heading(3)},
        ParagraphCase{"OutlineLevelEightIsLast", R"({\rtf1\outlinelevel8 x\par})", Heading(9)},
        ParagraphCase{"OutlineLevelNineIsBody", R"({\rtf1\outlinelevel9 x\par})",
                      ParagraphFormat{}},
        ParagraphCase{"OutlineLevelWithoutNumberIsBody", R"({\rtf1\outlinelevel x\par})",
                      ParagraphFormat{}},
        ParagraphCase{"FormatAtTheMarkCounts", R"({\rtf1 x\qc\par})", Aligned(Alignment::Center)},
        ParagraphCase{"LastParagraphWithoutMark", R"({\rtf1{\qr x}})", Aligned(Alignment::Right)}),
    pop::CaseName{});

TEST(RtfParagraphs, FormatDoesNotLeakBackIntoEarlierParagraphs) {
    const Document document = ReadRtf(R"({\rtf1\pard\qc Title\par\pard\li720 Body\par})");
    ASSERT_EQ(document.paragraphs.size(), 2u);
    EXPECT_EQ(document.paragraphs[0].format.alignment, Alignment::Center);
    EXPECT_EQ(document.paragraphs[0].format.leftIndent, 0);
    EXPECT_EQ(document.paragraphs[1].format.alignment, Alignment::Left);
    EXPECT_EQ(document.paragraphs[1].format.leftIndent, 720);
}

// ---------------------------------------------------------------------------------------------
// Plain text, the fallback for sources that are not RTF.

struct PlainCase {
    const char* name;
    std::string_view bytes;
    const char* text;
    std::size_t paragraphs;
};

class PlainText : public testing::TestWithParam<PlainCase> {};

TEST_P(PlainText, ReadsLinesAsParagraphs) {
    const PlainCase& c = GetParam();
    const Document document = ReadPlainText(c.bytes);
    EXPECT_EQ(TextOf(document), c.text);
    EXPECT_EQ(document.paragraphs.size(), c.paragraphs);
}

INSTANTIATE_TEST_SUITE_P(
    Plain, PlainText,
    testing::Values(PlainCase{"Empty", "", "", 0},
                    PlainCase{"OneLineWithoutBreak", "abc", "abc", 1},
                    PlainCase{"CrLfLines", "one\r\ntwo\r\n", "one\ntwo", 2},
                    PlainCase{"LfAndCrLines", "one\ntwo\rthree", "one\ntwo\nthree", 3},
                    PlainCase{"EmptyLineKept", "one\r\n\r\ntwo", "one\n\ntwo", 3},
                    PlainCase{"Utf8Cyrillic", "Привет", "Привет", 1},
                    PlainCase{"Utf8FourByteCharacters", "\xF0\x9F\x98\x80 \xF0\x9F\x90\x87",
                              "\U0001F600 \U0001F407", 1},
                    PlainCase{"Utf8BomDropped", "\xEF\xBB\xBFx", "x", 1},
                    PlainCase{"NotUtf8ReadsAsCp1251", "\xCF\xF0\xE8", "При", 1},
                    PlainCase{"RtfMarkupShownAsIs", R"({\rtf1 x)", R"({\rtf1 x)", 1},
                    PlainCase{"TabKept", "a\tb", "a\tb", 1},
                    PlainCase{"TrailingNulsDropped", "ab\0\0"sv, "ab", 1}),
    pop::CaseName{});

// UTF-8 of every length, the last code point included; what is no character becomes U+FFFD.
TEST(ToUtf8Test, WritesEveryLengthAndReplacesNonCharacters) {
    EXPECT_EQ(ToUtf8(U"A\u00E9\u0416\u20AC"), "A\xC3\xA9\xD0\x96\xE2\x82\xAC");
    EXPECT_EQ(ToUtf8(U"\U0001F600\U000E0041\U0010FFFF"),
              "\xF0\x9F\x98\x80\xF3\xA0\x81\x81\xF4\x8F\xBF\xBF");
    const char32_t outside[] = {0xD800, 0xDFFF, 0x110000};
    for (const char32_t c : outside) {
        EXPECT_EQ(ToUtf8(std::u32string(1, c)), "\xEF\xBF\xBD") << static_cast<unsigned>(c);
    }
}

TEST(PlainTextRefused, NulInsideIsNotText) {
    EXPECT_THROW((void)ReadPlainText("ab\0cd"sv), FormatError);
}

} // namespace
