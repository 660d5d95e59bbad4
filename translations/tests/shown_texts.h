// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a window shows or gives a screen reader, gathered from its widgets for the tests.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace pop::testing {

// One text: where it is (the objectNames from the window down), what it is ("text",
// "accessibleName", "a11y help", "tab 2" ...) and the text itself.
struct ShownText {
    QString where;
    QString what;
    QString text;
};

// The texts of `root` and of every widget and action below it, hidden ones too (a row hidden for
// one model shows for another): captions, titles, tabs, tooltips, accessible names and
// descriptions, and what the accessible interfaces say, their virtual children included. A
// widget or action for which `skip` is true is left out with everything below it; `extra` adds
// the texts a widget draws itself (a chart's axis titles), given the widget and its place.
using SkipObject = std::function<bool(const QObject*)>;
using ExtraTexts = std::function<void(QWidget*, const QString& where, std::vector<ShownText>&)>;
std::vector<ShownText> GatherShownTexts(QWidget* root, const SkipObject& skip = {},
                                        const ExtraTexts& extra = {});

// One line per text, "where | what | text", line ends in a text written as "\n".
QStringList ShownTextLines(const std::vector<ShownText>& texts);

// Whether a text holds a Cyrillic letter.
bool HasCyrillic(const QString& text);

} // namespace pop::testing
