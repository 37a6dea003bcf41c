// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Clock.h"
#include "core/store/Meeting.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qul {

// The clock of a meeting while it is held: the agenda point under discussion, how long it and
// the whole meeting have run with the pauses left out, and how long each point was planned.
class MeetingRun {
public:
    struct Point {
        DateTime time; // of day
        std::string text;
        int64_t planned = 0; // seconds
    };

    // Starts now by the clock, on the first point; the agenda is taken in time-of-day order.
    MeetingRun(const AgendaList& agenda, const Clock& clock);

    // Each point runs until the next one's time; the last one until `end` (a time of day)
    // when it is set and after the point, else kLastPointSeconds.
    static constexpr int64_t kLastPointSeconds = 15 * 60;
    void SetEnd(std::optional<DateTime> end);

    const std::vector<Point>& Points() const { return m_points; }
    // -1 for an agenda without points.
    int Current() const { return m_points.empty() ? -1 : m_current; }
    // The next or previous point; nothing past either end.
    void Step(int delta);
    void Pause();
    void Resume();
    bool Paused() const { return !m_since.has_value(); }

    // Seconds the point has been current, now included when it is.
    int64_t PointElapsed(int index) const;
    int64_t MeetingElapsed() const;
    // The current point has run longer than planned.
    bool Over() const;
    DateTime Started() const { return m_started; }

private:
    // Books the running time since the last change to the meeting and the current point.
    void Fold();

    const Clock& m_clock;
    std::vector<Point> m_points;
    std::vector<int64_t> m_elapsed; // booked per point
    std::optional<DateTime> m_end;
    int m_current = 0;
    int64_t m_meetingElapsed = 0; // booked
    DateTime m_started;
    std::optional<DateTime> m_since; // running since; none while paused
};

// "H:MM:SS", or "MM:SS" under an hour; a negative count as zero.
std::string ClockText(int64_t seconds);

} // namespace qul
