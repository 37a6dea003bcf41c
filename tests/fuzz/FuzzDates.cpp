// SPDX-License-Identifier: GPL-3.0-or-later
// Dates typed as text, and any stored OLE date turned into the forms the program shows.
#include "core/store/DateTime.h"
#include "core/store/TextForms.h"

#include <cstring>
#include <stdexcept>

namespace {

void UseDate(const qul::DateTime& d)
{
    d.Civil();
    d.Iso();
    d.DayOfWeek();
    d.StartOfDay();
    qul::DateTimeText(d);
    // A year outside 1 to 9999 is refused, which is all the stamps may do with it.
    try {
        qul::IcalLocalStamp(d);
        qul::IcalUtcStamp(d);
    } catch (const std::out_of_range&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    if (const auto parsed = DateTime::Parse({reinterpret_cast<const char*>(data), size}))
        UseDate(*parsed);
    // The 12 bytes of a stored date: the OLE value and its status.
    if (size >= 12) {
        double value = 0;
        int32_t status = 0;
        std::memcpy(&value, data, sizeof value);
        std::memcpy(&status, data + 8, sizeof status);
        UseDate(DateTime(value, status));
    }
    return 0;
}
