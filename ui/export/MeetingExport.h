// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;
namespace qul {
class MeetingStore;
}

namespace exporting {

// Where the user's own name and address are kept: the organizer of meeting requests. A
// request with no address kept asks for one and keeps it.
struct OrganizerSetting {
    std::function<qul::CalendarPerson()> read;
    std::function<void(const qul::CalendarPerson&)> write;
};

// `text` made fit for a file name: what no file name should hold replaced, no leading dot or
// dash, at most 80 characters; "meeting" when nothing is left.
QString SafeFileName(const QString& text);

// The organizer kept, else the one the user gives now (and it is kept); nothing on Cancel.
std::optional<qul::CalendarPerson> AskOrganizer(QWidget* parent, const OrganizerSetting& setting);

// The Export Meeting command: shows the dialog and runs the export chosen for the meeting
// `key`; an empty key (no current meeting) runs none.
// The meeting request goes to the calendar store's application: with no store available
// (`calendarAvailable` false) that export does nothing. Saved into the calendar folder of the
// store at `calendarRoot` (the default store when empty), it is written as a stored object.
void RunExportMeeting(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                      bool calendarAvailable = true, const OrganizerSetting& organizer = {},
                      const std::string& calendarRoot = {});

// One export by its code (ExportMeetingDlg::ExportCode): asks for the file name, writes the
// file and opens it. A failure is shown in the failure form and nothing is opened. Returns the
// path written, or an empty string when nothing was written (the organizer not given either).
QString ExportMeetingAs(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                        int code, bool calendarAvailable = true,
                        const OrganizerSetting& organizer = {},
                        const std::string& calendarRoot = {});

} // namespace exporting
