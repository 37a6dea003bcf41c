// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"

namespace qul {

namespace {

void AddSectionRow(SearchResults& rows, std::string_view key, int count, const char* text)
{
    rows.push_back({SearchRowKind::Section, std::to_string(count) + text, std::string(key)});
}

SearchResults StartResults(std::string_view pattern)
{
    SearchResults rows;
    rows.push_back({SearchRowKind::Info, "Searching For the Text " + std::string(pattern), {}});
    return rows;
}

void FinishResults(SearchResults& rows)
{
    if (rows.size() == 1)
        rows.push_back({SearchRowKind::Info, "No Result Found", {}});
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
    OccurrenceCounter counter(pattern);
    const SearchRange range = RangeOfScope(scope, d1, d2);
    std::string folded;
    AppendFolded(folded, pattern);
    m_candidates = m_store.ItemFilesMatching(folded);
    for (const auto& [key, m] : m_store.Meetings())
        if (range.Contains(m.dateTime))
            SearchMeeting(rows, m, key, counter, restrict);
    m_candidates.reset();
    FinishResults(rows);
    return rows;
}

SearchResults SearchEngine::SearchOneMeeting(std::string_view key, std::string_view pattern,
                                             bool restrict)
{
    SearchResults rows = StartResults(pattern);
    m_candidates.reset();
    if (m_store.Size() != 0) {
        OccurrenceCounter counter(pattern);
        const std::string held(m_store.ResolveKey(key));
        Meeting m;
        if (m_store.Contains(held))
            m = m_store.GetMeeting(held);
        SearchMeeting(rows, m, held, counter, restrict);
    }
    FinishResults(rows);
    return rows;
}

void SearchEngine::SearchMeeting(SearchResults& rows, const Meeting& m, std::string_view key,
                                 OccurrenceCounter& counter, bool restrict)
{
    const size_t meetingRow = rows.size();
    rows.push_back({SearchRowKind::Meeting, m.title, std::string(key)});
    int total = 0;
    const auto count = [&](const std::string& field, const char* text) {
        const int n = counter.Count(field);
        if (n > 0)
            AddSectionRow(rows, key, n, text);
        total += n;
    };
    if (!restrict || m_options.details) {
        count(m.title, " Occurance(s) found in the Title");
        count(m.meetingId, " Occurance(s) found in the Meeting Id");
        count(m.presidedBy, " Occurance(s) found in the Presided By");
        count(m.venue, " Occurance(s) found in the Venue");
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
        count(m.notes, " Occurance(s) Found in Notes");

    if (total == 0)
        rows.resize(meetingRow);
    else
        rows[meetingRow].text = m.title + " (" + std::to_string(total) + " Occurances)";
}

bool SearchEngine::ReadItemBytes(const FileKind& kind, std::string_view key)
{
    const std::string& dir = m_store.WorkingDirectory();
    m_path.assign(dir);
    if (!dir.empty() && dir.back() != '/')
        m_path += '/';
    const size_t nameStart = m_path.size();
    m_path.append(kind.prefix).append(FileKey(dir, key)).append(kind.extension);
    if (m_candidates && !m_candidates->count(m_path.substr(nameStart)))
        return false;
    const ReadResult read = ReadFileInto(m_path, m_bytes, kRecordFileLimit);
    if (read == ReadResult::TooLarge)
        m_store.Notices().TooLarge(m_path);
    return read == ReadResult::Read;
}

template <class Format, class CountItem>
int SearchEngine::SearchItems(SearchResults& rows, std::string_view key, OccurrenceCounter& counter,
                              const char* rowText, CountItem countItem)
{
    if (!ReadItemBytes(Format::kind, key))
        return 0;
    int sum = 0;
    ForEachItem<Format>(
        m_bytes, [&](const typename Format::Item& item) { sum += countItem(counter, item); });
    if (sum > 0)
        AddSectionRow(rows, key, sum, rowText);
    return sum;
}

int SearchEngine::SearchAgenda(SearchResults& rows, std::string_view key,
                               OccurrenceCounter& counter)
{
    return SearchItems<AgendaFormat>(
        rows, key, counter, " Occurance(s) Found in Agenda",
        [](OccurrenceCounter& c, const AgendaItem& a) { return c.Count(a.text); });
}

int SearchEngine::SearchAttendees(SearchResults& rows, std::string_view key,
                                  OccurrenceCounter& counter)
{
    return SearchItems<AttendeesFormat>(
        rows, key, counter, " Occurance(s) Found in Attendees",
        [](OccurrenceCounter& c, const Attendee& a) { return c.Count(a); });
}

int SearchEngine::SearchMinutes(SearchResults& rows, std::string_view key,
                                OccurrenceCounter& counter)
{
    return SearchItems<MinutesFormat>(
        rows, key, counter, " Occurance(s) Found in Quillory",
        [](OccurrenceCounter& c, const Minute& m) { return c.Count(m); });
}

int SearchEngine::SearchTodo(SearchResults& rows, std::string_view key, OccurrenceCounter& counter)
{
    return SearchItems<TodoFormat>(
        rows, key, counter, " Occurance(s) Found in Todo",
        [](OccurrenceCounter& c, const TodoItem& t) { return c.Count(t.text); });
}

int SearchEngine::SearchDocuments(SearchResults& rows, std::string_view key,
                                  OccurrenceCounter& counter)
{
    if (!ReadItemBytes(kDocumentsFile, key))
        return 0;
    int names = 0;
    int paths = 0;
    ForEachItem<DocumentsFormat>(m_bytes, [&](const MeetingDocument& d) {
        names += counter.Count(d.name);
        paths += counter.Count(d.path);
    });
    if (names > 0)
        AddSectionRow(rows, key, names, " Occurance(s) Found in Document Name");
    if (paths > 0)
        AddSectionRow(rows, key, paths, " Occurance(s) Found in Document Path");
    return names + paths;
}

} // namespace qul
