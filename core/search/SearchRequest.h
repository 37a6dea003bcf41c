// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchEngine.h"

#include <string>

namespace qul {

// What the find box and the advanced search ask for.
struct SearchRequest {
    std::string pattern;
    int viewMode = 1;      // 0 agenda, 1 day, 2 week, 3 month, 4 one meeting
    DateTime pickerValue;  // the main window's date
    std::string shownKey;  // the meeting shown in view mode 4
    bool advanced = false; // only the ticked sections, and the date range when it is set
};

// What a request searches: the scope and its dates (one day for a single meeting).
struct SearchCoverage {
    SearchScope scope = SearchScope::Day;
    SearchRange range;
};
SearchCoverage CoverageOfRequest(const SearchOptions& options, const SearchRequest& request);

// The simple search covers what the current view shows in every section; the advanced one
// searches the ticked sections over the date range, or over the current view.
SearchResults RunSearch(MeetingStore& store, const SearchOptions& options,
                        const SearchRequest& request);

} // namespace qul
