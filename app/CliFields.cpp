// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CliFields.h"

#include "app/CliInvocation.h"
#include "core/store/MeetingStore.h"

#include <nlohmann/json.hpp>

namespace qul::cli {

// Keys and titles in the line formats: a backslash and every control character are written
// as escapes, so a record is always one line of tab-separated fields.
std::string EscapeField(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

// The key an escaped field stands for; nothing when the text is not a whole escaped form.
std::optional<std::string> UnescapeField(std::string_view text)
{
    const auto hexValue = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case 'n':
            out += '\n';
            break;
        case 'x': {
            if (i + 2 >= text.size())
                return std::nullopt;
            const int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

// A key as typed, as `list` prints it (escaped), or either with blanks around it.
const Meeting& RequireMeeting(const MeetingStore& store, const std::string& key)
{
    auto it = store.Meetings().find(store.ResolveKey(key));
    if (it == store.Meetings().end())
        if (const auto unescaped = UnescapeField(key))
            it = store.Meetings().find(store.ResolveKey(*unescaped));
    if (it == store.Meetings().end())
        throw DataError("no meeting with the key " + EscapeField(key));
    return it->second;
}

std::vector<std::string> KeyForms(const std::string& key)
{
    std::vector<std::string> forms = {key, TrimKey(key)};
    if (const auto unescaped = UnescapeField(key)) {
        forms.push_back(*unescaped);
        forms.push_back(TrimKey(*unescaped));
    }
    return forms;
}

// Texts typed on the command line may hold bytes that are not UTF-8.
std::string DumpJson(const nlohmann::json& j)
{
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace qul::cli
