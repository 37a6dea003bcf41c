// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarItems.h"
#include "core/store/MeetingStore.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qul {

// The name of the list, in the working folder, of the event occurrences its meetings were
// imported from: one UTF-8 line per meeting, UID TAB occurrence TAB meeting key.
inline constexpr const char* kImportedEventsFile = "imported.lst";

// Which event occurrences the working folder already holds as meetings. The list lives beside
// the meetings, so it moves with the folder and survives restarts; an occurrence whose meeting
// was deleted since counts as not imported. Events without a UID cannot be told apart and
// are never taken as imported.
class ImportedEvents {
public:
    // Reads the list of the store's working folder; a missing or unreadable one is empty.
    explicit ImportedEvents(MeetingStore& store);

    bool Contains(const ImportedAppointment& a) const;
    // The events to import: those not imported before, an occurrence the events name twice
    // once. `skipped` counts the others.
    std::vector<ImportedAppointment> NotImported(const std::vector<ImportedAppointment>& events,
                                                 int& skipped) const;
    // Makes the meeting of the event (as ImportAppointment does) and adds it to the list;
    // returns the key. Throws FileError, and then neither the meeting nor the line is left.
    std::string Import(const ImportedAppointment& a);
    // Import for many events in one pass (MeetingStore::CreateMeetingsWith), the list written
    // once: one outcome per event, in order. A meeting that cannot be written leaves neither
    // it nor its line, and the others are made all the same; a list that cannot be written
    // takes back every meeting it would have named.
    std::vector<CreatedMeeting> ImportAll(const std::vector<ImportedAppointment>& events);

private:
    void Save() const;

    MeetingStore& m_store;
    std::string m_path;
    // (UID, occurrence) to meeting key
    std::map<std::pair<std::string, std::string>, std::string> m_keys;
};

} // namespace qul
