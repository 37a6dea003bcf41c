// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Helpers shared by the fuzz harnesses: no test framework, only what libFuzzer calls.
namespace qul::fuzz {

// Inputs that feed several readers at once are cut into parts at this line. memmem is used
// to find it, so that libFuzzer sees the comparison and learns the marker.
inline constexpr std::string_view kPartSeparator = "\n@@part@@\n";

inline std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t maxParts)
{
    std::vector<std::string_view> parts;
    const char* p = reinterpret_cast<const char*>(data);
    const char* end = p + size;
    while (parts.size() + 1 < maxParts) {
        const void* hit =
            memmem(p, static_cast<size_t>(end - p), kPartSeparator.data(), kPartSeparator.size());
        if (!hit)
            break;
        const char* at = static_cast<const char*>(hit);
        parts.emplace_back(p, static_cast<size_t>(at - p));
        p = at + kPartSeparator.size();
    }
    parts.emplace_back(p, static_cast<size_t>(end - p));
    return parts;
}

inline std::span<const std::byte> AsBytes(std::string_view s)
{
    return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

// One private folder per process, removed when the fuzzer exits. The name is never freed:
// the exit handler runs after the static objects are gone.
inline const std::string& ScratchFolder()
{
    static const std::string* folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* path =
            new std::string(std::string(tmp && *tmp ? tmp : "/tmp") + "/quillory-fuzz-XXXXXX");
        if (!mkdtemp(path->data()))
            std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchFolder(), ec);
        });
        return path;
    }();
    return *folder;
}

// Empties the scratch folder so that every input starts from the same files.
inline void ClearScratchFolder()
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}

inline void WriteWholeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace qul::fuzz
