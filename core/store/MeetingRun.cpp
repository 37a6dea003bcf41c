// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingRun.h"

#include <algorithm>
#include <cstdio>

namespace qul {

namespace {
// Seconds since midnight from hour and minute alone, so the seconds of a time never count:
// 09:30:45 gives 34200, the same as 09:30:00.
int64_t SecondOfDay(const DateTime& t)
{
    return t.Hour() * 3600 + t.Minute() * 60;
}
} // namespace

MeetingRun::MeetingRun(const AgendaList& agenda, const Clock& clock)
    : m_clock(clock), m_started(clock.Now()), m_since(m_started)
{
    // Every point starts with planned 0; SetEnd below fills in the plans once the points are
    // sorted, since each plan depends on the point that follows.
    for (const AgendaItem& item : agenda)
        m_points.push_back({item.time, item.text, 0});
    // As the agenda page orders them: by hour and minute, the day and seconds left out.
    std::stable_sort(m_points.begin(), m_points.end(), [](const Point& a, const Point& b) {
        return SecondOfDay(a.time) < SecondOfDay(b.time);
    });
    // One booked count per point, matched to m_points by index.
    m_elapsed.assign(m_points.size(), 0);
    SetEnd(std::nullopt);
}

void MeetingRun::SetEnd(std::optional<DateTime> end)
{
    m_end = end;
    for (size_t i = 0; i < m_points.size(); ++i) {
        const int64_t from = SecondOfDay(m_points[i].time);
        // Example: points at 09:00 and 09:20 give the first a plan of 1200 seconds. The last point
        // gets the end minus its own time only when the end is later that day: an end at 10:00
        // after a 09:20 point gives 2400, while an end at 08:00, or none, gives kLastPointSeconds,
        // 900.
        if (i + 1 < m_points.size())
            m_points[i].planned = SecondOfDay(m_points[i + 1].time) - from;
        else if (m_end && SecondOfDay(*m_end) > from)
            m_points[i].planned = SecondOfDay(*m_end) - from;
        else
            m_points[i].planned = kLastPointSeconds;
    }
}

void MeetingRun::Fold()
{
    // While paused nothing runs, so there is nothing to book.
    if (!m_since)
        return;
    const DateTime now = m_clock.Now();
    // Clamped at zero, so a clock that went backwards books no negative time.
    const int64_t ran = std::max<int64_t>(0, now.SerialSeconds() - m_since->SerialSeconds());
    m_meetingElapsed += ran;
    // The meeting total grows even when there are no points; then Current() is -1 and there is no
    // per-point count to add to.
    if (Current() >= 0)
        m_elapsed[size_t(m_current)] += ran;
    // Booking restarts from now, so the same interval is never booked twice.
    m_since = now;
}

void MeetingRun::Step(int delta)
{
    const int next = m_current + delta;
    // A step past either end leaves the current point and its running time as they were.
    if (next < 0 || next >= int(m_points.size()))
        return;
    // The time so far belongs to the point being left, so it is booked before m_current moves.
    Fold();
    m_current = next;
}

void MeetingRun::Pause()
{
    Fold();
    // Clearing m_since marks the run paused; Resume later restarts from the clock's now, so the
    // pause itself is never booked.
    m_since.reset();
}

void MeetingRun::Resume()
{
    // Resuming while running keeps the start already set, so no running time is lost.
    if (!m_since)
        m_since = m_clock.Now();
}

int64_t MeetingRun::PointElapsed(int index) const
{
    if (index < 0 || index >= int(m_points.size()))
        return 0;
    // Only the current point adds the unbooked interval, and only while running: 120 booked and 30
    // seconds since m_since give 150.
    const int64_t running = index == m_current && m_since
                                ? m_clock.Now().SerialSeconds() - m_since->SerialSeconds()
                                : 0;
    return m_elapsed[size_t(index)] + std::max<int64_t>(0, running);
}

int64_t MeetingRun::MeetingElapsed() const
{
    const int64_t running = m_since ? m_clock.Now().SerialSeconds() - m_since->SerialSeconds() : 0;
    return m_meetingElapsed + std::max<int64_t>(0, running);
}

bool MeetingRun::Over() const
{
    // Strictly greater: a point at exactly its planned seconds is not yet over.
    return Current() >= 0 && PointElapsed(m_current) > m_points[size_t(m_current)].planned;
}

std::string ClockText(int64_t seconds)
{
    seconds = std::max<int64_t>(0, seconds);
    char text[32];
    // Example: 3725 gives "1:02:05" and 125 gives "02:05".
    if (seconds >= 3600)
        std::snprintf(
            text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
            static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                      static_cast<long long>(seconds % 60));
    return text;
}

} // namespace qul
