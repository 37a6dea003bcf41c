// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting record and the five item files decoded from any bytes.
#include "core/store/MeetingFiles.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const auto bytes = fuzz::AsBytes({reinterpret_cast<const char*>(data), size});
    if (const auto m = DecodeMeeting(bytes)) {
        // What was read must be written so that it reads back the same.
        const Bytes again = EncodeMeeting(*m);
        const auto back = DecodeMeeting(again);
        if (!back || !(*back == *m))
            std::abort();
    }
    DecodeItems<AgendaFormat>(bytes);
    DecodeItems<AttendeesFormat>(bytes);
    DecodeItems<TodoFormat>(bytes);
    DecodeItems<MinutesFormat>(bytes);
    DecodeItems<DocumentsFormat>(bytes);
    return 0;
}
