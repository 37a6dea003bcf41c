// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/CalendarStore.h"

#include "core/store/FileIo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace qul {

namespace {

// The three subfolders of a store; Open creates all of them under the default root, and Texts
// lists one of them.
constexpr const char* kCalendar = "calendar";
constexpr const char* kContacts = "contacts";
constexpr const char* kNotes = "notes";

// Copies the bytes unchanged; the readers of calendar and vCard text repair invalid UTF-8 later.
std::string AsText(const Bytes& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

} // namespace

std::string DefaultCalendarStoreRoot()
{
    // An empty data folder gives an empty root rather than a relative path, so callers treat the
    // default store as absent.
    const std::string base = UserDataFolder();
    return base.empty() ? std::string() : JoinPath(base, "quillory/calendar-store");
}

bool InCalendarFolder(const std::string& root, const std::string& path)
{
    // An empty root stands for the default store, as in Open.
    const std::string store = root.empty() ? DefaultCalendarStoreRoot() : root;
    if (store.empty() || path.empty())
        return false;
    std::error_code error;
    // The file's folder and root/calendar are both made canonical before comparing, so ".." and
    // links are resolved; a file in a subfolder of calendar/ is outside it, and any filesystem
    // error gives false.
    const auto folder = std::filesystem::weakly_canonical(
        std::filesystem::absolute(path, error).parent_path(), error);
    if (error)
        return false;
    const auto calendar =
        std::filesystem::weakly_canonical(std::filesystem::path(store) / kCalendar, error);
    return !error && folder == calendar;
}

CalendarStore::CalendarStore(const Clock& clock, std::function<void(const std::string&)> open)
    : m_clock(clock), m_open(std::move(open))
{
}

bool CalendarStore::Open(const std::string& root)
{
    // Cleared first, so a failed Open leaves no earlier root in use.
    m_available = false;
    m_root = root;
    if (root.empty()) {
        m_root = DefaultCalendarStoreRoot();
        if (m_root.empty())
            return false;
        // Only the default root gets its folders made; a configured root must already hold them.
        for (const char* folder : {kCalendar, kContacts, kNotes})
            MakeDirectories(JoinPath(m_root, folder));
    }
    // Whether MakeDirectories worked is not checked; availability rests on the root being a
    // directory.
    m_available = IsDirectory(m_root);
    return m_available;
}

std::vector<std::pair<std::string, std::string>> CalendarStore::Texts(const char* folder,
                                                                      const char* extension) const
{
    std::vector<std::string> paths;
    if (!m_available)
        return {};
    std::error_code ec;
    // A directory error ends the listing quietly, keeping the files found before it.
    for (std::filesystem::directory_iterator it(JoinPath(m_root, folder), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        std::string ext = p.extension().string();
        // The extension is compared lowercased, so "A.ICS" matches ".ics"; `extension` itself must
        // be lowercase with its dot.
        std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
        if (ext == extension && it->is_regular_file(ec))
            paths.push_back(p.string());
    }
    // Sorting full paths of one folder gives name order.
    std::sort(paths.begin(), paths.end());
    std::vector<std::pair<std::string, std::string>> texts;
    // A file whose read yields nothing is passed over.
    for (const std::string& path : paths)
        if (const auto bytes = ReadFileBytes(path, kCalendarFileLimit))
            texts.emplace_back(std::filesystem::path(path).filename().string(), AsText(*bytes));
    return texts;
}

CalendarEvents CalendarStore::ListEvents() const
{
    CalendarEvents all;
    // One clock reading for every file, so every series expands to the same horizon.
    const DateTime today = m_clock.Now();
    for (const auto& [name, text] : Texts(kCalendar, ".ics")) {
        CalendarEvents read = ReadCalendarEvents(text, today);
        for (UnreadEvent& u : read.unread) {
            // The reader records only the line of an unread event; the file's name is added here.
            u.source = name;
            all.unread.push_back(std::move(u));
        }
        for (ImportedAppointment& a : read.events)
            all.events.push_back(std::move(a));
    }
    return all;
}

std::vector<std::string> CalendarStore::ListContactNames()
{
    std::vector<std::string> names;
    for (const auto& [name, text] : Texts(kContacts, ".vcf"))
        for (std::string& name : ReadVcardNames(text))
            names.push_back(std::move(name));
    return names;
}

std::vector<Note> CalendarStore::ListNotes()
{
    std::vector<Note> notes;
    // A file whose note body is empty adds no note.
    for (const auto& [name, text] : Texts(kNotes, ".ics"))
        if (std::string body = ReadNoteBody(text); !body.empty())
            notes.push_back({std::move(body)});
    return notes;
}

void CalendarStore::ExportNote(const std::string& body)
{
    if (!m_available)
        return;
    const std::string folder = JoinPath(m_root, kNotes);
    MakeDirectories(folder);
    const DateTime now = m_clock.Now();
    std::string stamp = now.Iso();
    // Colons are removed so the stamp can stand in a file name: a time "10:30:00" becomes
    // "103000".
    stamp.erase(std::remove(stamp.begin(), stamp.end(), ':'), stamp.end());
    std::string uid, path;
    // The first free counter is taken, so two notes written within the same stamp get "-1" and
    // "-2".
    for (int n = 1;; ++n) {
        uid = "quillory-note-" + stamp + "-" + std::to_string(n);
        path = JoinPath(folder, uid + ".ics");
        if (!PathExists(path))
            break;
    }
    // The UID carries "@quillory", the file name does not.
    const std::string ics = BuildNote(body, uid + "@quillory", now);
    // If the write throws, neither m_lastNote nor the open action is reached.
    DefaultFileSink().WriteFile(path, std::as_bytes(std::span(ics.data(), ics.size())));
    m_lastNote = path;
    if (m_open)
        m_open(path);
}

} // namespace qul
