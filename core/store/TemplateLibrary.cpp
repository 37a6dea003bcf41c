// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TemplateLibrary.h"

#include "core/store/FileError.h"
#include "core/store/TemplateError.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace qul {

namespace {
// Ends every template file name: FileName appends it and Names strips it before decoding.
constexpr std::string_view kExtension = ".template";
// Far above any list of points and names a meeting repeats.
constexpr size_t kTemplateFileLimit = size_t{1} << 20;

// The name a file name stands for; nothing for a "%" that starts no "%XX".
std::optional<std::string> NameOfFile(std::string_view file)
{
    // Undoes FileName: each "%XX" becomes the byte with that hex value, and every other character
    // is copied. A '%' followed by fewer than two hex digits, as in "a%4" or "a%zz", makes the
    // whole name unreadable.
    std::string name;
    for (size_t i = 0; i < file.size(); ++i) {
        if (file[i] != '%') {
            name += file[i];
            continue;
        }
        unsigned value = 0;
        // The end is clamped to the string, so a '%' near the end never reads past it. from_chars
        // also accepts lowercase hex, which the round-trip check in Names then turns away.
        const auto [end, ec] = std::from_chars(
            file.data() + i + 1, file.data() + std::min(i + 3, file.size()), value, 16);
        if (ec != std::errc() || end != file.data() + i + 3)
            return std::nullopt;
        name += static_cast<char>(value);
        i += 2;
    }
    return name;
}

std::string AsText(const Bytes& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
} // namespace

TemplateLibrary::TemplateLibrary(std::string folder, FileSink& sink)
    : m_folder(std::move(folder)), m_sink(sink)
{
}

std::string TemplateLibrary::DefaultFolder()
{
    const std::string base = UserDataFolder();
    return base.empty() ? std::string() : JoinPath(base, "quillory/templates");
}

std::string TemplateLibrary::FileName(const std::string& name)
{
    std::string file;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        // A leading dot would hide the file; control characters and the separators do not
        // belong in a name a person reads.
        const bool unsafe =
            c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == '%' || (i == 0 && c == '.');
        if (unsafe) {
            // Example: '/' (0x2F) becomes "%2F" and '%' itself becomes "%25", so "Q1/Q2" is stored
            // as "Q1%2FQ2.template". Bytes of 0x80 and above, as in UTF-8, are kept as they are.
            constexpr char kHex[] = "0123456789ABCDEF";
            file += '%';
            file += kHex[c >> 4];
            file += kHex[c & 15];
        } else {
            file += static_cast<char>(c);
        }
    }
    // An empty name gives ".template", which Names skips because it starts with a dot.
    return file + std::string(kExtension);
}

std::string TemplateLibrary::PathOf(const std::string& name) const
{
    return JoinPath(m_folder, FileName(name));
}

std::vector<std::string> TemplateLibrary::Names() const
{
    std::vector<std::string> names;
    // With the error_code overload, a folder that is missing or cannot be opened gives an empty
    // list rather than an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        std::string file = entry.path().filename().string();
        if (!file.ends_with(kExtension) || file.front() == '.' || !entry.is_regular_file(error))
            continue;
        file.resize(file.size() - kExtension.size());
        // Only a file whose decoded name encodes back to the very same file name is listed, so no
        // name is listed twice. For example, "a%41" decodes to "aA", whose file is "aA.template",
        // so "a%41" is skipped.
        if (const auto name = NameOfFile(file);
            name && FileName(*name) == file + std::string(kExtension))
            names.push_back(*name);
    }
    // Sorted in the byte order of the names.
    std::sort(names.begin(), names.end());
    return names;
}

bool TemplateLibrary::Exists(const std::string& name) const
{
    return PathExists(PathOf(name));
}

MeetingTemplate TemplateLibrary::Load(const std::string& name) const
{
    const std::string path = PathOf(name);
    if (!PathExists(path))
        throw TemplateError(path, 0, "there is no template named \"" + name + "\"");
    const auto bytes = ReadFileBytes(path, kTemplateFileLimit);
    if (!bytes)
        throw TemplateError(path, 0, "the template file cannot be read");
    MeetingTemplate t = MeetingTemplate::Parse(AsText(*bytes), path);
    // The name written inside the file must match the one asked for, so a file copied or renamed
    // by hand under another name is refused.
    if (t.name != name)
        throw TemplateError(path, 0, "the file holds the template \"" + t.name + "\"");
    return t;
}

void TemplateLibrary::Save(const MeetingTemplate& t)
{
    if (!MakeDirectories(m_folder))
        throw FileError(m_folder, "cannot create the folder");
    const std::string text = t.Text();
    m_sink.WriteFile(PathOf(t.name), std::as_bytes(std::span(text.data(), text.size())));
}

void TemplateLibrary::Rename(const std::string& from, const std::string& to)
{
    // Loading first makes a missing or damaged `from` throw before anything is written, even when
    // the name does not change.
    MeetingTemplate t = Load(from);
    if (from == to)
        return;
    if (Exists(to))
        throw TemplateError(PathOf(to), 0, "a template named \"" + to + "\" exists");
    t.name = to;
    // The new file is written before the old one is removed, so a failing Save leaves the template
    // under its old name. Distinct names never share a file, so this write cannot overwrite
    // `from`.
    Save(t);
    m_sink.RemoveFile(PathOf(from));
}

void TemplateLibrary::Remove(const std::string& name)
{
    const std::string path = PathOf(name);
    if (!PathExists(path))
        throw TemplateError(path, 0, "there is no template named \"" + name + "\"");
    m_sink.RemoveFile(path);
}

} // namespace qul
