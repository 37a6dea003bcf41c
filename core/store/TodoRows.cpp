// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TodoRows.h"

#include "core/store/MeetingStore.h"
#include "core/store/Parallel.h"
#include "core/store/TodoText.h"

#include <algorithm>

namespace qul {

namespace {
// Passed to PartsFor together with the meeting count to decide how many runs the to-do files are
// read in.
constexpr size_t kLeastPerThread = 256;

// The owner and overdue tests need the to-do text parsed, so Parse runs only when one of them is
// asked for. A done item fails openOnly before any parsing.
bool Takes(const TodoQuery& query, const TodoItem& item)
{
    if (query.openOnly && item.done != 0)
        return false;
    if (!query.owner && !query.overdueOn)
        return true;
    const TodoText text = TodoText::Parse(item.text);
    if (query.owner && text.owner != *query.owner)
        return false;
    return !query.overdueOn || text.Overdue(*query.overdueOn, item.done != 0);
}
} // namespace

std::vector<MeetingTodo> CollectTodos(const MeetingStore& store, const TodoQuery& query)
{
    // `from` counts from its start of day, and `until` is the start of the day after `to`,
    // exclusive. A query with from and to on the same day therefore covers exactly that day, and
    // unset bounds take in every meeting.
    const int64_t from = query.from ? query.from->StartOfDay().SerialSeconds() : INT64_MIN;
    const int64_t until = query.to ? query.to->StartOfDay().AddDays(1).SerialSeconds() : INT64_MAX;
    std::vector<const Meeting*> meetings;
    meetings.reserve(store.Size());
    for (const auto& [key, m] : store.Meetings()) {
        const int64_t s = m.dateTime.SerialSeconds();
        if (s >= from && s < until)
            meetings.push_back(&m);
    }
    // Stable, so meetings at the same time keep the order the store's map gave them.
    std::stable_sort(meetings.begin(), meetings.end(), [](const Meeting* a, const Meeting* b) {
        return a->dateTime.SerialSeconds() < b->dateTime.SerialSeconds();
    });

    const std::string& dir = store.WorkingDirectory();
    // One to-do file per meeting: the time goes to opening files, so a few threads open them
    // side by side, each for a run of meetings, and their rows are joined in order.
    const size_t runs = PartsFor(meetings.size(), kLeastPerThread);
    std::vector<std::vector<MeetingTodo>> parts(runs);
    const auto readRun = [&](size_t run) {
        // Each run takes a contiguous slice of the sorted meetings and fills only its own vector,
        // so no two runs write to the same vector. Joining the vectors in run order keeps the rows
        // in date order.
        const auto [begin, end] = PartRange(meetings.size(), runs, run);
        Bytes buffer; // one for every file of the run: most hold a handful of short to-dos
        for (size_t i = begin; i < end; ++i) {
            const Meeting* m = meetings[i];
            // A meeting whose to-do file is missing or cannot be read adds no rows.
            if (ReadFileInto(FilePath(dir, kTodoFile, FileKey(dir, m->key)), buffer,
                             kRecordFileLimit) != ReadResult::Read)
                continue;
            // `index` counts every item in the file, whether kept or not, so it is the item's
            // position in the file, which ReplaceTodo checks.
            int index = 0;
            ForEachItem<TodoFormat>(buffer, [&](TodoItem& item) {
                if (Takes(query, item))
                    parts[run].push_back({m->key, m->title, m->dateTime, index, std::move(item)});
                ++index;
            });
        }
    };
    RunParts(runs, readRun);
    std::vector<MeetingTodo> rows = std::move(parts[0]);
    for (size_t run = 1; run < runs; ++run)
        rows.insert(rows.end(), std::make_move_iterator(parts[run].begin()),
                    std::make_move_iterator(parts[run].end()));
    return rows;
}

bool ReplaceTodo(MeetingStore& store, std::string_view key, int index, const TodoItem& was,
                 const TodoItem& now)
{
    const std::string& dir = store.WorkingDirectory();
    TodoList todos = ReadTodos(dir, key);
    // The item at `index` must still equal `was`. If the file has changed since the rows were
    // collected, nothing is written and the false result tells the caller.
    if (index < 0 || index >= static_cast<int>(todos.size()) || todos[index] != was)
        return false;
    todos[index] = now;
    // The whole list is written back.
    WriteItemFile<TodoFormat>(dir, key, todos, store.Sink());
    return true;
}

void AddTodo(MeetingStore& store, std::string_view key, const TodoItem& item)
{
    const std::string& dir = store.WorkingDirectory();
    TodoList todos = ReadTodos(dir, key);
    // The new to-do goes at the end, so the indexes of the existing ones stay valid.
    todos.push_back(item);
    WriteItemFile<TodoFormat>(dir, key, todos, store.Sink());
}

} // namespace qul
