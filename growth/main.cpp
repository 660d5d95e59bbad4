// SPDX-License-Identifier: GPL-3.0-or-later
// Program entry of popgrowth: the application, its splash window, Form1 and the help window.
#include "GrowthUn.h"

int main(int argc, char** argv) {
    return pop::RunProgram(argc, argv, pop::growth::GrowthProgramValues());
}
