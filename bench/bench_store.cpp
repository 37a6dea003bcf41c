// SPDX-License-Identifier: GPL-3.0-or-later
// Load and calendar-query times at 1,000 and 25,000 meetings. The corpora are written once
// into $QUILLORY_BENCH_DIR (default: a folder under /tmp) and kept for later runs.
#include "bench/BenchCorpus.h"
#include "core/store/CalendarQueries.h"
#include "core/store/Clock.h"
#include "core/store/FileIo.h"
#include "core/store/MeetingStore.h"
#include "core/store/TodoRows.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <dirent.h>
#include <map>
#include <memory>

namespace {

using qul::bench::CorpusDir;
using qul::bench::LoadedStore;

qul::SystemClock g_clock;

// The floor for LoadAll: list the folder and read every .mtg file, as cat would.
void BM_ReadMeetingFilesRaw(benchmark::State& state)
{
    const std::string dir = CorpusDir(static_cast<int>(state.range(0)));
    qul::Bytes buffer;
    for (auto _ : state) {
        size_t total = 0;
        DIR* d = ::opendir(dir.c_str());
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".mtg") == 0 &&
                qul::ReadFileInto(dir + "/" + name, buffer, qul::kRecordFileLimit) ==
                    qul::ReadResult::Read)
                total += buffer.size();
        }
        ::closedir(d);
        benchmark::DoNotOptimize(total);
    }
}

void BM_LoadAll(benchmark::State& state)
{
    qul::MeetingStore store(CorpusDir(static_cast<int>(state.range(0))), g_clock);
    for (auto _ : state) {
        store.LoadAll();
        benchmark::DoNotOptimize(store.Size());
    }
}

const qul::DateTime kDay = qul::DateTime::FromParts(2023, 5, 17, 10, 0);

// One calendar query of the loaded store, for the benchmark's meeting count.
template <auto Query> void BM_Query(benchmark::State& state)
{
    auto& store = LoadedStore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Query(store.ByDate(), kDay));
}

qul::MonthGrid FillMonthGridToday(const qul::DateIndex& byDate, const qul::DateTime& d)
{
    return qul::FillMonthGrid(byDate, d, g_clock);
}

// Every to-do of every meeting, as the To-Dos view reads them: one to-do file per meeting.
void BM_CollectTodos(benchmark::State& state)
{
    auto& store = LoadedStore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(qul::CollectTodos(store).size());
}

} // namespace

BENCHMARK(BM_CollectTodos)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeetingFilesRaw)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAll)->Arg(1000)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
#define QUILLORY_QUERY_BENCHMARK(name, query)                                                      \
    BENCHMARK(BM_Query<query>)                                                                     \
        ->Name("BM_" #name)                                                                        \
        ->Arg(1000)                                                                                \
        ->Arg(25000)                                                                               \
        ->Unit(benchmark::kMillisecond)
QUILLORY_QUERY_BENCHMARK(FillMonthList, &qul::FillMonthList);
QUILLORY_QUERY_BENCHMARK(FillDayGrid, &qul::FillDayGrid);
QUILLORY_QUERY_BENCHMARK(FillWeekGrid, &qul::FillWeekGrid);
QUILLORY_QUERY_BENCHMARK(FillMonthGrid, &FillMonthGridToday);
QUILLORY_QUERY_BENCHMARK(GetDayTitles, &qul::GetDayTitles);

BENCHMARK_MAIN();
