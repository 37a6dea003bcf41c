// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>

namespace qul {

class MeetingStore;

// A meeting as a CommonMark document: the title as heading, then details, agenda, attendees,
// to-dos as task-list items with owner and due date, minutes, documents as links and notes.
// Every text of the user comes out as typed, whatever punctuation it holds.
std::string BuildMeetingMarkdown(const Meeting& m, const std::string& dir);

// Writes the document of `key` to `path`. Throws FileError when it cannot be written.
void ExportMeetingMarkdown(const MeetingStore& store, std::string_view key, const std::string& path,
                           FileSink& sink = DefaultFileSink());

// One line of text in which no character is markup: the characters that are markup anywhere
// in a line, and those that begin a block at its start, are backslash-escaped; blanks at its
// ends are written as character references, which a paragraph would otherwise drop.
std::string MarkdownInline(std::string_view line);

} // namespace qul
