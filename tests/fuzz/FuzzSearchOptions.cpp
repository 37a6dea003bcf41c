// SPDX-License-Identifier: GPL-3.0-or-later
// The advanced-search options read back from their profile string in the settings.
#include "core/store/SearchOptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const DateTime now = DateTime::FromParts(2024, 5, 17, 9, 30);
    const SearchOptions o =
        SearchOptions::FromProfileString({reinterpret_cast<const char*>(data), size}, now);
    const std::string text = o.ToProfileString();
    if (SearchOptions::FromProfileString(text, now).ToProfileString() != text)
        std::abort();
    return 0;
}
