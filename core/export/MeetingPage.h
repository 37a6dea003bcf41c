// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/PageStyle.h"
#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>

namespace qul {

class MeetingStore;

// The seven pictures the rich templates refer to as "html_imgs/" + name.
inline constexpr std::string_view kSectionImages[] = {"detail.gif",    "agenda.gif", "notes.gif",
                                                      "attendees.gif", "todo.gif",   "minutes.gif",
                                                      "document.gif"};
inline constexpr std::string_view kImagesFolder = "html_imgs";

// The whole page of a meeting: record fields and item texts escaped, the sections read from
// the working directory `dir`, and every CR LF of the result turned into "<br>".
std::string BuildMeetingPage(const Meeting& m, const std::string& dir, PageStyle style);

// Writes the page as UTF-8 with a byte-order mark. Throws FileError.
void WriteMeetingPage(const std::string& path, std::string_view page,
                      FileSink& sink = DefaultFileSink());

// The folder part of a path including its last "/"; empty when it has none.
std::string FolderOf(const std::string& path);

// Copies the section images from programFolder/html_imgs into html_imgs beside pagePath.
// Existing files are kept; a missing source or a failed copy is passed over.
void CopySectionImages(const std::string& programFolder, const std::string& pagePath);

// The export of a meeting as an HTML page at `path` (with its images for the rich styles).
// Throws FileError when the page cannot be written.
void ExportMeetingHtml(const MeetingStore& store, std::string_view key, const std::string& path,
                       PageStyle style, const std::string& programFolder,
                       FileSink& sink = DefaultFileSink());

// The detail view's page: "Output.html" in the program folder, or in `fallbackFolder` (the
// per-user cache folder) when the program folder cannot be written. Returns the path written.
// Throws FileError when neither can be written.
std::string WriteDetailPage(const MeetingStore& store, std::string_view key,
                            const std::string& programFolder, const std::string& fallbackFolder,
                            FileSink& sink = DefaultFileSink());

} // namespace qul
