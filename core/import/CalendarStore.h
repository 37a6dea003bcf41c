// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarItems.h"
#include "core/import/NotesStore.h"
#include "core/store/Clock.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qul {

// The mail-and-calendar store on disk: a folder with calendar/ (one .ics per event),
// contacts/ (one .vcf per contact) and notes/ (one .ics per note). Files are listed in
// name order; one that cannot be read or parsed is passed over.
class CalendarStore : public NotesStore, public ContactsStore {
public:
    // `open` shows a written file to the user (the desktop's "open" action).
    CalendarStore(const Clock& clock, std::function<void(const std::string&)> open);

    // Opens the store at `root`; an empty root means the default folder, created with its
    // three subfolders when missing. A configured root must exist. False leaves the store
    // unavailable.
    bool Open(const std::string& root);
    const std::string& Root() const { return m_root; }

    bool Available() const override { return m_available; }
    // The events of every calendar file, series expanded up to one year after the clock's
    // today, and the events that could not be read (with the name of their file).
    CalendarEvents ListEvents() const;
    std::vector<ImportedAppointment> ListAppointments() const { return ListEvents().events; }
    std::vector<std::string> ListContactNames() override;
    std::vector<Note> ListNotes() override;
    // Writes a new note file into notes/ and opens it. Throws FileError.
    void ExportNote(const std::string& body) override;
    // The path ExportNote wrote last; empty before.
    const std::string& LastNotePath() const { return m_lastNote; }

private:
    // The name and text of every file of a folder, in name order.
    std::vector<std::pair<std::string, std::string>> Texts(const char* folder,
                                                           const char* extension) const;

    const Clock& m_clock;
    std::function<void(const std::string&)> m_open;
    std::string m_root;
    std::string m_lastNote;
    bool m_available = false;
};

// $XDG_DATA_HOME (or ~/.local/share) + "/quillory/calendar-store".
std::string DefaultCalendarStoreRoot();

} // namespace qul
