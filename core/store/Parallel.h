// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace qul {

// How many parts a job of `items` is split into: one per core up to four, none smaller than
// `leastPerPart` items. Most of such a job is waiting on the file system, not computing.
inline size_t PartsFor(size_t items, size_t leastPerPart)
{
    const size_t cores = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    return std::clamp<size_t>(items / std::max<size_t>(leastPerPart, 1), 1, cores);
}

// Runs run(0) .. run(parts - 1) side by side, part 0 on the calling thread; a part no thread
// can be started for runs there too. The first exception of a part is passed on.
template <class F> void RunParts(size_t parts, const F& run)
{
    std::vector<std::future<void>> running;
    for (size_t p = 1; p < parts; ++p) {
        try {
            running.push_back(std::async(std::launch::async, [&run, p] { run(p); }));
        } catch (const std::system_error&) {
            run(p);
        }
    }
    run(0);
    for (std::future<void>& r : running)
        r.get();
}

// The first and one-past-last item of a part when `items` are split into `parts` runs.
inline std::pair<size_t, size_t> PartRange(size_t items, size_t parts, size_t part)
{
    return {items * part / parts, items * (part + 1) / parts};
}

} // namespace qul
