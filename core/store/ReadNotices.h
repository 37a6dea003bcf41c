// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace qul {

// Files the readers passed over because they were larger than any record can be, and copies a
// delete could not remove. Kept so that the user is told once: the command-line tool prints
// them, the window shows one message.
class ReadNotices {
public:
    void TooLarge(const std::string& path)
    {
        if (std::find(m_tooLarge.begin(), m_tooLarge.end(), path) == m_tooLarge.end())
            m_tooLarge.push_back(path);
    }
    bool Empty() const { return m_tooLarge.empty() && m_leftBehind.empty(); }
    // The paths in the order met; the notices are then forgotten.
    std::vector<std::string> TakeTooLarge() { return std::exchange(m_tooLarge, {}); }

    // A deleted meeting's file, moved aside under a hidden name, that could not be removed.
    void LeftBehind(const std::string& path) { m_leftBehind.push_back(path); }
    std::vector<std::string> TakeLeftBehind() { return std::exchange(m_leftBehind, {}); }

    // The index could not be used and the folder is read instead; told once per store.
    void IndexUnavailable(const std::string& reason)
    {
        if (!m_indexToldOnce) {
            m_indexToldOnce = true;
            m_indexReason = reason;
        }
    }
    // The reason, once; empty when there is nothing (more) to tell.
    std::string TakeIndexNotice() { return std::exchange(m_indexReason, {}); }

private:
    std::vector<std::string> m_tooLarge;
    std::vector<std::string> m_leftBehind;
    bool m_indexToldOnce = false;
    std::string m_indexReason;
};

} // namespace qul
