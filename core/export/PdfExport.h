// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/FontLibrary.h"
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
// When every text fits MacRoman it is Helvetica text; else it is printed with the installed
// fonts of `fonts`, and `replaced` (when given) receives the count of characters that none of
// them has, printed as a replacement glyph.
std::string BuildMeetingPdf(const Meeting& m, const std::string& dir, int* replaced = nullptr,
                            CFontLibrary& fonts = CFontLibrary::Shared());

// Returns the count of characters printed as a replacement (see BuildMeetingPdf). Throws
// FileError when the file cannot be written.
int ExportMeetingPdf(const MeetingStore& store, std::string_view key, const std::string& path,
                     FileSink& sink = DefaultFileSink());

} // namespace qul
