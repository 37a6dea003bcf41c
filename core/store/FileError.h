// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace qul {

// A file that cannot be written or removed. The window layer shows it in an error box.
class FileError : public std::runtime_error {
public:
    FileError(std::string path, std::string reason)
        : std::runtime_error(reason + ": " + path), m_path(std::move(path)),
          m_reason(std::move(reason))
    {
    }
    const std::string& Path() const { return m_path; }
    const std::string& Reason() const { return m_reason; }

private:
    std::string m_path;
    std::string m_reason;
};

} // namespace qul
