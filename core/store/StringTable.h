// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace qul {

// The program's fixed texts by string-table id: messages, captions and page templates.
// An unknown id gives an empty text.
const std::string& LoadString(int id);

} // namespace qul
