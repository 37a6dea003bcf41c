// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
namespace qul {
class CalendarStore;
class MeetingStore;
} // namespace qul

namespace importing {
// Lists the calendar store's events with check boxes and makes a meeting, with its attendees
// file, of every ticked one. A file that cannot be written is shown and the next event is
// still imported. Each meeting is remembered in the working folder with the occurrence it came
// from; occurrences imported before are listed as such and not ticked. The caller refreshes the
// calendar afterwards, also after Cancel.
void RunImportMeetings(QWidget* parent, qul::CalendarStore& calendar, qul::MeetingStore& store);
} // namespace importing
