// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace qul;

namespace {

// Checks the search layer from its smallest parts up: case-blind counting of a pattern in text,
// the snippet cut around a first match, the span of dates each search scope covers, and the rows
// SearchEngine returns for meetings held in a MeetingStore. The first three are table tests on
// free functions. The SearchTest fixture makes a store in a temporary folder with a fixed clock,
// adds meetings and item files, and compares row texts. A result runs as one info row, then for
// each meeting found a meeting row with its total and one section row per section that matched.
TEST(CountOccurrences, IgnoresCaseOfEveryTypedLetterWithoutOverlap)
{
    struct Case {
        const char* text;
        const char* pattern;
        int count;
    };
    // A match is used up before the search goes on, so "aaaa" holds "aa" twice, not three times;
    // case is folded on both sides, and a pattern longer than the text counts 0. The remaining
    // rows fold letters beyond ASCII, whose upper and lower forms can take a different number of
    // bytes.
    const Case cases[] = {
        {"aaaa", "aa", 2},
        {"AAAA", "aa", 2},
        {"Meeting MEETING meeting", "meet", 3},
        {"abc", "abcd", 0},
        {"\xC3\x89"
         "cole \xC3\xA9"
         "cole",
         "\xC3\xA9"
         "COLE",
         2}, // École école
        {"\xC5\x81\xC3\x93"
         "D\xC5\xB9",
         "\xC5\x82\xC3\xB3"
         "d\xC5\xBA",
         1}, // ŁÓDŹ / łódź
        {"\xCE\xA3\xCE\x9F\xCE\xA6\xCE\x8A\xCE\x91", "\xCF\x83\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1", 1},
        {"\xCF\x82", "\xCE\xA3", 1}, // final sigma
        {"\xD0\x9F\xD0\xA0\xD0\x98\xD0\x92\xD0\x95\xD0\xA2 \xD0\x81",
         "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xD1\x91", 1}, // ПРИВЕТ Ё
        {"\xE1\xBA\xA0"
         "N",
         "\xE1\xBA\xA1"
         "n",
         1},                         // Vietnamese Ạ
        {"\xC3\xBF", "\xC5\xB8", 1}, // ÿ Ÿ
        {"\xE2\x84\xAA", "K", 1},    // Kelvin sign
    };
    // Streaming text and pattern into the expectation names the row that failed.
    for (const auto& c : cases)
        EXPECT_EQ(CountOccurrences(c.text, c.pattern), c.count) << c.text << " / " << c.pattern;
}

TEST(SearchSnippet, ShowsTheFirstMatchAsWrittenWithItsContextOnOneLine)
{
    struct Case {
        const char* text;
        const char* pattern;
        const char* snippet; // the match between [ and ]
    };
    // The second row shows the snippet trimmed, with each run of line breaks, tabs and blanks
    // turned into one space; the third shows a long text cut on both sides, each cut marked with
    // an ellipsis.
    const Case cases[] = {
        {"Budget review", "budget", "[Budget] review"},
        {"  first line\r\nsecond BUDGET line\n\tthird", "budget",
         "first line second [BUDGET] line third"},
        {"a long introduction that goes on and on before the word budget appears and then "
         "a long tail follows it for a while",
         "budget", "\u2026on and on before the word [budget] appears and then a long\u2026"},
        // Two-byte letters fold in place; the match keeps the case it was written in.
        {"\xD0\x91\xD0\xAE\xD0\x94\xD0\x96\xD0\x95\xD0\xA2 2027", "\xD0\xB1\xD1\x8E\xD0\xB4",
         "[\xD0\x91\xD0\xAE\xD0\x94]\xD0\x96\xD0\x95\xD0\xA2 2027"},
        // A malformed byte before the match does not shift it; cuts fall between characters.
        {"\xFF\xCE\xB1\xCE\xB2 plan", "PLAN", "\xFF\xCE\xB1\xCE\xB2 [plan]"},
    };
    for (const auto& c : cases) {
        // FindFirst gives an empty result when nothing matches, so the match is asserted before
        // MakeSnippet uses it.
        OccurrenceCounter counter(c.pattern);
        const auto match = counter.FindFirst(c.text);
        ASSERT_TRUE(match) << c.text;
        const Snippet s = MakeSnippet(c.text, *match);
        // matchAt and matchLength are byte offsets into the snippet text, not into the source, so
        // brackets put around that span show both where the cuts landed and what was marked.
        const std::string marked = s.text.substr(0, s.matchAt) + "[" +
                                   s.text.substr(s.matchAt, s.matchLength) + "]" +
                                   s.text.substr(s.matchAt + s.matchLength);
        EXPECT_EQ(marked, c.snippet) << c.text;
    }
    EXPECT_FALSE(OccurrenceCounter("xyz").FindFirst("no match here"));
}

TEST(SearchRange, ScopesCoverWholeDaysFromMidnight)
{
    struct Case {
        SearchScope scope;
        DateTime d1, d2;
        const char* first;
        const char* last;
    };
    // A Wednesday afternoon; its 15:00 must vanish from every range start.
    const DateTime wed = DateTime::FromParts(2008, 2, 13, 15, 0);
    // Agenda takes the month of d1 (2008 is a leap year, so it ends on the 29th); Month also uses
    // only d1, here 31 December 2006; Week runs Sunday the 10th to Saturday the 16th, also when d1
    // is that Sunday; DateRange stretches from d1's midnight to the last second of d2's day, so
    // 01:00 on 1 March becomes 23:59:59.
    const Case cases[] = {
        {SearchScope::Agenda, wed, wed, "2008-02-01T00:00:00", "2008-02-29T23:59:59"},
        {SearchScope::Month, DateTime::FromParts(2006, 12, 31), wed, "2006-12-01T00:00:00",
         "2006-12-31T23:59:59"},
        {SearchScope::Day, wed, wed, "2008-02-13T00:00:00", "2008-02-13T23:59:59"},
        {SearchScope::Week, wed, wed, "2008-02-10T00:00:00", "2008-02-16T23:59:59"},
        {SearchScope::Week, DateTime::FromParts(2008, 2, 10), wed, "2008-02-10T00:00:00",
         "2008-02-16T23:59:59"},
        {SearchScope::DateRange, wed, DateTime::FromParts(2008, 3, 1, 1), "2008-02-13T00:00:00",
         "2008-03-01T23:59:59"},
    };
    for (const auto& c : cases) {
        // Both ends are inclusive and are compared as ISO text.
        const SearchRange r = RangeOfScope(c.scope, c.d1, c.d2);
        EXPECT_EQ(r.first.Iso(), c.first);
        EXPECT_EQ(r.last.Iso(), c.last);
    }
}

// Members are built in declaration order, so dir and clock exist before store uses them, and clock
// before options reads it.
class SearchTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};
    // Starts from the defaults tied to the clock's now; a test may replace it before building an
    // engine.
    SearchOptions options = SearchOptions::Initial(clock.Now());

    std::string Add(const std::string& title, const DateTime& when, const std::string& notes = {})
    {
        // Only title, time and notes are set; the store assigns the key.
        Meeting m;
        m.title = title;
        m.dateTime = when;
        m.notes = notes;
        return store.CreateMeeting(m);
    }
    // Keeps each row's display text so a whole result compares as one vector.
    std::vector<std::string> Texts(const SearchResults& rows)
    {
        std::vector<std::string> texts;
        for (const auto& r : rows)
            texts.push_back(r.text);
        return texts;
    }
    using Texts_ = std::vector<std::string>;
};

TEST_F(SearchTest, RowsPerSectionWithTheMeetingTotal)
{
    // "aa" appears twice in the title and once in the agenda item "AA", so the meeting row totals
    // 3 while the two section rows give 2 and 1.
    const std::string key = Add("aa and aa", DateTime::FromParts(2006, 5, 1, 9));
    WriteItemFile<AgendaFormat>(dir.Path(), key, {{DateTime::FromParts(2006, 5, 1, 9), "AA"}});
    SearchEngine engine(store, options);
    // Day scope on 1 May takes in the 09:00 meeting; the last argument false searches every
    // section without looking at the option flags.
    const auto rows =
        engine.SearchMeetings(DateTime::FromParts(2006, 5, 1), DateTime::FromParts(2006, 5, 1),
                              "aa", SearchScope::Day, false);
    EXPECT_EQ(Texts(rows),
              (Texts_{"Searching For the Text aa", "aa and aa (3 Occurrences)",
                      "2 Occurrences found in the Title", "1 Occurrence found in the Agenda"}));
    // Row 0 is the info row, row 1 the meeting, the rows after it are sections, and each section
    // row carries the meeting's key.
    EXPECT_EQ(rows[0].kind, SearchRowKind::Info);
    EXPECT_EQ(rows[1].kind, SearchRowKind::Meeting);
    EXPECT_EQ(rows[2].kind, SearchRowKind::Section);
    EXPECT_EQ(rows[2].key, key);
    EXPECT_EQ(rows[1].when.Iso(), "2006-05-01T09:00:00");
    // A section's snippet is its first matching item as written, so the agenda snippet keeps "AA"
    // in capitals.
    EXPECT_EQ(rows[2].snippet.text, "aa and aa");
    EXPECT_EQ(rows[3].snippet.text, "AA");
}

TEST_F(SearchTest, ASectionRowShowsItsFirstMatchingItem)
{
    const std::string key = Add("x", DateTime::FromParts(2006, 5, 1, 9));
    // The first minute does not match, so the section snippet comes from the second, while the
    // count of 2 covers the second and third.
    WriteItemFile<MinutesFormat>(dir.Path(), key,
                                 {"nothing here", "the budget was agreed", "budget again"});
    // The document's name lacks the word but its path holds it, so a Document Paths row appears
    // with the path as snippet; the rows are info, meeting, minutes and paths.
    WriteItemFile<DocumentsFormat>(dir.Path(), key, {{"plan", "/budget/plan.ods"}});
    SearchEngine engine(store, options);
    const auto rows = engine.SearchOneMeeting(key, "BUDGET", false);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].text, "2 Occurrences found in the Minutes");
    EXPECT_EQ(rows[2].snippet.text, "the budget was agreed");
    // The marked span is the text's lower-case "budget", though the pattern was typed in capitals.
    EXPECT_EQ(rows[2].snippet.text.substr(rows[2].snippet.matchAt, rows[2].snippet.matchLength),
              "budget");
    EXPECT_EQ(rows[3].snippet.text, "/budget/plan.ods");
}

TEST_F(SearchTest, EverySectionInItsOrder)
{
    // Each field and file holds one x except the attendees, which hold x and X, and the document
    // paths, where "/x/x" has two; nine sections with 1 plus two with 2 gives 13.
    Meeting m;
    m.title = "x";
    m.meetingId = "x";
    m.presidedBy = "x";
    m.venue = "x";
    m.notes = "x";
    m.dateTime = DateTime::FromParts(2006, 5, 1, 9);
    const std::string key = store.CreateMeeting(m);
    WriteItemFile<AgendaFormat>(dir.Path(), key, {{m.dateTime, "x"}});
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {"x", "X"});
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"x"});
    WriteItemFile<TodoFormat>(dir.Path(), key, {{"x", 0, 0}});
    WriteItemFile<DocumentsFormat>(dir.Path(), key, {{"x", "/a"}, {"nothing", "/x/x"}});
    SearchEngine engine(store, options);
    // Blanks around the key still find the meeting, and sections come out in this fixed order, not
    // the order the files were written.
    EXPECT_EQ(
        Texts(engine.SearchOneMeeting(" " + key + " ", "X", false)),
        (Texts_{"Searching For the Text X", "x (13 Occurrences)", "1 Occurrence found in the Title",
                "1 Occurrence found in the Meeting Id", "1 Occurrence found in the Presided By",
                "1 Occurrence found in the Venue", "1 Occurrence found in the Agenda",
                "2 Occurrences found in the Attendees", "1 Occurrence found in the Minutes",
                "1 Occurrence found in the To-Dos", "1 Occurrence found in the Document Names",
                "2 Occurrences found in the Document Paths", "1 Occurrence found in the Notes"}));
}

TEST_F(SearchTest, WeekEndsOnSaturdayNightAndStartsAtSundayMidnight)
{
    // The four times sit on both edges of the week of 10 to 16 February 2008; "day" also matches
    // "next sunday", which falls one second after the week ends and so is left out.
    Add("before", DateTime::FromParts(2008, 2, 9, 23, 59, 59));
    Add("sunday", DateTime::FromParts(2008, 2, 10, 0, 0, 0));
    Add("saturday", DateTime::FromParts(2008, 2, 16, 23, 59, 59));
    Add("next sunday", DateTime::FromParts(2008, 2, 17, 0, 0, 0));
    SearchEngine engine(store, options);
    const DateTime wed = DateTime::FromParts(2008, 2, 13);
    EXPECT_EQ(Texts(engine.SearchMeetings(wed, wed, "day", SearchScope::Week, false)),
              (Texts_{"Searching For the Text day", "sunday (1 Occurrence)",
                      "1 Occurrence found in the Title", "saturday (1 Occurrence)",
                      "1 Occurrence found in the Title"}));
}

// Results came in the order the meetings were made, not the order they are held.
TEST_F(SearchTest, ResultsAreInTheMeetingsDateOrderWhateverOrderTheyWereMade)
{
    // Made out of date order, with two on 1 February whose later one was made first.
    Add("march budget", DateTime::FromParts(2006, 3, 20, 9));
    Add("january budget", DateTime::FromParts(2006, 1, 5, 9));
    Add("february budget", DateTime::FromParts(2006, 2, 1, 14));
    Add("february early budget", DateTime::FromParts(2006, 2, 1, 8));
    SearchEngine engine(store, options);
    const auto rows =
        engine.SearchMeetings(DateTime::FromParts(2006, 1, 1), DateTime::FromParts(2006, 12, 31),
                              "budget", SearchScope::DateRange, false);
    // Keeps only meeting rows, so section rows stay out of the comparison.
    std::vector<std::string> meetings;
    for (const auto& r : rows)
        if (r.kind == SearchRowKind::Meeting)
            meetings.push_back(r.text);
    EXPECT_EQ(meetings,
              (Texts_{"january budget (1 Occurrence)", "february early budget (1 Occurrence)",
                      "february budget (1 Occurrence)", "march budget (1 Occurrence)"}));
}

TEST_F(SearchTest, RestrictSearchesOnlyTheChosenSections)
{
    const std::string key = Add("budget", DateTime::FromParts(2006, 5, 1, 9), "no match");
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"budget"});
    // A default-constructed SearchOptions with every section off except the notes.
    options = SearchOptions{};
    options.details = options.agenda = options.attendees = options.todo = options.minutes =
        options.documents = 0;
    options.notes = 1;
    SearchEngine engine(store, options);
    const DateTime d = DateTime::FromParts(2006, 5, 1);
    // With restrict true only the notes are searched, and "no match" lacks the word, so the info
    // row is followed by "No Result Found".
    EXPECT_EQ(Texts(engine.SearchMeetings(d, d, "budget", SearchScope::DateRange, true)),
              (Texts_{"Searching For the Text budget", "No Result Found"}));
    // With restrict false the flags are ignored: info, meeting, title and minutes rows make 4.
    EXPECT_EQ(engine.SearchMeetings(d, d, "budget", SearchScope::DateRange, false).size(), 4u);
    // The engine sees this change made after it was built, so it reads the fixture's options at
    // each search.
    options.minutes = 1;
    EXPECT_EQ(Texts(engine.SearchMeetings(d, d, "budget", SearchScope::DateRange, true)),
              (Texts_{"Searching For the Text budget", "budget (1 Occurrence)",
                      "1 Occurrence found in the Minutes"}));
}

TEST_F(SearchTest, OneMeetingWithoutARecordOrWithoutAnyMeeting)
{
    SearchEngine engine(store, options);
    // With an empty store and a key that has no files, the info row is followed by "No Result
    // Found".
    EXPECT_EQ(Texts(engine.SearchOneMeeting("2001010100000000", "a", false)),
              (Texts_{"Searching For the Text a", "No Result Found"}));
    Add("other", DateTime::FromParts(2006, 5, 1, 9));
    // A to-do file for a key that has no meeting file; the store holds only the unrelated "other".
    WriteItemFile<TodoFormat>(dir.Path(), "2001010100000000", {{"a", 1, 0}});
    // The item file alone is searched: its meeting row has an empty title, hence the leading blank
    // in " (1 Occurrence)".
    EXPECT_EQ(Texts(engine.SearchOneMeeting("2001010100000000", "a", false)),
              (Texts_{"Searching For the Text a", " (1 Occurrence)",
                      "1 Occurrence found in the To-Dos"}));
}

} // namespace
