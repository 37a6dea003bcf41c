// SPDX-License-Identifier: GPL-3.0-or-later
// The advanced search over every section of every meeting, as the search dialog runs it with
// a date range over all time. compare-grep.sh times grep -c -i -r of the same text beside it.
#include "bench/BenchCorpus.h"
#include "core/search/SearchEngine.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

std::string Pattern()
{
    const char* p = std::getenv("QUILLORY_BENCH_PATTERN");
    return p && *p ? p : "budget";
}

void BM_SearchAllSections(benchmark::State& state)
{
    auto& store = qul::bench::LoadedStore(static_cast<int>(state.range(0)));
    const auto options = qul::SearchOptions::Initial(qul::DateTime::FromParts(2020, 1, 1));
    qul::SearchEngine engine(store, options);
    const std::string pattern = Pattern();
    size_t rows = 0;
    for (auto _ : state) {
        rows = engine
                   .SearchMeetings(qul::DateTime::FromParts(100, 1, 1),
                                   qul::DateTime::FromParts(9999, 12, 31), pattern,
                                   qul::SearchScope::DateRange, false)
                   .size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

} // namespace

BENCHMARK(BM_SearchAllSections)->Arg(1000)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
