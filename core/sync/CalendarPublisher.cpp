// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/CalendarPublisher.h"

#include "core/export/SectionRenderers.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"
#include "core/store/TodoRows.h"
#include "core/store/TodoText.h"
#include "core/text/IcalText.h"

#include <algorithm>
#include <cctype>
#include <libical/ical.h>
#include <memory>
#include <sstream>

namespace qul {

namespace {

constexpr char kHex[] = "0123456789abcdef";

// Each byte becomes two lower-case hex digits, so "ab" becomes "6162". An empty input becomes "-",
// so every record field stays a word that stream reading can split.
std::string Hex(std::string_view bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 0xF];
    }
    return out.empty() ? "-" : out;
}

// Reverses Hex. "-" gives the empty string, and an odd length or any character outside the
// lower-case digits gives nullopt.
std::optional<std::string> FromHex(std::string_view hex)
{
    if (hex == "-")
        return std::string();
    if (hex.size() % 2 != 0)
        return std::nullopt;
    const auto digit = [](char c) -> int {
        // The count of 16 leaves out kHex's terminating NUL, so a NUL character reads as no digit.
        const char* at = std::char_traits<char>::find(kHex, 16, c);
        return at ? static_cast<int>(at - kHex) : -1;
    };
    std::string out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

// Safe in a file name as it is; anything else as "%XX".
std::string FileNamePart(std::string_view key)
{
    std::string out;
    for (const char c : key) {
        const auto b = static_cast<unsigned char>(c);
        // The check below 0x80 keeps isalnum from admitting high bytes under some locale. "%" is
        // escaped too, so different keys never share a name: "a b" becomes "a%20b".
        if ((b < 0x80 && std::isalnum(b)) || c == '-' || c == '_')
            out += c;
        else
            out += {'%', kHex[b >> 4], kHex[b & 0xF]};
    }
    return out;
}

std::string TodoUid(std::string_view key, size_t n)
{
    // Numbered from 1 by the to-do's place in the list, so the same UID names whatever item now
    // sits at that place.
    return IcalText(key) + "-todo-" + std::to_string(n + 1) + "@quillory";
}

// The text without its DTSTAMP line: publishing an unchanged meeting again writes nothing.
std::string WithoutStamp(std::string_view text)
{
    std::string out;
    size_t at = 0;
    // Lines keep their newline, and a last line without one is kept too.
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(at, end - at);
        if (!line.starts_with("DTSTAMP:"))
            out.append(line);
        at = end;
    }
    return out;
}

std::string ReadText(const std::string& path)
{
    // When ReadFileBytes gives nothing, the text is empty, so a missing file compares as empty and
    // gets written.
    const auto bytes = ReadFileBytes(path, kCalendarFileLimit);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size())
                 : std::string();
}

// iCalendar priorities: 1 the highest, 5 the middle, 9 the lowest.
const char* IcalPriority(int32_t priority)
{
    switch (priority) {
    case PriorityHigh:
        return "1";
    case PriorityNormal:
        return "5";
    case PriorityLow:
        return "9";
    default:
        // Any other value leaves the PRIORITY line out.
        return nullptr;
    }
}

std::string Description(const MeetingStore& store, std::string_view key, const Meeting& m)
{
    const std::string& dir = store.WorkingDirectory();
    std::string text = m.notes;
    // Each non-empty section follows the notes after a CRLF blank line, as its translated heading,
    // a colon and the body. An empty section adds nothing.
    const auto section = [&text](const char* heading, const std::string& body) {
        if (body.empty())
            return;
        if (!text.empty())
            text += "\r\n\r\n";
        text += Text(heading) + ":" + body;
    };
    section("Agenda", RenderAgendaText(dir, key));
    section("Minutes", RenderMinutesText(dir, key));
    section("Documents", RenderDocumentsText(dir, key));
    return text;
}

// The deleter lets unique_ptr free the parsed tree on every return path.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// Whether the file holds the to-do of this UID, completed.
bool CompletedOnServer(const std::string& path, const std::string& uid)
{
    const std::string text = ReadText(path);
    if (text.empty())
        return false;
    // Keeps a malformed file from aborting. Clearing the error state afterwards stops the parse's
    // errors from showing up in later libical calls.
    icalerror_set_errors_are_fatal(0);
    std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(text.c_str()));
    icalerror_clear_errno();
    if (!root)
        return false;
    // The file may hold a bare VTODO or a calendar wrapping one. Only the first VTODO is looked
    // at.
    icalcomponent* todo = icalcomponent_isa(root.get()) == ICAL_VTODO_COMPONENT
                              ? root.get()
                              : icalcomponent_get_first_component(root.get(), ICAL_VTODO_COMPONENT);
    if (!todo)
        return false;
    // The UID as written is escaped text; the library reads it back unescaped.
    const char* found = icalcomponent_get_uid(todo);
    // The expected UID was built escaped, so the found one is escaped again before comparing.
    if (!found || IcalText(found) != uid)
        return false;
    return icalcomponent_get_status(todo) == ICAL_STATUS_COMPLETED;
}

} // namespace

std::string PublishedEventName(std::string_view key)
{
    return "quillory-" + FileNamePart(key) + ".ics";
}

std::string PublishedTodoName(std::string_view key, size_t n)
{
    return "quillory-" + FileNamePart(key) + "-todo-" + std::to_string(n + 1) + ".ics";
}

CalendarPublisher::CalendarPublisher(std::string calendarFolder, std::string recordPath,
                                     FileSink& sink)
    : m_folder(std::move(calendarFolder)), m_recordPath(std::move(recordPath)), m_sink(sink)
{
    // Record lines are a hex key alone, or a hex key followed by position, priority, done and hex
    // text. A missing record gives an empty map, and malformed lines are skipped.
    std::istringstream in(ReadText(m_recordPath));
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key, index, priority, done, text;
        if (!(words >> key))
            continue;
        const auto k = FromHex(key);
        if (!k)
            continue;
        // The entry exists once the key reads, so a meeting published without to-dos is still
        // known after reloading.
        Published& p = m_record[*k];
        if (!(words >> index >> priority >> done >> text))
            continue;
        const auto t = FromHex(text);
        if (!t)
            continue;
        // stoi throws on a field that is not a number, and that line is dropped. To-dos keep the
        // order of their lines.
        try {
            p.todos.push_back({*t, std::stoi(priority), std::stoi(done)});
        } catch (const std::exception&) {
        }
    }
}

std::vector<std::string> CalendarPublisher::Texts(const MeetingStore& store, std::string_view key,
                                                  const CalendarPerson& organizer,
                                                  const DateTime& stamp)
{
    // The event goes first at index 0, and Write names the files by this order.
    const Meeting m = MeetingForExport(store, key);
    const std::string& dir = store.WorkingDirectory();
    // The team sees who comes; the server must not mail them an invitation on every publish.
    std::vector<std::string> texts = {CalendarObject(
        MeetingEvent(m, ListAttendees(dir, key), organizer, stamp, Description(store, key, m),
                     ";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;SCHEDULE-AGENT=CLIENT"))};
    const TodoList todos = ReadTodos(dir, key);
    for (size_t n = 0; n < todos.size(); ++n) {
        const TodoItem& t = todos[n];
        // The owner block is stripped from SUMMARY, and only the due day is carried over.
        const TodoText parsed = TodoText::Parse(t.text);
        std::string lines;
        const auto line = [&lines](std::string_view text) { lines += IcalFold(text); };
        line("BEGIN:VTODO");
        line("UID:" + TodoUid(key, n));
        line("DTSTAMP:" + IcalUtcStamp(stamp));
        line("SUMMARY:" + IcalText(parsed.task));
        if (const char* priority = IcalPriority(t.priority))
            line(std::string("PRIORITY:") + priority);
        line(t.done ? "STATUS:COMPLETED" : "STATUS:NEEDS-ACTION");
        line("RELATED-TO:" + MeetingUid(key));
        if (parsed.due) {
            // YYYY-MM-DD loses its dashes to make the YYYYMMDD form that a DATE value takes.
            std::string day = parsed.due->IsoDate();
            std::erase(day, '-');
            line("DUE;VALUE=DATE:" + day);
        }
        line("END:VTODO");
        texts.push_back(CalendarObject(lines));
    }
    return texts;
}

bool CalendarPublisher::Write(const MeetingStore& store, std::string_view key,
                              const CalendarPerson& organizer, const DateTime& stamp)
{
    const std::vector<std::string> texts = Texts(store, key, organizer, stamp);
    if (!MakeDirectories(m_folder))
        throw FileError(m_folder, "The folder cannot be created");
    bool changed = false;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Text 0 is the event, and text i is to-do i-1.
        const std::string path =
            JoinPath(m_folder, i == 0 ? PublishedEventName(key) : PublishedTodoName(key, i - 1));
        // The stamp differs on every call, so it is left out of the comparison. Otherwise every
        // publish would rewrite every file.
        if (WithoutStamp(ReadText(path)) == WithoutStamp(texts[i]))
            continue;
        m_sink.WriteFile(path, std::as_bytes(std::span(texts[i].data(), texts[i].size())));
        changed = true;
    }
    const TodoList todos = ReadTodos(store.WorkingDirectory(), key);
    auto it = m_record.find(key);
    // Removes the files of to-dos past the current count: published 5, now 3, removes the 4th and
    // 5th. This must run before the record is overwritten below, because Remove counts from it.
    if (it != m_record.end())
        changed = Remove(it->first, todos.size(), false) || changed;
    m_record[std::string(key)].todos = todos;
    return changed;
}

bool CalendarPublisher::Remove(const std::string& key, size_t fromTodo, bool event)
{
    // at() throws for an unrecorded key. Both callers pass keys taken from the record.
    const Published& p = m_record.at(key);
    std::vector<std::string> names;
    if (event)
        names.push_back(PublishedEventName(key));
    for (size_t n = fromTodo; n < p.todos.size(); ++n)
        names.push_back(PublishedTodoName(key, n));
    bool removed = false;
    for (const std::string& name : names) {
        const std::string path = JoinPath(m_folder, name);
        // Only files that exist are removed, and the result is true only if one was.
        if (PathExists(path)) {
            m_sink.RemoveFile(path);
            removed = true;
        }
    }
    return removed;
}

bool CalendarPublisher::Publish(const MeetingStore& store, std::string_view key,
                                const CalendarPerson& organizer, const DateTime& stamp)
{
    const bool changed = Write(store, key, organizer, stamp);
    // If Write throws, the record is not saved.
    SaveRecord();
    return changed;
}

bool CalendarPublisher::Refresh(const MeetingStore& store, const CalendarPerson& organizer,
                                const DateTime& stamp, bool everyMeeting)
{
    bool changed = false;
    std::vector<std::string> keys;
    if (everyMeeting)
        for (const auto& [key, m] : store.Meetings())
            keys.push_back(key);
    // Recorded meetings still in the store are published again. Those missing from a loading store
    // but still on disk are left alone. The rest lose all their files and their entry.
    for (auto it = m_record.begin(); it != m_record.end();) {
        if (store.Contains(it->first))
            keys.push_back(it->first);
        // A store still loading lacks meetings that are there: only a file gone is a delete.
        if (store.Contains(it->first) ||
            PathExists(FilePath(store.WorkingDirectory(), kMeetingFile, it->first))) {
            ++it;
            continue;
        }
        // Remove reads the entry, so it must run before erase. Saving at once keeps the record in
        // step with the files if a later write throws.
        changed = Remove(it->first, 0, true) || changed;
        it = m_record.erase(it);
        SaveRecord();
    }
    // A meeting both in the store and in the record is listed twice, so duplicates are dropped.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    for (const std::string& key : keys)
        changed = Write(store, key, organizer, stamp) || changed;
    SaveRecord();
    return changed;
}

ReadBackResult CalendarPublisher::ReadBack(MeetingStore& store)
{
    ReadBackResult result;
    bool recordChanged = false;
    for (auto& [key, published] : m_record) {
        if (!store.Contains(key))
            continue;
        const TodoList current = ReadTodos(store.WorkingDirectory(), key);
        for (size_t n = 0; n < published.todos.size(); ++n) {
            TodoItem& was = published.todos[n];
            // A to-do published as done tells nothing by being completed on the server.
            if (was.done != 0 ||
                !CompletedOnServer(JoinPath(m_folder, PublishedTodoName(key, n)), TodoUid(key, n)))
                continue;
            // Marked done only when the item at the same place still equals what was published.
            // ReplaceTodo checks the file again before writing.
            if (n < current.size() && current[n] == was) {
                TodoItem done = was;
                done.done = 1;
                if (ReplaceTodo(store, key, static_cast<int>(n), was, done)) {
                    // The record now holds it as done, so the next ReadBack skips it.
                    was = done;
                    recordChanged = true;
                    ++result.markedDone;
                    continue;
                }
            }
            if (n < current.size() && current[n].done != 0)
                continue; // done on both sides: nothing to tell
            // When the item is gone here, the published text names the conflict.
            const std::string& text = n < current.size() ? current[n].text : was.text;
            result.conflicts.push_back({key, TodoText::Parse(text).task});
        }
    }
    // Saved only when an item was marked.
    if (recordChanged)
        SaveRecord();
    return result;
}

void CalendarPublisher::SaveRecord()
{
    std::string text;
    for (const auto& [key, p] : m_record) {
        // A line with the key alone keeps meetings that have no to-dos in the record.
        text += Hex(key) + "\n";
        for (size_t n = 0; n < p.todos.size(); ++n)
            text += Hex(key) + " " + std::to_string(n) + " " + std::to_string(p.todos[n].priority) +
                    " " + std::to_string(p.todos[n].done) + " " + Hex(p.todos[n].text) + "\n";
    }
    // The whole record is rewritten on every save.
    m_sink.WriteFile(m_recordPath, std::as_bytes(std::span(text.data(), text.size())));
}

} // namespace qul
