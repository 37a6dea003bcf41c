// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/CaseFold.h"
#include "core/search/SearchSnippet.h"
#include "core/store/ByteStream.h"
#include "core/store/DateTime.h"
#include "core/store/Meeting.h"
#include "core/store/SearchOptions.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qul {

class MeetingStore;
struct FileKind;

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
// `restrict` only the sections switched on in the options are searched, else all.
class SearchEngine {
public:
    SearchEngine(const MeetingStore& store, const SearchOptions& options);

    SearchResults SearchMeetings(const DateTime& d1, const DateTime& d2, std::string_view pattern,
                                 SearchScope scope, bool restrict);
    // A key the store does not hold is searched in its item files with empty record fields.
    SearchResults SearchOneMeeting(std::string_view key, std::string_view pattern, bool restrict);

    // The section searchers: each adds one row when its item file holds the pattern and
    // returns the count; a missing file counts nothing.
    int SearchAgenda(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchAttendees(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchMinutes(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    int SearchTodo(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);
    // Names and paths are counted and reported apart; returns both added.
    int SearchDocuments(SearchResults& rows, std::string_view key, OccurrenceCounter& counter);

private:
    // Counts the pattern in the text of every item (`textsOf` passes each text of an item to
    // its callback) and adds the section's row with the first match in its context.
    template <class Format, class TextsOf>
    int SearchItems(SearchResults& rows, std::string_view key, OccurrenceCounter& counter,
                    const char* rowText, TextsOf textsOf);
    bool ReadItemBytes(const FileKind& kind, std::string_view key);
    void SearchMeeting(SearchResults& rows, const Meeting& m, std::string_view key,
                       OccurrenceCounter& counter, bool restrict);
    // Tells the store of the files passed over as too large, in the order met.
    void ReportTooLarge();

    const MeetingStore& m_store;
    const SearchOptions& m_options;
    std::string m_path;                // reused for every item file name
    int m_folderFd = -1;               // the working folder while a search over many meetings runs
    Bytes m_bytes;                     // reused for every item file read
    std::span<const std::byte> m_data; // the item file searched: read, or kept by the store
    // Item files read while the index narrowed the search, for the store to keep.
    std::vector<std::pair<std::string, Bytes>> m_read;
    // The kinds of item file (bits by place in kAllFileKinds) that can hold the pattern, by
    // file key, when the store's index could tell; the others are not read.
    using Candidates = std::unordered_map<std::string_view, unsigned>;
    const Candidates* m_candidates = nullptr;
    unsigned m_kinds = 0; // those of the meeting searched
    // Kept here until the search is done: the parts of a search run side by side.
    std::vector<std::string> m_tooLarge;
};

} // namespace qul
