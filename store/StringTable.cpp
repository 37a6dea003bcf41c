// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/StringTable.h"

#include <unordered_map>

namespace qul {

namespace {
// One id and its text as a string literal; kStrings is built from these pairs.
struct Entry {
    int id;
    const char* text;
};

// Keep sorted by id.
constexpr Entry kStrings[] = {
    {2, "MMMM,  yyyy"},
    {61456, "MMMM dd, yyyy"},
    {61459, "Are you sure want to delete the selected Meeting?"},
    {61460, "The working directory is moved or deleted. Please select the working directory to "
            "continue."},
    {61462, "The directory you have selected does not exists or it is a write protected medium."},
};
} // namespace

const std::string& LoadString(int id)
{
    // The map is built once, on the first call; a C++11 function-local static is initialised only
    // once even when threads race to it.
    static const std::unordered_map<int, std::string> table = [] {
        std::unordered_map<int, std::string> t;
        // emplace keeps the first text when an id appears twice; later duplicates are ignored.
        for (const Entry& e : kStrings)
            t.emplace(e.id, e.text);
        return t;
    }();
    // A static empty string, so the reference returned for an unknown id stays valid after the
    // call.
    static const std::string empty;
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

} // namespace qul
