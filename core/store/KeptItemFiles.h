// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qul {

// Item files as searches read them, by name, for the next search: kept up to a bound, and
// forgotten as soon as a change of one is told.
class KeptItemFiles {
public:
    // Nothing when the file is not kept.
    const Bytes* Find(const std::string& name) const;
    // Keeps the files in order until the bound is reached; a file kept before is replaced.
    void Keep(std::vector<std::pair<std::string, Bytes>> files);
    void Forget(const std::string& name);
    void ForgetAll();

private:
    std::unordered_map<std::string, Bytes> m_files;
    size_t m_bytes = 0;
};

} // namespace qul
