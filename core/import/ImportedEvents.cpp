// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/ImportedEvents.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"

#include <algorithm>
#include <optional>

namespace qul {

namespace {

// A field may not hold the separators of the list.
std::string Field(std::string text)
{
    // Turns each tab, CR and LF into a space so that a UID or occurrence can neither end its line
    // nor add a column when Save writes it. Contains, NotImported and ImportAll apply the same
    // change to every key, so lookups match what was stored.
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

ImportedEvents::ImportedEvents(MeetingStore& store)
    : m_store(store), m_path(JoinPath(store.WorkingDirectory(), kImportedEventsFile))
{
    // When ReadFileBytes gives nothing, the list simply starts empty and the first Save creates
    // it.
    const auto bytes = ReadFileBytes(m_path, kRecordFileLimit);
    if (!bytes)
        return;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!text.empty()) {
        // find gives npos on a last line without LF. The min turns that into the text's size, so
        // that line is still read.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // end + 1 also drops the LF. The min keeps the cut within the text when there was no LF,
        // where end already equals the size.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const size_t tab1 = line.find('\t');
        // For "u\t\tk", tab1 is 1 and tab2 is 2, giving UID "u", an empty occurrence and key "k".
        // A line "u\tk" has no second tab and is skipped.
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // A line starting with a tab has an empty UID, which Contains never looks up.
        if (tab2 == std::string_view::npos || tab1 == 0)
            continue; // not a line of the list
        // The key is everything after the second tab. A later line with the same UID and
        // occurrence replaces an earlier one.
        m_keys[{std::string(line.substr(0, tab1)),
                std::string(line.substr(tab1 + 1, tab2 - tab1 - 1))}] =
            std::string(line.substr(tab2 + 1));
    }
}

bool ImportedEvents::Contains(const ImportedAppointment& a) const
{
    if (a.uid.empty())
        return false;
    const auto it = m_keys.find({Field(a.uid), Field(a.occurrence)});
    // A listed pair counts only while the store still holds its meeting, so an occurrence whose
    // meeting was deleted is offered again.
    return it != m_keys.end() && m_store.Contains(it->second);
}

std::vector<ImportedAppointment>
ImportedEvents::NotImported(const std::vector<ImportedAppointment>& events, int& skipped) const
{
    std::vector<ImportedAppointment> fresh;
    std::set<std::pair<std::string, std::string>> taken;
    for (const ImportedAppointment& a : events) {
        // Short-circuiting means a pair enters `taken` only if it is not already imported and has
        // a UID. Events without a UID are always kept, each one.
        if (Contains(a) ||
            (!a.uid.empty() && !taken.emplace(Field(a.uid), Field(a.occurrence)).second))
            ++skipped;
        else
            fresh.push_back(a);
    }
    return fresh;
}

std::string ImportedEvents::Import(const ImportedAppointment& a)
{
    std::vector<CreatedMeeting> made = ImportAll({a});
    // Import reports the single event's failure by throwing it; ImportAll only records it.
    if (made[0].error)
        throw *made[0].error;
    return made[0].key;
}

std::vector<CreatedMeeting>
ImportedEvents::ImportAll(const std::vector<ImportedAppointment>& events)
{
    // One entry per event, in order, so made[i] is the outcome of events[i].
    std::vector<std::pair<Meeting, std::vector<std::string>>> batch;
    batch.reserve(events.size());
    for (const ImportedAppointment& a : events)
        batch.push_back(MeetingOfAppointment(a));
    std::vector<CreatedMeeting> made =
        m_store.CreateMeetingsWith<AttendeesFormat>(std::move(batch));
    // Only meetings that were created and have a UID get a line; failed and UID-less events are
    // left out of the list.
    const auto listed = [&](size_t i) { return !made[i].error && !events[i].uid.empty(); };
    // A copy to restore if the list cannot be written.
    const auto before = m_keys;
    bool changed = false;
    for (size_t i = 0; i < events.size(); ++i)
        if (listed(i)) {
            // Replaces any older key for the same pair, such as one whose meeting was deleted.
            m_keys[{Field(events[i].uid), Field(events[i].occurrence)}] = made[i].key;
            changed = true;
        }
    // Nothing new to list means no write.
    if (!changed)
        return made;
    // A meeting the list does not know would be offered again and imported twice.
    const auto takeBack = [&] {
        m_keys = before;
        for (size_t i = 0; i < events.size(); ++i)
            if (listed(i)) {
                try {
                    // Deletes every meeting this pass gave a line. A failing delete is swallowed
                    // so the remaining deletes still run.
                    m_store.DeleteMeeting(made[i].key);
                } catch (...) {
                }
            }
    };
    try {
        Save();
    } catch (const FileError& e) {
        // Each listed event now reports the write's FileError with an empty key. Events that had
        // failed keep their own error, and successful events without a UID stay made.
        takeBack();
        for (size_t i = 0; i < events.size(); ++i)
            if (listed(i)) {
                made[i].key.clear();
                made[i].error = e;
            }
    } catch (...) {
        // Any other exception still rolls back, then propagates to the caller.
        takeBack();
        throw;
    }
    return made;
}

void ImportedEvents::Save() const
{
    std::string text;
    for (const auto& [id, key] : m_keys)
        text += id.first + '\t' + id.second + '\t' + key + '\n';
    // The whole list is rewritten each time, in map order: by UID, then by occurrence.
    m_store.Sink().WriteFile(m_path, std::as_bytes(std::span(text.data(), text.size())));
}

} // namespace qul
