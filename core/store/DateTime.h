// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qul {

struct CivilDateTime {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A local date and time held as an OLE Automation date: days since 30 December 1899,
// the fraction being the time of day. The double is kept as read so that a file
// written back is byte-identical; all arithmetic goes through whole seconds.
class DateTime {
public:
    enum Status : int32_t { Valid = 0, Invalid = 1, Null = 2 };

    DateTime() = default;
    explicit DateTime(double oleValue, int32_t status = Valid) : m_value(oleValue), m_status(status)
    {
    }

    static DateTime FromCivil(const CivilDateTime& c);
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0);
    static DateTime FromSerialSeconds(int64_t seconds);
    // "YYYY-MM-DD", "YYYY-MM-DDTHH:MM" or "YYYY-MM-DDTHH:MM:SS" (a space may stand for the T).
    static std::optional<DateTime> Parse(std::string_view text);

    double Value() const { return m_value; }
    int32_t Status() const { return m_status; }

    // Seconds since 1899-12-30 00:00, rounded to the nearest second; monotonic in time
    // also for the negative OLE values before the epoch.
    int64_t SerialSeconds() const;
    CivilDateTime Civil() const;
    int Year() const { return Civil().year; }
    int Month() const { return Civil().month; }
    int Day() const { return Civil().day; }
    int Hour() const { return Civil().hour; }
    int Minute() const { return Civil().minute; }
    int Second() const { return Civil().second; }
    // 1 Sunday to 7 Saturday.
    int DayOfWeek() const;

    DateTime StartOfDay() const;
    DateTime AddDays(int64_t days) const
    {
        return FromSerialSeconds(SerialSeconds() + days * 86400);
    }
    DateTime AddSeconds(int64_t s) const { return FromSerialSeconds(SerialSeconds() + s); }
    DateTime WithTime(int hour, int minute, int second) const;
    DateTime WithoutSeconds() const;

    // "YYYY-MM-DDTHH:MM:SS".
    std::string Iso() const;
    std::string IsoDate() const;

    bool SameDay(const DateTime& o) const;

    friend bool operator==(const DateTime& a, const DateTime& b)
    {
        return a.SerialSeconds() == b.SerialSeconds();
    }
    friend auto operator<=>(const DateTime& a, const DateTime& b)
    {
        return a.SerialSeconds() <=> b.SerialSeconds();
    }

private:
    double m_value = 0.0;
    int32_t m_status = Valid;
};

int64_t DaysFromCivil(int year, int month, int day); // days since 1899-12-30
CivilDateTime CivilFromDays(int64_t days);
bool IsLeapYear(int year);

// Calendar arithmetic shared by the queries and the views.
// The day weeks start on, as DayOfWeek counts (Sunday 1 to Saturday 7): Sunday unless the
// program sets its user's. The tool keeps Sunday.
void SetFirstDayOfWeek(int dayOfWeek);
int FirstDayOfWeek();
// The place of d's day in its week, 1 for the first day of the week.
int WeekColumn(const DateTime& d);
// The 00:00 of the first day of the week of d; the week is the half-open
// [start, start + 7 days).
DateTime StartOfWeek(const DateTime& d);
// The first cell of the six-week grid: the first day of the week before the first of the
// month, a whole week before it when the first is itself a first day of the week.
DateTime MonthGridStart(const DateTime& d);

} // namespace qul
