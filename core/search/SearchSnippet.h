// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CaseFold.h"

#include <string>
#include <string_view>

namespace qul {

// A match with a little of the text around it, on one line, for a results row.
struct Snippet {
    std::string text;
    size_t matchAt = 0; // the match within `text`, in bytes
    size_t matchLength = 0;
    bool Empty() const { return text.empty(); }
};

// Cuts `context` characters either side of the match at character boundaries, turns line
// breaks and runs of white space into one space, and marks a cut end with "…".
Snippet MakeSnippet(std::string_view text, TextMatch match, size_t context = 28);

} // namespace qul
