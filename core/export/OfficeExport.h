// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>

namespace qul {

class MeetingStore;

// The word-processor document of a meeting: the title block, then "Meeting Details",
// "Meeting Agenda", "Attendees", "To-Do", "Minutes" and "Meeting Documents",
// each under a heading block; item files are read from `dir`. Throws std::runtime_error when
// the archive cannot be made.
std::string BuildMeetingDocx(const Meeting& m, const std::string& dir);

// The workbook of a meeting: the sheets "QUL", "ToDo", "Attendees", "Agenda",
// "Meeting Documents", "Notes" and "Details" in this order, opening on "Details"; each row is
// as tall as the lines of its wrapped cell. The spreadsheet library writes
// only to files, so the workbook is made in a scratch file in `scratchFolder`, read back and
// removed. Throws FileError when the scratch file cannot be made.
std::string BuildMeetingXlsx(const Meeting& m, const std::string& dir,
                             const std::string& scratchFolder);

// The exports of a meeting to `path`. Throw FileError when the file cannot be written.
void ExportMeetingDocx(const MeetingStore& store, std::string_view key, const std::string& path,
                       FileSink& sink = DefaultFileSink());
void ExportMeetingXlsx(const MeetingStore& store, std::string_view key, const std::string& path,
                       FileSink& sink = DefaultFileSink());

// A multi-line item text in one cell: every CR LF (or lone CR) becomes a single line feed,
// characters XML cannot hold are dropped or replaced, and a text longer than a cell holds
// (32,767 characters) is cut to fit with "[...]" as its last five characters.
std::string CellText(std::string_view text);

// The lines a cell of CellText shows in a column `columnChars` characters wide: each line
// feed starts one, and a line longer than the column wraps.
int CellLines(std::string_view cell, int columnChars);

} // namespace qul
