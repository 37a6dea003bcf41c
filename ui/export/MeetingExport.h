// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

class QWidget;
namespace qul {
class MeetingStore;
}

namespace exporting {

// The Export Meeting command: shows the dialog and runs the export chosen for the meeting
// `key`; an empty key (no current meeting) runs none.
// The meeting request goes to the calendar store's application: with no store available
// (`calendarAvailable` false) that export does nothing.
void RunExportMeeting(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                      bool calendarAvailable = true);

// One export by its code (CExportMeetingDlg::ExportCode): asks for the file name, writes the
// file and opens it. A failure is shown in the failure form and nothing is opened. Returns the
// path written, or an empty string when nothing was written.
QString ExportMeetingAs(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                        int code, bool calendarAvailable = true);

} // namespace exporting
