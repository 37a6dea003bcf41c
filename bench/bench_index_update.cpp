// SPDX-License-Identifier: GPL-3.0-or-later
// The index at work in a store kept open, as the window keeps it: a search of every section
// over all meetings, and bringing the index up to date after one meeting changed behind the
// store's back (its meeting file and one item file rewritten, as an editor's save does); then
// the same update as a new process (the command-line tool) makes it, checking every file.
#include "core/search/SearchEngine.h"
#include "core/store/MeetingIndex.h"
#include "core/store/MeetingStore.h"

#include <algorithm>
#include <chrono>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: quillory-bench-index DIR INDEX_FILE [TEXT]\n";
        return 1;
    }
    const std::string dir = argv[1];
    const std::string pattern = argc > 3 ? argv[3] : "budget";
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    qul::SystemClock clock;
    qul::MeetingStore store(dir, clock);
    store.UseIndex(argv[2], true);
    auto t0 = now();
    store.LoadAll();
    store.ItemFilesMatching("warm");
    std::cout << "open and check: " << ms(now() - t0) << " ms\n";

    const auto options = qul::SearchOptions::Initial(qul::DateTime::FromParts(2020, 1, 1));
    qul::SearchEngine engine(store, options);
    // The first search reads the item files that can match; the store keeps them while the
    // kernel tells it of every change, so the searches after it read none.
    double first = 0;
    double best = 1e9;
    size_t rows = 0;
    for (int i = 0; i < 6; ++i) {
        t0 = now();
        rows = engine
                   .SearchMeetings(qul::DateTime::FromParts(100, 1, 1),
                                   qul::DateTime::FromParts(9999, 12, 31), pattern,
                                   qul::SearchScope::DateRange, false)
                   .size();
        const double took = ms(now() - t0);
        if (i == 0)
            first = took;
        else
            best = std::min(best, took);
    }
    std::cout << "window search \"" << pattern << "\" over every section: " << best
              << " ms, the first " << first << " ms (" << rows << " rows)\n";

    const std::string key = store.Meetings().begin()->first;
    qul::Meeting m = store.GetMeeting(key);
    m.title += " (changed)";
    const std::string point = "a changed point " + std::to_string(m.title.size());
    // Written behind the store's back, so the check has to find it.
    qul::WriteMeetingFile(dir, m);
    qul::WriteItemFile<qul::AgendaFormat>(dir, key, {{m.dateTime, point}});
    t0 = now();
    const bool reloaded = store.ReloadIfChanged();
    const bool found =
        store.ItemFilesMatching(point).value_or(std::unordered_set<std::string>{}).size() == 1;
    std::cout << "window: update after one changed meeting: " << ms(now() - t0)
              << " ms (meeting file taken: " << reloaded << ", item file taken: " << found << ")\n";

    m.title += "!";
    qul::WriteMeetingFile(dir, m);
    qul::WriteItemFile<qul::AgendaFormat>(dir, key, {{m.dateTime, point + "!"}});
    qul::MeetingIndex index(argv[2], dir);
    t0 = now();
    const bool meetings = index.Update(qul::IndexedFiles::Meetings);
    const bool items = index.Update(qul::IndexedFiles::Items);
    std::cout << "new process: update after one changed meeting: " << ms(now() - t0)
              << " ms (meeting file taken: " << meetings << ", item file taken: " << items << ")\n";
    return reloaded && found && meetings && items ? 0 : 2;
}
