// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingFiles.h"

#include "core/text/TextEncoding.h"

#include <algorithm>
#include <cstdio>

namespace qul {

// Strips the six C blank characters from both ends. The result views the caller's storage, so it
// lives only as long as that storage does. A key of blanks alone gives an empty view.
std::string_view TrimKeyView(std::string_view key)
{
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!key.empty() && isSpace(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && isSpace(key.back()))
        key.remove_suffix(1);
    return key;
}

std::string TrimKey(std::string_view key)
{
    return std::string(TrimKeyView(key));
}

std::string TitleOrNoSubject(std::string_view title)
{
    std::string trimmed = TrimKey(title);
    // A title of blanks alone trims to empty and so also gets "No Subject".
    return trimmed.empty() ? std::string("No Subject") : trimmed;
}

// With kAgendaFile and key "k1", the name is "agendak1.agd", joined to dir.
std::string FilePath(const std::string& dir, const FileKind& kind, std::string_view key)
{
    std::string name;
    name.reserve(kind.prefix.size() + key.size() + kind.extension.size());
    name.append(kind.prefix).append(key).append(kind.extension);
    return JoinPath(dir, name);
}

std::optional<std::pair<size_t, std::string_view>> SplitFileName(std::string_view name)
{
    for (size_t i = 0; i < std::size(kAllFileKinds); ++i) {
        const FileKind& k = kAllFileKinds[i];
        if (name.size() > k.prefix.size() + k.extension.size() && name.starts_with(k.prefix) &&
            name.ends_with(k.extension))
            return std::pair(i, name.substr(k.prefix.size(),
                                            name.size() - k.prefix.size() - k.extension.size()));
    }
    return std::nullopt;
}

std::optional<std::string_view> MeetingKeyOfName(std::string_view name)
{
    const auto split = SplitFileName(name);
    // Place 0 in kAllFileKinds is kMeetingFile.
    if (!split || split->first != 0)
        return std::nullopt;
    return split->second;
}

size_t KindIndex(const FileKind& kind)
{
    // Only the prefix is compared. A kind whose prefix is in no entry gives 0, the meeting kind.
    for (size_t i = 0; i < std::size(kAllFileKinds); ++i)
        if (kAllFileKinds[i].prefix == kind.prefix)
            return i;
    return 0;
}

std::string FileKey(const std::string& dir, std::string_view key)
{
    const std::string_view bare = TrimKeyView(key);
    // The key as given is kept only when a meeting file of that exact name exists; otherwise its
    // trimmed form is used. The meeting file decides this for every kind, so all six files of a
    // meeting follow one choice.
    if (bare.size() != key.size() && !PathExists(FilePath(dir, kMeetingFile, key)))
        key = bare;
    // A key of 7-bit bytes alone has no other 8-bit form, so no further lookup is made.
    if (std::all_of(key.begin(), key.end(), [](char c) { return (c & 0x80) == 0; }))
        return std::string(key);
    // The narrowed name is used only when the key's own meeting file is missing and a meeting file
    // under the narrowed name exists. A key that cannot be narrowed keeps its form.
    if (const auto narrow = Utf8ToCp1252(key); narrow &&
                                               !PathExists(FilePath(dir, kMeetingFile, key)) &&
                                               PathExists(FilePath(dir, kMeetingFile, *narrow)))
        return *narrow;
    return std::string(key);
}

bool IsSafeKey(std::string_view key)
{
    // Any "..", even inside a name as in "a..b", is refused along with slashes and NUL bytes.
    return !key.empty() && key.find('/') == std::string_view::npos &&
           key.find("..") == std::string_view::npos && key.find('\0') == std::string_view::npos;
}

std::string FormatKey(const CivilDateTime& t, int sequence)
{
    char buf[64];
    // Each field is zero-padded to its width: four digits for the year, two for the rest. A time
    // of 9:05:03 gives "090503" in the middle; sequence 5 gives "05", and sequence 123 gives three
    // digits. The buffer leaves room for that.
    std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second, sequence);
    return buf;
}

Bytes EncodeMeeting(const Meeting& m)
{
    // The order of the fields is the record layout that DecodeMeeting reads back.
    ByteWriter w;
    w.WriteText(m.key);
    w.WriteText(m.meetingId);
    w.WriteDateTime(m.dateTime);
    w.WriteText(m.title);
    w.WriteText(m.venue);
    w.WriteText(m.presidedBy);
    w.WriteText(m.notes);
    w.WriteInt32(m.icon);
    return w.Take();
}

namespace {
// True when the record goes on after the date-time.
bool DecodeHead(ByteReader& r, Meeting& m)
{
    DateTime dt;
    // The date-time is stored only when both reads succeed, so a record cut inside the date keeps
    // the default.
    if (r.ReadText(m.meetingId) && r.ReadDateTime(dt)) {
        m.dateTime = dt;
        return true;
    }
    return false;
}
} // namespace

std::optional<Meeting> DecodeMeeting(std::span<const std::byte> data)
{
    ByteReader r(data);
    Meeting m;
    // A key that is unsafe or missing refuses the whole record, so no decoded meeting can name a
    // file outside the folder.
    if (!r.ReadText(m.key) || !IsSafeKey(m.key))
        return std::nullopt;
    // A record cut short keeps the fields before the cut and the defaults after it.
    if (DecodeHead(r, m) && r.ReadText(m.title) && r.ReadText(m.venue) &&
        r.ReadText(m.presidedBy) && r.ReadText(m.notes))
        r.ReadInt32(m.icon);
    // The record is returned even when the icon, or any field before it, could not be read.
    return m;
}

std::optional<Meeting> DecodeMeetingHead(std::span<const std::byte> data)
{
    ByteReader r(data);
    Meeting m;
    if (!r.ReadText(m.key) || !IsSafeKey(m.key))
        return std::nullopt;
    // Whether the head was whole is not checked; title and the later fields keep their defaults.
    DecodeHead(r, m);
    return m;
}

std::optional<Meeting> ReadMeetingFile(const std::string& path)
{
    // Reads at most kRecordFileLimit bytes; a file that cannot be read gives nothing.
    const auto bytes = ReadFileBytes(path, kRecordFileLimit);
    if (!bytes)
        return std::nullopt;
    return DecodeMeeting(*bytes);
}

void WriteMeetingFile(const std::string& dir, const Meeting& m, FileSink& sink)
{
    // FileKey looks the key up against dir, so a meeting whose file already exists under a
    // blank-padded or 8-bit name is written over that file rather than beside it.
    sink.WriteFile(FilePath(dir, kMeetingFile, FileKey(dir, m.key)), EncodeMeeting(m));
}

void AgendaFormat::Write(ByteWriter& w, const Item& item)
{
    w.WriteDateTime(item.time);
    w.WriteText(item.text);
}
bool AgendaFormat::Read(ByteReader& r, Item& item)
{
    // The reads stop at the first field that fails. The item may then be partly filled, but
    // ForEachItem stops there and passes it on to no one.
    return r.ReadDateTime(item.time) && r.ReadText(item.text);
}

void AttendeesFormat::Write(ByteWriter& w, const Item& item)
{
    w.WriteText(item);
}
bool AttendeesFormat::Read(ByteReader& r, Item& item)
{
    return r.ReadText(item);
}

// The two integers come before the text on disk.
void TodoFormat::Write(ByteWriter& w, const Item& item)
{
    w.WriteInt32(item.priority);
    w.WriteInt32(item.done);
    w.WriteText(item.text);
}
bool TodoFormat::Read(ByteReader& r, Item& item)
{
    // Reads in the disk order Write uses: priority, done, then text.
    return r.ReadInt32(item.priority) && r.ReadInt32(item.done) && r.ReadText(item.text);
}

void MinutesFormat::Write(ByteWriter& w, const Item& item)
{
    w.WriteText(item);
}
bool MinutesFormat::Read(ByteReader& r, Item& item)
{
    return r.ReadText(item);
}

void DocumentsFormat::Write(ByteWriter& w, const Item& item)
{
    w.WriteText(item.name);
    w.WriteText(item.path);
}
bool DocumentsFormat::Read(ByteReader& r, Item& item)
{
    // Name first, then path, as Write lays them down.
    return r.ReadText(item.name) && r.ReadText(item.path);
}

} // namespace qul
