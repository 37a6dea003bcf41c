// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the command-line tool reads it for the working directory.
#include "core/store/SettingsFile.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const std::string path = fuzz::ScratchFolder() + "/Quillory.ini";
    fuzz::WriteWholeFile(path, {reinterpret_cast<const char*>(data), size});
    ReadIniValue(path, "Directory", "Path");
    ReadIniValue(path, "General", "SearchOptions");
    ReadIniValue(path, "", "");
    return 0;
}
