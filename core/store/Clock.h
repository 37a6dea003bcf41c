// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

namespace qul {

// The source of "now" for new keys, today's cell and default dates.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0; // local time, whole seconds
};

class SystemClock : public Clock {
public:
    DateTime Now() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime now) : m_now(now) {}
    DateTime Now() const override { return m_now; }
    void Set(DateTime now) { m_now = now; }
    void Advance(int64_t seconds) { m_now = m_now.AddSeconds(seconds); }

private:
    DateTime m_now;
};

} // namespace qul
