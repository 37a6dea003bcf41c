// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace qul {

// A note of the mail-and-calendar store; the body breaks lines with CR LF.
struct Note {
    std::string body;
};

// The notes of the mail-and-calendar store as the meeting editor exchanges them.
class NotesStore {
public:
    virtual ~NotesStore() = default;
    // False when no store could be opened: lists are then empty and exports do nothing.
    virtual bool Available() const = 0;
    virtual std::vector<Note> ListNotes() = 0;
    // Creates a note with the body and shows it; nothing when unavailable.
    virtual void ExportNote(const std::string& body) = 0;
};

// The contacts of the same store, offered as attendees.
class ContactsStore {
public:
    virtual ~ContactsStore() = default;
    virtual bool Available() const = 0;
    virtual std::vector<std::string> ListContactNames() = 0;
};

// The connection before the store is built: it reports itself unavailable.
class UnavailableCalendarStore : public NotesStore, public ContactsStore {
public:
    bool Available() const override { return false; }
    std::vector<Note> ListNotes() override { return {}; }
    void ExportNote(const std::string&) override {}
    std::vector<std::string> ListContactNames() override { return {}; }
};

} // namespace qul
