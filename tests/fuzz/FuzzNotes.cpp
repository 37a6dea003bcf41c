// SPDX-License-Identifier: GPL-3.0-or-later
// A VJOURNAL note read from the calendar store, written back as a note and read again.
#include "core/import/CalendarItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const std::string body = ReadNoteBody({reinterpret_cast<const char*>(data), size});
    ReadNoteBody(BuildNote(body, "fuzz@quillory", DateTime::FromParts(2024, 5, 17, 9, 30)));
    return 0;
}
