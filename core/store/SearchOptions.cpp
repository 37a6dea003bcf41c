// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/SearchOptions.h"

#include "core/text/TextEncoding.h"

#include <cstring>

namespace qul {

namespace {
// Writes little-endian: byte i holds bits 8i to 8i+7, so 258 becomes 02 01 00 00. A negative value
// keeps its two's-complement bits through the unsigned cast.
void PutInt32(std::array<std::byte, SearchOptions::kSize>& b, size_t at, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i)
        b[at + i] = std::byte(static_cast<uint8_t>(u >> (8 * i)));
}
// The double's bit pattern is copied into an integer with memcpy and then written byte by byte,
// lowest first.
void PutDouble(std::array<std::byte, SearchOptions::kSize>& b, size_t at, double v)
{
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (size_t i = 0; i < 8; ++i)
        b[at + i] = std::byte(static_cast<uint8_t>(u >> (8 * i)));
}
int32_t GetInt32(const std::array<std::byte, SearchOptions::kSize>& b, size_t at)
{
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(u);
}
double GetDouble(const std::array<std::byte, SearchOptions::kSize>& b, size_t at)
{
    uint64_t u = 0;
    for (size_t i = 0; i < 8; ++i)
        u |= static_cast<uint64_t>(b[at + i]) << (8 * i);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
} // namespace

SearchOptions SearchOptions::Initial(const DateTime& now)
{
    SearchOptions o;
    o.from = now;
    o.to = now;
    return o;
}

std::array<std::byte, SearchOptions::kSize> SearchOptions::ToBytes() const
{
    std::array<std::byte, kSize> b{};
    PutDouble(b, 0, from.Value());
    PutInt32(b, 8, from.Status());
    PutDouble(b, 12, to.Value());
    PutInt32(b, 20, to.Status());
    // The eight flags fill offsets 24 to 52 in steps of 4, ending exactly at kSize (56).
    const int32_t flags[] = {dateRange, details, agenda,    attendees,
                             todo,      minutes, documents, notes};
    for (size_t i = 0; i < 8; ++i)
        PutInt32(b, 24 + 4 * i, flags[i]);
    return b;
}

SearchOptions SearchOptions::FromBytes(const std::array<std::byte, kSize>& b)
{
    SearchOptions o;
    o.from = DateTime(GetDouble(b, 0), GetInt32(b, 8));
    o.to = DateTime(GetDouble(b, 12), GetInt32(b, 20));
    int32_t* flags[] = {&o.dateRange, &o.details, &o.agenda,    &o.attendees,
                        &o.todo,      &o.minutes, &o.documents, &o.notes};
    for (size_t i = 0; i < 8; ++i)
        *flags[i] = GetInt32(b, 24 + 4 * i);
    return o;
}

// 56 bytes give 112 hex digits plus 2 for the checksum, 114 characters in all. A byte 0xAB, for
// example, is written "AB".
std::string SearchOptions::ToProfileString() const
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    unsigned sum = 0;
    for (std::byte byte : ToBytes()) {
        const auto v = static_cast<unsigned>(byte);
        sum += v;
        text += kHex[v >> 4];
        text += kHex[v & 15];
    }
    sum &= 0xFF;
    text += kHex[sum >> 4];
    text += kHex[sum & 15];
    return text;
}

SearchOptions SearchOptions::FromProfileString(std::string_view text, const DateTime& now)
{
    // 2 * (56 + 1) = 114 characters: the record and its checksum byte.
    if (text.size() != 2 * (kSize + 1))
        return Initial(now);
    std::array<std::byte, kSize> b{};
    unsigned sum = 0;
    for (size_t i = 0; i <= kSize; ++i) {
        const int hi = HexDigitValue(text[2 * i]);
        const int lo = HexDigitValue(text[2 * i + 1]);
        // Any character HexDigitValue does not accept makes the whole text fall back to the
        // initial options.
        if (hi < 0 || lo < 0)
            return Initial(now);
        const auto v = static_cast<unsigned>(hi * 16 + lo);
        // The last pair is the checksum. It is compared with the low 8 bits of the sum and is not
        // itself added to it.
        if (i == kSize) {
            if ((sum & 0xFF) != v)
                return Initial(now);
        } else {
            b[i] = std::byte(static_cast<uint8_t>(v));
            sum += v;
        }
    }
    return FromBytes(b);
}

} // namespace qul
