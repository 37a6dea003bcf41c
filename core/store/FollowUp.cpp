// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FollowUp.h"

#include "core/store/FileError.h"
#include "core/store/MeetingStore.h"
#include "core/store/TodoText.h"

#include <algorithm>

namespace qul {

namespace {
constexpr std::string_view kFollows = "Follows: ";
constexpr int kDaysToFollowUp = 7;

// The review point, then one line per owner, in the order their first to-do comes:
// "Owner: task; task". To-dos nobody owns are not named.
std::string ReviewPoint(const TodoList& open, const std::string& heading)
{
    // A vector rather than a map keeps owners in the order of their first to-do: owners A, B, A
    // with tasks x, y, z give "A: x; z" and then "B: y".
    std::vector<std::pair<std::string, std::string>> owners;
    for (const TodoItem& item : open) {
        const TodoText t = TodoText::Parse(item.text);
        if (t.owner.empty())
            continue;
        auto it = std::find_if(owners.begin(), owners.end(),
                               [&](const auto& o) { return o.first == t.owner; });
        if (it == owners.end())
            it = owners.insert(owners.end(), {t.owner, t.owner + ": " + t.task});
        else
            it->second += "; " + t.task;
    }
    // Owner lines follow the heading, each after a CRLF. With no owned to-do, the point is the
    // heading alone.
    std::string point = heading;
    for (const auto& [owner, line] : owners)
        point += "\r\n" + line;
    return point;
}
} // namespace

MeetingDraft BuildFollowUp(const Meeting& m, const AttendeeList& attendees, const TodoList& todos,
                           std::optional<DateTime> when, const FollowUpWords& words)
{
    MeetingDraft d;
    // Without `when`, the follow-up falls at the same time of day seven days after the meeting
    // followed.
    d.meeting.dateTime = when ? *when : m.dateTime.AddDays(kDaysToFollowUp);
    d.meeting.title = words.titlePrefix + m.title;
    d.meeting.venue = m.venue;
    d.meeting.presidedBy = m.presidedBy;
    d.meeting.notes = FollowsLine(m);
    d.attendees = attendees;
    // Only to-dos not yet done are carried over, and each starts again as not done.
    for (const TodoItem& t : todos)
        if (t.done == 0)
            d.todos.push_back({t.text, t.priority, 0});
    // Nothing is left open to review: the point would be an empty one.
    if (!d.todos.empty())
        d.agenda.push_back({d.meeting.dateTime, ReviewPoint(d.todos, words.reviewPoint)});
    return d;
}

std::string FollowsLine(const Meeting& followed)
{
    // In ISO 8601 form the first 16 characters run to the minute, and the 'T' between date and
    // time becomes a space.
    std::string when = followed.dateTime.Iso().substr(0, 16);
    std::replace(when.begin(), when.end(), 'T', ' ');
    return std::string(kFollows) + followed.title + " (" + when + ") [" + followed.key + "]";
}

std::optional<std::string> FollowedKey(std::string_view notes)
{
    size_t start = 0;
    while (start < notes.size()) {
        const size_t end = std::min(notes.find('\n', start), notes.size());
        std::string_view line = notes.substr(start, end - start);
        // A trailing CR is dropped so that notes with CRLF line ends match too. The first line
        // that yields a key wins.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.starts_with(kFollows) && line.ends_with(']')) {
            // rfind takes the last '[', so brackets in the title do not matter: "Follows: A [b]
            // (t) [k]" gives "k". The test open + 2 < size rejects an empty "[]".
            const size_t open = line.rfind('[');
            if (open != std::string_view::npos && open + 2 < line.size())
                return std::string(line.substr(open + 1, line.size() - open - 2));
        }
        start = end + 1;
    }
    return std::nullopt;
}

std::vector<std::string> FollowUpsOf(const MeetingStore& store, std::string_view key)
{
    std::vector<const Meeting*> found;
    for (const auto& [k, m] : store.Meetings())
        // The cheap test first: most notes do not hold the key at all.
        if (m.notes.find(key) != std::string::npos && FollowedKey(m.notes) == key)
            found.push_back(&m);
    // Meetings at the same time are ordered by key, so the result does not depend on the order the
    // store keeps them in.
    std::sort(found.begin(), found.end(), [](const Meeting* a, const Meeting* b) {
        return a->dateTime != b->dateTime ? a->dateTime < b->dateTime : a->key < b->key;
    });
    std::vector<std::string> keys;
    for (const Meeting* m : found)
        keys.push_back(m->key);
    return keys;
}

std::string CreateDraft(MeetingStore& store, const MeetingDraft& d)
{
    // The meeting and its agenda are written first, which gives the key that the other two lists
    // are filed under.
    const std::string created = store.CreateMeetingWith<AgendaFormat>(d.meeting, d.agenda);
    try {
        WriteItemFile<AttendeesFormat>(store.WorkingDirectory(), created, d.attendees,
                                       store.Sink());
        WriteItemFile<TodoFormat>(store.WorkingDirectory(), created, d.todos, store.Sink());
    } catch (const FileError&) {
        // Half a meeting is none: what was written goes again.
        try {
            // A failing delete is swallowed so that the rethrow below carries the first error.
            store.DeleteMeeting(created);
        } catch (const FileError&) {
        }
        throw;
    }
    return created;
}

std::string CreateFollowUp(MeetingStore& store, std::string_view key, std::optional<DateTime> when,
                           const FollowUpWords& words)
{
    const std::string& dir = store.WorkingDirectory();
    const Meeting followed = store.GetMeeting(key);
    const std::string files = FileKey(dir, followed.key);
    // The attendees and to-dos of the meeting followed are read first; CreateDraft then writes the
    // follow-up and undoes it if any write fails.
    return CreateDraft(store, BuildFollowUp(followed, ReadAttendees(dir, files),
                                            ReadTodos(dir, files), when, words));
}

} // namespace qul
