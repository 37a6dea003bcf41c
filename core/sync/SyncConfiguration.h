// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// Who the program synchronises as. The password is not here: it is fetched by
// `passwordCommand` (a shell command line of the user's), or from the keyring when empty.
struct SyncAccount {
    std::string url; // http:// or https://, the server's DAV address
    std::string user;
    std::string passwordCommand;
    friend bool operator==(const SyncAccount&, const SyncAccount&) = default;
};

// The program's own vdirsyncer configuration: one pair for each of the calendar store's
// calendar, contacts and notes folders with the same collection on the server. It lives in a
// folder of its own (0700) holding the configuration (0600), the account it was made from and
// vdirsyncer's status folder; the password is never written there.
class SyncConfiguration {
public:
    // `folder` is the configuration folder, `storeRoot` the calendar store's root.
    SyncConfiguration(std::string folder, std::string storeRoot);

    // $XDG_CONFIG_HOME/quillory/vdirsyncer (or ~/.config/quillory/vdirsyncer).
    static std::string DefaultFolder();

    const std::string& Folder() const { return m_folder; }
    const std::string& StoreRoot() const { return m_storeRoot; }
    std::string ConfigPath() const;
    std::string StatusFolder() const;

    // The configuration text. Throws std::invalid_argument for an address that is not a plain
    // http(s) URL, or a user, command or folder holding a control character: no value can add
    // a line of its own, and every value is a quoted string.
    std::string Text(const SyncAccount& account) const;
    // Writes the account and the configuration, both 0600, in folders 0700. When the
    // configuration changes, vdirsyncer's status goes with it: what it knew of another server
    // or store would delete items on the next sync. Throws std::invalid_argument as Text,
    // FileError when a file cannot be written.
    void Write(const SyncAccount& account, FileSink& sink = DefaultFileSink()) const;
    // The account Write saved last; none before the first setup.
    std::optional<SyncAccount> ReadAccount() const;

    // Whether vdirsyncer has yet to discover the collections of some pair.
    bool NeedsDiscover() const;
    std::vector<std::string> DiscoverArguments() const;
    // What discover is told on its standard input: yes to each question whether to create a
    // collection missing on one side. It has no option to that effect.
    static std::string DiscoverAnswers();
    std::vector<std::string> SyncArguments() const;

    // secret-tool's attributes for the account's password, and the commands that keep and
    // fetch it (the password goes to "store" on its standard input).
    static std::vector<std::string> KeyringAttributes(const SyncAccount& account);
    static std::vector<std::string> KeyringStoreArguments(const SyncAccount& account);
    static std::vector<std::string> KeyringLookupArguments(const SyncAccount& account);

    // The host and port of an http(s) URL; throws std::invalid_argument for anything else.
    static std::string ServerOf(std::string_view url);

private:
    std::string m_folder;
    std::string m_storeRoot;
};

} // namespace qul
