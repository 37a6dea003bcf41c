// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the contacts of a vCard file.
#include "core/import/CalendarItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qul::ReadVcardNames({reinterpret_cast<const char*>(data), size});
    return 0;
}
