// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool run in-process on a working folder holding one meeting with its item
// files and an event file to import. The input is the arguments, separated by NUL bytes.
// Every command, writing ones included, stays inside the scratch folder: --dir is always
// that folder's work/, and an argument holding "/" is not run. The current folder is the
// scratch folder while a command runs, so give libFuzzer absolute paths.
#include "app/Cli.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <utility>

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

std::string ReadFixture(const char* name)
{
    std::ifstream in(std::string(QUILLORY_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const Files& WorkFiles()
{
    static const Files files = {
        {"meeting2006031514302500.mtg", ReadFixture("meeting-basic.mtg")},
        {"agenda2006031514302500.agd", ReadFixture("agenda-two.agd")},
        {"Attendees2006031514302500.atn", ReadFixture("attendees-utf16.atn")},
        {"todo2006031514302500.tdo", ReadFixture("todo-three.tdo")},
        {"event.ics", ReadFixture("calendar-store/calendar/a-board.ics")},
    };
    return files;
}

std::string CurrentFolder()
{
    std::string path(4096, '\0');
    if (!getcwd(path.data(), path.size()))
        std::abort();
    path.resize(std::strlen(path.c_str()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    std::vector<std::string> args;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\0', start), text.size());
        args.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < args.size();) {
        if (args[i].find('/') != std::string::npos)
            return 0;
        if (args[i] == "--dir")
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, args.size())));
        else
            ++i;
    }

    static const std::string home = CurrentFolder();
    const std::string work = fuzz::ScratchFolder() + "/work";
    fuzz::ClearScratchFolder();
    std::filesystem::create_directories(work);
    for (const auto& [name, bytes] : WorkFiles())
        fuzz::WriteWholeFile(work + "/" + name, bytes);
    args.push_back("--dir");
    args.push_back(work);

    if (chdir(work.c_str()) != 0)
        std::abort();
    std::ostringstream out;
    std::ostringstream err;
    const FixedClock clock(DateTime::FromParts(2024, 5, 17, 9, 30));
    RunCli(args, out, err, clock);
    if (chdir(home.c_str()) != 0)
        std::abort();
    return 0;
}
