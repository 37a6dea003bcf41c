// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>

namespace qul {

class MeetingStore;

// "Title : ", "Meeting Id : ", ... "Notes" with their values, as the details page shows them.
std::string MeetingDetailsText(const Meeting& m);

// The PDF document of a meeting: a cover page, then a page (or more) for each of the details,
// attendees, agenda, to-do items, minutes and documents; item files are read from `dir`.
std::string BuildMeetingPdf(const Meeting& m, const std::string& dir);

// Throws FileError when the file cannot be written.
void ExportMeetingPdf(const MeetingStore& store, std::string_view key, const std::string& path,
                      FileSink& sink = DefaultFileSink());

} // namespace qul
