// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace qul {

// The page and section template texts, keyed by their string-table ids. Unknown ids give
// the empty string.
const std::string& LoadString(int id);

} // namespace qul
