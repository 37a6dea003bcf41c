// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MailMessage.h"

#include <algorithm>
#include <cctype>

namespace qul {

namespace {

std::string_view Trimmed(std::string_view s)
{
    // Text made only of blanks, or empty text, yields an empty view.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The composer turns the addresses into a mailto: link: what would end an address there or
// start a header is refused, and so is what reads as an option.
bool PlausibleAddress(std::string_view a)
{
    // Needs exactly one '@', with something before and after it, and no leading '-'. Blanks,
    // control characters, DEL and the listed punctuation anywhere reject the whole address.
    const auto at = a.find('@');
    if (a.empty() || a.front() == '-' || at == 0 || at == std::string_view::npos ||
        at + 1 == a.size() || a.find('@', at + 1) != std::string_view::npos)
        return false;
    return std::none_of(a.begin(), a.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f ||
               std::string_view("<>()[]\\,;:\"?&%").find(ch) != std::string_view::npos;
    });
}

} // namespace

std::optional<std::string> AttendeeAddress(std::string_view entry)
{
    std::string_view s = Trimmed(entry);
    if (!s.empty() && s.back() == '>') {
        const auto open = s.rfind('<');
        if (open == std::string_view::npos)
            return std::nullopt;
        // The length size - open - 2 drops both brackets. For example, "<>" gives an empty
        // address, which PlausibleAddress then refuses.
        s = Trimmed(s.substr(open + 1, s.size() - open - 2));
    }
    if (StartsWithNoCase(s, "mailto:"))
        s.remove_prefix(7);
    if (!PlausibleAddress(s))
        return std::nullopt;
    return std::string(s);
}

MailRecipients SortRecipients(const std::vector<std::string>& attendees)
{
    MailRecipients r;
    for (const std::string& entry : attendees) {
        if (const auto address = AttendeeAddress(entry)) {
            // Duplicates are matched byte for byte, so addresses that differ only in letter case
            // are both kept.
            if (std::find(r.addresses.begin(), r.addresses.end(), *address) == r.addresses.end())
                r.addresses.push_back(*address);
        } else if (!Trimmed(entry).empty()) {
            // Entries without an address are stored trimmed, and blank entries are dropped.
            r.withoutAddress.emplace_back(Trimmed(entry));
        }
    }
    return r;
}

std::vector<std::string> MailComposerArguments(const MailDraft& draft)
{
    // Subject and body are always passed, even when empty.
    std::vector<std::string> args = {"--utf8", "--subject", draft.subject, "--body", draft.body};
    if (!draft.attachment.empty()) {
        args.push_back("--attach");
        args.push_back(draft.attachment);
    }
    for (const std::string& to : draft.to)
        if (PlausibleAddress(to))
            args.push_back(to);
    return args;
}

} // namespace qul
