// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/Parallel.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"

#include <fcntl.h>

namespace qul {

namespace {

void AddSectionRow(SearchResults& rows, std::string_view key, int count, const char* text,
                   Snippet snippet)
{
    rows.push_back({SearchRowKind::Section,
                    Text(text, {std::to_string(count)}),
                    std::string(key),
                    {},
                    std::move(snippet)});
}

// Counts one text into a section's sum, keeping the section's first match for its row.
struct SectionCount {
    int sum = 0;
    Snippet first;

    void Add(OccurrenceCounter& counter, std::string_view text)
    {
        const int n = counter.Count(text);
        if (n == 0)
            return;
        if (sum == 0)
            if (const auto match = counter.FindFirst(text))
                first = MakeSnippet(text, *match);
        sum += n;
    }
};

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
        const DateTime sunday = StartOfWeek(d1);
        return {sunday, endOf(sunday, 7)};
    }
    case SearchScope::DateRange:
        break;
    }
    return {day, endOf(d2.StartOfDay(), 1)};
}

SearchEngine::SearchEngine(const MeetingStore& store, const SearchOptions& options)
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
    std::optional<Candidates> candidates;
    if (names) {
        candidates.emplace();
        for (const std::string& name : *names)
            if (const auto split = SplitFileName(name))
                (*candidates)[split->second] |= 1U << split->first;
    }
    std::vector<const MeetingStore::Map::value_type*> meetings;
    for (const auto& entry : m_store.Meetings())
        if (range.Contains(entry.second.dateTime))
            meetings.push_back(&entry);
    // Opening the item files is most of a search: runs of meetings are searched side by side,
    // each by an engine of its own, and their rows joined in order.
    const size_t parts = PartsFor(meetings.size(), 512);
    // Item files are opened by name in the folder, without walking its path for each.
    const Fd folder(::open(m_store.WorkingDirectory().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    std::vector<SearchEngine> engines(parts, SearchEngine(m_store, m_options));
    std::vector<SearchResults> partRows(parts);
    RunParts(parts, [&](size_t part) {
        SearchEngine& engine = engines[part];
        engine.m_candidates = candidates ? &*candidates : nullptr;
        engine.m_folderFd = folder.Get();
        OccurrenceCounter counter(pattern);
        const auto [first, last] = PartRange(meetings.size(), parts, part);
        for (size_t i = first; i < last; ++i)
            engine.SearchMeeting(partRows[part], meetings[i]->second, meetings[i]->first, counter,
                                 restrict);
    });
    std::vector<std::pair<std::string, Bytes>> read;
    for (size_t part = 0; part < parts; ++part) {
        rows.insert(rows.end(), std::make_move_iterator(partRows[part].begin()),
                    std::make_move_iterator(partRows[part].end()));
        read.insert(read.end(), std::make_move_iterator(engines[part].m_read.begin()),
                    std::make_move_iterator(engines[part].m_read.end()));
        m_tooLarge.insert(m_tooLarge.end(), engines[part].m_tooLarge.begin(),
                          engines[part].m_tooLarge.end());
    }
    m_store.KeepItemFiles(std::move(read));
    ReportTooLarge();
    FinishResults(rows);
    return rows;
}

void SearchEngine::ReportTooLarge()
{
    for (const std::string& path : std::exchange(m_tooLarge, {}))
        m_store.Notices().TooLarge(path);
}

SearchResults SearchEngine::SearchOneMeeting(std::string_view key, std::string_view pattern,
                                             bool restrict)
{
    SearchResults rows = StartResults(pattern);
    m_candidates = nullptr;
    if (m_store.Size() != 0) {
        OccurrenceCounter counter(pattern);
        const std::string held(m_store.ResolveKey(key));
        Meeting m;
        if (m_store.Contains(held))
            m = m_store.GetMeeting(held);
        SearchMeeting(rows, m, held, counter, restrict);
    }
    ReportTooLarge();
    FinishResults(rows);
    return rows;
}

void SearchEngine::SearchMeeting(SearchResults& rows, const Meeting& m, std::string_view key,
                                 OccurrenceCounter& counter, bool restrict)
{
    if (m_candidates) {
        const auto it = m_candidates->find(FileKey(m_store.WorkingDirectory(), key));
        m_kinds = it == m_candidates->end() ? 0 : it->second;
    }
    const size_t meetingRow = rows.size();
    // Named only when something is found: most meetings hold nothing.
    rows.push_back({SearchRowKind::Meeting, {}, {}, m.dateTime, {}});
    int total = 0;
    const auto count = [&](const std::string& field, const char* text) {
        SectionCount section;
        section.Add(counter, field);
        if (section.sum > 0)
            AddSectionRow(rows, key, section.sum, text, std::move(section.first));
        total += section.sum;
    };
    if (!restrict || m_options.details) {
        count(m.title, "%1 Occurrence(s) found in the Title");
        count(m.meetingId, "%1 Occurrence(s) found in the Meeting Id");
        count(m.presidedBy, "%1 Occurrence(s) found in the Presided By");
        count(m.venue, "%1 Occurrence(s) found in the Venue");
    }
    if (!restrict || m_options.agenda)
        total += SearchAgenda(rows, key, counter);
    if (!restrict || m_options.attendees)
        total += SearchAttendees(rows, key, counter);
    if (!restrict || m_options.minutes)
        total += SearchMinutes(rows, key, counter);
    if (!restrict || m_options.todo)
        total += SearchTodo(rows, key, counter);
    if (!restrict || m_options.documents)
        total += SearchDocuments(rows, key, counter);
    if (!restrict || m_options.notes)
        count(m.notes, "%1 Occurrence(s) Found in Notes");

    if (total == 0) {
        rows.resize(meetingRow);
    } else {
        rows[meetingRow].text = Text("%1 (%2 Occurrences)", {m.title, std::to_string(total)});
        rows[meetingRow].key = key;
    }
}

bool SearchEngine::ReadItemBytes(const FileKind& kind, std::string_view key)
{
    if (m_candidates && !(m_kinds & (1U << KindIndex(kind))))
        return false;
    const std::string& dir = m_store.WorkingDirectory();
    m_path.assign(kind.prefix).append(FileKey(dir, key)).append(kind.extension);
    if (m_candidates) {
        // The index was checked for this search: what the store kept is current.
        if (const Bytes* kept = m_store.KeptItemFile(m_path)) {
            m_data = *kept;
            return true;
        }
    }
    ReadResult read;
    if (m_folderFd >= 0) {
        read = ReadFileAt(m_folderFd, m_path.c_str(), m_bytes, kRecordFileLimit);
    } else {
        m_path = JoinPath(dir, m_path);
        read = ReadFileInto(m_path, m_bytes, kRecordFileLimit);
    }
    if (read == ReadResult::TooLarge)
        m_tooLarge.push_back(m_folderFd >= 0 ? JoinPath(dir, m_path) : m_path);
    if (read != ReadResult::Read)
        return false;
    if (m_candidates && m_folderFd >= 0)
        m_read.emplace_back(m_path, m_bytes);
    m_data = m_bytes;
    return true;
}

template <class Format, class TextsOf>
int SearchEngine::SearchItems(SearchResults& rows, std::string_view key, OccurrenceCounter& counter,
                              const char* rowText, TextsOf textsOf)
{
    if (!ReadItemBytes(Format::kind, key))
        return 0;
    SectionCount section;
    ForEachItem<Format>(m_data, [&](const typename Format::Item& item) {
        textsOf(item, [&](std::string_view text) { section.Add(counter, text); });
    });
    if (section.sum > 0)
        AddSectionRow(rows, key, section.sum, rowText, std::move(section.first));
    return section.sum;
}

int SearchEngine::SearchAgenda(SearchResults& rows, std::string_view key,
                               OccurrenceCounter& counter)
{
    return SearchItems<AgendaFormat>(rows, key, counter, "%1 Occurrence(s) Found in Agenda",
                                     [](const AgendaItem& a, auto&& add) { add(a.text); });
}

int SearchEngine::SearchAttendees(SearchResults& rows, std::string_view key,
                                  OccurrenceCounter& counter)
{
    return SearchItems<AttendeesFormat>(rows, key, counter, "%1 Occurrence(s) Found in Attendees",
                                        [](const Attendee& a, auto&& add) { add(a); });
}

int SearchEngine::SearchMinutes(SearchResults& rows, std::string_view key,
                                OccurrenceCounter& counter)
{
    return SearchItems<MinutesFormat>(rows, key, counter, "%1 Occurrence(s) Found in Minutes",
                                      [](const Minute& m, auto&& add) { add(m); });
}

int SearchEngine::SearchTodo(SearchResults& rows, std::string_view key, OccurrenceCounter& counter)
{
    return SearchItems<TodoFormat>(rows, key, counter, "%1 Occurrence(s) Found in Todo",
                                   [](const TodoItem& t, auto&& add) { add(t.text); });
}

int SearchEngine::SearchDocuments(SearchResults& rows, std::string_view key,
                                  OccurrenceCounter& counter)
{
    if (!ReadItemBytes(kDocumentsFile, key))
        return 0;
    SectionCount names;
    SectionCount paths;
    ForEachItem<DocumentsFormat>(m_data, [&](const MeetingDocument& d) {
        names.Add(counter, d.name);
        paths.Add(counter, d.path);
    });
    if (names.sum > 0)
        AddSectionRow(rows, key, names.sum, "%1 Occurrence(s) Found in Document Name",
                      std::move(names.first));
    if (paths.sum > 0)
        AddSectionRow(rows, key, paths.sum, "%1 Occurrence(s) Found in Document Path",
                      std::move(paths.first));
    return names.sum + paths.sum;
}

} // namespace qul
