// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Clock.h"
#include "core/store/MeetingStore.h"

#include <QTemporaryDir>
#include <string>

// A folder of its own holding one meeting, "Budget review", for a test of the meeting editor.
struct OneMeetingFolder {
    OneMeetingFolder(const qul::DateTime& now, const qul::DateTime& when) : clock(now)
    {
        qul::Meeting m;
        m.title = "Budget review";
        m.dateTime = when;
        key = store.CreateMeeting(m);
    }
    std::string Folder() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
    qul::FixedClock clock;
    qul::MeetingStore store{dir.path().toStdString(), clock};
    std::string key;
};
