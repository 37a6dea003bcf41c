// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchCorpus.h"

#include "bench/CorpusWriter.h"
#include "core/store/Clock.h"
#include "core/store/FileIo.h"

#include <cstdlib>
#include <map>
#include <memory>

namespace qul::bench {

std::string CorpusDir(int count)
{
    const char* base = std::getenv("QUILLORY_BENCH_DIR");
    // An unset or empty variable falls back to /tmp/quillory-bench, so a count of 25000 gives
    // /tmp/quillory-bench/corpus-25000.
    const std::string dir = std::string(base && *base ? base : "/tmp/quillory-bench") + "/corpus-" +
                            std::to_string(count);
    // An existing folder is reused as it is, and its contents are not checked.
    if (!IsDirectory(dir))
        WriteCorpus(dir, count);
    return dir;
}

MeetingStore& LoadedStore(int count)
{
    static SystemClock clock;
    static std::map<int, std::unique_ptr<MeetingStore>> stores;
    // operator[] adds a null pointer for a count not seen before. The branch below fills it, so
    // each count loads once per process.
    auto& s = stores[count];
    if (!s) {
        s = std::make_unique<MeetingStore>(CorpusDir(count), clock);
        s->LoadAll();
    }
    return *s;
}

} // namespace qul::bench
