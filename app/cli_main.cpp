// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"

#include <clocale>
#include <iostream>

int main(int argc, char** argv)
{
    // Switches from the default "C" locale to the locale set in the environment.
    std::setlocale(LC_ALL, "");
    // Leaves out argv[0], the program name, as RunCli expects.
    const std::vector<std::string> args(argv + 1, argv + argc);
    qul::SystemClock clock;
    return qul::RunCli(args, std::cout, std::cerr, clock);
}
