// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV tables of assets/data/, embedded unchanged when the program is built.
#pragma once

#include <string_view>

namespace pop::experiment_tables {

extern const std::string_view kGause1934Table3;   // gause_1934_book_app_t03.csv
extern const std::string_view kGause1934Figure9;  // gause_1934_book_f09.csv
extern const std::string_view kGause1934Figure32; // gause_1934_book_f32.csv
extern const std::string_view kHudsonBay;         // hudson_bay_1900_1920_thousands.csv

} // namespace pop::experiment_tables
