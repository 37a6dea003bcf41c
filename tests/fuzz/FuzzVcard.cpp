// SPDX-License-Identifier: GPL-3.0-or-later
// The full name of a contact's vCard.
#include "core/import/CalendarItems.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qul::ReadVcardFullName({reinterpret_cast<const char*>(data), size});
    return 0;
}
