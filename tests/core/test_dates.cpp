// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DateTime.h"
#include "core/store/SearchOptions.h"
#include "core/store/TextForms.h"

#include <clocale>
#include <gtest/gtest.h>

using namespace qul;

namespace {

TEST(DateTime, OleValues)
{
    // A value counts days from 1899-12-30, with the time of day as a fraction. 1900-01-01 is two
    // days after that start, and noon adds 0.5, so the result is 2.5.
    EXPECT_DOUBLE_EQ(DateTime::FromParts(1899, 12, 30).Value(), 0.0);
    EXPECT_DOUBLE_EQ(DateTime::FromParts(1900, 1, 1, 12, 0).Value(), 2.5);
    // One day before the start gives the whole part -1. The 06:00 quarter day is then added away
    // from zero, which gives -1.25 and not -0.75.
    EXPECT_DOUBLE_EQ(DateTime::FromParts(1899, 12, 29, 6, 0).Value(), -1.25);
    // The fraction 0.6042245370 of a day times 86400 is 52205 seconds. That is 14 h (50400) plus
    // 30 min (1800) plus 5 s.
    const CivilDateTime c = DateTime(38791.6042245370).Civil(); // 2006-03-15 14:30:05
    EXPECT_EQ(c.year, 2006);
    EXPECT_EQ(c.month, 3);
    EXPECT_EQ(c.day, 15);
    EXPECT_EQ(c.hour, 14);
    EXPECT_EQ(c.minute, 30);
    EXPECT_EQ(c.second, 5);
    // -1.25 is 06:00 and -1.5 is noon on the same day. So the less negative value is the earlier
    // time, and comparison must follow the time rather than the raw number.
    EXPECT_LT(DateTime(-1.25), DateTime(-1.5)); // before the epoch the fraction counts forward
}

TEST(DateTime, WeekdaysAndParsing)
{
    // Weekdays are numbered 1 for Sunday through 7 for Saturday.
    EXPECT_EQ(DateTime::FromParts(2006, 10, 1).DayOfWeek(), 1); // Sunday
    EXPECT_EQ(DateTime::FromParts(2006, 4, 1).DayOfWeek(), 7);  // Saturday
    EXPECT_EQ(DateTime::FromParts(1899, 12, 30).DayOfWeek(), 7);
    EXPECT_EQ(DateTime::Parse("2006-03-15T14:30:25")->Iso(), "2006-03-15T14:30:25");
    EXPECT_EQ(DateTime::Parse("2006-03-15")->Iso(), "2006-03-15T00:00:00");
    EXPECT_EQ(DateTime::Parse("2004-02-29 08:05")->Iso(), "2004-02-29T08:05:00");
    // Each string breaks one rule: an empty string, a one-digit month, 29 February in a common
    // year, month 13, hour 25, trailing text, another field order, and a zone suffix.
    for (const char* bad : {"", "2006-3-15", "2005-02-29", "2006-13-01", "2006-03-15T25:00",
                            "2006-03-15X", "15/03/2006", "2006-03-15T10:00:00Z"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(TextForms, DaysInMonth)
{
    EXPECT_EQ(DaysInMonth(2004, 2), 29);
    EXPECT_EQ(DaysInMonth(2005, 2), 28);
    EXPECT_EQ(DaysInMonth(2006, 4), 30);
    EXPECT_EQ(DaysInMonth(2006, 1), 31);
    // 2100 is divisible by 100 but not by 400. 2000 below is divisible by 400.
    EXPECT_EQ(DaysInMonth(2100, 2), 28); // not every fourth year is a leap year
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
}

TEST(TextForms, LocaleTextsDropTheSeconds)
{
    // Pins the C locale so the formats and texts below do not depend on the machine running the
    // test.
    std::setlocale(LC_ALL, "C");
    const DateTime dt = DateTime::FromParts(2006, 3, 15, 14, 30, 25);
    EXPECT_EQ(TimeFormatWithoutSeconds(), "%H:%M");
    EXPECT_EQ(TimeText(dt), "14:30");
    EXPECT_EQ(DateText(dt), "03/15/2006"); // four-digit years everywhere
    EXPECT_EQ(DateTimeText(dt), "03/15/2006 14:30");
}

TEST(SearchOptions, ByteLayoutAndProfileForm)
{
    // DateTime's second argument sets the status that is stored just after the value.
    SearchOptions o = SearchOptions::Initial(DateTime(2.5));
    o.to = DateTime(3.0, 2);
    o.dateRange = 1;
    o.notes = 0;
    // The first eight bytes hold the 2.5 value low byte first, so its two high bytes land at
    // indices 6 and 7.
    const auto b = o.ToBytes();
    EXPECT_EQ(b[6], std::byte{0x04}); // 2.5 = 0x4004000000000000
    EXPECT_EQ(b[7], std::byte{0x40});
    EXPECT_EQ(b[20], std::byte{2}); // to status after the to value
    EXPECT_EQ(b[24], std::byte{1}); // date range
    EXPECT_EQ(b[28], std::byte{1}); // details
    EXPECT_EQ(b[52], std::byte{0}); // notes
    const std::string text = o.ToProfileString();
    // Each byte is written as two hex digits in storage order, so the first 16 characters spell
    // the eight bytes of 2.5.
    ASSERT_EQ(text.size(), 114u);
    EXPECT_EQ(text.substr(0, 16), "0000000000000440");
    // The text is valid, so the fallback time 9.0 must not show up in the result.
    EXPECT_EQ(SearchOptions::FromProfileString(text, DateTime(9.0)), o);
}

TEST(SearchOptions, DamagedProfileGivesInitialValues)
{
    const DateTime now = DateTime::FromParts(2006, 3, 15, 14, 30, 25);
    const SearchOptions initial = SearchOptions::Initial(now);
    // The good text is built from a different time than now. A damaged text that was wrongly
    // accepted would then differ from Initial(now).
    std::string good = SearchOptions::Initial(DateTime(2.0)).ToProfileString();
    std::string badSum = good;
    // Only the last character changes, so the text keeps its length and hex form yet must still be
    // rejected.
    badSum.back() = badSum.back() == '0' ? '1' : '0';
    for (const std::string& text :
         {std::string(), good.substr(2), badSum, good + "00", std::string(114, 'G')})
        EXPECT_EQ(SearchOptions::FromProfileString(text, now), initial);
    // In the initial options all seven section flags are 1.
    EXPECT_EQ(initial.details + initial.agenda + initial.attendees + initial.todo +
                  initial.minutes + initial.documents + initial.notes,
              7);
    EXPECT_EQ(initial.dateRange, 0);
}

} // namespace
