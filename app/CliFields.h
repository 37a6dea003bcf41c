// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {
class MeetingStore;
struct Meeting;
} // namespace qul

// How quillory-cli prints keys and titles, and reads a key back in any form it printed.
namespace qul::cli {

// Keys and titles in the line formats: a backslash and every control character are written
// as escapes, so a record is always one line of tab-separated fields.
std::string EscapeField(std::string_view text);

// The key an escaped field stands for; nothing when the text is not a whole escaped form.
std::optional<std::string> UnescapeField(std::string_view text);

// A key as typed, as `list` prints it (escaped), or either with blanks around it.
const Meeting& RequireMeeting(const MeetingStore& store, const std::string& key);
// Every key RequireMeeting may take `key` for: as given, unescaped, each also trimmed.
std::vector<std::string> KeyForms(const std::string& key);

// Texts typed on the command line may hold bytes that are not UTF-8.
std::string DumpJson(const nlohmann::json& j);

} // namespace qul::cli
