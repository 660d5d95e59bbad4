// SPDX-License-Identifier: GPL-3.0-or-later
// The interaction engine.
#include "interaction_model.h"
