// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/PageStyle.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// The record an export shows for `key`: the store's record, or its default record for a key
// it does not hold; either way the item files are looked up by the key given.
Meeting MeetingForExport(const MeetingStore& store, std::string_view key);

// The five item lists of a meeting rendered for the page, the PDF and the office exports.
// Each call reads the list's item file afresh from the working directory `dir`; a missing
// file renders nothing at all, an empty one (count 0) a titled empty HTML section.

std::string RenderAgendaHtml(const std::string& dir, std::string_view key, PageStyle style);
std::string RenderAttendeesHtml(const std::string& dir, std::string_view key, PageStyle style);
std::string RenderTodoHtml(const std::string& dir, std::string_view key, PageStyle style);
std::string RenderMinutesHtml(const std::string& dir, std::string_view key, PageStyle style);
std::string RenderDocumentsHtml(const std::string& dir, std::string_view key, PageStyle style);

// Plain text with CR LF line breaks, as the PDF export places it.
std::string RenderAgendaText(const std::string& dir, std::string_view key);
std::string RenderAttendeesText(const std::string& dir, std::string_view key);
std::string RenderTodoText(const std::string& dir, std::string_view key);
std::string RenderMinutesText(const std::string& dir, std::string_view key);
std::string RenderDocumentsText(const std::string& dir, std::string_view key);

// Rows for list controls and the office exports.
struct AgendaRow {
    std::string time; // time text
    std::string text;
};
using DocumentRow = MeetingDocument;
struct TodoRow {
    // "done" or "active" directly followed by "low", "normal" or "high" (nothing for other
    // priorities): the office exports look for these words.
    std::string code;
    std::string text;  // the task, without its owner block
    std::string owner; // empty: nobody
    std::string due;   // "YYYY-MM-DD", or empty
};
std::vector<std::string> ListAttendees(const std::string& dir, std::string_view key);
std::vector<AgendaRow> ListAgenda(const std::string& dir, std::string_view key);
std::vector<std::string> ListMinutes(const std::string& dir, std::string_view key);
std::vector<DocumentRow> ListDocuments(const std::string& dir, std::string_view key);
std::vector<TodoRow> ListTodos(const std::string& dir, std::string_view key);

// "Owner: NAME   Due: YYYY-MM-DD" in the user's language, with the missing part left out;
// empty when the to-do has neither.
std::string OwnerAndDueText(const TodoRow& row);

// "gray", "black", "red" for priorities 0-2; empty for any other.
std::string_view PriorityColour(int32_t priority);
// "Low", "Medium", "High" for priorities 0-2; empty for any other.
std::string_view PriorityWord(int32_t priority);

} // namespace qul
