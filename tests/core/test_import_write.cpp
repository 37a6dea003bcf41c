// SPDX-License-Identifier: GPL-3.0-or-later
// What an import writes: meetings made in one pass, each whole or not at all.
#include "core/export/MeetingRequest.h"
#include "core/export/SectionRenderers.h"
#include "core/import/CalendarItems.h"
#include "core/import/ImportedEvents.h"
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingIndex.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unordered_set>

using namespace qul;

namespace {

// Builds a batch of three meetings, "Review 0" to "Review 2", at 9:00 on 1 to 3 April 2026.
// Meeting i has the attendees "Ana i" and "Bo", and ExpectWholeMeetings depends on that pairing of
// index and name.
std::vector<std::pair<Meeting, AttendeeList>> ThreeMeetings()
{
    std::vector<std::pair<Meeting, AttendeeList>> batch;
    for (int i = 0; i < 3; ++i) {
        Meeting m;
        m.title = "Review " + std::to_string(i);
        m.dateTime = DateTime::FromParts(2026, 4, 1 + i, 9, 0);
        batch.emplace_back(m, AttendeeList{"Ana " + std::to_string(i), "Bo"});
    }
    return batch;
}

// Sorts the names so that comparing them with an equally sorted expected list does not depend on
// the order in which the directory is iterated.
std::vector<std::string> FolderNames(const std::string& dir)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Keeps only the last part of FilePath, the same form FolderNames lists, so expected names and
// found names compare directly.
std::string FileName(const std::string& dir, const FileKind& kind, const std::string& key)
{
    return std::filesystem::path(FilePath(dir, kind, key)).filename().string();
}

// Every meeting of ThreeMeetings the folder holds has its attendees, and nothing else lies
// there.
void ExpectWholeMeetings(const std::string& dir, const std::vector<CreatedMeeting>& made)
{
    std::vector<std::string> expected;
    for (size_t i = 0; i < made.size(); ++i) {
        // A failed meeting adds no expected names. If any file of it were left in the folder,
        // FolderNames would hold an extra entry and the final comparison would fail.
        if (made[i].error)
            continue;
        expected.push_back(FileName(dir, kMeetingFile, made[i].key));
        expected.push_back(FileName(dir, kAttendeesFile, made[i].key));
        // Index i of `made` is meeting i of ThreeMeetings, so its attendees must be exactly "Ana
        // i" and "Bo".
        EXPECT_EQ(ReadAttendees(dir, made[i].key),
                  (AttendeeList{"Ana " + std::to_string(i), "Bo"}));
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FolderNames(dir), expected);
}

// Selects which one of the sink's operations BatchFailSink makes throw; every other operation
// passes through to AtomicFileSink.
enum class Step { Stage, FlushStaged, Name, FlushFolder };

// Fails one step of a batch as a full disk or a broken folder would: a staged write or a
// naming whose target holds `key` and starts with `prefix`, or the n-th flush.
class BatchFailSink : public AtomicFileSink {
public:
    // `nth` is read only for Step::FlushFolder. For the other steps `match` chooses the file, and
    // an empty match fits every name.
    BatchFailSink(Step step, std::string match, int nth = 1)
        : m_step(step), m_match(std::move(match)), m_nth(nth)
    {
    }
    void WriteStaged(const std::string& path, std::span<const std::byte> data) override
    {
        // Only writes whose file name contains m_match fail, so one meeting's file can be hit
        // while the rest of the batch is staged normally.
        if (m_step == Step::Stage && Matches(path))
            throw FileError(path, "No space left on device");
        AtomicFileSink::WriteStaged(path, data);
    }
    void FlushStaged(const std::string& folder) override
    {
        // Throws on every call, whatever the folder or match, because one flush covers the
        // contents of the whole batch.
        if (m_step == Step::FlushStaged)
            throw FileError(folder, "Input/output error");
        AtomicFileSink::FlushStaged(folder);
    }
    bool MoveToNewNameUnflushed(const std::string& from, const std::string& to) override
    {
        // The target name `to` is checked, but the FileError is raised with the source path
        // `from`.
        if (m_step == Step::Name && Matches(to))
            throw FileError(from, "Input/output error");
        return AtomicFileSink::MoveToNewNameUnflushed(from, to);
    }
    void FlushFolder(const std::string& folder) override
    {
        // The counter advances only for the FlushFolder step. Only the call that brings it to
        // m_nth throws: with nth = 2 the first folder flush passes, the second fails, and any
        // later ones pass again.
        if (m_step == Step::FlushFolder && ++m_flushes == m_nth)
            throw FileError(folder, "Input/output error");
        AtomicFileSink::FlushFolder(folder);
    }

private:
    // A substring test on the file name alone, so the temporary folder's path can never produce a
    // match.
    bool Matches(const std::string& path) const
    {
        const std::string name = std::filesystem::path(path).filename().string();
        return name.find(m_match) != std::string::npos;
    }
    Step m_step;
    std::string m_match;
    int m_nth;
    int m_flushes = 0;
};

TEST(ImportBatch, AFailingStepLeavesTheMeetingsItHitWithoutAFileAndTheOthersWhole)
{
    FixedClock clock = test::MakeFixedClock();
    // With the fixed clock the second meeting's key is known in advance, so match strings such as
    // "Attendees" + second aim at that meeting's files only.
    const std::string second = FormatKey(clock.Now().Civil(), 1);
    struct Case {
        const char* what;
        Step step;
        std::string match;
        int nth;
        std::vector<bool> failed;
    };
    const std::vector<bool> secondOnly{false, true, false};
    const std::vector<bool> all{true, true, true};
    // A failing stage or naming step costs only the meeting whose file it hits. A failing flush
    // costs all three, since each flush serves the whole batch. The two FlushFolder cases fail the
    // first and the second folder flush in turn.
    const Case cases[] = {
        {"staging the second's attendees", Step::Stage, "Attendees" + second, 1, secondOnly},
        {"staging the second's meeting file", Step::Stage, "meeting" + second, 1, secondOnly},
        {"naming the second's attendees", Step::Name, "Attendees" + second, 1, secondOnly},
        {"naming the second's meeting file", Step::Name, "meeting" + second, 1, secondOnly},
        {"flushing the contents", Step::FlushStaged, "", 1, all},
        {"flushing the attendees' names", Step::FlushFolder, "", 1, all},
        {"flushing the meeting files' names", Step::FlushFolder, "", 2, all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh folder and a fresh sink, so files or flush counts left by one
        // case cannot affect the next.
        test::TempDir dir;
        BatchFailSink sink(c.step, c.match, c.nth);
        MeetingStore store(dir.Path(), clock, sink);
        const std::vector<CreatedMeeting> made =
            store.CreateMeetingsWith<AttendeesFormat>(ThreeMeetings());
        ASSERT_EQ(made.size(), 3u);
        std::vector<bool> failed;
        std::set<std::string> keys;
        for (const CreatedMeeting& m : made) {
            failed.push_back(m.error.has_value());
            // A failed meeting must come back with an empty key, so a caller never sees a key that
            // has no files behind it.
            if (m.error)
                EXPECT_TRUE(m.key.empty());
            else
                keys.insert(m.key);
        }
        EXPECT_EQ(failed, c.failed);
        if (c.failed == secondOnly) {
            // find(...) == 0 means the file name in the error starts with the match, e.g.
            // "meeting" + second for the second meeting file.
            EXPECT_EQ(
                std::filesystem::path(made[1].error->Path()).filename().string().find(c.match), 0u)
                << "the error names the file of the meeting";
        }
        // The number of distinct keys equals the number of successes, so no two successful
        // meetings share a key.
        EXPECT_EQ(keys.size(), size_t(std::count(failed.begin(), failed.end(), false)));
        ExpectWholeMeetings(dir.Path(), made);
        EXPECT_EQ(store.Size(), keys.size());
        // A store that reloads from disk must find the same count and the same titles. This shows
        // that exactly the successful meetings reached the folder.
        MeetingStore reread(dir.Path(), clock);
        reread.LoadAll();
        EXPECT_EQ(reread.Size(), keys.size());
        for (const std::string& key : keys)
            EXPECT_EQ(reread.GetMeeting(key).title, store.GetMeeting(key).title);
    }
}

// Another program takes the key a meeting was staged under before it is named.
class KeyThiefSink : public AtomicFileSink {
public:
    // Just before the named move, places a 6-byte file reading "theirs" at the target, once, while
    // the target does not yet exist. The base move then finds the name already taken.
    explicit KeyThiefSink(std::string target) : m_target(std::move(target)) {}
    bool MoveToNewNameUnflushed(const std::string& from, const std::string& to) override
    {
        if (to == m_target && !PathExists(to))
            AtomicFileSink::WriteFile(to, std::as_bytes(std::span("theirs", 6)));
        return AtomicFileSink::MoveToNewNameUnflushed(from, to);
    }

private:
    std::string m_target;
};

TEST(ImportBatch, AKeyTakenMeanwhileGivesTheMeetingAnotherAndLeavesTheOtherFileAlone)
{
    FixedClock clock = test::MakeFixedClock();
    // The key the fixed clock gives meeting 0, which the sink takes away before meeting 0 is
    // named.
    const std::string first = FormatKey(clock.Now().Civil(), 0);
    // Runs the case twice, stealing the attendees file's name in one run and the meeting file's
    // name in the other.
    for (const FileKind* kind : {&kAttendeesFile, &kMeetingFile}) {
        SCOPED_TRACE(kind->prefix);
        test::TempDir dir;
        const std::string theirs = FilePath(dir.Path(), *kind, first);
        KeyThiefSink sink(theirs);
        MeetingStore store(dir.Path(), clock, sink);
        const std::vector<CreatedMeeting> made =
            store.CreateMeetingsWith<AttendeesFormat>(ThreeMeetings());
        std::set<std::string> keys;
        for (const CreatedMeeting& m : made) {
            ASSERT_FALSE(m.error);
            keys.insert(m.key);
        }
        EXPECT_EQ(keys.size(), 3u);
        // Meeting 0 must end up under a different key, not the stolen one.
        EXPECT_FALSE(keys.count(first));
        const auto bytes = ReadFileBytes(theirs, 100);
        ASSERT_TRUE(bytes);
        // The other program's file still holds exactly "theirs", so the store did not overwrite
        // it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
                  "theirs");
        // The stranger's file is removed first, because ExpectWholeMeetings accepts only the
        // batch's own files in the folder.
        std::filesystem::remove(theirs);
        ExpectWholeMeetings(dir.Path(), made);
    }
}

// Counts what reaches the disk one by one and what together.
class CountingBatchSink : public AtomicFileSink {
public:
    // Counts only files written one at a time through WriteFile. Staged writes are not counted
    // here.
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        ++writes;
        AtomicFileSink::WriteFile(path, data);
    }
    void FlushStaged(const std::string& folder) override
    {
        ++contentFlushes;
        AtomicFileSink::FlushStaged(folder);
    }
    void FlushFolder(const std::string& folder) override
    {
        ++folderFlushes;
        AtomicFileSink::FlushFolder(folder);
    }
    int writes = 0;
    int contentFlushes = 0;
    int folderFlushes = 0;
};

TEST(ImportBatch, ManyEventsAreWrittenInOnePassIndexedAndRemembered)
{
    test::TempDir dir;
    test::TempDir cache;
    FixedClock clock = test::MakeFixedClock();
    std::vector<ImportedAppointment> events;
    // Sixty events, one hour apart from 1 May 2026. Events come in pairs that share a uid and
    // differ in occurrence, so each (uid, occurrence) is unique: event 7 is uid-3, occurrence 1.
    for (int i = 0; i < 60; ++i) {
        ImportedAppointment a;
        a.subject = "Event " + std::to_string(i);
        a.start = DateTime::FromParts(2026, 5, 1).AddSeconds(3600 * i);
        a.attendees = "Ana " + std::to_string(i) + "\r\nBo\r\n";
        a.uid = "uid-" + std::to_string(i / 2);
        a.occurrence = std::to_string(i % 2);
        events.push_back(a);
    }
    // The copy of event 7 is the single event that NotImported skips.
    events.push_back(events[7]); // named twice in one file: imported once
    CountingBatchSink sink;
    std::vector<CreatedMeeting> made;
    {
        MeetingStore store(dir.Path(), clock, sink);
        store.UseIndex(cache.File("quillory/index.sqlite"));
        store.LoadAll();
        ImportedEvents imported(store);
        int skipped = 0;
        const auto fresh = imported.NotImported(events, skipped);
        EXPECT_EQ(skipped, 1);
        made = imported.ImportAll(fresh);
        ASSERT_EQ(made.size(), 60u);
        // The meetings travel through staged writes. The imported-events list is the one file
        // written alone. The whole batch needs one content flush and two folder flushes.
        EXPECT_EQ(sink.writes, 1) << "only the list is written alone";
        EXPECT_EQ(sink.contentFlushes, 1);
        EXPECT_EQ(sink.folderFlushes, 2);
        for (size_t i = 0; i < made.size(); ++i) {
            ASSERT_FALSE(made[i].error);
            // Index i of `made` lines up with events[i] because the duplicate was the last event
            // and was filtered out.
            EXPECT_EQ(store.GetMeeting(made[i].key).title, events[i].subject);
        }
    }
    // The batch put its files into the index itself: read as it is, it finds them.
    MeetingIndex index(cache.File("quillory/index.sqlite"), dir.Path());
    // The lower-case query matches "Ana 59", and only meeting 59's attendees file, through the
    // index the batch filled.
    EXPECT_EQ(
        index.ItemFilesMatching("ana 59"),
        (std::unordered_set<std::string>{FileName(dir.Path(), kAttendeesFile, made[59].key)}));
    MeetingStore store(dir.Path(), clock);
    store.UseIndex(cache.File("quillory/index.sqlite"));
    store.LoadAll();
    EXPECT_EQ(store.Size(), 60u);
    ImportedEvents again(store);
    int skipped = 0;
    // Once all 60 are remembered, all 61 events are skipped, the duplicate included.
    EXPECT_TRUE(again.NotImported(events, skipped).empty());
    EXPECT_EQ(skipped, 61);
}

TEST(ImportBatch, AListThatCannotBeWrittenTakesBackEveryMeetingItWouldName)
{
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    // A folder where the list should go: its write fails.
    std::filesystem::create_directories(dir.File(kImportedEventsFile) + "/x");
    MeetingStore store(dir.Path(), clock);
    std::vector<ImportedAppointment> events(3);
    for (int i = 0; i < 3; ++i) {
        events[size_t(i)].subject = "E" + std::to_string(i);
        events[size_t(i)].start = DateTime::FromParts(2026, 5, 1 + i);
        // Event 1 has an empty uid, so the list has no entry for it, and its meeting is kept even
        // though the list write fails.
        events[size_t(i)].uid = i == 1 ? "" : "u" + std::to_string(i);
    }
    ImportedEvents imported(store);
    const std::vector<CreatedMeeting> made = imported.ImportAll(events);
    EXPECT_TRUE(made[0].error && made[2].error);
    ASSERT_FALSE(made[1].error) << "a meeting the list cannot hold stays";
    EXPECT_EQ(store.Size(), 1u);
    // The blocking folder is removed. Afterwards only meeting 1's attendees file and meeting file
    // may remain, so the taken-back meetings left nothing behind.
    std::filesystem::remove_all(dir.File(kImportedEventsFile));
    EXPECT_EQ(FolderNames(dir.Path()),
              (std::vector<std::string>{FileName(dir.Path(), kAttendeesFile, made[1].key),
                                        FileName(dir.Path(), kMeetingFile, made[1].key)}));
    // A taken-back event must not be recorded as imported, so a later import can try it again.
    EXPECT_FALSE(imported.Contains(events[0]));
}

TEST(ImportAttendees, KeepTheirAddressesAsTheEditorAndTheRequestTakeThem)
{
    struct Case {
        const char* property;
        const char* entry;
        CalendarPerson person; // as the request reads the entry
    };
    // The cases cover: a CN with mailto gives "name <address>"; no CN gives the bare address;
    // "MAILTO" in capitals is accepted and the address keeps its case; a quoted CN keeps its
    // comma; a CN equal to the address collapses to the address; a non-mailto URI keeps only the
    // name.
    const Case cases[] = {
        {"ATTENDEE;CN=Ana Díaz:mailto:ana@example.org",
         "Ana Díaz <ana@example.org>",
         {"Ana Díaz", "ana@example.org"}},
        {"ATTENDEE:mailto:ana@example.org", "ana@example.org", {"", "ana@example.org"}},
        {"ATTENDEE;CN=Ana:MAILTO:Ana@Example.org",
         "Ana <Ana@Example.org>",
         {"Ana", "Ana@Example.org"}},
        {"ATTENDEE;CN=\"Díaz, Ana\":mailto:ana@example.org",
         "Díaz, Ana <ana@example.org>",
         {"Díaz, Ana", "ana@example.org"}},
        {"ATTENDEE;CN=ana@example.org:mailto:ana@example.org",
         "ana@example.org",
         {"", "ana@example.org"}},
        {"ATTENDEE;CN=Room 4:urn:uuid:6f1c2d1e-0b7a-4a57-9d2b-2f0c3a4b5c6d",
         "Room 4",
         {"Room 4", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // A minimal calendar with a single event, around the one property under test.
        const std::string ics = std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\n"
                                            "UID:a@x\r\nDTSTART:20260401T090000\r\n"
                                            "SUMMARY:Plan\r\n") +
                                c.property + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const auto events = ReadCalendarEvents(ics, DateTime::FromParts(2026, 3, 1)).events;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(AttendeeNames(events[0].attendees), std::vector<std::string>{c.entry});
        // Parsing the stored entry must give back the person the request is built from.
        EXPECT_EQ(ParsePerson(c.entry), c.person);
    }

    // A request made from the imported meeting invites her at her address.
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store(dir.Path(), clock);
    const auto events = ReadCalendarEvents("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a@x\r\n"
                                           "DTSTART:20260401T090000\r\nSUMMARY:Plan\r\n"
                                           "ATTENDEE;CN=Ana Díaz:mailto:ana@example.org\r\n"
                                           "END:VEVENT\r\nEND:VCALENDAR\r\n",
                                           DateTime::FromParts(2026, 3, 1))
                            .events;
    const std::string key = ImportedEvents(store).Import(events.at(0));
    std::string request = BuildMeetingRequest(store.GetMeeting(key), ListAttendees(dir.Path(), key),
                                              {"Org", "org@example.org"}, clock.Now());
    // Removes each CRLF followed by a space, three characters, so the folded request lines are
    // joined before the search.
    for (size_t fold; (fold = request.find("\r\n ")) != std::string::npos;)
        request.erase(fold, 3);
    // The imported name reaches the request quoted, with the address written as a mailto.
    EXPECT_NE(request.find("ATTENDEE;CN=\"Ana Díaz\";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;"
                           "RSVP=TRUE:mailto:ana@example.org\r\n"),
              std::string::npos)
        << request;
    // The uuid attendee of the cases above never comes through as an address in a request.
    EXPECT_EQ(request.find("urn:uuid"), std::string::npos);
}

} // namespace
