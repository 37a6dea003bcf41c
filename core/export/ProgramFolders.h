// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace qul {

// The folder of the running executable, ending in "/"; the html_imgs folder and the help
// pages are installed there.
std::string ProgramFolder();

// $XDG_CACHE_HOME/quillory/ (or ~/.cache/quillory/), where the detail page goes when the
// program folder is read-only.
std::string UserCacheFolder();

} // namespace qul
