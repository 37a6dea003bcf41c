// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/ProgramFolders.h"

#include <cstdlib>
#include <filesystem>

namespace qul {

std::string ProgramFolder()
{
    std::error_code ec;
    // Reads the /proc/self/exe link; where that fails, falls back to "./", the current directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "./";
    return exe.parent_path().string() + "/";
}

std::string UserCacheFolder()
{
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // XDG_CACHE_HOME is used only when it is an absolute path; otherwise HOME is used, or /tmp
    // when HOME is unset or empty.
    if (xdg && *xdg == '/')
        return std::string(xdg) + "/quillory/";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.cache/quillory/";
}

} // namespace qul
