// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// The mail address an attendee entry holds: "Name <address>", a bare address, either with
// "mailto:" before the address. Nothing for a name alone, and nothing for text that could
// pass for an option or add headers to the mail (a leading "-", "?", "&", "%", blanks,
// control characters).
std::optional<std::string> AttendeeAddress(std::string_view entry);

// A message for the desktop's mail composer.
struct MailDraft {
    std::string subject;
    std::string body;
    std::string attachment; // a file path
    std::vector<std::string> to;
};

// The attendees sorted into the addresses a mail goes to (each once, in order) and the entries
// that hold none (blank ones left out).
struct MailRecipients {
    std::vector<std::string> addresses;
    std::vector<std::string> withoutAddress;
};
MailRecipients SortRecipients(const std::vector<std::string>& attendees);

// The arguments of `xdg-email` for the draft, one text per argument, for a program start
// without a shell.
std::vector<std::string> MailComposerArguments(const MailDraft& draft);

} // namespace qul
