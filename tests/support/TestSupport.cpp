// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "core/store/FileError.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace qul::test {

TempDir::TempDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "quillory-test-XXXXXX").string();
    if (!::mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = templ;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

FixedClock MakeFixedClock()
{
    return FixedClock(DateTime::FromParts(2006, 3, 15, 14, 30, 25));
}

std::string FixturePath(const std::string& name)
{
    return std::string(QUILLORY_FIXTURES) + "/" + name;
}

Bytes Fixture(const std::string& name)
{
    auto bytes = ReadFileBytes(FixturePath(name), kRecordFileLimit);
    if (!bytes)
        throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

Bytes ToBytes(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back(std::byte(static_cast<uint8_t>(v)));
    return b;
}

Bytes ToBytes(const std::string& text)
{
    Bytes b;
    for (char c : text)
        b.push_back(std::byte(static_cast<uint8_t>(c)));
    return b;
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    DefaultFileSink().WriteFile(path, bytes);
}

void FailingSink::WriteFile(const std::string& path, std::span<const std::byte>)
{
    ++attempts;
    throw FileError(path, "No space left on device");
}

void FailingSink::RemoveFile(const std::string& path)
{
    ++attempts;
    throw FileError(path, "Permission denied");
}

} // namespace qul::test
