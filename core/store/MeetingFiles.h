// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"
#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// The six files of a meeting: prefix + key + extension, directly in the working directory.
struct FileKind {
    std::string_view prefix;
    std::string_view extension;
};

inline constexpr FileKind kMeetingFile{"meeting", ".mtg"};
inline constexpr FileKind kAgendaFile{"agenda", ".agd"};
inline constexpr FileKind kAttendeesFile{"Attendees", ".atn"};
inline constexpr FileKind kTodoFile{"todo", ".tdo"};
inline constexpr FileKind kMinutesFile{"qul", ".qul"};
inline constexpr FileKind kDocumentsFile{"DocPath", ".ddp"};
inline constexpr FileKind kAllFileKinds[] = {kMeetingFile, kAgendaFile,  kAttendeesFile,
                                             kTodoFile,    kMinutesFile, kDocumentsFile};

std::string TrimKey(std::string_view key);
std::string_view TrimKeyView(std::string_view key);
// A new meeting's title: trimmed, and "No Subject" when nothing is left.
std::string TitleOrNoSubject(std::string_view title);
std::string FilePath(const std::string& dir, const FileKind& kind, std::string_view key);
// A name as FilePath makes it: the kind's place in kAllFileKinds and the key. Nothing for
// any other name.
std::optional<std::pair<size_t, std::string_view>> SplitFileName(std::string_view name);
// The key a meeting file is named after ("meeting<key>.mtg"); nothing for any other name.
std::optional<std::string_view> MeetingKeyOfName(std::string_view name);
// The place of a kind in kAllFileKinds.
size_t KindIndex(const FileKind& kind);
// The part of a key that names a meeting's files, for readers and writers alike. Files are
// named after the key as held, blanks included; a key whose blanks name no meeting file is
// one typed with blanks around a bare key, and names that key's files. A key whose files
// are named in the 8-bit form it was read in (copied from a Windows disk with their names'
// bytes kept) names them in that form.
std::string FileKey(const std::string& dir, std::string_view key);
// A key read from a file names files only when it is non-empty and cannot leave the folder; a
// backslash is a character like any other in a file name here.
bool IsSafeKey(std::string_view key);
// "%04d%02d%02d%02d%02d%02d%02d": the local creation time and a sequence number.
std::string FormatKey(const CivilDateTime& t, int sequence = 0);

// --- meeting file ---
Bytes EncodeMeeting(const Meeting& m);
// Nothing when the bytes hold no usable key; a truncated record keeps the fields read.
std::optional<Meeting> DecodeMeeting(std::span<const std::byte> data);
// The key, meeting id and date-time alone, read as DecodeMeeting reads them; for picking the
// records of a date range without decoding the others.
std::optional<Meeting> DecodeMeetingHead(std::span<const std::byte> data);
std::optional<Meeting> ReadMeetingFile(const std::string& path);
void WriteMeetingFile(const std::string& dir, const Meeting& m, FileSink& sink = DefaultFileSink());

// --- item files: one scheme, one format description per kind ---
struct AgendaFormat {
    using Item = AgendaItem;
    static constexpr const FileKind& kind = kAgendaFile;
    static void Write(ByteWriter& w, const Item& item);
    static bool Read(ByteReader& r, Item& item);
};
struct AttendeesFormat {
    using Item = Attendee;
    static constexpr const FileKind& kind = kAttendeesFile;
    static void Write(ByteWriter& w, const Item& item);
    static bool Read(ByteReader& r, Item& item);
};
struct TodoFormat {
    using Item = TodoItem;
    static constexpr const FileKind& kind = kTodoFile;
    static void Write(ByteWriter& w, const Item& item);
    static bool Read(ByteReader& r, Item& item);
};
struct MinutesFormat {
    using Item = Minute;
    static constexpr const FileKind& kind = kMinutesFile;
    static void Write(ByteWriter& w, const Item& item);
    static bool Read(ByteReader& r, Item& item);
};
struct DocumentsFormat {
    using Item = MeetingDocument;
    static constexpr const FileKind& kind = kDocumentsFile;
    static void Write(ByteWriter& w, const Item& item);
    static bool Read(ByteReader& r, Item& item);
};

template <class Format> Bytes EncodeItems(const std::vector<typename Format::Item>& items)
{
    ByteWriter w;
    w.WriteInt32(static_cast<int32_t>(items.size()));
    for (const auto& item : items)
        Format::Write(w, item);
    return w.Take();
}

// A count of zero or less is an empty list. Entries are read while bytes remain, so a
// count larger than the file allocates nothing and keeps the whole entries read.
// Calls f with each whole entry in turn. The one item object is reused (f may move from it),
// so that a caller that only looks at the entries keeps no copies.
template <class Format, class F> void ForEachItem(std::span<const std::byte> data, F&& f)
{
    ByteReader r(data);
    int32_t count = 0;
    if (!r.ReadInt32(count))
        return;
    typename Format::Item item{};
    for (int32_t i = 0; i < count; ++i) {
        if (!Format::Read(r, item))
            break;
        f(item);
    }
}

template <class Format>
std::vector<typename Format::Item> DecodeItems(std::span<const std::byte> data)
{
    std::vector<typename Format::Item> items;
    ForEachItem<Format>(data,
                        [&](typename Format::Item& item) { items.push_back(std::move(item)); });
    return items;
}

// Nothing when the file cannot be read; renderers tell a missing file from an empty one.
template <class Format>
std::optional<std::vector<typename Format::Item>> ReadItemFileIfPresent(const std::string& dir,
                                                                        std::string_view key)
{
    const auto bytes =
        ReadFileBytes(FilePath(dir, Format::kind, FileKey(dir, key)), kRecordFileLimit);
    if (!bytes)
        return std::nullopt;
    return DecodeItems<Format>(*bytes);
}

// A missing or unreadable file is an empty list.
template <class Format>
std::vector<typename Format::Item> ReadItemFile(const std::string& dir, std::string_view key)
{
    return ReadItemFileIfPresent<Format>(dir, key).value_or(std::vector<typename Format::Item>{});
}

template <class Format>
void WriteItemFile(const std::string& dir, std::string_view key,
                   const std::vector<typename Format::Item>& items,
                   FileSink& sink = DefaultFileSink())
{
    sink.WriteFile(FilePath(dir, Format::kind, FileKey(dir, key)), EncodeItems<Format>(items));
}

inline AgendaList ReadAgenda(const std::string& dir, std::string_view key)
{
    return ReadItemFile<AgendaFormat>(dir, key);
}
inline AttendeeList ReadAttendees(const std::string& dir, std::string_view key)
{
    return ReadItemFile<AttendeesFormat>(dir, key);
}
inline TodoList ReadTodos(const std::string& dir, std::string_view key)
{
    return ReadItemFile<TodoFormat>(dir, key);
}
inline MinuteList ReadMinutes(const std::string& dir, std::string_view key)
{
    return ReadItemFile<MinutesFormat>(dir, key);
}
inline DocumentList ReadDocuments(const std::string& dir, std::string_view key)
{
    return ReadItemFile<DocumentsFormat>(dir, key);
}

} // namespace qul
