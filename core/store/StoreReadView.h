// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"
#include "core/store/KeptItemFiles.h"
#include "core/store/Meeting.h"

#include <string>

namespace qul {

// What of a store several threads may read at once, as long as nothing changes the store
// meanwhile: its folder, its records and the item files kept from earlier searches. The parts
// of a search that run side by side are given this, not the store.
class StoreReadView {
public:
    StoreReadView(const std::string& dir, const MeetingMap& meetings, const KeptItemFiles& kept)
        : m_dir(dir), m_meetings(meetings), m_kept(kept)
    {
    }

    const std::string& WorkingDirectory() const { return m_dir; }
    const MeetingMap& Meetings() const { return m_meetings; }
    // An item file's bytes as a search read them before, when the store kept them; current
    // only after the store's ItemFilesMatching checked the folder for this search.
    const Bytes* KeptItemFile(const std::string& name) const { return m_kept.Find(name); }

private:
    const std::string& m_dir;
    const MeetingMap& m_meetings;
    const KeptItemFiles& m_kept;
};

} // namespace qul
