// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar store as the program sees it, for scripts: "meetings ROOT" prints the events
// the import list offers (start TAB subject), "export-note ROOT TEXT" writes a note the way
// the editor's note export does.
#include "core/import/CalendarStore.h"
#include "core/store/Clock.h"
#include "core/store/FileError.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: calendar_store_tool meetings ROOT | export-note ROOT TEXT\n";
        return 1;
    }
    const std::string command = argv[1];
    qul::SystemClock clock;
    qul::CalendarStore store(clock, [](const std::string&) {});
    if (!store.Open(argv[2])) {
        std::cerr << "cannot open the calendar store " << argv[2] << '\n';
        return 2;
    }
    try {
        if (command == "meetings") {
            for (const qul::ImportedAppointment& a : store.ListAppointments())
                std::cout << a.start.Iso() << '\t' << a.subject << '\n';
            return 0;
        }
        if (command == "export-note" && argc == 4) {
            store.ExportNote(argv[3]);
            std::cout << store.LastNotePath() << '\n';
            return 0;
        }
    } catch (const qul::FileError& e) {
        std::cerr << e.Path() << ": " << e.Reason() << '\n';
        return 2;
    }
    std::cerr << "unknown command " << command << '\n';
    return 1;
}
