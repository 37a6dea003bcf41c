// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/ByteStream.h"

#include "core/text/TextEncoding.h"

#include <cstring>

namespace qul {

namespace {
// One byte 0xFF means a 16-bit length follows; that 16-bit value is either the wide marker or, as
// 0xFFFF, the escape to a 32-bit length.
constexpr uint8_t kLongLength = 0xFF;
constexpr uint16_t kWideMarker = 0xFFFE;
constexpr uint16_t kLength32 = 0xFFFF;
} // namespace

bool ByteReader::Take(size_t n, const std::byte*& p)
{
    // Compared as n against the bytes left so that m_pos + n cannot overflow; a failed reader
    // refuses every later read.
    if (m_failed || n > m_data.size() - m_pos) {
        m_failed = true;
        return false;
    }
    p = m_data.data() + m_pos;
    m_pos += n;
    return true;
}

bool ByteReader::ReadU8(uint8_t& v)
{
    const std::byte* p = nullptr;
    if (!Take(1, p))
        return false;
    v = static_cast<uint8_t>(p[0]);
    return true;
}

bool ByteReader::ReadU16(uint16_t& v)
{
    const std::byte* p = nullptr;
    if (!Take(2, p))
        return false;
    // Little-endian: the first byte is the low one.
    v = static_cast<uint16_t>(static_cast<uint8_t>(p[0]) | static_cast<uint8_t>(p[1]) << 8);
    return true;
}

bool ByteReader::ReadU32(uint32_t& v)
{
    const std::byte* p = nullptr;
    if (!Take(4, p))
        return false;
    v = 0;
    // Builds the value from the last byte down, so bytes 01 00 00 00 read as 1.
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(p[i]);
    return true;
}

bool ByteReader::ReadInt32(int32_t& out)
{
    uint32_t v;
    if (!ReadU32(v))
        return false;
    out = static_cast<int32_t>(v);
    return true;
}

bool ByteReader::ReadText(std::string& out)
{
    uint8_t b;
    if (!ReadU8(b))
        return false;
    bool wide = false;
    uint64_t length = b;
    // Traces: 05 gives 5 narrow bytes; FF 2C 01 gives 300 narrow bytes; FF FF FF then 4 bytes
    // gives a 32-bit length; FF FE FF 03 gives 3 UTF-16 units.
    if (b == kLongLength) {
        uint16_t w;
        if (!ReadU16(w))
            return false;
        if (w == kWideMarker) {
            wide = true;
            if (!ReadU8(b))
                return false;
            length = b;
            // The wide form's own long length is read into w here and applied below, as in the
            // narrow case.
            if (b == kLongLength) {
                if (!ReadU16(w))
                    return false;
            }
        }
        if (b == kLongLength) {
            length = w;
            if (w == kLength32) {
                uint32_t d;
                if (!ReadU32(d))
                    return false;
                length = d;
            }
        }
    }
    // Wide lengths count UTF-16 units, two bytes each; 64 bits keep a doubled 32-bit length from
    // overflowing.
    const uint64_t byteCount = wide ? length * 2 : length;
    // Checked against the bytes left before anything is allocated.
    if (byteCount > Remaining()) {
        m_failed = true;
        return false;
    }
    const std::byte* p = nullptr;
    // Cannot fail, as the bytes left were checked above.
    Take(static_cast<size_t>(byteCount), p);
    const char* chars = reinterpret_cast<const char*>(p);
    if (!wide) {
        // The 8-bit form is Windows-1252 and is turned into UTF-8.
        out = Cp1252ToUtf8(std::string_view(chars, static_cast<size_t>(byteCount)));
        return true;
    }
    // Each unit is put together low byte first.
    std::u16string units(static_cast<size_t>(length), u'\0');
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<uint8_t>(chars[2 * i]) |
                                         static_cast<uint8_t>(chars[2 * i + 1]) << 8);
    out = Utf16ToUtf8(units);
    return true;
}

bool ByteReader::ReadDateTime(DateTime& out)
{
    int32_t status;
    const std::byte* p = nullptr;
    // Status as Int32, then the double's 8 bytes little-endian: 12 bytes in all.
    if (!ReadInt32(status) || !Take(8, p))
        return false;
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<uint8_t>(p[i]);
    double value;
    // memcpy reinterprets the bits as a double without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    out = DateTime(value, status);
    return true;
}

void ByteWriter::PutU16(uint16_t v)
{
    PutU8(static_cast<uint8_t>(v));
    PutU8(static_cast<uint8_t>(v >> 8));
}

void ByteWriter::PutU32(uint32_t v)
{
    PutU16(static_cast<uint16_t>(v));
    PutU16(static_cast<uint16_t>(v >> 16));
}

void ByteWriter::WriteInt32(int32_t v)
{
    PutU32(static_cast<uint32_t>(v));
}

void ByteWriter::WriteLength(size_t n)
{
    // Example: 300 is written FF 2C 01. Lengths from 0xFFFE up take the 32-bit form, so a 16-bit
    // length is never read back as the wide marker or the 32-bit escape.
    if (n < kLongLength) {
        PutU8(static_cast<uint8_t>(n));
    } else if (n < kWideMarker) {
        PutU8(kLongLength);
        PutU16(static_cast<uint16_t>(n));
    } else {
        PutU8(kLongLength);
        PutU16(kLength32);
        PutU32(static_cast<uint32_t>(n));
    }
}

void ByteWriter::WriteText(std::string_view utf8)
{
    // The narrow form is used whenever the text converts to Windows-1252.
    if (const auto narrow = Utf8ToCp1252(utf8)) {
        WriteLength(narrow->size());
        for (char c : *narrow)
            PutU8(static_cast<uint8_t>(c));
        return;
    }
    const std::u16string wide = Utf8ToUtf16(utf8);
    // The wide form is FF, then the marker FE FF, then the unit count in the usual length form.
    PutU8(kLongLength);
    PutU16(kWideMarker);
    WriteLength(wide.size());
    for (char16_t u : wide)
        PutU16(static_cast<uint16_t>(u));
}

void ByteWriter::WriteDateTime(const DateTime& dt)
{
    // Written in the same order and byte order that ReadDateTime reads.
    WriteInt32(dt.Status());
    uint64_t bits;
    const double v = dt.Value();
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i)
        PutU8(static_cast<uint8_t>(bits >> (8 * i)));
}

} // namespace qul
