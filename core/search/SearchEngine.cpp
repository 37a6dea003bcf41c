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
#include <optional>
#include <tuple>
#include <unordered_set>

namespace qul {

namespace {

SearchResults StartResults(std::string_view pattern)
{
    SearchResults rows;
    rows.push_back({SearchRowKind::Info, Text("Searching For the Text %1", {pattern}), {}});
    return rows;
}

void FinishResults(SearchResults& rows)
{
    if (rows.size() == 1)
        rows.push_back({SearchRowKind::Info, Text("No Result Found"), {}});
}

} // namespace

SearchRange RangeOfScope(SearchScope scope, const DateTime& d1, const DateTime& d2)
{
    const DateTime day = d1.StartOfDay();
    const auto endOf = [](const DateTime& firstDay, int days) {
        return firstDay.AddDays(days).AddSeconds(-1);
    };
    switch (scope) {
    case SearchScope::Agenda:
    case SearchScope::Month: {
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
    return {day, endOf(d2.StartOfDay(), 1)};
}

SearchEngine::SearchEngine(MeetingStore& store, const SearchOptions& options)
    : m_store(store), m_options(options)
{
}

SearchResults SearchEngine::SearchMeetings(const DateTime& d1, const DateTime& d2,
                                           std::string_view pattern, SearchScope scope,
                                           bool restrict)
{
    SearchResults rows = StartResults(pattern);
    const SearchRange range = RangeOfScope(scope, d1, d2);
    std::string folded;
    AppendFolded(folded, pattern);
    const std::optional<std::unordered_set<std::string>> names = m_store.ItemFilesMatching(folded);
    std::optional<SearchPart::Candidates> candidates;
    if (names) {
        candidates.emplace();
        for (const std::string& name : *names)
            if (const auto split = SplitFileName(name))
                (*candidates)[split->second] |= 1U << split->first;
    }
    const StoreReadView view = m_store.ReadView();
    std::vector<const MeetingStore::Map::value_type*> meetings;
    for (const auto& entry : view.Meetings())
        if (range.Contains(entry.second.dateTime))
            meetings.push_back(&entry);
    // Keys tell when a meeting was made, not when it is: results read in the meetings' order.
    std::sort(meetings.begin(), meetings.end(), [](const auto* a, const auto* b) {
        return std::tie(a->second.dateTime, a->first) < std::tie(b->second.dateTime, b->first);
    });
    // Opening the item files is most of a search: runs of meetings are searched side by side,
    // each by a part of its own that sees the store only through its read view, and their
    // rows joined in order.
    const size_t partCount = PartsFor(meetings.size(), 512);
    // Item files are opened by name in the folder, without walking its path for each.
    const Fd folder(::open(view.WorkingDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<SearchPart> parts(
        partCount, SearchPart(view, m_options, candidates ? &*candidates : nullptr, folder.Get()));
    std::vector<SearchResults> partRows(partCount);
    RunParts(partCount, [&](size_t part) {
        OccurrenceCounter counter(pattern);
        const auto [first, last] = PartRange(meetings.size(), partCount, part);
        for (size_t i = first; i < last; ++i)
            parts[part].SearchMeeting(partRows[part], meetings[i]->second, meetings[i]->first,
                                      counter, restrict);
    });
    std::vector<std::pair<std::string, Bytes>> read;
    std::vector<std::string> tooLarge;
    for (size_t part = 0; part < partCount; ++part) {
        rows.insert(rows.end(), std::make_move_iterator(partRows[part].begin()),
                    std::make_move_iterator(partRows[part].end()));
        auto partRead = parts[part].TakeReadFiles();
        read.insert(read.end(), std::make_move_iterator(partRead.begin()),
                    std::make_move_iterator(partRead.end()));
        auto partTooLarge = parts[part].TakeTooLarge();
        tooLarge.insert(tooLarge.end(), partTooLarge.begin(), partTooLarge.end());
    }
    m_store.KeepItemFiles(std::move(read));
    ReportTooLarge(tooLarge);
    FinishResults(rows);
    return rows;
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
    if (m_store.Size() != 0) {
        OccurrenceCounter counter(pattern);
        const std::string held(m_store.ResolveKey(key));
        Meeting m;
        if (m_store.Contains(held))
            m = m_store.GetMeeting(held);
        part.SearchMeeting(rows, m, held, counter, restrict);
    }
    ReportTooLarge(part.TakeTooLarge());
    FinishResults(rows);
    return rows;
}

} // namespace qul
