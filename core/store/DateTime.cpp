// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DateTime.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace qul {

namespace {
// FloorDiv exists because C++ integer division truncates toward zero, while day and minute numbers
// before 1899-12-30 must round down: FloorDiv(-1, 86400) gives -1, so the last second before the
// epoch falls on the previous day.
constexpr int64_t kSecondsPerDay = 86400;
// Days from 1970-01-01 to 1899-12-30.
constexpr int64_t kEpochShift = -25569;

int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}
} // namespace

// Gregorian rule: 1900 is not a leap year, 2000 is.
bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Howard Hinnant's days_from_civil, shifted to the OLE epoch.
int64_t DaysFromCivil(int year, int month, int day)
{
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls at the end of it.
    int64_t y = year - (month <= 2 ? 1 : 0);
    // Floored, so years before 0 land in an earlier 400-year era and yoe stays in 0..399.
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    // March is 0 and February 11.
    const int64_t mp = (month + 9) % 12;
    // (153 * mp + 2) / 5 counts the days in the months before mp from March 1; for April, mp = 1,
    // it gives 31.
    const int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 146097 days, and 719468 moves the count from 0000-03-01 to 1970-01-01. Subtracting
    // kEpochShift moves it on to 1899-12-30, so 1899-12-30 gives 0.
    return era * 146097 + doe - 719468 - kEpochShift;
}

// The exact inverse of DaysFromCivil; only the date fields are set, and the time fields keep their
// zero defaults.
CivilDateTime CivilFromDays(int64_t days)
{
    const int64_t z = days + kEpochShift + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes out the leap days of the 4-, 100- and 400-year cycles, so yoe stays in 0..399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    CivilDateTime c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp 0..9 is March to December; 10 and 11 are January and February of the next year, hence the
    // +1 below.
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
    return c;
}

DateTime DateTime::FromSerialSeconds(int64_t seconds)
{
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    // frac is in [0, 1) because days is floored. For -21600 seconds, days is -1 and frac 0.75, so
    // the result is -1.75, or 1899-12-29 18:00.
    const double frac = static_cast<double>(seconds - days * kSecondsPerDay) / kSecondsPerDay;
    // Before the epoch the OLE value keeps the date in the integer part and the time of day
    // as a positive distance from it: 1899-12-29 06:00 is -1.25.
    if (days >= 0)
        return DateTime(static_cast<double>(days) + frac);
    return DateTime(static_cast<double>(days) - frac);
}

DateTime DateTime::FromCivil(const CivilDateTime& c)
{
    // Fields are not range-checked: hour 24 carries into 00:00 of the next day through the seconds
    // sum.
    return FromSerialSeconds(DaysFromCivil(c.year, c.month, c.day) * kSecondsPerDay +
                             c.hour * 3600 + c.minute * 60 + c.second);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second)
{
    return FromCivil({year, month, day, hour, minute, second});
}

int64_t DateTime::SerialSeconds() const
{
    // Non-finite values and values beyond 1e8 days read as the epoch, which keeps llround within
    // int64.
    if (!std::isfinite(m_value) || std::fabs(m_value) > 1e8)
        return 0;
    const double whole = std::trunc(m_value);
    const double frac = std::fabs(m_value - whole);
    // For -1.75, whole is -1 and frac 0.75, so linear is -0.25 days, or -21600 seconds; this is
    // the reverse of FromSerialSeconds.
    const double linear = whole + frac; // days, monotonic
    return static_cast<int64_t>(std::llround(linear * kSecondsPerDay));
}

CivilDateTime DateTime::Civil() const
{
    const int64_t s = SerialSeconds();
    // Floored, so tod stays in 0..86399 also before the epoch.
    const int64_t days = FloorDiv(s, kSecondsPerDay);
    const int64_t tod = s - days * kSecondsPerDay;
    CivilDateTime c = CivilFromDays(days);
    c.hour = static_cast<int>(tod / 3600);
    c.minute = static_cast<int>(tod / 60 % 60);
    c.second = static_cast<int>(tod % 60);
    return c;
}

int DateTime::DayOfWeek() const
{
    // 1899-12-30 was a Saturday.
    const int64_t days = FloorDiv(SerialSeconds(), kSecondsPerDay);
    // +6 maps day 0, a Saturday, to 6. The double modulo keeps negative days in range: day -1
    // gives 5, which is Friday, and the function returns 6.
    const int64_t idx = ((days + 6) % 7 + 7) % 7; // 0 Sunday
    return static_cast<int>(idx) + 1;
}

DateTime DateTime::StartOfDay() const
{
    // Built anew from seconds, so the result has Valid status and not the original double.
    return FromSerialSeconds(FloorDiv(SerialSeconds(), kSecondsPerDay) * kSecondsPerDay);
}

DateTime DateTime::WithTime(int hour, int minute, int second) const
{
    // Not range-checked: hour 25 lands at 01:00 of the next day.
    return StartOfDay().AddSeconds(hour * 3600 + minute * 60 + second);
}

DateTime DateTime::WithoutSeconds() const
{
    const int64_t s = SerialSeconds();
    return FromSerialSeconds(FloorDiv(s, 60) * 60);
}

bool DateTime::SameDay(const DateTime& o) const
{
    return FloorDiv(SerialSeconds(), kSecondsPerDay) == FloorDiv(o.SerialSeconds(), kSecondsPerDay);
}

std::string DateTime::Iso() const
{
    const CivilDateTime c = Civil();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour,
                  c.minute, c.second);
    return buf;
}

std::string DateTime::IsoDate() const
{
    return Iso().substr(0, 10);
}

namespace {
// Takes exactly `digits` ASCII digits and consumes them only on success; after the check,
// from_chars cannot fail.
bool ReadNumber(std::string_view& s, size_t digits, int& out)
{
    if (s.size() < digits)
        return false;
    for (size_t i = 0; i < digits; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    std::from_chars(s.data(), s.data() + digits, out);
    s.remove_prefix(digits);
    return true;
}
bool Expect(std::string_view& s, char c)
{
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}
} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view s)
{
    CivilDateTime c;
    if (!ReadNumber(s, 4, c.year) || !Expect(s, '-') || !ReadNumber(s, 2, c.month) ||
        !Expect(s, '-') || !ReadNumber(s, 2, c.day))
        return std::nullopt;
    c.hour = c.minute = c.second = 0;
    // With nothing after the day, the time stays 00:00:00.
    if (!s.empty()) {
        if (s.front() != 'T' && s.front() != ' ')
            return std::nullopt;
        s.remove_prefix(1);
        if (!ReadNumber(s, 2, c.hour) || !Expect(s, ':') || !ReadNumber(s, 2, c.minute))
            return std::nullopt;
        if (!s.empty() && (!Expect(s, ':') || !ReadNumber(s, 2, c.second)))
            return std::nullopt;
        // Anything trailing, such as a zone or fraction, is rejected.
        if (!s.empty())
            return std::nullopt;
    }
    // Negative fields cannot occur because only digits are read; a year below 100 is refused.
    if (c.year < 100 || c.month < 1 || c.month > 12 || c.day < 1 || c.hour > 23 || c.minute > 59 ||
        c.second > 59)
        return std::nullopt;
    const int dim[] = {31, IsLeapYear(c.year) ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Rejects, for example, 2023-02-29, while 2024-02-29 passes.
    if (c.day > dim[c.month - 1])
        return std::nullopt;
    return FromCivil(c);
}

namespace {
// Atomic, so a set from one thread and a read from another do not race.
std::atomic<int> g_firstDayOfWeek{1};
} // namespace

void SetFirstDayOfWeek(int dayOfWeek)
{
    // Anything outside 1..7 falls back to Sunday.
    g_firstDayOfWeek = dayOfWeek >= 1 && dayOfWeek <= 7 ? dayOfWeek : 1;
}

int FirstDayOfWeek()
{
    return g_firstDayOfWeek;
}

int WeekColumn(const DateTime& d)
{
    // With Monday (2) as first day, a Sunday gives (1 - 2 + 7) % 7 + 1 = 7.
    return (d.DayOfWeek() - FirstDayOfWeek() + 7) % 7 + 1;
}

DateTime StartOfWeek(const DateTime& d)
{
    return d.StartOfDay().AddDays(-(WeekColumn(d) - 1));
}

DateTime MonthGridStart(const DateTime& d)
{
    const DateTime first = DateTime::FromParts(d.Year(), d.Month(), 1);
    int w = WeekColumn(first) - 1;
    // Column 1 gives 0 here; moving back a full week means the grid always opens with days of the
    // previous month.
    if (w == 0)
        w = 7;
    return first.AddDays(-w);
}

} // namespace qul
