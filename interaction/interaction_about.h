// SPDX-License-Identifier: GPL-3.0-or-later
// popinteract's values of the help window: its name lines, first focus and documents.
#pragma once

#include "AboutUn.h"

namespace pop {

// "Моделирование" / "взаимодействия" / "популяций"; the tab row has the focus at the first
// showing; the documents are those of the installed interface language: the resources
// :/popinteract/instructions.rtf and :/popinteract/theory.rtf (Russian) or those under
// :/popinteract/en/ (empty when a resource is absent).
AboutConfig InteractionAboutConfig();

} // namespace pop
