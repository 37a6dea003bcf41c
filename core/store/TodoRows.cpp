// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TodoRows.h"

#include "core/store/MeetingStore.h"

#include <algorithm>

namespace qul {

std::vector<TodoRow> CollectTodos(const MeetingStore& store, const TodoQuery& query)
{
    const int64_t from = query.from ? query.from->StartOfDay().SerialSeconds() : INT64_MIN;
    const int64_t until = query.to ? query.to->StartOfDay().AddDays(1).SerialSeconds() : INT64_MAX;
    std::vector<const Meeting*> meetings;
    meetings.reserve(store.Size());
    for (const auto& [key, m] : store.Meetings()) {
        const int64_t s = m.dateTime.SerialSeconds();
        if (s >= from && s < until)
            meetings.push_back(&m);
    }
    std::stable_sort(meetings.begin(), meetings.end(), [](const Meeting* a, const Meeting* b) {
        return a->dateTime.SerialSeconds() < b->dateTime.SerialSeconds();
    });

    const std::string& dir = store.WorkingDirectory();
    std::vector<TodoRow> rows;
    // One buffer for every file: most meetings hold a handful of short to-dos.
    Bytes buffer;
    for (const Meeting* m : meetings) {
        if (ReadFileInto(FilePath(dir, kTodoFile, FileKey(dir, m->key)), buffer,
                         kRecordFileLimit) != ReadResult::Read)
            continue;
        int index = 0;
        ForEachItem<TodoFormat>(buffer, [&](TodoItem& item) {
            if (!query.openOnly || item.done == 0)
                rows.push_back({m->key, m->title, m->dateTime, index, std::move(item)});
            ++index;
        });
    }
    return rows;
}

bool ReplaceTodo(const MeetingStore& store, std::string_view key, int index, const TodoItem& was,
                 const TodoItem& now)
{
    const std::string& dir = store.WorkingDirectory();
    TodoList todos = ReadTodos(dir, key);
    if (index < 0 || index >= static_cast<int>(todos.size()) || todos[index] != was)
        return false;
    todos[index] = now;
    WriteItemFile<TodoFormat>(dir, key, todos, store.Sink());
    return true;
}

} // namespace qul
