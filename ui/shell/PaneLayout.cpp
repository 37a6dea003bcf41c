// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PaneLayout.h"

#include <algorithm>

// Converts between pixel widths and percentages of the client width for the main window's three
// columns: first 15, second 85 and a width of 1000 give 150, 700 and the fixed quick view width.
std::array<int, 3> PaneColumnWidths(int first, int second, int clientWidth)
{
    return {std::max(pane::kMinimumWidth, first * clientWidth / 100),
            std::max(pane::kMinimumWidth, (second - first) * clientWidth / 100),
            pane::kQuickViewWidth};
}

int PercentOfWidth(int x, int clientWidth)
{
    // A zero or negative width gives 0 instead of a division.
    return clientWidth > 0 ? x * 100 / clientWidth : 0;
}
