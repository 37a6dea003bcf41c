// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qul {

// The advanced-search options as kept in the settings: a 56-byte little-endian record.
struct SearchOptions {
    static constexpr size_t kSize = 56;

    DateTime from;
    DateTime to;
    int32_t dateRange = 0;
    int32_t details = 1;
    int32_t agenda = 1;
    int32_t attendees = 1;
    int32_t todo = 1;
    int32_t minutes = 1;
    int32_t documents = 1;
    int32_t notes = 1;

    // From = to = now, date range off, every section on.
    static SearchOptions Initial(const DateTime& now);

    // Offsets 0 from (double), 8 its status, 12 to, 20 its status, then eight Int32 flags.
    std::array<std::byte, kSize> ToBytes() const;
    static SearchOptions FromBytes(const std::array<std::byte, kSize>& bytes);

    // The private-profile structure form: two upper-case hex digits per byte, then the
    // checksum byte (the sum of the bytes modulo 256) in the same form.
    std::string ToProfileString() const;
    // The initial values when the text is missing, malformed, of another length or its
    // checksum does not match.
    static SearchOptions FromProfileString(std::string_view text, const DateTime& now);

    friend bool operator==(const SearchOptions&, const SearchOptions&) = default;
};

} // namespace qul
