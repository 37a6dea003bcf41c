// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MeetingRequest.h"

#include "core/export/SectionRenderers.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "core/text/IcalText.h"
#include "core/text/TextSanitise.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace qul {

namespace {

// The namespace of the attendee addresses this program makes up for people without one.
constexpr std::array<uint8_t, 16> kAttendeeNamespace = {
    0xf6, 0xa8, 0xf6, 0x91, 0x0c, 0xb3, 0x49, 0x7d, 0x95, 0xfb, 0x3c, 0x30, 0xa7, 0x86, 0x5d, 0xfb};

// Standard SHA-1 over the whole message held in memory. The padding appends 0x80, then zeros up to
// 56 mod 64, then the bit length big-endian. For example, empty input gives 1+55+8 = 64 bytes, one
// block; a 56-byte input gives 57, padded to 120, plus 8 = 128, two blocks.
std::array<uint8_t, 20> Sha1(std::string_view data)
{
    uint32_t h[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    std::string msg(data);
    const uint64_t bits = static_cast<uint64_t>(data.size()) * 8;
    msg += '\x80';
    while (msg.size() % 64 != 56)
        msg += '\0';
    for (int i = 7; i >= 0; --i)
        msg += static_cast<char>(bits >> (i * 8));
    const auto rotl = [](uint32_t x, int n) { return (x << n) | (x >> (32 - n)); };
    for (size_t block = 0; block < msg.size(); block += 64) {
        uint32_t w[80];
        // Each word is built from four bytes big-endian. The uint8_t cast keeps a negative char
        // from sign-extending into the higher bits.
        for (int i = 0; i < 16; ++i) {
            w[i] = 0;
            for (int b = 0; b < 4; ++b)
                w[i] = (w[i] << 8) | static_cast<uint8_t>(msg[block + i * 4 + b]);
        }
        for (int i = 16; i < 80; ++i)
            w[i] = rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int i = 0; i < 80; ++i) {
            uint32_t f, k;
            if (i < 20) {
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (i < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (i < 60) {
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const uint32_t t = rotl(a, 5) + f + e + k + w[i];
            e = d;
            d = c;
            c = rotl(b, 30);
            b = a;
            a = t;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    std::array<uint8_t, 20> digest;
    // The five state words are emitted big-endian, byte i coming from word i/4, giving 20 bytes.
    for (int i = 0; i < 20; ++i)
        digest[i] = static_cast<uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

// A name-based (version 5) UUID in its text form.
std::string NameUuid(const std::array<uint8_t, 16>& space, std::string_view name)
{
    // The hashed input is the 16 namespace bytes followed by the name bytes.
    std::string input(reinterpret_cast<const char*>(space.data()), space.size());
    input.append(name);
    std::array<uint8_t, 20> d = Sha1(input);
    // The high nibble of byte 6 is set to 5 (the version) and the top two bits of byte 8 to 10
    // (the variant).
    d[6] = static_cast<uint8_t>((d[6] & 0x0F) | 0x50);
    d[8] = static_cast<uint8_t>((d[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    // Only the first 16 of the 20 digest bytes are used. A hyphen before bytes 4, 6, 8 and 10
    // gives the 8-4-4-4-12 hex grouping.
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[d[i] >> 4];
        text += kHex[d[i] & 0xF];
    }
    return text;
}

// A parameter value in quotes, so that commas, colons and semicolons stay inside it; a quote
// cannot be inside one, nor a control character.
std::string QuotedParam(std::string_view text)
{
    return '"' + IcalParamText(text) + '"';
}

// The address as a mailto: URI: every byte but the unreserved ones and "@" percent-encoded.
std::string MailtoUri(std::string_view address)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "mailto:";
    for (const char c : address) {
        const auto b = static_cast<unsigned char>(c);
        // The ASCII check comes first because std::isalnum could accept bytes above 0x7F in some
        // locales. Every byte of a multi-byte UTF-8 character is percent-encoded separately.
        if (b < 0x80 && std::isalnum(b))
            uri += c;
        else if (std::string_view("-._~!$'*+=@").find(c) != std::string_view::npos)
            uri += c;
        else
            uri += {'%', kHex[b >> 4], kHex[b & 0xF]};
    }
    return uri;
}

std::string_view Trimmed(std::string_view s)
{
    // Only spaces and tabs are trimmed; line breaks and other blanks stay.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The name a calendar shows for the person: the name, else the address.
const std::string& ShownName(const CalendarPerson& p)
{
    return p.name.empty() ? p.address : p.name;
}

// The start in UTC, refused in the meeting's words when its year does not fit.
std::string UtcStart(const DateTime& local)
{
    // This call is made for its exception only; its result is discarded.
    IcalLocalStamp(local); // throws for a year the form cannot hold
    try {
        return IcalUtcStamp(local);
    } catch (const std::out_of_range&) {
        // An out_of_range from the UTC conversion is rethrown with a message the user can read.
        throw std::out_of_range("The meeting's date is outside the years 1 to 9999.");
    }
}

} // namespace

bool IsMailAddress(std::string_view name)
{
    // This rejects "@x" (at 0), "x" (no "@"), "x@" (nothing after it) and "a@b@c" (a second "@").
    const size_t at = name.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == name.size() ||
        name.find('@', at + 1) != std::string_view::npos)
        return false;
    // Sanitising changes nothing only for valid UTF-8 without controls or noncharacters.
    if (SanitiseText(name, TextFormat::Ical) != name)
        return false;
    static constexpr std::u32string_view kEnds = U" \t\r\n\u00A0\"(),:;<>[\\]";
    bool plain = true;
    // Any one forbidden code point clears the flag; the walk does not stop early but the result
    // stays false.
    ForEachSafeCodePoint(name, TextFormat::Ical, [&plain](char32_t cp) {
        if (kEnds.find(cp) != std::u32string_view::npos)
            plain = false;
    });
    return plain;
}

CalendarPerson ParsePerson(std::string_view text)
{
    const std::string_view whole = Trimmed(text);
    // The last "<" is taken, so an earlier "<" stays part of the name. The substring leaves out
    // the closing ">".
    const size_t open = whole.rfind('<');
    if (whole.ends_with('>') && open != std::string_view::npos) {
        const std::string_view address = whole.substr(open + 1, whole.size() - open - 2);
        if (IsMailAddress(address)) {
            std::string_view name = Trimmed(whole.substr(0, open));
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                name = Trimmed(name.substr(1, name.size() - 2));
            return {std::string(name), std::string(address)};
        }
    }
    if (IsMailAddress(whole))
        return {{}, std::string(whole)};
    return {std::string(whole), {}};
}

std::string AttendeeAddress(std::string_view meetingKey, std::string_view entry)
{
    const CalendarPerson p = ParsePerson(entry);
    if (!p.address.empty())
        return MailtoUri(p.address);
    // The raw entry is hashed, not its parsed name, so entries that differ only in blanks get
    // different UUIDs. The newline keeps the key and the entry apart, so key "a" with entry "bc"
    // differs from key "ab" with entry "c".
    std::string name(meetingKey);
    name += '\n';
    name.append(entry);
    return "urn:uuid:" + NameUuid(kAttendeeNamespace, name);
}

std::string MeetingUid(std::string_view key)
{
    return IcalText(key) + "@quillory";
}

std::string MeetingEvent(const Meeting& m, const std::vector<std::string>& attendees,
                         const CalendarPerson& organizer, const DateTime& stamp,
                         std::string_view description, std::string_view attendeeParams)
{
    std::string out;
    // Each content line is folded on its own before it is appended.
    auto line = [&out](std::string_view text) { out += IcalFold(text); };
    line("BEGIN:VEVENT");
    line("UID:" + MeetingUid(m.key));
    line("DTSTAMP:" + IcalUtcStamp(stamp));
    line("DTSTART:" + UtcStart(m.dateTime));
    line("DURATION:PT60M");
    line("SUMMARY:" + IcalText(m.title));
    line("LOCATION:" + IcalText(m.venue));
    line("DESCRIPTION:" + IcalText(description));
    // BuildMeetingRequest has already refused an organizer without an address, so for it this test
    // always passes. Other callers may leave ORGANIZER out.
    if (IsMailAddress(organizer.address))
        line("ORGANIZER;CN=" + QuotedParam(ShownName(organizer)) + ":" +
             MailtoUri(organizer.address));
    // Empty entries are skipped. A name-only entry gets a urn:uuid: address, and a bare address
    // serves as its own CN through ShownName.
    for (const std::string& entry : attendees)
        if (!entry.empty())
            line("ATTENDEE;CN=" + QuotedParam(ShownName(ParsePerson(entry))) +
                 std::string(attendeeParams) + ":" + AttendeeAddress(m.key, entry));
    line("END:VEVENT");
    return out;
}

std::string CalendarObject(std::string_view components, std::string_view method)
{
    std::string out = IcalFold("BEGIN:VCALENDAR") + IcalFold("VERSION:2.0") +
                      IcalFold("PRODID:-//Tarvelin//Quillory//EN");
    // A Stored request passes an empty method here, so no METHOD line is written.
    if (!method.empty())
        out += IcalFold("METHOD:" + std::string(method));
    out.append(components);
    return out + IcalFold("END:VCALENDAR");
}

std::string BuildMeetingRequest(const Meeting& m, const std::vector<std::string>& attendees,
                                const CalendarPerson& organizer, const DateTime& stamp,
                                RequestUse use)
{
    if (!IsMailAddress(organizer.address))
        throw std::invalid_argument("The meeting request needs the organizer's mail address.");
    bool invites = false;
    // An attendee list that holds only empty entries counts as having nobody and gives PUBLISH.
    for (const std::string& entry : attendees)
        invites = invites || !entry.empty();
    // A request without anyone to ask is only an announcement.
    const std::string_view method =
        use == RequestUse::Stored ? "" : (invites ? "REQUEST" : "PUBLISH");
    return CalendarObject(MeetingEvent(m, attendees, organizer, stamp, m.notes,
                                       ";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE"),
                          method);
}

void ExportMeetingRequest(const MeetingStore& store, std::string_view key,
                          const CalendarPerson& organizer, const std::string& path, RequestUse use,
                          FileSink& sink)
{
    const Meeting m = MeetingForExport(store, key);
    const std::string ics = BuildMeetingRequest(m, ListAttendees(store.WorkingDirectory(), m.key),
                                                organizer, store.GetClock().Now(), use);
    sink.WriteFile(path, std::as_bytes(std::span(ics.data(), ics.size())));
}

} // namespace qul
