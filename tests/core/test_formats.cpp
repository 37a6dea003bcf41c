// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingFiles.h"
#include "tests/support/TestSupport.h"

#include "core/store/FileError.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qul;
using qul::test::Fixture;
using qul::test::ToBytes;

namespace {

// Encodes one string with the record text form and returns only those bytes.
Bytes EncodeText(const std::string& s)
{
    ByteWriter w;
    w.WriteText(s);
    return w.Take();
}

TEST(TextEncoding, LengthFormsAtTheirBoundaries)
{
    struct Case {
        size_t length;
        size_t prefix;
    };
    // Lengths up to 254 take one byte. From 255 a 0xFF escape is followed by a 16-bit length.
    // 65534 and above take 0xFF, 0xFFFF, then a wider length, since a 16-bit value of 0xFFFE is
    // reserved as a marker.
    for (const Case c :
         {Case{0, 1}, Case{254, 1}, Case{255, 3}, Case{65533, 3}, Case{65534, 7}, Case{70000, 7}}) {
        const Bytes b = EncodeText(std::string(c.length, 'x'));
        ASSERT_EQ(b.size(), c.prefix + c.length) << c.length;
        if (c.prefix == 3) {
            EXPECT_EQ(b[0], std::byte{0xFF});
        }
        if (c.prefix == 7) {
            EXPECT_EQ(b[1], std::byte{0xFF});
            EXPECT_EQ(b[2], std::byte{0xFF});
        }
        ByteReader r(b);
        std::string back;
        ASSERT_TRUE(r.ReadText(back));
        EXPECT_EQ(back.size(), c.length);
        // AtEnd shows the reader took exactly the prefix plus the text, no more and no less.
        EXPECT_TRUE(r.AtEnd());
    }
    // The 16-bit length is little-endian: 255 is written as 0xFF then 0x00 after the escape byte.
    EXPECT_EQ(EncodeText(std::string(255, 'b')), [] {
        Bytes b = ToBytes({0xFF, 0xFF, 0x00});
        b.resize(3 + 255, std::byte{'b'});
        return b;
    }());
}

// Each character maps to one byte: ë to 0xEB, the dash to 0x96 and the euro sign to 0x80, for
// eight bytes after the length.
TEST(TextEncoding, Cp1252TextIsWrittenInTheEightBitForm)
{
    // "Zoë – €5" holds only Windows-1252 characters.
    EXPECT_EQ(EncodeText("Zo\xC3\xAB \xE2\x80\x93 \xE2\x82\xAC"
                         "5"),
              ToBytes({8, 'Z', 'o', 0xEB, ' ', 0x96, ' ', 0x80, '5'}));
}

TEST(TextEncoding, OtherScriptsUseTheUtf16FormAndReadBack)
{
    const std::string text = "\xE6\x9D\xB1\xE4\xBA\xAC \xF0\x9F\x98\x80"; // "東京 😀"
    const Bytes b = EncodeText(text);
    // The bytes 0xFF, 0xFE mark the UTF-16 form and are followed by an escaped count of 16-bit
    // units.
    EXPECT_EQ(b[0], std::byte{0xFF});
    EXPECT_EQ(b[1], std::byte{0xFE});
    EXPECT_EQ(b[2], std::byte{0xFF});
    EXPECT_EQ(b[3], std::byte{5}); // UTF-16 units: two, a space, a surrogate pair
    ByteReader r(b);
    std::string back;
    ASSERT_TRUE(r.ReadText(back));
    EXPECT_EQ(back, text);
}

TEST(TextEncoding, UndefinedCp1252BytesRoundTrip)
{
    // These three bytes have no Windows-1252 character. Reading and writing again must still
    // reproduce them exactly.
    const Bytes stored = ToBytes({3, 0x81, 0x8D, 0x9D});
    ByteReader r(stored);
    std::string text;
    ASSERT_TRUE(r.ReadText(text));
    EXPECT_EQ(EncodeText(text), stored);
}

TEST(MeetingFile, ReadsHandMadeFixture)
{
    const auto m = DecodeMeeting(Fixture("meeting-basic.mtg"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->key, "2006031514302500");
    EXPECT_EQ(m->meetingId, "M-1");
    EXPECT_EQ(m->dateTime, DateTime::FromParts(2006, 3, 15, 14, 30));
    EXPECT_EQ(m->dateTime.Status(), 0);
    EXPECT_EQ(m->title, "Budget review");
    EXPECT_EQ(m->venue, "Room 4");
    EXPECT_EQ(m->presidedBy, "Ann Lee");
    // Line breaks are kept as stored CR LF and are not converted.
    EXPECT_EQ(m->notes, "First line\r\nSecond line");
    EXPECT_EQ(m->icon, 3);
}

TEST(MeetingFile, RoundTripsByteIdentical)
{
    // Decoding then encoding an unchanged record must give back the file byte for byte.
    for (const char* name : {"meeting-basic.mtg", "meeting-empty-fields.mtg"}) {
        const Bytes original = Fixture(name);
        const auto m = DecodeMeeting(original);
        ASSERT_TRUE(m) << name;
        EXPECT_EQ(EncodeMeeting(*m), original) << name;
    }
    EXPECT_EQ(Fixture("meeting-empty-fields.mtg").size(), 38u);
}

TEST(MeetingFile, HostileKeysAreRejected)
{
    // The key becomes part of a file name, so keys holding dot-dot or a slash must make the whole
    // record fail.
    EXPECT_FALSE(DecodeMeeting(Fixture("meeting-dotdot-key.mtg")));
    EXPECT_FALSE(DecodeMeeting(Fixture("meeting-slash-key.mtg")));
    // A single zero byte is a zero-length key text.
    EXPECT_FALSE(DecodeMeeting(ToBytes({0}))); // empty key
    EXPECT_FALSE(DecodeMeeting(Bytes{}));
}

TEST(MeetingFile, TruncatedRecordKeepsTheFieldsBeforeTheCut)
{
    // Fields read before the cut keep their values, and those after it stay at their defaults.
    const auto m = DecodeMeeting(Fixture("meeting-truncated-after-title.mtg"));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->title, "Cut short");
    EXPECT_EQ(m->dateTime, DateTime::FromParts(2006, 3, 15, 9, 0));
    EXPECT_EQ(m->venue, "");
    EXPECT_EQ(m->icon, 0);
}

TEST(ItemFiles, ReadHandMadeFixtures)
{
    const auto agenda = DecodeItems<AgendaFormat>(Fixture("agenda-two.agd"));
    ASSERT_EQ(agenda.size(), 2u);
    EXPECT_EQ(agenda[0].text, "Welcome");
    EXPECT_EQ(agenda[1].time.Hour(), 14);
    EXPECT_EQ(agenda[1].text, "Budget\r\nand plan");

    // The two names straddle the one-byte and escaped length forms.
    const auto names = DecodeItems<AttendeesFormat>(Fixture("attendees-254-255.atn"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], std::string(254, 'a'));
    EXPECT_EQ(names[1], std::string(255, 'b'));

    const auto wide = DecodeItems<AttendeesFormat>(Fixture("attendees-utf16.atn"));
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], "Zo\xC3\xAB \xE6\x9D\xB1\xE4\xBA\xAC");
    EXPECT_EQ(wide[1], "Plain");

    const auto todos = DecodeItems<TodoFormat>(Fixture("todo-three.tdo"));
    ASSERT_EQ(todos.size(), 3u);
    EXPECT_EQ(todos[0].text, "Book room");
    EXPECT_EQ(todos[0].priority, 2);
    EXPECT_EQ(todos[1].priority, 7); // kept as stored
    EXPECT_EQ(todos[2].done, 5);

    const auto docs = DecodeItems<DocumentsFormat>(Fixture("documents-one.ddp"));
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0].name, "Plan");
    EXPECT_EQ(docs[0].path, "/home/ann/plan.odt");
}

TEST(ItemFiles, UnchangedListsWriteBackByteIdentical)
{
    // The generic lambda takes an empty tag object only to carry its type into the templates.
    const auto check = [](auto format, const char* name) {
        using Format = decltype(format);
        const Bytes original = Fixture(name);
        EXPECT_EQ(EncodeItems<Format>(DecodeItems<Format>(original)), original) << name;
    };
    check(AgendaFormat{}, "agenda-two.agd");
    check(AttendeesFormat{}, "attendees-254-255.atn");
    check(AttendeesFormat{}, "attendees-utf16.atn");
    check(TodoFormat{}, "todo-three.tdo");
    check(MinutesFormat{}, "count-zero.qul");
    check(DocumentsFormat{}, "documents-one.ddp");
}

TEST(ItemFiles, DamagedFilesReadSafely)
{
    // 2^31-1 promised, 8 bytes present: no allocation from the count, nothing read.
    EXPECT_TRUE(DecodeItems<AgendaFormat>(Fixture("count-larger-than-file.agd")).empty());
    // Every item needs at least one byte, so eight bytes can yield at most eight minutes whatever
    // the count says.
    EXPECT_TRUE(DecodeItems<MinutesFormat>(Fixture("count-larger-than-file.agd")).size() <= 8);
    EXPECT_TRUE(DecodeItems<TodoFormat>(Fixture("count-negative.tdo")).empty());
    EXPECT_TRUE(DecodeItems<MinutesFormat>(Fixture("count-zero.qul")).empty());
    EXPECT_TRUE(DecodeItems<MinutesFormat>(Bytes{}).empty());
    // An item whose text runs past the end is dropped, while items read before it are kept.
    const auto kept = DecodeItems<MinutesFormat>(Fixture("string-past-end.qul"));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], "Kept minute");
}

TEST(ItemFiles, MissingFileAndCountZeroReadTheSame)
{
    test::TempDir dir;
    EXPECT_TRUE(ReadTodos(dir.Path(), "2006031514302500").empty());
    WriteItemFile<TodoFormat>(dir.Path(), "2006031514302500", {});
    // An empty list is still written, as a four-byte count of zero, and it reads back the same as
    // a missing file.
    EXPECT_EQ(*ReadFileBytes(dir.File("todo2006031514302500.tdo"), kRecordFileLimit),
              ToBytes({0, 0, 0, 0}));
    WriteItemFile<TodoFormat>(dir.Path(), "2006031514302500", {{"Call", 1, 0}});
    EXPECT_EQ(ReadTodos(dir.Path(), " 2006031514302500\t").size(), 1u); // key trimmed by readers
}

TEST(FileNames, PrefixesAndExtensions)
{
    const std::string key = "2006031514302500";
    EXPECT_EQ(FilePath("/w", kMeetingFile, key), "/w/meeting2006031514302500.mtg");
    EXPECT_EQ(FilePath("/w", kAgendaFile, key), "/w/agenda2006031514302500.agd");
    EXPECT_EQ(FilePath("/w", kAttendeesFile, key), "/w/Attendees2006031514302500.atn");
    EXPECT_EQ(FilePath("/w", kTodoFile, key), "/w/todo2006031514302500.tdo");
    EXPECT_EQ(FilePath("/w", kMinutesFile, key), "/w/qul2006031514302500.qul");
    EXPECT_EQ(FilePath("/w", kDocumentsFile, key), "/w/DocPath2006031514302500.ddp");
    // The key is the date and time as fourteen digits, with 00 appended.
    EXPECT_EQ(FormatKey({2006, 3, 15, 14, 30, 25}), key);
}

TEST(AtomicWrite, FailedWriteLeavesTheOldFile)
{
    test::TempDir dir;
    const std::string key = "2006031514302500";
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"old"});
    const Bytes before = *ReadFileBytes(dir.File("qul" + key + ".qul"), kRecordFileLimit);
    // The sink fails on purpose. The throw must come out as a FileError with the earlier file
    // untouched.
    test::FailingSink failing;
    EXPECT_THROW(WriteItemFile<MinutesFormat>(dir.Path(), key, {"new"}, failing), FileError);
    EXPECT_EQ(*ReadFileBytes(dir.File("qul" + key + ".qul"), kRecordFileLimit), before);

    // A folder standing where the file goes makes the real rename fail too.
    std::filesystem::create_directory(dir.File("agenda" + key + ".agd"));
    EXPECT_THROW(WriteItemFile<AgendaFormat>(dir.Path(), key, {}), FileError);
    // The folder is neither replaced nor filled, and the loop below shows no temporary file is
    // left beside it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.File("agenda" + key + ".agd")));
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos);
}

mode_t ModeOf(const std::string& path)
{
    struct stat st;
    // Only the permission bits are kept. A failed stat gives 0, which matches no expected mode.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A rewrite through a temporary file must not hand the old file's readers to everyone.
TEST(AtomicWrite, RewriteKeepsTheModeAndNewFilesFollowTheUmask)
{
    struct Case {
        const char* name;
        mode_t umask;
        mode_t before; // 0: no file yet
        mode_t after;
    };
    // Files that already exist keep their mode, while new files get 0666 less the umask. For
    // example, 0666 with umask 022 gives 0644.
    const Case cases[] = {
        {"private file", 022, 0600, 0600},     {"group-readable file", 022, 0640, 0640},
        {"new file, umask 077", 077, 0, 0600}, {"new file, umask 022", 022, 0, 0644},
        {"new file, umask 002", 002, 0, 0664},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string path = dir.File("meeting1.mtg");
        if (c.before) {
            test::WriteBytes(path, ToBytes("old"));
            ASSERT_EQ(::chmod(path.c_str(), c.before), 0);
        }
        // The umask is process-wide, so it is restored right after the write, before the checks.
        const mode_t saved = ::umask(c.umask);
        AtomicFileSink sink;
        EXPECT_NO_THROW(sink.WriteFile(path, ToBytes("new")));
        ::umask(saved);
        EXPECT_EQ(ModeOf(path), c.after);
        EXPECT_EQ(*ReadFileBytes(path, kRecordFileLimit), ToBytes("new"));
    }
}

// No descriptor can be opened while it lives: the process is at its limit of open files.
class ScopedNoMoreFiles {
public:
    ScopedNoMoreFiles()
    {
        ::getrlimit(RLIMIT_NOFILE, &m_saved);
        // open returns the lowest free descriptor. A soft limit set to that number leaves every
        // lower descriptor taken, so no further open can succeed.
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit tight = m_saved;
        tight.rlim_cur = rlim_t(lowestFree);
        ::setrlimit(RLIMIT_NOFILE, &tight);
    }
    // Restores the saved limits so later tests can open files again.
    ~ScopedNoMoreFiles() { ::setrlimit(RLIMIT_NOFILE, &m_saved); }
    ScopedNoMoreFiles(const ScopedNoMoreFiles&) = delete;
    ScopedNoMoreFiles& operator=(const ScopedNoMoreFiles&) = delete;

private:
    rlimit m_saved{};
};

// Maps each file name in the folder to its contents, as a snapshot for before-and-after
// comparison.
std::map<std::string, Bytes> FilesIn(const std::string& dir)
{
    std::map<std::string, Bytes> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        files[e.path().filename().string()] = *ReadFileBytes(e.path().string(), kRecordFileLimit);
    return files;
}

// A name is given only where the folder can be flushed after: a folder that cannot even be
// opened for that stops the write with nothing changed, instead of a name a crash may take back.
TEST(AtomicWrite, AFolderThatCannotBeFlushedStopsEveryRenameBeforeItHappens)
{
#ifdef QUILLORY_SANITIZED
    GTEST_SKIP() << "the sanitizers open files of their own while they check, and every "
                    "descriptor is taken here";
#endif
    struct Case {
        const char* name;
        std::function<void(FileSink&, const test::TempDir&)> write;
    };
    // Each case runs one of the three naming operations of the sink against the same starting
    // folder.
    const Case cases[] = {
        {"replace", [](FileSink& s,
                       const test::TempDir& d) { s.WriteFile(d.File("old.mtg"), ToBytes("new")); }},
        {"create",
         [](FileSink& s, const test::TempDir& d) {
             s.CreateFile(d.File("fresh.mtg"), ToBytes("new"));
         }},
        {"move to a new name",
         [](FileSink& s, const test::TempDir& d) {
             s.MoveToNewName(d.File("old.mtg"), d.File("moved.mtg"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        test::WriteBytes(dir.File("old.mtg"), ToBytes("old"));
        const auto before = FilesIn(dir.Path());
        AtomicFileSink sink;
        {
            // The limit is scoped so it is lifted before FilesIn needs descriptors to read the
            // folder.
            ScopedNoMoreFiles limit;
            EXPECT_THROW(c.write(sink, dir), FileError);
        }
        EXPECT_EQ(FilesIn(dir.Path()), before);
        // With the folder at hand the same write goes through.
        EXPECT_NO_THROW(c.write(sink, dir));
        EXPECT_NE(FilesIn(dir.Path()), before);
    }
}

TEST(ReadFile, OnlyRegularFilesUpToTheLimitAreRead)
{
    test::TempDir dir;
    test::WriteBytes(dir.File("eight"), ToBytes("12345678"));
    Bytes buffer = ToBytes("stale");
    // The limit is inclusive: an eight-byte file fits a limit of 8, and the stale buffer contents
    // are replaced.
    EXPECT_EQ(ReadFileInto(dir.File("eight"), buffer, 8), ReadResult::Read);
    EXPECT_EQ(buffer, ToBytes("12345678"));
    // Going one byte over the limit reports TooLarge and leaves the buffer empty.
    EXPECT_EQ(ReadFileInto(dir.File("eight"), buffer, 7), ReadResult::TooLarge);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(ReadFileInto(dir.File("absent"), buffer, 8), ReadResult::Missing);

    for (const test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::HostileFileName(kind));
        const std::string path = dir.File(test::HostileFileName(kind));
        test::MakeHostileFile(path, kind);
        // Only the sparse huge file is reported as too large. Every other kind reads as if absent,
        // and ReadFileBytes then gives no value.
        const ReadResult expected =
            kind == test::HostileFile::SparseHuge ? ReadResult::TooLarge : ReadResult::Missing;
        EXPECT_EQ(ReadFileInto(path, buffer, kRecordFileLimit), expected);
        EXPECT_FALSE(ReadFileBytes(path, kRecordFileLimit));
        // Links are followed, and what they lead to is checked the same way.
        const std::string link = path + ".link";
        std::filesystem::create_symlink(path, link);
        EXPECT_EQ(ReadFileInto(link, buffer, kRecordFileLimit), expected);
    }
}

} // namespace
