// SPDX-License-Identifier: GPL-3.0-or-later
// The document the RTF reader produces: paragraphs of formatted runs, with no window types.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pop::rtf {

// Characters the reader puts into run texts for RTF's breaks inside a paragraph.
inline constexpr char32_t kLineBreak = U'\u2028'; // \line: a new line in the same paragraph
inline constexpr char32_t kTab = U'\t';           // \tab

enum class Alignment { Left, Center, Right, Justify };
enum class VerticalPosition { Normal, Superscript, Subscript };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int fontSizeHalfPoints = 0; // \fsN; 0 = not given, the view's own font size applies
    VerticalPosition position = VerticalPosition::Normal;
    bool operator==(const CharFormat&) const = default;
};

struct Run {
    CharFormat format;
    std::u32string text; // never empty
};

// Indents and spacing in twips (1/1440 inch), as RTF writes them.
struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;      // \li
    int rightIndent = 0;     // \ri
    int firstLineIndent = 0; // \fi, relative to the left indent, may be negative
    int spaceBefore = 0;     // \sb
    int spaceAfter = 0;      // \sa
    int headingLevel = 0;    // \outlinelevelN gives N + 1 (1 = top heading); 0 = body text
    bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
    ParagraphFormat format;
    std::vector<Run> runs; // neighbouring runs always differ in format

    std::u32string Text() const;
};

struct Document {
    std::vector<Paragraph> paragraphs;

    // All the text, paragraphs separated by '\n' (for tests and diagnostics).
    std::u32string Text() const;
};

std::string ToUtf8(std::u32string_view text);

} // namespace pop::rtf
