// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchSnippet.h"
#include "core/store/DateTime.h"
#include "core/store/Meeting.h"
#include "core/store/SearchOptions.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

enum class SearchRowKind {
    Info,    // the header and "No Result Found"
    Meeting, // a meeting's title with its total
    Section, // the count of one section of the meeting above
};

struct SearchRow {
    SearchRowKind kind;
    std::string text;
    std::string key;   // the meeting's key for meeting and section rows
    DateTime when{};   // meeting rows: the meeting's date and time
    Snippet snippet{}; // section rows: the first match in its context
};
using SearchResults = std::vector<SearchRow>;

// The calendar's view modes, plus the date range of the advanced search.
enum class SearchScope { Agenda = 0, Day = 1, Week = 2, Month = 3, Meeting = 4, DateRange = 5 };

// Both ends inclusive, whole seconds.
struct SearchRange {
    DateTime first;
    DateTime last;
    bool Contains(const DateTime& t) const { return first <= t && t <= last; }
};

// The range of a scope: the month of d1 (agenda, month), its day, its week from the Sunday on
// or before it to the Saturday, or d1's day to d2's day. A range starts at 00:00:00 so that a
// meeting at midnight belongs to its day, as the calendar shows it, and ends at 23:59:59.
SearchRange RangeOfScope(SearchScope scope, const DateTime& d1, const DateTime& d2);

// Counts a text in the meetings of the store and their item files, per section. With
// `restrict` only the sections switched on in the options are searched, else all. A search
// asks the store's index which item files may hold the text and keeps what it read there.
class SearchEngine {
public:
    SearchEngine(MeetingStore& store, const SearchOptions& options);

    SearchResults SearchMeetings(const DateTime& d1, const DateTime& d2, std::string_view pattern,
                                 SearchScope scope, bool restrict);
    // SearchMeetings for a store that holds no records yet, as MeetingStore::LoadKeys of no
    // key leaves it: the records are read from the index `partSize` meetings at a time and let
    // go, and the rows given to `emit` a run at a time, in order. Without an index (the store
    // then holds every record) the rows come at once.
    void SearchMeetingsInParts(const DateTime& d1, const DateTime& d2, std::string_view pattern,
                               SearchScope scope, bool restrict,
                               const std::function<void(SearchResults&&)>& emit,
                               size_t partSize = 2048);
    // A key the store does not hold is searched in its item files with empty record fields.
    SearchResults SearchOneMeeting(std::string_view key, std::string_view pattern, bool restrict);

private:
    // Tells the store of the files passed over as too large, in the order met.
    void ReportTooLarge(const std::vector<std::string>& paths);

    MeetingStore& m_store;
    const SearchOptions& m_options;
};

} // namespace qul
