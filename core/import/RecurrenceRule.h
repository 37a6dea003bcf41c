// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <libical/ical.h>
#include <string>
#include <vector>

namespace qul {

// A series' RRULE expanded with bounded work. A rule whose day parts (BYMONTH, BYMONTHDAY,
// BYYEARDAY, BYDAY) leave no day up to the end gives nothing at once; rules by the hour,
// minute or second are expanded here day by day, jumping over the days they exclude, because
// the calendar library walks them one step at a time and never ends on a rule that cannot match.
class RecurrenceRule {
public:
    RecurrenceRule(const icalrecurrencetype& rule, const icaltimetype& start);

    // Why the rule is not expanded (parts it cannot be read with); empty when it is.
    const std::string& Refusal() const { return m_refusal; }
    // The starts the rule gives in order, up to the day `lastDay` (days since 1899-12-30, as
    // the start's own clock counts) and at most `most` of them.
    std::vector<icaltimetype> Starts(int64_t lastDay, size_t most) const;

private:
    bool DayMatches(int64_t day) const;
    bool AnyDayMatches(int64_t from, int64_t to) const;
    std::vector<icaltimetype> ByLibrary(int64_t lastDay, size_t most) const;
    std::vector<icaltimetype> WithinDays(int64_t lastDay, size_t most) const;

    icalrecurrencetype m_rule;
    icaltimetype m_start;
    std::string m_refusal;
};

} // namespace qul
