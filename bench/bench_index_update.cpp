// SPDX-License-Identifier: GPL-3.0-or-later
// The time to bring the index of a folder up to date after one meeting changed: its meeting
// file and one item file rewritten, as an editor's save does.
#include "core/store/MeetingIndex.h"
#include "core/store/MeetingStore.h"

#include <chrono>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: quillory-bench-index DIR INDEX_FILE\n";
        return 1;
    }
    const std::string dir = argv[1];
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    qul::SystemClock clock;
    qul::MeetingStore store(dir, clock);
    store.UseIndex(argv[2]);
    auto t0 = now();
    store.LoadAll();
    store.ItemFilesMatching("warm");
    std::cout << "open and check: " << ms(now() - t0) << " ms\n";
    const std::string key = store.Meetings().begin()->first;
    qul::Meeting m = store.GetMeeting(key);
    m.title += " (changed)";
    const std::string point = "a changed point " + std::to_string(m.title.size());
    // Written behind the store's back, so the check has to find it.
    qul::WriteMeetingFile(dir, m);
    qul::WriteItemFile<qul::AgendaFormat>(dir, key, {{m.dateTime, point}});
    qul::MeetingIndex index(argv[2], dir);
    t0 = now();
    const bool meetings = index.Update(qul::IndexedFiles::Meetings);
    const bool items = index.Update(qul::IndexedFiles::Items);
    std::cout << "update after one changed meeting: " << ms(now() - t0)
              << " ms (meeting file taken: " << meetings << ", item file taken: " << items << ")\n";
    return meetings && items ? 0 : 2;
}
