// SPDX-License-Identifier: GPL-3.0-or-later
// popgrowth's values of the help window: its name lines, first focus and documents.
#pragma once

#include "AboutUn.h"

namespace pop {

// "Моделирование" / "роста популяций"; the about page TabSheet3 has the focus at the first
// showing; the documents are those of the installed interface language: the resources
// :/popgrowth/instructions.rtf and :/popgrowth/theory.rtf (Russian) or those under
// :/popgrowth/en/ (empty when a resource is absent).
AboutConfig GrowthAboutConfig();

} // namespace pop
