// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/KeptItemFiles.h"

namespace qul {

const Bytes* KeptItemFiles::Find(const std::string& name) const
{
    const auto it = m_files.find(name);
    // The pointer addresses the map's own element. It stays valid while other names are kept, and
    // only until this name is forgotten or replaced.
    return it == m_files.end() ? nullptr : &it->second;
}

void KeptItemFiles::Keep(std::vector<std::pair<std::string, Bytes>> files)
{
    // Enough for the item files of a busy user's ten years.
    constexpr size_t kMostBytes = size_t{64} << 20;
    for (auto& [name, bytes] : files) {
        // The first file that would pass the bound ends the call, so none of the files after it
        // are kept either.
        if (m_bytes + bytes.size() > kMostBytes)
            return;
        // An older copy under the same name is dropped first, so m_bytes counts each name once.
        Forget(name);
        m_bytes += bytes.size();
        m_files.emplace(std::move(name), std::move(bytes));
    }
}

void KeptItemFiles::Forget(const std::string& name)
{
    if (const auto it = m_files.find(name); it != m_files.end()) {
        m_bytes -= it->second.size();
        m_files.erase(it);
    }
}

void KeptItemFiles::ForgetAll()
{
    m_files.clear();
    m_bytes = 0;
}

} // namespace qul
