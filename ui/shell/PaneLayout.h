// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The three columns of the main window: navigation bar, main pane, quick view pane.
namespace pane {
constexpr int kDefaultFirst = 15;  // navigation pane width, percent of the client width
constexpr int kDefaultSecond = 85; // right edge of the main pane, percent
constexpr int kQuickViewWidth = 150;
constexpr int kMinimumWidth = 50;
constexpr int kRecordedWidth = 995; // client size recorded before the first resize
} // namespace pane

// Column widths for a client width: first % and (second - first) % of it, then the fixed
// quick view width; none below the minimum; divisions truncate.
std::array<int, 3> PaneColumnWidths(int first, int second, int clientWidth);
// The percentage of the client width at which a dragged bar was let go (truncated).
int PercentOfWidth(int x, int clientWidth);
