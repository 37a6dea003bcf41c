// SPDX-License-Identifier: GPL-3.0-or-later
// One refill of each calendar list at 25,000 meetings, offscreen: the time a switch of view
// or date costs before the list is painted, and with the paint. Each iteration shows another
// month of the corpus, as a user stepping through the date picker would.
#include "bench/BenchCorpus.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/CommandTable.h"
#include "ui/common/MeetingOperations.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kMeetings = 25000;

class NoOperations : public MeetingOperations {
public:
    void AddMeetingAt(const qul::DateTime&) override {}
    void EditMeeting(const std::string&) override {}
    void RemoveMeeting(const std::string&) override {}
    void ShowMeetingDetail(const std::string&) override {}
    void AddToQuickView(const std::string&) override {}
    void RefreshCalendar() override {}
    void OpenDayView(const qul::DateTime&) override {}
    void MeetingMoved(const qul::MeetingFileSet&) override {}
    void RequestClose() override {}
};

// A date of the corpus's years (2019-2026) that moves on with every call.
qul::DateTime NextDate()
{
    static int step = 0;
    ++step;
    return qul::DateTime::FromParts(2019 + step % 8, 1 + step % 12, 1 + step % 28, 10, 15);
}

template <class List> void BM_Refill(benchmark::State& state)
{
    NoOperations operations;
    CommandTable commands;
    CalendarContext context{qul::bench::LoadedStore(kMeetings), operations, commands};
    List list(context);
    list.resize(700, 600);
    list.show();
    const bool paint = state.range(0) != 0;
    if (!QTest::qWaitForWindowExposed(&list))
        state.SkipWithError("the list window was not exposed");
    for (auto _ : state) {
        list.Refill(NextDate());
        if (paint)
            list.viewport()->repaint();
    }
    state.counters["meetings"] = static_cast<double>(context.store.Size());
}

BENCHMARK(BM_Refill<CalendarAgendaList>)
    ->Name("Refill/agenda")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refill<CalendarDayList>)
    ->Name("Refill/day")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refill<CalendarWeekList>)
    ->Name("Refill/week")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Refill<CalendarMonthList>)
    ->Name("Refill/month")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);

// The To-Dos view filled from every meeting's to-do file, sorted by date, open ones shown.
void BM_TodoView(benchmark::State& state)
{
    NoOperations operations;
    CommandTable commands;
    CalendarContext context{qul::bench::LoadedStore(kMeetings), operations, commands};
    TodoListView view(context);
    view.resize(700, 600);
    view.show();
    const bool paint = state.range(0) != 0;
    if (!QTest::qWaitForWindowExposed(&view))
        state.SkipWithError("the view window was not exposed");
    for (auto _ : state) {
        view.Refill();
        if (paint)
            view.Table()->viewport()->repaint();
    }
    state.counters["rows"] = static_cast<double>(view.Table()->model()->rowCount());
}

BENCHMARK(BM_TodoView)
    ->Name("Refill/todos")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("paint")
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    qul::bench::LoadedStore(kMeetings); // write and load the corpus outside the timings
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
