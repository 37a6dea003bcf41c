// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace qul {

// A meeting template that cannot be read as one, or is not there: the message names the file
// and, for a damaged file, the line that is wrong.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string path, int line, const std::string& reason)
        : std::runtime_error(path + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                             reason),
          m_path(std::move(path)), m_line(line)
    {
    }
    const std::string& Path() const { return m_path; }
    // 0 when the fault is not on one line.
    int Line() const { return m_line; }

private:
    std::string m_path;
    int m_line;
};

} // namespace qul
