// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/RecurrenceRule.h"

#include "core/store/DateTime.h"

#include <algorithm>

namespace qul {

namespace {

// The day parts repeat every 400 years, a whole number of weeks: a longer search finds nothing new.
constexpr int64_t kDaysOfGregorianCycle = 146097;
// Candidate days and clock slots one expansion may look at before it ends.
constexpr int64_t kMaxCandidates = 4'000'000;

// Copies a libical fixed array up to its first ICAL_RECURRENCE_ARRAY_MAX terminator, or all N
// entries when there is none.
template <size_t N> std::vector<int> Values(const short (&list)[N])
{
    std::vector<int> values;
    for (size_t i = 0; i < N && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        values.push_back(list[i]);
    return values;
}

bool Holds(const std::vector<int>& values, int value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

int64_t DayOf(const icaltimetype& t)
{
    // Counts days from the time's own civil fields; the zone is not consulted.
    return DaysFromCivil(t.year, t.month, t.day);
}

int64_t SecondOf(const icaltimetype& t)
{
    // Seconds on the same count. Example: day 2 at 01:00:30 gives 2*86400 + 3630 = 176430.
    return DayOf(t) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

bool IsSubDaily(icalrecurrencetype_frequency f)
{
    return f == ICAL_SECONDLY_RECURRENCE || f == ICAL_MINUTELY_RECURRENCE ||
           f == ICAL_HOURLY_RECURRENCE;
}

} // namespace

RecurrenceRule::RecurrenceRule(const icalrecurrencetype& rule, const icaltimetype& start)
    : m_rule(rule), m_start(start)
{
    // Only rules by the hour, minute or second are checked; the others are left to the library.
    if (!IsSubDaily(rule.freq))
        return;
    if (start.is_date)
        m_refusal = "a rule by the hour, minute or second on an all-day start";
    else if (!Values(rule.by_set_pos).empty() || !Values(rule.by_week_no).empty())
        m_refusal = "BYSETPOS or BYWEEKNO in a rule by the hour, minute or second";
    // A BYDAY with a position, such as 2MO, refuses the rule. This check runs after the ones
    // above, so its message replaces theirs.
    for (const int day : Values(rule.by_day))
        if (icalrecurrencetype_day_position(short(day)) != 0)
            m_refusal = "a numbered BYDAY in a rule by the hour, minute or second";
}

// Whether a day passes every day part of the rule; BYWEEKNO is left to the library.
bool RecurrenceRule::DayMatches(int64_t day) const
{
    const CivilDateTime c = CivilFromDays(day);
    // Each day part that is present must accept the day. An empty list does not limit anything.
    if (const std::vector<int> months = Values(m_rule.by_month);
        !months.empty() && std::none_of(months.begin(), months.end(), [&](int m) {
            return icalrecurrencetype_month_month(short(m)) == c.month;
        }))
        return false;
    if (const std::vector<int> days = Values(m_rule.by_month_day); !days.empty()) {
        // The month's length is the first of the next month minus the first of this one, with
        // December rolling over to January of the next year. February 2024 gives 29.
        const int length = int(
            DaysFromCivil(c.month == 12 ? c.year + 1 : c.year, c.month == 12 ? 1 : c.month + 1, 1) -
            DaysFromCivil(c.year, c.month, 1));
        // A day also matches its count from the month's end. On 29 Feb 2024 that is 29 - 29 - 1 =
        // -1, so -1 selects the last day.
        if (!Holds(days, c.day) && !Holds(days, c.day - length - 1))
            return false;
    }
    if (const std::vector<int> days = Values(m_rule.by_year_day); !days.empty()) {
        const int ofYear = int(day - DaysFromCivil(c.year, 1, 1)) + 1;
        const int length = IsLeapYear(c.year) ? 366 : 365;
        // The same from the year's end: 31 December of a 365-day year is 365 - 365 - 1 = -1.
        if (!Holds(days, ofYear) && !Holds(days, ofYear - length - 1))
            return false;
    }
    if (const std::vector<int> weekdays = Values(m_rule.by_day); !weekdays.empty()) {
        // 1899-12-30 was a Saturday; the library counts Sunday as 1.
        const int weekday = int(((day % 7) + 7 + 6) % 7) + 1;
        if (std::none_of(weekdays.begin(), weekdays.end(), [&](int d) {
                // Only the weekday is compared here; a BYDAY position is not.
                return int(icalrecurrencetype_day_day_of_week(short(d))) == weekday;
            }))
            return false;
    }
    return true;
}

bool RecurrenceRule::AnyDayMatches(int64_t from, int64_t to) const
{
    // The search is capped at one 400-year cycle, so a far lastDay cannot make the loop long.
    to = std::min(to, from + kDaysOfGregorianCycle);
    for (int64_t day = from; day <= to; ++day)
        if (DayMatches(day))
            return true;
    return false;
}

std::vector<icaltimetype> RecurrenceRule::Starts(int64_t lastDay, size_t most) const
{
    // A refused rule, one without a frequency, or one with no matching day up to lastDay returns
    // nothing without calling the library.
    if (!m_refusal.empty() || m_rule.freq == ICAL_NO_RECURRENCE ||
        !AnyDayMatches(DayOf(m_start), lastDay))
        return {};
    return IsSubDaily(m_rule.freq) ? WithinDays(lastDay, most) : ByLibrary(lastDay, most);
}

std::vector<icaltimetype> RecurrenceRule::ByLibrary(int64_t lastDay, size_t most) const
{
    std::vector<icaltimetype> starts;
    icalrecur_iterator* it = icalrecur_iterator_new(m_rule, m_start);
    // If the library gives no iterator, the result is empty.
    if (!it)
        return starts;
    // Steps are counted too: a rule that gives a time twice must not run for ever.
    size_t steps = 0;
    // Times are kept in the library's order until it runs out, a time falls after lastDay, or
    // `most` are held.
    for (icaltimetype t = icalrecur_iterator_next(it);
         !icaltime_is_null_time(t) && DayOf(t) <= lastDay && starts.size() < most &&
         steps++ < 4 * most;
         t = icalrecur_iterator_next(it))
        starts.push_back(t);
    // The iterator is freed on every path once it has been made.
    icalrecur_iterator_free(it);
    return starts;
}

// Every part of a rule by the hour, minute or second limits, except BYMINUTE and BYSECOND of
// an hourly rule and BYSECOND of a minutely one, which give the times within each step.
std::vector<icaltimetype> RecurrenceRule::WithinDays(int64_t lastDay, size_t most) const
{
    const int64_t unit = m_rule.freq == ICAL_SECONDLY_RECURRENCE   ? 1
                         : m_rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                                   : 3600;
    // An interval of 0 or less counts as 1. Example: MINUTELY with INTERVAL=15 gives a step of 900
    // seconds.
    const int64_t step = unit * std::max<int64_t>(1, m_rule.interval);
    const int64_t first = SecondOf(m_start);
    // The last second of lastDay.
    int64_t last = (lastDay + 1) * 86400 - 1;
    if (!icaltime_is_null_time(m_rule.until)) {
        icaltimetype until = m_rule.until;
        // UNTIL is moved onto the start's clock when both carry a zone. A date UNTIL includes its
        // whole day.
        if (!until.is_date && until.zone && m_start.zone)
            until = icaltime_convert_to_zone(until, const_cast<icaltimezone*>(m_start.zone));
        last = std::min(last, until.is_date ? (DayOf(until) + 1) * 86400 - 1 : SecondOf(until));
    }
    const std::vector<int> hours = Values(m_rule.by_hour);
    std::vector<int> minutes = Values(m_rule.by_minute), seconds = Values(m_rule.by_second);
    std::sort(minutes.begin(), minutes.end());
    std::sort(seconds.begin(), seconds.end());
    // An hourly rule without BYMINUTE repeats at the start's minute. Minutely and secondly rules
    // keep an empty list, which tries every minute.
    if (minutes.empty())
        minutes = unit == 3600 ? std::vector<int>{m_start.minute} : std::vector<int>{};
    // Hourly and minutely rules without BYSECOND use the start's second. A secondly rule keeps the
    // list empty and is handled by the step loop below.
    if (seconds.empty() && unit != 1)
        seconds = {m_start.second};

    std::vector<icaltimetype> starts;
    int64_t candidates = 0, given = 0;
    const auto onGrid = [&](int64_t second) {
        // Example: hourly, interval 2, start 09:30 gives base 09:00. A time at 11:15 has slot
        // 11:00, 7200 past base, so it is on the grid; 10:30 is not.
        const int64_t slot = second - second % unit; // the step the time belongs to
        const int64_t base = first - first % unit;
        return slot >= base && (slot - base) % step == 0;
    };
    const auto add = [&](int64_t second) {
        // Times before the start, past the end or off the grid are dropped, and the search goes
        // on.
        if (second < first || second > last || !onGrid(second))
            return true;
        const CivilDateTime c = CivilFromDays(second / 86400);
        // A copy of the start, so the zone and other fields carry over and only the date and clock
        // change.
        icaltimetype t = m_start;
        t.year = c.year;
        t.month = c.month;
        t.day = c.day;
        t.hour = int(second % 86400 / 3600);
        t.minute = int(second % 3600 / 60);
        t.second = int(second % 60);
        starts.push_back(t);
        ++given;
        // Returns false, which ends the expansion, once `most` starts are held or COUNT is
        // reached. COUNT counts only the times given here.
        return starts.size() < most && (m_rule.count <= 0 || given < m_rule.count);
    };
    for (int64_t day = DayOf(m_start); day * 86400 <= last; ++day) {
        // Every day counts as a candidate, even one that fails DayMatches, so the walk over
        // excluded days is bounded too.
        if (++candidates > kMaxCandidates)
            break;
        if (!DayMatches(day))
            continue;
        for (int hour = 0; hour < 24; ++hour) {
            if (!hours.empty() && !Holds(hours, hour))
                continue;
            for (int minute = 0; minute < 60; ++minute) {
                if (!minutes.empty() && !Holds(minutes, minute))
                    continue;
                // Every minute visited counts as one candidate.
                if (++candidates > kMaxCandidates)
                    return starts;
                const int64_t base = day * 86400 + hour * 3600 + minute * 60;
                if (!seconds.empty()) {
                    for (const int s : seconds)
                        if (s < 60 && !add(base + s))
                            return starts;
                    continue;
                }
                // Secondly without BYSECOND: the steps that fall in this minute.
                const int64_t offset = ((base - first) % step + step) % step;
                for (int64_t s = offset ? base + step - offset : base; s < base + 60; s += step)
                    if (!add(s))
                        return starts;
            }
        }
    }
    return starts;
}

} // namespace qul
