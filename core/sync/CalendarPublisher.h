// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"
#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// A to-do found done on the server while it had changed here too: this side's stands.
struct TodoConflict {
    std::string key;  // the meeting's
    std::string task; // without the owner block
};

struct ReadBackResult {
    int markedDone = 0;
    std::vector<TodoConflict> conflicts;
};

// Publishes meetings into the calendar store's calendar folder, for vdirsyncer to carry to the
// server: one event per meeting and one to-do per to-do item, each a file of its own under a
// name that stays the same, so that publishing again replaces it. A record beside the sync
// configuration keeps what was published, so that only these files are ever removed and a
// to-do's done state on the server can be told from a change made here.
class CalendarPublisher {
public:
    // `calendarFolder` is the store's calendar/ folder; `recordPath` the record's file.
    CalendarPublisher(std::string calendarFolder, std::string recordPath,
                      FileSink& sink = DefaultFileSink());

    // The file texts of the meeting: its event first, then one per to-do in list order.
    static std::vector<std::string> Texts(const MeetingStore& store, std::string_view key,
                                          const CalendarPerson& organizer, const DateTime& stamp);

    // Publishes one meeting of the store. True when a file was written or removed.
    // Throws FileError.
    bool Publish(const MeetingStore& store, std::string_view key, const CalendarPerson& organizer,
                 const DateTime& stamp);
    // Publishes again every meeting of the store published before (every meeting of the store
    // with `everyMeeting`), and removes the files of those whose meeting file is gone from the
    // working folder. True when a file was written or removed. Throws FileError.
    bool Refresh(const MeetingStore& store, const CalendarPerson& organizer, const DateTime& stamp,
                 bool everyMeeting);
    // After a sync: each published to-do the server now has as completed is marked done in its
    // meeting, unless it changed here since it was published. Nothing else is taken from the
    // server. Throws FileError.
    ReadBackResult ReadBack(MeetingStore& store);

    bool HasPublished(std::string_view key) const { return m_record.count(std::string(key)) != 0; }

private:
    struct Published {
        std::vector<TodoItem> todos; // as published; the files follow from the key
    };

    bool Write(const MeetingStore& store, std::string_view key, const CalendarPerson& organizer,
               const DateTime& stamp);
    // Removes the published to-dos from the n-th on, and the event with `event`.
    bool Remove(const std::string& key, size_t fromTodo, bool event);
    void SaveRecord();

    std::string m_folder;
    std::string m_recordPath;
    FileSink& m_sink;
    std::map<std::string, Published, std::less<>> m_record;
};

// The file names of a meeting's published event and of its n-th to-do (from 0).
std::string PublishedEventName(std::string_view key);
std::string PublishedTodoName(std::string_view key, size_t n);

} // namespace qul
