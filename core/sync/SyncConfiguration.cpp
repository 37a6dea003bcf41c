// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/SyncConfiguration.h"

#include "core/store/FileError.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qul {

namespace {

// The store folders paired with the server, the collection named as the folder.
struct PairKind {
    // Each entry drives one pair. name is the collection and folder name and also the suffix of
    // the section names. davType is the storage type written for the server side. extension is the
    // fileext of the local side.
    const char* name;
    const char* davType;
    const char* extension;
};
// Text writes a pair section and two storage sections for each entry, and NeedsDiscover looks for
// one status file per entry, so adding an entry changes both.
constexpr PairKind kPairs[] = {
    {"calendar", "caldav", ".ics"},
    {"contacts", "carddav", ".vcf"},
    {"notes", "caldav", ".ics"},
};

// The first attribute value given to secret-tool; store and lookup both use it, so they address
// the same secret.
constexpr const char* kKeyringService = "quillory";
// The account and config files are both made directly inside the configuration folder.
constexpr const char* kAccountFile = "account";
constexpr const char* kConfigFile = "config";

// Only bytes below 0x20 and DEL count, so the bytes of multi-byte UTF-8 characters (0x80 and up)
// pass; for example "a\tb" is refused.
bool HasControl(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

// A JSON string, the form vdirsyncer reads every value in: quotes and backslashes escaped,
// so that the value ends where it should.
std::string Quoted(std::string_view what, std::string_view text)
{
    // Control characters are refused outright here rather than left to the JSON dump, so the error
    // names the value at fault.
    if (HasControl(text))
        throw std::invalid_argument(std::string(what) + " holds a control character");
    // The dump adds the surrounding quotes and escapes quotes and backslashes, so a"b comes out as
    // "a\"b". With its default handler, dump throws a json exception on invalid UTF-8, which is
    // turned into invalid_argument.
    try {
        return nlohmann::json(std::string(text)).dump();
    } catch (const nlohmann::json::exception&) {
        throw std::invalid_argument(std::string(what) + " is not valid UTF-8");
    }
}

// The separator goes in only once something follows "[", so {"shell", "cmd"} becomes ["shell",
// "cmd"]. Every word passes through Quoted and can throw as it does.
std::string QuotedList(const std::vector<std::string>& words)
{
    std::string out = "[";
    for (const std::string& w : words)
        out += (out.size() > 1 ? ", " : "") + Quoted("a word of the command", w);
    return out + "]";
}

// For example "/data/store" becomes "/data/store/", and a path already ending in a slash is left
// as it is.
std::string WithSlash(std::string path)
{
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

// chmod runs after MakeDirectories, so a folder that already existed with a wider mode is narrowed
// to 0700 as well.
void MakePrivateFolder(const std::string& path)
{
    if (!MakeDirectories(path))
        throw FileError(path, std::strerror(errno));
    if (chmod(path.c_str(), 0700) != 0)
        throw FileError(path, std::strerror(errno));
}

// A new file is made 0600 before the sink replaces it: the sink keeps an old file's mode.
void WritePrivateFile(const std::string& path, const std::string& text, FileSink& sink)
{
    // O_NOFOLLOW makes open fail when the final path component is a symbolic link. The descriptor
    // is used only to set the mode; the content goes through the sink. The file is not truncated
    // here.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw FileError(path, std::strerror(errno));
    // Closes the descriptor on every path out, including the throws below.
    Fd closer(fd);
    // An existing file keeps its old mode under O_CREAT, so it is narrowed explicitly before the
    // sink replaces it.
    if (fchmod(fd, 0600) != 0)
        throw FileError(path, std::strerror(errno));
    sink.WriteFile(path, std::as_bytes(std::span(text.data(), text.size())));
}

std::string ReadText(const std::string& path)
{
    // A file that ReadFileBytes cannot return reads as an empty string, and callers treat empty as
    // absent.
    const auto bytes = ReadFileBytes(path, kSettingsFileLimit);
    if (!bytes)
        return {};
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

} // namespace

SyncConfiguration::SyncConfiguration(std::string folder, std::string storeRoot)
    : m_folder(std::move(folder)), m_storeRoot(std::move(storeRoot))
{
}

std::string SyncConfiguration::DefaultFolder()
{
    std::string base;
    // XDG_CONFIG_HOME counts only when it is an absolute path. Otherwise $HOME/.config is used,
    // and with no HOME the path is relative to the working directory. For example, with
    // HOME=/home/u and no XDG the result is /home/u/.config/quillory/vdirsyncer.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".config";
    return base + "/quillory/vdirsyncer";
}

std::string SyncConfiguration::ConfigPath() const
{
    return JoinPath(m_folder, kConfigFile);
}

std::string SyncConfiguration::StatusFolder() const
{
    return JoinPath(m_folder, "status");
}

std::string SyncConfiguration::ServerOf(std::string_view url)
{
    std::string_view rest;
    if (url.starts_with("http://"))
        rest = url.substr(7);
    else if (url.starts_with("https://"))
        rest = url.substr(8);
    else
        throw std::invalid_argument("the server address must begin with http:// or https://");
    // The whole address is checked, not only the host, because the full URL is later written into
    // the configuration.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F || c == '"' || c == '\\')
            throw std::invalid_argument(
                "the server address holds a blank, a quote, a backslash or a control character");
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    if (host.empty() || host.find('@') != std::string_view::npos)
        throw std::invalid_argument("the server address names no server, or holds a user name");
    return std::string(host);
}

std::string SyncConfiguration::Text(const SyncAccount& account) const
{
    // Called only for its checks; the host it returns is not needed here.
    ServerOf(account.url);
    if (account.user.empty())
        throw std::invalid_argument("the user name is empty");
    const std::string url = Quoted("the server address", account.url);
    const std::string user = Quoted("the user name", account.user);
    // With no command of the user's, the fetch becomes ["command", "secret-tool", "lookup",
    // attributes...], which reads the keyring. Otherwise it is ["shell", the command].
    const std::string password = account.passwordCommand.empty()
                                     ? QuotedList([&] {
                                           std::vector<std::string> fetch = {"command"};
                                           for (std::string& w : KeyringLookupArguments(account))
                                               fetch.push_back(std::move(w));
                                           return fetch;
                                       }())
                                     : QuotedList({"shell", account.passwordCommand});
    // All three local storages share this path; each pair's single collection name selects its
    // folder below it.
    const std::string store = Quoted("the calendar store folder", WithSlash(m_storeRoot));

    std::string text = "# Written by Quillory from its calendar server settings; edits are lost.\n"
                       "[general]\n"
                       "status_path = " +
                       Quoted("the configuration folder", WithSlash(StatusFolder())) + "\n";
    // Section and storage names are built only from the fixed names in kPairs, so they need no
    // quoting. For example, "calendar" gives [pair quillory_calendar] with storages
    // quillory_calendar_local and quillory_calendar_server.
    for (const PairKind& p : kPairs) {
        const std::string name = std::string("quillory_") + p.name;
        text += "\n[pair " + name + "]\n";
        text += "a = \"" + name + "_local\"\n";
        text += "b = \"" + name + "_server\"\n";
        text += std::string("collections = [\"") + p.name + "\"]\n";
        // What was published here stands when the server changed it too.
        text += "conflict_resolution = \"a wins\"\n";
        text += "\n[storage " + name + "_local]\n";
        text += "type = \"filesystem\"\n";
        text += "path = " + store + "\n";
        text += std::string("fileext = \"") + p.extension + "\"\n";
        text += "\n[storage " + name + "_server]\n";
        text += std::string("type = \"") + p.davType + "\"\n";
        text += "url = " + url + "\n";
        text += "username = " + user + "\n";
        text += "password.fetch = " + password + "\n";
    }
    return text;
}

void SyncConfiguration::Write(const SyncAccount& account, FileSink& sink) const
{
    // Text runs first, so a refused value throws before anything on disk is touched.
    const std::string text = Text(account);
    // Text has already refused control characters in the address, the user and any command, so no
    // value can break a line of this file.
    const std::string accountText = "url=" + account.url + "\nuser=" + account.user +
                                    "\npassword-command=" + account.passwordCommand + "\n";
    MakePrivateFolder(m_folder);
    const std::string status = StatusFolder();
    // The status is cleared only when the written configuration would differ. A missing config
    // file reads as empty and so always differs. Only plain files directly in the status folder
    // are removed; subfolders stay.
    if (ReadText(ConfigPath()) != text && IsDirectory(status)) {
        // If the folder cannot be opened, clearing is skipped and Write carries on.
        if (DIR* d = opendir(status.c_str())) {
            while (const dirent* e = readdir(d)) {
                const std::string name = e->d_name;
                if (name != "." && name != ".." && !IsDirectory(JoinPath(status, name)))
                    sink.RemoveFile(JoinPath(status, name));
            }
            closedir(d);
        }
    }
    // Made after the clearing, so a status folder that did not exist yet is created with mode
    // 0700.
    MakePrivateFolder(status);
    WritePrivateFile(JoinPath(m_folder, kAccountFile), accountText, sink);
    // The configuration is written last, so if an earlier step throws, the old text stays on disk
    // and the next Write still sees a change and clears the status.
    WritePrivateFile(ConfigPath(), text, sink);
}

std::optional<SyncAccount> SyncConfiguration::ReadAccount() const
{
    // A missing account file and an empty one both read as no account.
    const std::string text = ReadText(JoinPath(m_folder, kAccountFile));
    if (text.empty())
        return std::nullopt;
    SyncAccount account;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line(text.data() + at, end - at);
        at = end + 1;
        // A line splits at its first '=', so a value may itself hold '='. Lines without '=' and
        // unknown keys are skipped, and a repeated key keeps its last value.
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
        if (key == "url")
            account.url = value;
        else if (key == "user")
            account.user = value;
        else if (key == "password-command")
            account.passwordCommand = value;
    }
    // An account needs both an address and a user; the command may be empty.
    if (account.url.empty() || account.user.empty())
        return std::nullopt;
    return account;
}

bool SyncConfiguration::NeedsDiscover() const
{
    // Each pair needs its own quillory_<name>.collections file in the status folder. After Write
    // has cleared the status, all three are missing and this returns true.
    for (const PairKind& p : kPairs)
        if (!PathExists(
                JoinPath(StatusFolder(), std::string("quillory_") + p.name + ".collections")))
            return true;
    return false;
}

std::vector<std::string> SyncConfiguration::DiscoverArguments() const
{
    // An argument vector run without a shell; -c makes vdirsyncer read only this configuration.
    return {"vdirsyncer", "-c", ConfigPath(), "discover"};
}

std::string SyncConfiguration::DiscoverAnswers()
{
    // Two sides of three pairs: never more questions than this.
    std::string answers;
    for (int i = 0; i < 8; ++i)
        answers += "y\n";
    return answers;
}

std::vector<std::string> SyncConfiguration::SyncArguments() const
{
    return {"vdirsyncer", "-c", ConfigPath(), "sync"};
}

std::vector<std::string> SyncConfiguration::KeyringAttributes(const SyncAccount& account)
{
    // Three key/value pairs in secret-tool's order. ServerOf throws for an address that is not
    // plain http(s), so the keyring commands refuse such an account too.
    return {"service", kKeyringService, "server", ServerOf(account.url), "user", account.user};
}

std::vector<std::string> SyncConfiguration::KeyringStoreArguments(const SyncAccount& account)
{
    // The label names the server; the attributes that follow are the same ones lookup uses, so
    // lookup finds what store kept.
    std::vector<std::string> args = {"secret-tool", "store",
                                     "--label=Quillory calendar server " + ServerOf(account.url)};
    for (std::string& a : KeyringAttributes(account))
        args.push_back(std::move(a));
    return args;
}

std::vector<std::string> SyncConfiguration::KeyringLookupArguments(const SyncAccount& account)
{
    std::vector<std::string> args = {"secret-tool", "lookup"};
    for (std::string& a : KeyringAttributes(account))
        args.push_back(std::move(a));
    return args;
}

} // namespace qul
