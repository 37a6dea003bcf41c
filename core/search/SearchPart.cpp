// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchPart.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/store/StringTable.h"

namespace qul {

namespace {

void AddSectionRow(SearchResults& rows, std::string_view key, int count, CountedText text,
                   Snippet snippet)
{
    // The count picks the text and fills it in. The row carries the meeting's key and the
    // section's first match.
    rows.push_back(
        {SearchRowKind::Section, Text(text, count), std::string(key), {}, std::move(snippet)});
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
        // A snippet is taken only from the first text that matches, so later matches do not
        // replace it.
        if (sum == 0)
            if (const auto match = counter.FindFirst(text))
                first = MakeSnippet(text, *match);
        sum += n;
    }
};

} // namespace

SearchPart::SearchPart(StoreReadView store, const SearchOptions& options,
                       const Candidates* candidates, int folderFd)
    : m_store(store), m_options(options), m_candidates(candidates), m_folderFd(folderFd)
{
}

void SearchPart::SearchMeeting(SearchResults& rows, const Meeting& m, std::string_view key,
                               OccurrenceCounter& counter, bool restrict)
{
    // With an index, m_kinds is this meeting's mask of kinds that may hold the text. It is 0 when
    // the file key is absent, so ReadItemBytes skips all of that meeting's files.
    if (m_candidates) {
        const auto it = m_candidates->find(FileKey(m_store.WorkingDirectory(), key));
        m_kinds = it == m_candidates->end() ? 0 : it->second;
    }
    // The placeholder's index is remembered. Section rows are appended after it and are later kept
    // or dropped along with it.
    const size_t meetingRow = rows.size();
    // Named only when something is found: most meetings hold nothing.
    rows.push_back({SearchRowKind::Meeting, {}, {}, m.dateTime, {}});
    int total = 0;
    // Counts one record field as a section of its own.
    const auto count = [&](const std::string& field, CountedText text) {
        SectionCount section;
        section.Add(counter, field);
        if (section.sum > 0)
            AddSectionRow(rows, key, section.sum, text, std::move(section.first));
        total += section.sum;
    };
    // Sections are checked in a fixed order, from the details to the notes, which come last.
    if (!restrict || m_options.details) {
        count(m.title, {"%n Occurrence found in the Title", "%n Occurrences found in the Title"});
        count(m.meetingId,
              {"%n Occurrence found in the Meeting Id", "%n Occurrences found in the Meeting Id"});
        count(m.presidedBy, {"%n Occurrence found in the Presided By",
                             "%n Occurrences found in the Presided By"});
        count(m.venue, {"%n Occurrence found in the Venue", "%n Occurrences found in the Venue"});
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
        count(m.notes, {"%n Occurrence found in the Notes", "%n Occurrences found in the Notes"});

    if (total == 0) {
        // A total of 0 means no section row was added, so resizing drops only the placeholder.
        rows.resize(meetingRow);
    } else {
        // The row gets its text from the title and total, and the key that marks it as found.
        rows[meetingRow].text =
            Text({"%1 (%n Occurrence)", "%1 (%n Occurrences)"}, total, {m.title});
        rows[meetingRow].key = key;
    }
}

bool SearchPart::ReadItemBytes(const FileKind& kind, std::string_view key)
{
    // If the index rules this kind out for the meeting, the file is not read at all.
    if (m_candidates && !(m_kinds & (1U << KindIndex(kind))))
        return false;
    const std::string& dir = m_store.WorkingDirectory();
    // m_path is a reused buffer holding the file's name relative to the working folder.
    m_path.assign(kind.prefix).append(FileKey(dir, key)).append(kind.extension);
    if (m_candidates) {
        // The index was checked for this search: what the store kept is current.
        if (const Bytes* kept = m_store.KeptItemFile(m_path)) {
            m_data = *kept;
            return true;
        }
    }
    ReadResult read;
    // With a folder descriptor the relative name is opened in it. Otherwise m_path becomes the
    // joined full path.
    if (m_folderFd >= 0) {
        read = ReadFileAt(m_folderFd, m_path.c_str(), m_bytes, kRecordFileLimit);
    } else {
        m_path = JoinPath(dir, m_path);
        read = ReadFileInto(m_path, m_bytes, kRecordFileLimit);
    }
    if (read == ReadResult::TooLarge)
        m_tooLarge.push_back(m_folderFd >= 0 ? JoinPath(dir, m_path) : m_path);
    // Any other outcome, such as a missing or unreadable file, counts the section as 0.
    if (read != ReadResult::Read)
        return false;
    // Only files read through the folder while the index is in use are collected for the store to
    // keep.
    if (m_candidates && m_folderFd >= 0)
        m_read.emplace_back(m_path, m_bytes);
    m_data = m_bytes;
    return true;
}

template <class Format, class TextsOf>
int SearchPart::SearchItems(SearchResults& rows, std::string_view key, OccurrenceCounter& counter,
                            CountedText rowText, TextsOf textsOf)
{
    // A file that is skipped or cannot be read contributes 0.
    if (!ReadItemBytes(Format::kind, key))
        return 0;
    SectionCount section;
    ForEachItem<Format>(m_data, [&](const typename Format::Item& item) {
        // Every text of every item is added to one section sum.
        textsOf(item, [&](std::string_view text) { section.Add(counter, text); });
    });
    if (section.sum > 0)
        AddSectionRow(rows, key, section.sum, rowText, std::move(section.first));
    return section.sum;
}

int SearchPart::SearchAgenda(SearchResults& rows, std::string_view key, OccurrenceCounter& counter)
{
    return SearchItems<AgendaFormat>(
        rows, key, counter,
        {"%n Occurrence found in the Agenda", "%n Occurrences found in the Agenda"},
        [](const AgendaItem& a, auto&& add) { add(a.text); });
}

int SearchPart::SearchAttendees(SearchResults& rows, std::string_view key,
                                OccurrenceCounter& counter)
{
    return SearchItems<AttendeesFormat>(
        rows, key, counter,
        {"%n Occurrence found in the Attendees", "%n Occurrences found in the Attendees"},
        [](const Attendee& a, auto&& add) { add(a); });
}

int SearchPart::SearchMinutes(SearchResults& rows, std::string_view key, OccurrenceCounter& counter)
{
    return SearchItems<MinutesFormat>(
        rows, key, counter,
        {"%n Occurrence found in the Minutes", "%n Occurrences found in the Minutes"},
        [](const Minute& m, auto&& add) { add(m); });
}

int SearchPart::SearchTodo(SearchResults& rows, std::string_view key, OccurrenceCounter& counter)
{
    return SearchItems<TodoFormat>(
        rows, key, counter,
        {"%n Occurrence found in the To-Dos", "%n Occurrences found in the To-Dos"},
        [](const TodoItem& t, auto&& add) { add(t.text); });
}

int SearchPart::SearchDocuments(SearchResults& rows, std::string_view key,
                                OccurrenceCounter& counter)
{
    if (!ReadItemBytes(kDocumentsFile, key))
        return 0;
    SectionCount names;
    SectionCount paths;
    // Names and paths are separate sections, each with its own snippet. The names row comes before
    // the paths row.
    ForEachItem<DocumentsFormat>(m_data, [&](const MeetingDocument& d) {
        names.Add(counter, d.name);
        paths.Add(counter, d.path);
    });
    if (names.sum > 0)
        AddSectionRow(rows, key, names.sum,
                      {"%n Occurrence found in the Document Names",
                       "%n Occurrences found in the Document Names"},
                      std::move(names.first));
    if (paths.sum > 0)
        AddSectionRow(rows, key, paths.sum,
                      {"%n Occurrence found in the Document Paths",
                       "%n Occurrences found in the Document Paths"},
                      std::move(paths.first));
    return names.sum + paths.sum;
}

} // namespace qul
