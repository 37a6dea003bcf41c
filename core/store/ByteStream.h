// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

using Bytes = std::vector<std::byte>;

// Reads the primitive encodings of the meeting files: little-endian Int32, the
// length-prefixed Text (8-bit and UTF-16 forms) and the 12-byte DateTime. Every read
// checks the bytes left; once a read fails the reader stays failed.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::byte> data) : m_data(data) {}

    bool ReadInt32(int32_t& out);
    bool ReadText(std::string& out);
    bool ReadDateTime(DateTime& out);

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_pos >= m_data.size(); }
    size_t Remaining() const { return m_data.size() - m_pos; }

private:
    bool Take(size_t n, const std::byte*& p);
    bool ReadU8(uint8_t& v);
    bool ReadU16(uint16_t& v);
    bool ReadU32(uint32_t& v);

    std::span<const std::byte> m_data;
    size_t m_pos = 0;
    bool m_failed = false;
};

class ByteWriter {
public:
    void WriteInt32(int32_t v);
    // The 8-bit form when Windows-1252 holds the text, else the UTF-16 form.
    void WriteText(std::string_view utf8);
    void WriteDateTime(const DateTime& dt);

    const Bytes& Data() const { return m_data; }
    Bytes Take() { return std::move(m_data); }

private:
    void WriteLength(size_t n);
    void PutU8(uint8_t v) { m_data.push_back(std::byte{v}); }
    void PutU16(uint16_t v);
    void PutU32(uint32_t v);

    Bytes m_data;
};

} // namespace qul
