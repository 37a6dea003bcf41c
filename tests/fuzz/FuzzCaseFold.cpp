// SPDX-License-Identifier: GPL-3.0-or-later
// The search's case-insensitive counter: a pattern, then texts, each after a part marker.
#include "core/text/CaseFold.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const auto parts = fuzz::SplitParts(data, size, 4);
    OccurrenceCounter counter(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) {
        std::string folded;
        AppendFolded(folded, parts[i]);
        // Matches do not overlap, so there are never more of them than folded bytes.
        const int n = counter.Count(parts[i]);
        if (n < 0 || static_cast<size_t>(n) > folded.size())
            std::abort();
    }
    return 0;
}
