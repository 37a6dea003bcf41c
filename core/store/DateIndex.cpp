// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/DateIndex.h"

#include <algorithm>

namespace qul {

namespace {
bool Earlier(const DateIndex::Entry& a, const DateIndex::Entry& b)
{
    return a.seconds != b.seconds ? a.seconds < b.seconds : a.meeting->key < b.meeting->key;
}
} // namespace

void DateIndex::Rebuild(const MeetingMap& meetings)
{
    m_entries.clear();
    m_entries.reserve(meetings.size());
    // The map gives the keys in order: a stable sort keeps them so within a second.
    for (const auto& [key, m] : meetings)
        m_entries.push_back({m.dateTime.SerialSeconds(), &m});
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.seconds < b.seconds; });
}

void DateIndex::Put(const Meeting& m)
{
    Remove(m);
    const Entry entry{m.dateTime.SerialSeconds(), &m};
    m_entries.insert(std::upper_bound(m_entries.begin(), m_entries.end(), entry, Earlier), entry);
}

void DateIndex::Remove(const Meeting& m)
{
    // By address: the record may have changed its date-time in place already.
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&m](const Entry& e) { return e.meeting == &m; });
    if (it != m_entries.end())
        m_entries.erase(it);
}

std::span<const DateIndex::Entry> DateIndex::Between(int64_t start, int64_t end) const
{
    const auto less = [](const Entry& e, int64_t s) { return e.seconds < s; };
    const auto first = std::lower_bound(m_entries.begin(), m_entries.end(), start, less);
    const auto last = std::lower_bound(first, m_entries.end(), std::max(start, end), less);
    return {first, last};
}

} // namespace qul
