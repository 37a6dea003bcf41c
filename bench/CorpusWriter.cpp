// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/CorpusWriter.h"

#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"

#include <cstdio>
#include <random>
#include <vector>

namespace qul::bench {

namespace {
// Plain writes: a corpus needs no crash safety, and syncing 150,000 files takes minutes.
class PlainSink : public FileSink {
public:
    // Binary mode writes the bytes unchanged, including the "\r\n" inside texts. An existing file
    // is truncated.
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (!f)
            throw FileError(path, "Cannot create the file");
        std::fwrite(data.data(), 1, data.size(), f);
        std::fclose(f);
    }
    void RemoveFile(const std::string& path) override { std::remove(path.c_str()); }
};

// Word lists for Pick. Several entries use Greek, Cyrillic or Japanese script, and some in kPoints
// and kMinutes hold "\r\n", so the corpus contains multi-line and non-ASCII texts.
const std::vector<std::string> kTopics = {
    "Budget review",          "Quarterly planning", "Board meeting",      "Project kick-off",
    "Design review",          "Sales forecast",     "Team retrospective", "Hiring panel",
    "Customer workshop",      "Safety briefing",    "Release planning",   "Marketing sync",
    "Σύσκεψη προϋπολογισμού", "Планёрка отдела",    "週次定例会議",       "Réunion d'équipe",
    "Supplier negotiation",   "Training session",   "Audit follow-up",    "Strategy offsite"};
const std::vector<std::string> kVenues = {"Room 4",
                                          "Main hall",
                                          "Board room",
                                          "Video call",
                                          "Cafeteria",
                                          "Lab 2",
                                          "Head office, 3rd floor",
                                          "Αίθουσα Β",
                                          "Переговорная 1",
                                          "会議室A"};
const std::vector<std::string> kPeople = {
    "Ann Lee",      "Bram de Vries", "Chiara Rossi",  "Dmitri Ivanov", "Eleni Papadopoulou",
    "Farid Haddad", "Grace O'Neill", "Hiro Tanaka",   "Inés García",   "Jonas Berg",
    "Kavya Rao",    "Lena Schmidt",  "Мария Петрова", "田中花子",      "Zoë Müller"};
const std::vector<std::string> kPoints = {"Welcome and apologies",
                                          "Minutes of the last meeting",
                                          "Budget figures for the quarter",
                                          "Progress on open actions",
                                          "Risks and issues",
                                          "Any other business",
                                          "Hiring plan\r\nand onboarding",
                                          "Customer feedback",
                                          "Schedule for next release",
                                          "Κατανομή πόρων",
                                          "Отчёт о продажах"};
const std::vector<std::string> kTodos = {"Send the minutes to all attendees",
                                         "Book the room for next month",
                                         "Update the forecast spreadsheet",
                                         "Call the supplier about delivery dates",
                                         "Prepare the slides",
                                         "Review the contract draft",
                                         "Collect feedback from the team"};
const std::vector<std::string> kMinutes = {
    "The budget was approved with one change.",
    "Action items were reviewed; two are late.",
    "The team agreed to move the release by one week.",
    "Customer visit planned for the next quarter.\r\nOwner: sales.",
    "Решение принято единогласно.",
    "全員が次回の日程に合意した。"};

// The list must not be empty: with size 0, size() - 1 wraps around to the largest size_t.
template <class T> const T& Pick(std::mt19937& rng, const std::vector<T>& list)
{
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)];
}
// Both ends are included, so Between(rng, 0, 3) returns 0, 1, 2 or 3.
int Between(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
} // namespace

// Every random value comes from the one rng, in a fixed order. Adding, removing or reordering a
// draw changes every meeting after it, even for the same seed.
void WriteCorpus(const std::string& dir, int count, uint32_t seed)
{
    MakeDirectories(dir);
    std::mt19937 rng(seed);
    PlainSink sink;
    // Keys as if the meetings had been created one per minute from 2019 on.
    const DateTime created = DateTime::FromParts(2019, 1, 1, 8, 0, 0);
    for (int i = 0; i < count; ++i) {
        Meeting m;
        // Keys are 61 seconds apart: i = 2 gives 2019-01-01 08:02:02. They are also in the same
        // order as i.
        m.key = FormatKey(created.AddSeconds(int64_t(i) * 61).Civil());
        // Follows i without gaps: i = 0 gives M-1000 and i = 24 gives M-1024.
        m.meetingId = "M-" + std::to_string(1000 + i);
        // Ranges from 0 to 2920 days after 2019-01-01, so the latest possible date falls at the
        // end of 2026.
        const int64_t dayOffset = Between(rng, 0, 8 * 365);
        // A first draw of 0-7 (8 in 10) picks an hour from 8 to 17; otherwise any hour from 0 to
        // 23 is picked. Only one of the two branches is evaluated, so each meeting takes exactly
        // two draws here.
        const int hour = Between(rng, 0, 9) < 8 ? Between(rng, 8, 17) : Between(rng, 0, 23);
        // Minutes come out as 0, 15, 30 or 45.
        m.dateTime = DateTime::FromParts(2019, 1, 1)
                         .AddDays(dayOffset)
                         .WithTime(hour, Between(rng, 0, 3) * 15, 0);
        m.title = Pick(rng, kTopics);
        m.venue = Pick(rng, kVenues);
        m.presidedBy = Pick(rng, kPeople);
        m.notes = "Prepared by " + Pick(rng, kPeople) + ".\r\nBring the latest figures.";
        m.icon = Between(rng, 0, 71);
        // The meeting file is written first. Its item files below are tied to it by m.key.
        WriteMeetingFile(dir, m, sink);

        AgendaList agenda;
        // `a` is drawn once and `t` counts up to it. Points are 900 seconds apart from the meeting
        // time: three points at 10:00 give 10:00, 10:15 and 10:30.
        for (int a = Between(rng, 2, 5), t = 0; t < a; ++t)
            agenda.push_back({m.dateTime.AddSeconds(t * 900), Pick(rng, kPoints)});
        AttendeeList attendees;
        // Pick draws with replacement, so one person can appear more than once among the
        // attendees.
        for (int a = Between(rng, 2, 8), t = 0; t < a; ++t)
            attendees.push_back(Pick(rng, kPeople));
        TodoList todos;
        // Elements of a braced initialiser are evaluated left to right, so the text and the two
        // numbers are always drawn in this order.
        for (int a = Between(rng, 1, 4), t = 0; t < a; ++t)
            todos.push_back({Pick(rng, kTodos), Between(rng, 0, 2), Between(rng, 0, 1)});
        MinuteList minutes;
        for (int a = Between(rng, 1, 3), t = 0; t < a; ++t)
            minutes.push_back(Pick(rng, kMinutes));
        DocumentList documents;
        // Between 0 and 2 documents. Their names and paths use only t and meetingId and take no
        // random draws.
        for (int a = Between(rng, 0, 2), t = 0; t < a; ++t)
            documents.push_back({"Report " + std::to_string(t + 1),
                                 "/home/shared/meetings/" + m.meetingId + "/report-" +
                                     std::to_string(t + 1) + ".pdf"});
        WriteItemFile<AgendaFormat>(dir, m.key, agenda, sink);
        WriteItemFile<AttendeesFormat>(dir, m.key, attendees, sink);
        WriteItemFile<TodoFormat>(dir, m.key, todos, sink);
        WriteItemFile<MinutesFormat>(dir, m.key, minutes, sink);
        // Documents is the only list that can be empty; every other list has at least one entry,
        // so its file is always written.
        if (!documents.empty())
            WriteItemFile<DocumentsFormat>(dir, m.key, documents, sink);
    }
}

} // namespace qul::bench
