// SPDX-License-Identifier: GPL-3.0-or-later
// A walk over everything a program shows, driven by its own keys and buttons: every window, menu,
// context menu, box and view in a table of states, and the files it writes for the user.
#pragma once

#include "shown_texts.h"

#include <QString>

#include <vector>

namespace pop::testing {

// Texts whose `what` starts with this are a written file's (a PDF's text as poppler reads it, with
// the date in it): looked at for their language, not kept in the snapshots.
inline constexpr char kPdfText[] = "pdf";

// The program ("popinteract" or "popgrowth") started as RunProgram starts it and walked through
// its states in a fixed order (each model built, the read-out, every data set shown and fitted,
// kept runs, the legend, the phase plane or the discrete view and the table of values, copies,
// saves, prints and their failures); its windows gone again at the end. Fails the running test
// (and returns what it has) when a window does not come.
std::vector<ShownText> WalkProgram(const QString& program);

// The help documents' texts as the help window shows them, one per document view.
std::vector<ShownText> HelpDocumentTexts(const QString& program);

} // namespace pop::testing
