// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/ImportedEvents.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingStore.h"

#include <algorithm>
#include <optional>

namespace qul {

namespace {

// A field may not hold the separators of the list.
std::string Field(std::string text)
{
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

} // namespace

ImportedEvents::ImportedEvents(MeetingStore& store)
    : m_store(store), m_path(JoinPath(store.WorkingDirectory(), kImportedEventsFile))
{
    const auto bytes = ReadFileBytes(m_path, kRecordFileLimit);
    if (!bytes)
        return;
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string_view::npos || tab1 == 0)
            continue; // not a line of the list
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
    return it != m_keys.end() && m_store.Contains(it->second);
}

std::string ImportedEvents::Import(const ImportedAppointment& a)
{
    const std::string key = ImportAppointment(m_store, a);
    if (a.uid.empty())
        return key;
    const std::pair<std::string, std::string> id{Field(a.uid), Field(a.occurrence)};
    const auto old = m_keys.find(id);
    const std::optional<std::string> oldKey =
        old == m_keys.end() ? std::nullopt : std::optional(old->second);
    m_keys[id] = key;
    try {
        Save();
    } catch (...) {
        // A meeting the list does not know would be offered again and imported twice.
        if (oldKey)
            m_keys[id] = *oldKey;
        else
            m_keys.erase(id);
        try {
            m_store.DeleteMeeting(key);
        } catch (...) {
        }
        throw;
    }
    return key;
}

void ImportedEvents::Save() const
{
    std::string text;
    for (const auto& [id, key] : m_keys)
        text += id.first + '\t' + id.second + '\t' + key + '\n';
    m_store.Sink().WriteFile(m_path, std::as_bytes(std::span(text.data(), text.size())));
}

} // namespace qul
