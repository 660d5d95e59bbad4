// SPDX-License-Identifier: GPL-3.0-or-later
// The growth engine.
#include "growth_model.h"
