// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace qul::test {

// A meeting with every list filled, and texts that need escaping in HTML and in PDF.
inline Meeting SmallMeetingRecord()
{
    Meeting m;
    m.meetingId = "M-7";
    m.dateTime = DateTime::FromParts(2006, 4, 3, 9, 45, 30);
    m.title = "Budget (Q2) & <plan>";
    m.venue = "Room \"4\" \\ East";
    m.presidedBy = "Ann Lee";
    m.notes = "First line\r\nSecond line";
    return m;
}

inline void WriteSmallMeetingItems(const std::string& dir, const std::string& key)
{
    WriteItemFile<AgendaFormat>(dir, key,
                                {{DateTime::FromParts(2006, 4, 3, 9, 50, 15), "Welcome"},
                                 {DateTime::FromParts(2006, 4, 3, 10, 5), "Figures\r\nand costs"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Ann Lee", "Bo Chen"});
    WriteItemFile<TodoFormat>(dir, key,
                              {{"Send minutes", 2, 1}, {"Book room", 0, 0}, {"Odd one", 5, 0}});
    WriteItemFile<MinutesFormat>(dir, key, {"Agreed budget", "Caf\xC3\xA9 closes at 5"});
    WriteItemFile<DocumentsFormat>(dir, key, {{"Plan", "/home/ann/plan (v2).odt"}});
}

// The text of a file, or empty when it cannot be read.
inline std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Compares output with a known-good file in tests/fixtures/export. On a difference the
// output is left in the build folder for review.
inline void ExpectMatchesKnownGood(const std::string& actual, const std::string& name)
{
    const std::string expected = ReadText(FixturePath("export/" + name));
    if (actual != expected) {
        const std::string kept = std::string(QUILLORY_BIN_DIR) + "/actual-" + name;
        std::ofstream(kept, std::ios::binary) << actual;
        ADD_FAILURE() << name << " differs from the known-good file; output kept in " << kept;
    }
}

} // namespace qul::test
