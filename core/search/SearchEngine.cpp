// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"

#include "core/search/SearchPart.h"
#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/Parallel.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <tuple>
#include <unordered_set>

namespace qul {

namespace {

SearchResults StartResults(std::string_view pattern)
{
    // The header row comes first. FinishResults tests for a size of 1 to tell that nothing else
    // was added.
    SearchResults rows;
    rows.push_back({SearchRowKind::Info, Text("Searching For the Text %1", {pattern}), {}});
    return rows;
}

SearchRow NoResultRow()
{
    return {SearchRowKind::Info, Text("No Result Found"), {}};
}

void FinishResults(SearchResults& rows)
{
    if (rows.size() == 1)
        rows.push_back(NoResultRow());
}

} // namespace

SearchRange RangeOfScope(SearchScope scope, const DateTime& d1, const DateTime& d2)
{
    const DateTime day = d1.StartOfDay();
    const auto endOf = [](const DateTime& firstDay, int days) {
        // The last second before `days` days after firstDay.
        return firstDay.AddDays(days).AddSeconds(-1);
    };
    switch (scope) {
    case SearchScope::Agenda:
    case SearchScope::Month: {
        // Example: d1 in February 2024 gives 1 Feb 00:00:00 to 29 Feb 23:59:59.
        const DateTime first = DateTime::FromParts(d1.Year(), d1.Month(), 1);
        return {first, endOf(first, DaysInMonth(d1))};
    }
    case SearchScope::Day:
    case SearchScope::Meeting:
        return {day, endOf(day, 1)};
    case SearchScope::Week: {
        const DateTime start = StartOfWeek(d1);
        return {start, endOf(start, 7)};
    }
    case SearchScope::DateRange:
        break;
    }
    // DateRange runs from d1's day start to d2's day end. If d2 falls before d1, first is after
    // last and Contains matches nothing.
    return {day, endOf(d2.StartOfDay(), 1)};
}

SearchEngine::SearchEngine(MeetingStore& store, const SearchOptions& options)
    : m_store(store), m_options(options)
{
}

namespace {

std::optional<SearchPart::Candidates>
CandidatesOf(const std::optional<std::unordered_set<std::string>>& names)
{
    // Without an index answer there are no candidates, and the parts then read every item file.
    if (!names)
        return std::nullopt;
    SearchPart::Candidates candidates;
    for (const std::string& name : *names)
        if (const auto split = SplitFileName(name))
            candidates[split->second] |= 1U << split->first;
    return candidates;
}

// What a search of some meetings found: the rows in the meetings' order, the item files it
// read, and those too large to read.
struct Found {
    SearchResults rows;
    std::vector<std::pair<std::string, Bytes>> read;
    std::vector<std::string> tooLarge;
};

using HeldMeetings = std::vector<const MeetingStore::Map::value_type*>;

Found SearchHeld(const StoreReadView& view, const SearchOptions& options,
                 const SearchPart::Candidates* candidates, const HeldMeetings& meetings,
                 std::string_view pattern, bool restrict)
{
    // Opening the item files is most of a search: runs of meetings are searched side by side,
    // each by a part of its own that sees the store only through its read view, and their
    // rows joined in order.
    const size_t partCount = PartsFor(meetings.size(), 512);
    // Item files are opened by name in the folder, without walking its path for each.
    const Fd folder(::open(view.WorkingDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Each part is its own copy, so read buffers and collected files are not shared between
    // threads.
    std::vector<SearchPart> parts(partCount, SearchPart(view, options, candidates, folder.Get()));
    std::vector<SearchResults> partRows(partCount);
    RunParts(partCount, [&](size_t part) {
        // Each part has its own counter, because the counter is used by one part alone.
        OccurrenceCounter counter(pattern);
        const auto [first, last] = PartRange(meetings.size(), partCount, part);
        for (size_t i = first; i < last; ++i)
            parts[part].SearchMeeting(partRows[part], meetings[i]->second, meetings[i]->first,
                                      counter, restrict);
    });
    Found found;
    // Joining in part order keeps the rows in the meetings' order, each part taking a run of them.
    for (size_t part = 0; part < partCount; ++part) {
        found.rows.insert(found.rows.end(), std::make_move_iterator(partRows[part].begin()),
                          std::make_move_iterator(partRows[part].end()));
        auto partRead = parts[part].TakeReadFiles();
        found.read.insert(found.read.end(), std::make_move_iterator(partRead.begin()),
                          std::make_move_iterator(partRead.end()));
        auto partTooLarge = parts[part].TakeTooLarge();
        found.tooLarge.insert(found.tooLarge.end(), partTooLarge.begin(), partTooLarge.end());
    }
    return found;
}

} // namespace

SearchResults SearchEngine::SearchMeetings(const DateTime& d1, const DateTime& d2,
                                           std::string_view pattern, SearchScope scope,
                                           bool restrict)
{
    SearchResults rows = StartResults(pattern);
    const SearchRange range = RangeOfScope(scope, d1, d2);
    std::string folded;
    AppendFolded(folded, pattern);
    // The index is asked with the case-folded pattern.
    const std::optional<std::unordered_set<std::string>> names = m_store.ItemFilesMatching(folded);
    const std::optional<SearchPart::Candidates> candidates = CandidatesOf(names);
    const StoreReadView view = m_store.ReadView();
    HeldMeetings meetings;
    for (const auto& entry : view.Meetings())
        if (range.Contains(entry.second.dateTime))
            meetings.push_back(&entry);
    // Keys tell when a meeting was made, not when it is: results read in the meetings' order.
    std::sort(meetings.begin(), meetings.end(), [](const auto* a, const auto* b) {
        // Ties in time are broken by key, so the order is total and repeatable.
        return std::tie(a->second.dateTime, a->first) < std::tie(b->second.dateTime, b->first);
    });
    Found found = SearchHeld(view, m_options, candidates ? &*candidates : nullptr, meetings,
                             pattern, restrict);
    rows.insert(rows.end(), std::make_move_iterator(found.rows.begin()),
                std::make_move_iterator(found.rows.end()));
    // The item files read are handed to the store to keep.
    m_store.KeepItemFiles(std::move(found.read));
    ReportTooLarge(found.tooLarge);
    FinishResults(rows);
    return rows;
}

void SearchEngine::SearchMeetingsInParts(const DateTime& d1, const DateTime& d2,
                                         std::string_view pattern, SearchScope scope, bool restrict,
                                         const std::function<void(SearchResults&&)>& emit,
                                         size_t partSize)
{
    const SearchRange range = RangeOfScope(scope, d1, d2);
    // The end passed is one second past range.last.
    const std::optional<std::vector<std::string>> keys =
        m_store.KeysBetween(range.first, range.last.AddSeconds(1));
    if (!keys) {
        // Without keys from the index, a single full search is emitted in one call.
        emit(SearchMeetings(d1, d2, pattern, scope, restrict));
        return;
    }
    // The header is emitted on its own before any slice.
    emit(StartResults(pattern));
    std::string folded;
    AppendFolded(folded, pattern);
    const std::optional<std::unordered_set<std::string>> names = m_store.ItemFilesMatching(folded);
    const std::optional<SearchPart::Candidates> candidates = CandidatesOf(names);
    bool any = false;
    // Slices of partSize keys; for example, 5000 keys with 2048 give slices of 2048, 2048 and 904.
    for (size_t at = 0; at < keys->size(); at += partSize) {
        const std::vector<std::string> part(keys->begin() + ptrdiff_t(at),
                                            keys->begin() +
                                                ptrdiff_t(std::min(at + partSize, keys->size())));
        // The slice's records are loaded before the view is taken, so the view can find them.
        m_store.LoadMoreKeys(part);
        const StoreReadView view = m_store.ReadView();
        // In the order of the keys, which is the meetings' order.
        HeldMeetings meetings;
        // Keys the view lacks, or whose meeting falls outside the range, are skipped.
        for (const std::string& key : part)
            if (const auto it = view.Meetings().find(key);
                it != view.Meetings().end() && range.Contains(it->second.dateTime))
                meetings.push_back(&*it);
        Found found = SearchHeld(view, m_options, candidates ? &*candidates : nullptr, meetings,
                                 pattern, restrict);
        // Unlike SearchMeetings, the files read here are not handed to KeepItemFiles.
        ReportTooLarge(found.tooLarge);
        // A slice without rows emits nothing.
        if (!found.rows.empty()) {
            any = true;
            emit(std::move(found.rows));
        }
    }
    // Only a search in which no slice emitted anything sends the no-result row after the header.
    if (!any)
        emit({NoResultRow()});
}

void SearchEngine::ReportTooLarge(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        m_store.Notices().TooLarge(path);
}

SearchResults SearchEngine::SearchOneMeeting(std::string_view key, std::string_view pattern,
                                             bool restrict)
{
    SearchResults rows = StartResults(pattern);
    SearchPart part(m_store.ReadView(), m_options);
    // An empty store gives only the header and the no-result row.
    if (m_store.Size() != 0) {
        OccurrenceCounter counter(pattern);
        const std::string held(m_store.ResolveKey(key));
        Meeting m;
        // A key the store lacks keeps a default Meeting, whose item files are still searched under
        // the resolved key.
        if (m_store.Contains(held))
            m = m_store.GetMeeting(held);
        // This search runs on the calling thread alone.
        part.SearchMeeting(rows, m, held, counter, restrict);
    }
    ReportTooLarge(part.TakeTooLarge());
    FinishResults(rows);
    return rows;
}

} // namespace qul
