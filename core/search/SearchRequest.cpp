// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchRequest.h"

namespace qul {

// Takes its branches in the same order as RunSearch, so the scope and dates reported for a request
// are the ones that request searches.
SearchCoverage CoverageOfRequest(const SearchOptions& options, const SearchRequest& request)
{
    // Only an advanced request honours the options' date range; a simple request keeps to the view
    // even when a range is set.
    if (request.advanced && options.dateRange)
        return {SearchScope::DateRange,
                RangeOfScope(SearchScope::DateRange, options.from, options.to)};
    // The view mode is cast straight to the scope, so view modes and SearchScope must share their
    // numbering.
    const auto scope = static_cast<SearchScope>(request.viewMode);
    return {scope, RangeOfScope(scope, request.pickerValue, request.pickerValue)};
}

SearchResults RunSearch(MeetingStore& store, const SearchOptions& options,
                        const SearchRequest& request)
{
    SearchEngine engine(store, options);
    // Only an advanced request is restricted to the ticked sections.
    const bool restrict = request.advanced;
    if (request.advanced && options.dateRange)
        return engine.SearchMeetings(options.from, options.to, request.pattern,
                                     SearchScope::DateRange, restrict);
    // The one-meeting view searches only the shown key; the picker's date plays no part.
    if (request.viewMode == static_cast<int>(SearchScope::Meeting))
        return engine.SearchOneMeeting(request.shownKey, request.pattern, restrict);
    return engine.SearchMeetings(request.pickerValue, request.pickerValue, request.pattern,
                                 static_cast<SearchScope>(request.viewMode), restrict);
}

} // namespace qul
