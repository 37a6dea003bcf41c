// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qul {

// Where a line of characters is cut so that each piece is at most `limit` wide, measuring
// `widths` (thousandths of the font size, one per character) at `size`. A piece ends after
// the last space or between two characters of which one is Chinese, Japanese or Korean, else
// after the last hyphen, else at the last character that fits; a first character wider than
// the limit still moves on. `clusterStart[i]` is false where character i belongs to the one
// before it: no cut falls there. The result holds the end of each piece.
std::vector<size_t> BreakLine(std::u32string_view chars, const std::vector<int>& widths,
                              const std::vector<bool>& clusterStart, long size, long limit);

} // namespace qul
