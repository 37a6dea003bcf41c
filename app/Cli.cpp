// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"
#include "app/CliFields.h"
#include "app/CliInvocation.h"

#include "core/export/MarkdownExport.h"
#include "core/export/MeetingPage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/export/ProgramFolders.h"
#include "core/import/CalendarItems.h"
#include "core/import/CalendarStore.h"
#include "core/import/ImportedEvents.h"
#include "core/search/SearchEngine.h"
#include "core/store/CalendarQueries.h"
#include "core/store/FileIo.h"
#include "core/store/FollowUp.h"
#include "core/store/IndexWatcher.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/SettingsFile.h"
#include "core/store/TemplateError.h"
#include "core/store/TemplateLibrary.h"
#include "core/store/TodoRows.h"
#include "core/store/TodoText.h"
#include "core/store/WatcherClient.h"
#include "core/sync/CalendarPublisher.h"
#include "core/sync/SyncConfiguration.h"
#include "core/sync/SyncRunner.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <sys/signalfd.h>
#include <termios.h>
#include <unistd.h>

namespace qul {

namespace {

using namespace cli;

// The help text RunCli prints for --help, -h or help; it is written out before any argument is
// parsed or any folder is read, so it works without a configured working directory.
constexpr const char* kUsage =
    "usage: quillory-cli COMMAND [ARGS] [--dir DIR] [--json] [--no-index]\n"
    "       quillory-cli --help | --version\n"
    "commands:\n"
    "  list                          every meeting: key, date-time, title\n"
    "  show KEY                      a meeting and its lists\n"
    "  add --title T --date DATETIME [--venue V]\n"
    "  add --template NAME --date DATETIME [--title T] [--venue V]\n"
    "                                a meeting from the template, its agenda moved to the date\n"
    "  delete KEY\n"
    "  day DATE | week DATE | month DATE   the calendar grids\n"
    "  search TEXT [--scope agenda|day|week|month|range|meeting] [--date D]\n"
    "              [--from D --to D] [--key KEY] [--sections LIST]\n"
    "                                LIST: details,agenda,attendees,todo,minutes,documents,notes\n"
    "  export pdf|html|rich-html|docx|xlsx|md|ics KEY FILE [--organizer \"NAME <ADDRESS>\"]\n"
    "                                ics: the organizer, else the one set in the program\n"
    "  import FILE.ics               one meeting per event occurrence not imported before;\n"
    "                                prints the new keys, on stderr what was skipped\n"
    "  store meetings|contacts|notes [--store DIR]\n"
    "                                the calendar store as the import lists it\n"
    "  follow-up KEY [--date D]      the meeting that follows KEY; prints its key\n"
    "  todos [--open] [--overdue] [--owner NAME] [--from D --to D]\n"
    "                                every to-do: date-time, key, done, priority, title,\n"
    "                                text, owner, due date\n"
    "  todo add KEY TEXT [--owner NAME] [--due DATE] [--priority high|normal|low]\n"
    "  todo done KEY N               marks the N-th to-do that show lists (from 1) done\n"
    "  template list                 the names of the meeting templates\n"
    "  template save KEY NAME [--replace]\n"
    "                                KEY's title, venue, chair, attendees and agenda as NAME\n"
    "  template delete NAME\n"
    "  sync setup --url URL --user NAME [--password-command CMD] [--store DIR]\n"
    "                                the calendar server; without a command the password\n"
    "                                is read from stdin and kept in the keyring\n"
    "  sync [--store DIR]            discovers, synchronises, takes back to-dos done on the\n"
    "                                server, publishes again what changed here\n"
    "  publish KEY [--store DIR] [--organizer \"NAME <ADDRESS>\"]\n"
    "                                the meeting and its to-dos into the calendar store\n"
    "  watch                         keeps the index current until stopped, so that\n"
    "                                the other commands need not check every file\n"
    "--no-index reads every file of the folder, not the index kept in the cache folder\n"
    "dates are YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS; keys and titles are printed with\n"
    "\\\\, \\t, \\r, \\n and \\xHH escapes, and a KEY may be typed in that form;\n"
    "after -- every word is an argument, so a KEY may begin with dashes";

// An explicit --dir takes precedence over the Directory/Path entry of the settings file. A missing
// or empty configured value, and a path that is not a directory, both raise DataError, which
// RunCli reports with exit code CliDataError.
std::string WorkingDirectory(const Invocation& inv)
{
    std::string dir;
    if (inv.Has("--dir")) {
        dir = inv.options.at("--dir");
    } else {
        // ReadIniValue yields an optional; an empty string is treated the same as an absent entry.
        const auto configured = ReadIniValue(SettingsFilePath(), "Directory", "Path");
        if (!configured || configured->empty())
            throw DataError("no working directory is configured; pass --dir DIR");
        dir = *configured;
    }
    // Checked for both sources, so a stale configured path fails here with the same message as a
    // mistyped --dir.
    if (!IsDirectory(dir))
        throw DataError("the working directory does not exist: " + dir);
    return dir;
}

// Returns pointers into the store's own records, so the list is only usable while the store is not
// changed. Meetings are ordered by date-time in serial seconds, and equal times fall back to the
// key: two meetings at the same minute with keys "b" and "a" come out as "a", then "b".
std::vector<const Meeting*> SortedMeetings(const MeetingStore& store)
{
    std::vector<const Meeting*> list;
    // One allocation for the whole list, as the final size is known up front.
    list.reserve(store.Size());
    for (const auto& [key, m] : store.Meetings())
        list.push_back(&m);
    std::sort(list.begin(), list.end(), [](const Meeting* a, const Meeting* b) {
        const auto sa = a->dateTime.SerialSeconds();
        const auto sb = b->dateTime.SerialSeconds();
        return sa != sb ? sa < sb : a->key < b->key;
    });
    return list;
}

// Drops the first 11 characters of the ISO text, that is the "YYYY-MM-DDT" prefix, so a value of
// the form YYYY-MM-DDTHH:MM:SS leaves HH:MM:SS.
std::string TimeOfDay(const DateTime& dt)
{
    return dt.Iso().substr(11);
}

// Bundles what every command handler needs. The references are to RunCli's locals and are only
// valid for the one handler call; json comes from the --json flag.
struct Context {
    const Invocation& inv;
    MeetingStore& store;
    std::ostream& out;
    std::ostream& err;
    bool json;
};

// Prints meetings in the SortedMeetings order, either as one JSON array of key, dateTime and title
// objects, or as one tab-separated line per meeting.
void CmdList(Context& c)
{
    const auto list = SortedMeetings(c.store);
    if (c.json) {
        nlohmann::json a = nlohmann::json::array();
        for (const Meeting* m : list)
            a.push_back({{"key", m->key}, {"dateTime", m->dateTime.Iso()}, {"title", m->title}});
        c.out << DumpJson(a) << '\n';
        return;
    }
    // Key and title are escaped so that a tab or newline inside them cannot split a row into extra
    // columns or lines.
    for (const Meeting* m : list)
        c.out << EscapeField(m->key) << '\t' << m->dateTime.Iso() << '\t' << EscapeField(m->title)
              << '\n';
}

// RunCli has loaded only the records matching this KEY's forms before this runs; RequireMeeting
// resolves the typed key, and the lists are then read from the meeting's files under the working
// directory, not from the store.
void CmdShow(Context& c)
{
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(0, "KEY"));
    const std::string& dir = c.store.WorkingDirectory();
    // m.key is used rather than the typed argument, so an escaped key typed on the command line
    // reads the same files as the stored one.
    const auto agenda = ReadAgenda(dir, m.key);
    const auto attendees = ReadAttendees(dir, m.key);
    const auto todos = ReadTodos(dir, m.key);
    const auto minutes = ReadMinutes(dir, m.key);
    const auto documents = ReadDocuments(dir, m.key);
    if (c.json) {
        // JSON carries the raw field values; the JSON encoder does its own escaping, so
        // EscapeField is not applied here.
        nlohmann::json j = {{"key", m.key},
                            {"meetingId", m.meetingId},
                            {"dateTime", m.dateTime.Iso()},
                            {"title", m.title},
                            {"venue", m.venue},
                            {"presidedBy", m.presidedBy},
                            {"notes", m.notes},
                            {"icon", m.icon}};
        j["agenda"] = nlohmann::json::array();
        for (const auto& a : agenda)
            j["agenda"].push_back({{"time", TimeOfDay(a.time)}, {"text", a.text}});
        j["attendees"] = attendees;
        j["todos"] = nlohmann::json::array();
        for (const auto& t : todos)
            j["todos"].push_back({{"text", t.text}, {"priority", t.priority}, {"done", t.done}});
        j["minutes"] = minutes;
        j["documents"] = nlohmann::json::array();
        for (const auto& d : documents)
            j["documents"].push_back({{"name", d.name}, {"path", d.path}});
        c.out << DumpJson(j) << '\n';
        return;
    }
    // Only the key line is escaped in text form; the other fields are printed as stored.
    c.out << "key: " << EscapeField(m.key) << '\n'
          << "meeting id: " << m.meetingId << '\n'
          << "date-time: " << m.dateTime.Iso() << '\n'
          << "title: " << m.title << '\n'
          << "venue: " << m.venue << '\n'
          << "presided by: " << m.presidedBy << '\n'
          << "notes: " << m.notes << '\n'
          << "icon: " << m.icon << '\n';
    for (const auto& a : agenda)
        c.out << "agenda: " << TimeOfDay(a.time) << ' ' << a.text << '\n';
    for (const auto& a : attendees)
        c.out << "attendee: " << a << '\n';
    for (const auto& t : todos)
        c.out << "todo: " << t.priority << ' ' << t.done << ' ' << t.text << '\n';
    for (const auto& mi : minutes)
        c.out << "minute: " << mi << '\n';
    for (const auto& d : documents)
        c.out << "document: " << d.name << '\t' << d.path << '\n';
}

std::string TrimText(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    // last is never npos here because first found a non-blank character, so the length last -
    // first + 1 is at least 1.
    return s.substr(first, last - first + 1);
}

// Opens the per-user template library. An empty default folder means neither environment variable
// was set, and every template command fails with DataError before touching any file.
TemplateLibrary Templates()
{
    const std::string folder = TemplateLibrary::DefaultFolder();
    if (folder.empty())
        throw DataError("no folder for templates: neither XDG_DATA_HOME nor HOME is set");
    return TemplateLibrary(folder);
}

// Creates one meeting and prints its new key, escaped. Without --template, --title is required;
// --date is required on both paths.
void CmdAdd(Context& c)
{
    const bool fromTemplate = c.inv.Has("--template");
    if (!fromTemplate && !c.inv.Has("--title"))
        throw UsageError("add: missing --title");
    if (!c.inv.Has("--date"))
        throw UsageError("add: missing --date");
    // The date is parsed before anything is created, so a malformed date leaves the store
    // untouched.
    const DateTime when = ParseDate(c.inv.options.at("--date"));
    if (!fromTemplate) {
        Meeting m;
        m.dateTime = when;
        m.title = TitleOrNoSubject(c.inv.options.at("--title"));
        if (c.inv.Has("--venue"))
            m.venue = c.inv.options.at("--venue");
        c.out << EscapeField(c.store.CreateMeeting(m)) << '\n';
        return;
    }
    // The template's title and venue are the defaults; --title and --venue override them, and
    // CreateFromTemplate places the meeting at the given date-time.
    MeetingTemplate t = Templates().Load(c.inv.options.at("--template"));
    t.title = TitleOrNoSubject(c.inv.Has("--title") ? c.inv.options.at("--title") : t.title);
    if (c.inv.Has("--venue"))
        t.venue = c.inv.options.at("--venue");
    c.out << EscapeField(CreateFromTemplate(c.store, t, when)) << '\n';
}

// Only save reads the working folder: the templates are the user's, not the folder's.
void CmdTemplate(const Invocation& inv, std::ostream& out, MeetingStore* store)
{
    // RunCli calls this with a null store for list and delete, so only the save branch may
    // dereference store.
    const std::string& action = inv.Positional(0, "list|save|delete");
    // words(count) allows the action plus count further positional words; for save, count is 2, so
    // "template save KEY NAME extra" has 4 words, more than 3, and is rejected.
    const auto words = [&](size_t count) {
        if (inv.positional.size() > count + 1)
            throw UsageError("template " + action + ": unexpected argument \"" +
                             inv.positional[count + 1] + "\"");
    };
    // Rejected before the library is opened, so a misplaced --replace is reported as a usage error
    // even when no template folder exists.
    if (inv.flags.count("--replace") && action != "save")
        throw UsageError("template " + action + ": --replace does not apply here");
    // The library is opened for every action, so even list fails with DataError when no template
    // folder can be named.
    TemplateLibrary library = Templates();
    if (action == "list") {
        words(0);
        const std::vector<std::string> names = library.Names();
        // This handler has no Context, so --json is read from the flags directly.
        if (inv.flags.count("--json")) {
            out << DumpJson(nlohmann::json(names)) << '\n';
            return;
        }
        for (const std::string& name : names)
            out << EscapeField(name) << '\n';
    } else if (action == "save") {
        words(2);
        const std::string& key = inv.Positional(1, "KEY");
        const std::string& name = inv.Positional(2, "NAME");
        // An empty name is rejected before the meeting is looked up or the library is written.
        if (name.empty())
            throw UsageError("template save: the name is empty");
        const Meeting& m = RequireMeeting(*store, key);
        // Overwriting an existing template needs --replace; without it, nothing is written.
        if (library.Exists(name) && !inv.flags.count("--replace"))
            throw DataError("template save: a template named \"" + name +
                            "\" exists; add --replace to write over it");
        const std::string& dir = store->WorkingDirectory();
        // The template takes the meeting's fields together with its agenda and attendee lists read
        // from the working directory.
        library.Save(MeetingTemplate::FromMeeting(name, m, ReadAgenda(dir, FileKey(dir, m.key)),
                                                  ReadAttendees(dir, FileKey(dir, m.key))));
    } else if (action == "delete") {
        words(1);
        // NAME is the second positional word, after the action.
        library.Remove(inv.Positional(1, "NAME"));
    } else {
        throw UsageError("template: unknown action \"" + action + "\" (list, save, delete)");
    }
}

void CmdDelete(Context& c)
{
    // KEY may be typed in escaped form; RequireMeeting resolves it to the stored record.
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(0, "KEY"));
    // A copy, taken before the store changes, so the key stays available for the message after
    // DeleteMeeting has run.
    const std::string key = m.key;
    // A record whose file is named after another key leaves its file behind: it would be
    // listed again at once.
    if (!c.store.DeleteMeeting(key))
        throw DataError("delete: no meeting file is named after the key " + EscapeField(key) +
                        "; nothing was deleted");
}

// RunCli loaded only the one day from its start before this runs. Each grid entry prints as its
// code, then the escaped key and title, separated by tabs.
void CmdDay(Context& c)
{
    for (const auto& [code, e] :
         FillDayGrid(c.store.ByDate(), ParseDate(c.inv.Positional(0, "DATE"))))
        c.out << code << '\t' << EscapeField(e.key) << '\t' << EscapeField(e.title) << '\n';
}

// RunCli loaded the seven days from StartOfWeek of DATE; each week entry prints as its code and
// the escaped key.
void CmdWeek(Context& c)
{
    for (const auto& [code, key] :
         FillWeekGrid(c.store.ByDate(), ParseDate(c.inv.Positional(0, "DATE"))))
        c.out << code << '\t' << EscapeField(key) << '\n';
}

// RunCli loaded 42 days from MonthGridStart of DATE. Each cell prints its index from 0, its day of
// the month and its meeting count, tab-separated.
void CmdMonth(Context& c)
{
    const MonthGrid g =
        FillMonthGrid(c.store.ByDate(), ParseDate(c.inv.Positional(0, "DATE")), c.store.GetClock());
    for (size_t i = 0; i < g.cells.size(); ++i)
        c.out << i << '\t' << g.cells[i].date.Day() << '\t' << g.cells[i].count << '\n';
}

// Maps the --scope word to a SearchScope; names must match exactly and in lowercase, and "range"
// is the name for DateRange. Anything else is a UsageError.
SearchScope ParseScope(const std::string& name)
{
    static const std::map<std::string, SearchScope> scopes = {
        {"agenda", SearchScope::Agenda},   {"day", SearchScope::Day},
        {"week", SearchScope::Week},       {"month", SearchScope::Month},
        {"range", SearchScope::DateRange}, {"meeting", SearchScope::Meeting}};
    const auto it = scopes.find(name);
    if (it == scopes.end())
        throw UsageError("search: unknown scope \"" + name + "\"");
    return it->second;
}

// Every section off, then the listed ones on.
SearchOptions ParseSections(const std::string& list)
{
    SearchOptions o;
    // Member pointers let one loop clear all seven sections and one lookup switch on the named
    // one.
    const std::map<std::string, int32_t SearchOptions::*> flags = {
        {"details", &SearchOptions::details},     {"agenda", &SearchOptions::agenda},
        {"attendees", &SearchOptions::attendees}, {"todo", &SearchOptions::todo},
        {"minutes", &SearchOptions::minutes},     {"documents", &SearchOptions::documents},
        {"notes", &SearchOptions::notes}};
    for (const auto& [name, flag] : flags)
        o.*flag = 0;
    size_t start = 0;
    // The loop runs while start <= size, so the piece after the last comma is checked too. An
    // empty list therefore yields one empty name, and "agenda," yields a trailing empty name; both
    // are unknown and raise UsageError. A repeated name is simply set again.
    while (start <= list.size()) {
        // With no further comma, find returns npos and min clamps the end to the string's length,
        // which makes the rest of the list the last piece.
        const auto comma = std::min(list.find(',', start), list.size());
        const std::string name = TrimText(list.substr(start, comma - start));
        const auto it = flags.find(name);
        if (it == flags.end())
            throw UsageError("search: unknown section \"" + name + "\"");
        o.*(it->second) = 1;
        // After the last piece, start becomes size + 1, which ends the loop.
        start = comma + 1;
    }
    return o;
}

void CmdSearch(Context& c)
{
    // TEXT is the first positional word; an empty string is rejected rather than matching
    // everything.
    const std::string& text = c.inv.Positional(0, "TEXT");
    if (text.empty())
        throw UsageError("search: the text is empty");
    // Without --scope the search covers a date range, which by default spans every date.
    const SearchScope scope =
        c.inv.Has("--scope") ? ParseScope(c.inv.options.at("--scope")) : SearchScope::DateRange;
    // restrict is true only when --sections was given; it is passed on to each search call
    // together with the options.
    const bool restrict = c.inv.Has("--sections");
    const SearchOptions options =
        restrict ? ParseSections(c.inv.options.at("--sections")) : SearchOptions{};
    SearchEngine engine(c.store, options);

    // Each option is allowed only with the scopes it belongs to, and all checks run before any
    // record is searched.
    const auto onlyWith = [&](const char* option, bool applies, const char* scopes) {
        if (c.inv.Has(option) && !applies)
            throw UsageError(std::string("search: ") + option + " needs --scope " + scopes);
    };
    onlyWith("--key", scope == SearchScope::Meeting, "meeting");
    onlyWith("--from", scope == SearchScope::DateRange, "range");
    onlyWith("--to", scope == SearchScope::DateRange, "range");
    // --date is valid only for the agenda, day, week and month scopes.
    onlyWith("--date", scope != SearchScope::Meeting && scope != SearchScope::DateRange,
             "agenda, day, week or month");

    // Rows are printed as they come, so that a search of every meeting holds few at a time.
    bool first = true;
    // Text mode prints each row's text on its own line. JSON mode writes an array by hand, element
    // by element, so that no whole result set has to be kept in memory.
    const auto print = [&](SearchResults&& rows) {
        for (const SearchRow& r : rows) {
            if (!c.json) {
                c.out << r.text << '\n';
                continue;
            }
            nlohmann::json row = {{"text", r.text}, {"key", r.key}};
            // Only rows of kind Meeting carry a dateTime; a context field is added only when the
            // snippet is non-empty.
            if (r.kind == SearchRowKind::Meeting)
                row["dateTime"] = r.when.Iso();
            if (!r.snippet.Empty())
                row["context"] = r.snippet.text;
            // As DumpJson prints the array whole: one element after the other, indented.
            std::string element = DumpJson(row);
            // Inserts two spaces after every newline of the element, so its inner lines line up
            // one level inside the array. The next search starts just after the newline it found,
            // on the inserted spaces, so it never finds the same newline again.
            for (size_t at = element.find('\n'); at != std::string::npos;
                 at = element.find('\n', at + 1))
                element.insert(at + 1, "  ");
            // The first element opens the array with "[\n  "; each later one is preceded by ",\n
            // ". first also tells the closing step whether anything was printed.
            c.out << (first ? "[\n  " : ",\n  ") << element;
            first = false;
        }
    };
    // The meeting scope needs --key. For this scope RunCli calls LoadAll instead of the partial
    // load, so RequireMeeting can find the record.
    if (scope == SearchScope::Meeting) {
        if (!c.inv.Has("--key"))
            throw UsageError("search: --scope meeting needs --key KEY");
        const Meeting& m = RequireMeeting(c.store, c.inv.options.at("--key"));
        print(engine.SearchOneMeeting(m.key, text, restrict));
    } else if (scope == SearchScope::DateRange) {
        // Without bounds the range covers every date a meeting file can hold.
        const DateTime from = c.inv.Has("--from") ? ParseDate(c.inv.options.at("--from"))
                                                  : DateTime::FromParts(100, 1, 1);
        const DateTime to = c.inv.Has("--to") ? ParseDate(c.inv.options.at("--to"))
                                              : DateTime::FromParts(9999, 12, 31);
        // The engine hands rows to print in batches as it goes, rather than returning them all at
        // once.
        engine.SearchMeetingsInParts(from, to, text, scope, restrict, print);
    } else {
        const DateTime date =
            c.inv.Has("--date") ? ParseDate(c.inv.options.at("--date")) : c.store.GetClock().Now();
        engine.SearchMeetingsInParts(date, date, text, scope, restrict, print);
    }
    // An empty result closes as "[]"; otherwise the open array is ended with a newline and "]".
    if (c.json)
        c.out << (first ? "[]\n" : "\n]\n");
}

// The calendar store the program is set to; empty for the default one.
std::string ConfiguredStoreRoot()
{
    // A missing Outlook/Store entry becomes the empty string, which stands for the default store.
    return ReadIniValue(SettingsFilePath(), "Outlook", "Store").value_or(std::string());
}

// The organizer of a meeting request: the option, else the user set in the program.
CalendarPerson Organizer(const Invocation& inv)
{
    if (inv.Has("--organizer")) {
        const std::string& text = inv.options.at("--organizer");
        // The --organizer text must yield a non-empty mail address, as in "Name <address>";
        // otherwise it is a DataError.
        CalendarPerson p = ParsePerson(text);
        if (p.address.empty())
            throw DataError("export: --organizer holds no mail address: \"" + text +
                            "\" (use \"Name <address>\")");
        return p;
    }
    const std::string ini = SettingsFilePath();
    // Both the name and the address come from the settings file; only the address is checked, with
    // IsMailAddress, and the name may be empty.
    CalendarPerson p{ReadIniValue(ini, "User", "Name").value_or(std::string()),
                     ReadIniValue(ini, "User", "Address").value_or(std::string())};
    if (!IsMailAddress(p.address))
        throw DataError("export: a meeting request needs its organizer; pass --organizer "
                        "\"Name <address>\" or set your name and address in Quillory's "
                        "Preference dialog");
    return p;
}

void CmdExport(Context& c)
{
    // An export returns the count of characters it could not print (PDF only).
    using Export = std::function<int(const MeetingStore&, const std::string&, const std::string&)>;
    // Built once per process. ics has no entry because it needs an organizer and a choice of
    // request use; it is handled separately below.
    static const std::map<std::string, Export> exports = {
        {"pdf", [](auto& s, auto& k, auto& f) { return ExportMeetingPdf(s, k, f); }},
        {"html",
         [](auto& s, auto& k, auto& f) {
             // The two HTML formats differ only in PageStyle; both receive the program folder.
             ExportMeetingHtml(s, k, f, PageStyle::Plain, ProgramFolder());
             return 0;
         }},
        {"rich-html",
         [](auto& s, auto& k, auto& f) {
             ExportMeetingHtml(s, k, f, PageStyle::RichExport, ProgramFolder());
             return 0;
         }},
        {"docx",
         [](auto& s, auto& k, auto& f) {
             ExportMeetingDocx(s, k, f);
             return 0;
         }},
        {"xlsx",
         [](auto& s, auto& k, auto& f) {
             ExportMeetingXlsx(s, k, f);
             return 0;
         }},
        {"md",
         [](auto& s, auto& k, auto& f) {
             ExportMeetingMarkdown(s, k, f);
             return 0;
         }},
    };
    // The words are checked before the key is looked up, so a mistyped format is a usage error.
    const std::string& format = c.inv.Positional(0, "FORMAT");
    const auto it = exports.find(format);
    // Any word other than the six map keys and "ics" is a usage error, raised before KEY and FILE
    // are read.
    if (it == exports.end() && format != "ics")
        throw UsageError("export: unknown format \"" + format +
                         "\" (pdf, html, rich-html, docx, xlsx, md, ics)");
    // --organizer is rejected for the other formats before the meeting is looked up, so no file is
    // written.
    if (format != "ics" && c.inv.Has("--organizer"))
        throw UsageError("export: --organizer applies to ics only");
    const std::string& key = c.inv.Positional(1, "KEY");
    const std::string& file = c.inv.Positional(2, "FILE");
    // The key is resolved only after the format and options have been checked.
    const Meeting& m = RequireMeeting(c.store, key);
    if (format == "ics") {
        // A file put straight into the calendar store is an object of it, not a message.
        ExportMeetingRequest(c.store, m.key, Organizer(c.inv), file,
                             InCalendarFolder(ConfiguredStoreRoot(), file) ? RequestUse::Stored
                                                                           : RequestUse::Sent);
        return;
    }
    // it is valid here because every non-ics format passed the map check above. A non-zero count
    // is only a warning: the file has been written and the exit code stays CliOk.
    if (const int replaced = it->second(c.store, m.key, file))
        c.err << "quillory-cli: warning: " << replaced
              << " character(s) no installed font has, printed as a replacement mark\n";
}

void CmdImport(Context& c)
{
    const std::string& file = c.inv.Positional(0, "FILE.ics");
    // Reading is capped at kCalendarFileLimit; an empty optional, for an unreadable or oversized
    // file, becomes DataError.
    const auto bytes = ReadFileBytes(file, kCalendarFileLimit);
    if (!bytes)
        throw DataError("cannot read " + file);
    // The bytes are copied as they are into a string for the calendar parser.
    const std::string text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    // The keys of the meetings made are printed even when another one failed: a meeting is
    // made whole or not at all, so the list says exactly what the run added.
    const CalendarEvents read = ReadCalendarEvents(text, c.store.GetClock().Now());
    ImportedEvents imported(c.store);
    int already = 0;
    const std::vector<CreatedMeeting> made =
        imported.ImportAll(imported.NotImported(read.events, already));
    nlohmann::json keys = nlohmann::json::array();
    const FileError* failure = nullptr;
    for (const CreatedMeeting& m : made) {
        if (m.error) {
            // Only the first failure is kept; the later failed meetings are still left out of the
            // printed keys.
            failure = failure ? failure : &*m.error;
        } else if (c.json) {
            keys.push_back(m.key);
        } else {
            c.out << m.key << '\n';
        }
    }
    if (c.json)
        c.out << DumpJson(keys) << '\n';
    // Each unread event is reported on stderr as file:line: reason.
    for (const UnreadEvent& u : read.unread)
        c.err << "quillory-cli: " << file << ':' << u.line << ": " << u.reason << '\n';
    // The summary line appears only when something was skipped; with nothing skipped, stderr stays
    // quiet.
    if (already || !read.unread.empty())
        c.err << "quillory-cli: skipped " << already << " already imported, " << read.unread.size()
              << " could not be read\n";
    // Thrown after the keys and notices are printed, so the run ends with CliDataError while its
    // output still lists the meetings made.
    if (failure)
        throw *failure;
}

std::string FirstLine(const std::string& text)
{
    // Cuts at the first CR or LF; text with neither is returned whole, since npos as the count
    // takes everything.
    return text.substr(0, text.find_first_of("\r\n"));
}

// The calendar store of --store, else the one the program is set to.
void OpenStore(CalendarStore& store, const Invocation& inv)
{
    // An empty root means the default store; the error message then names the per-user data folder
    // instead of an empty path.
    const std::string root = inv.Has("--store") ? inv.options.at("--store") : ConfiguredStoreRoot();
    if (!store.Open(root))
        throw DataError("cannot open the calendar store " +
                        (root.empty() ? std::string("in the per-user data folder") : root));
}

// The program's vdirsyncer configuration for the calendar store the invocation names.
SyncConfiguration SyncConfigurationFor(const Invocation& inv, const Clock& clock)
{
    // The store is opened only to learn its root folder, which goes into the configuration.
    CalendarStore store(clock, {});
    OpenStore(store, inv);
    // vdirsyncer runs elsewhere than here: a relative folder would name another one.
    return SyncConfiguration(SyncConfiguration::DefaultFolder(),
                             std::filesystem::absolute(store.Root()).lexically_normal().string());
}

// A line from standard input, not shown as it is typed on a terminal.
std::string ReadPassword(std::ostream& err)
{
    // Echo is turned off only when stdin is a terminal whose attributes can be read. Piped input
    // is read without a prompt, and the terminal settings are restored after the one line.
    termios old = {};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (terminal) {
        err << "Password: " << std::flush;
        termios quiet = old;
        // Only the ECHO bit is cleared; the other local modes, line editing included, stay as they
        // were.
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // TCSAFLUSH also discards input typed before the change, so earlier keystrokes do not end
        // up in the password.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        err << '\n';
    }
    // A trailing CR, from input with CRLF line ends, is dropped; an empty line stays empty.
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    return password;
}

void CmdSyncSetup(const Invocation& inv, std::ostream& err, const Clock& clock)
{
    // --url and --user are required; --password-command is optional.
    for (const char* option : {"--url", "--user"})
        if (!inv.Has(option))
            throw UsageError(std::string("sync setup: missing ") + option);
    const SyncAccount account{inv.options.at("--url"), inv.options.at("--user"),
                              inv.Has("--password-command") ? inv.options.at("--password-command")
                                                            : std::string()};
    const SyncConfiguration config = SyncConfigurationFor(inv, clock);
    try {
        // Called only for its check: an account the configuration cannot hold throws
        // invalid_argument, which becomes a usage error before any password is asked for or
        // written.
        config.Text(account);
    } catch (const std::invalid_argument& e) {
        throw UsageError(std::string("sync setup: ") + e.what());
    }
    // Without a password command, the password is read now and must be stored in the keyring
    // before the configuration is written, so a keyring failure leaves the configuration file
    // unchanged.
    if (account.passwordCommand.empty()) {
        const std::string password = ReadPassword(err);
        if (password.empty())
            throw DataError("sync setup: no password given on standard input");
        if (const auto why = StoreKeyringPassword(account, password))
            throw DataError("sync setup: the password could not be kept in the keyring: " + *why);
    }
    config.Write(account);
}

// The organizer of published meetings: the option, else the user set in the program, else
// none (the events then name no organizer).
CalendarPerson PublishOrganizer(const Invocation& inv)
{
    // With the option, the address is required, exactly as for ics export.
    if (inv.Has("--organizer"))
        return Organizer(inv);
    const std::string ini = SettingsFilePath();
    // Without the option, the settings values are used unchecked, and both may be empty.
    return {ReadIniValue(ini, "User", "Name").value_or(std::string()),
            ReadIniValue(ini, "User", "Address").value_or(std::string())};
}

CalendarPublisher PublisherFor(const SyncConfiguration& config)
{
    // Published events go to the store's "calendar" subfolder; the publisher's own records go to a
    // "published" folder inside the configuration folder.
    return CalendarPublisher(JoinPath(config.StoreRoot(), "calendar"),
                             JoinPath(config.Folder(), "published"));
}

void CmdPublish(Context& c)
{
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(0, "KEY"));
    const SyncConfiguration config = SyncConfigurationFor(c.inv, c.store.GetClock());
    // The meeting is published with the organizer resolved here and the clock's current time.
    PublisherFor(config).Publish(c.store, m.key, PublishOrganizer(c.inv), c.store.GetClock().Now());
}

void CmdSync(Context& c)
{
    // Any positional word here is an unknown action, because "sync setup" is routed away in RunCli
    // before the store is built.
    if (!c.inv.positional.empty())
        throw UsageError("sync: unknown action \"" + c.inv.positional[0] + "\" (setup)");
    // Account options are refused here so that they are never silently ignored by a plain sync.
    for (const char* option : {"--url", "--user", "--password-command"})
        if (c.inv.Has(option))
            throw UsageError(std::string("sync: ") + option + " belongs to sync setup");
    const SyncConfiguration config = SyncConfigurationFor(c.inv, c.store.GetClock());
    // An empty optional means setup was never run.
    const auto account = config.ReadAccount();
    if (!account)
        throw DataError("sync: no calendar server is set up; run quillory-cli sync setup");
    // The store may be another than at the setup.
    config.Write(*account);
    SyncRunner runner(config);
    // Each vdirsyncer step returns an optional failure text; the first failure stops the sequence
    // with a DataError.
    const auto step = [](std::optional<std::string> failure) {
        if (failure)
            throw DataError("sync: vdirsyncer: " + *failure);
    };
    // Discovery runs first, then one sync to bring the server's state down.
    step(runner.DiscoverIfNeeded());
    step(runner.Sync());
    // Done states come back before publishing, which would write this side's over them.
    CalendarPublisher publisher = PublisherFor(config);
    const ReadBackResult back = publisher.ReadBack(c.store);
    // Each conflict is a to-do completed on the server but also changed locally; only a warning is
    // printed, and the local version is kept.
    for (const TodoConflict& conflict : back.conflicts)
        c.err << "quillory-cli: the to-do \"" << EscapeField(conflict.task) << "\" of "
              << EscapeField(conflict.key)
              << " was completed on the server but changed here too: this side's stands\n";
    // A second sync runs only when Refresh reports that something was published, sending the local
    // changes up.
    if (publisher.Refresh(c.store, PublishOrganizer(c.inv), c.store.GetClock().Now(), false))
        step(runner.Sync());
    // The count is printed only when it is positive, so a sync with no to-dos done on the server
    // prints nothing on stdout.
    if (back.markedDone > 0)
        c.out << back.markedDone << " to-do(s) completed on the server marked done\n";
}

// The calendar store's lists as the import and the meeting editor's buttons show them. It
// needs no working directory.
void CmdStore(const Invocation& inv, std::ostream& out, const Clock& clock)
{
    const std::string& list = inv.Positional(0, "meetings|contacts|notes");
    // The list name is checked before the store is opened, so a typo never touches the store.
    if (list != "meetings" && list != "contacts" && list != "notes")
        throw UsageError("store: unknown list \"" + list + "\" (meetings, contacts, notes)");
    CalendarStore store(clock, {});
    OpenStore(store, inv);
    const bool json = inv.flags.count("--json") != 0;
    nlohmann::json a = nlohmann::json::array();
    if (list == "meetings") {
        // Text mode prints start and escaped subject; JSON adds whether the appointment repeats.
        for (const ImportedAppointment& e : store.ListAppointments()) {
            if (json)
                a.push_back(
                    {{"dateTime", e.start.Iso()}, {"title", e.subject}, {"repeats", e.repeats}});
            else
                out << e.start.Iso() << '\t' << EscapeField(e.subject) << '\n';
        }
    } else {
        std::vector<std::string> lines;
        if (list == "contacts")
            lines = store.ListContactNames();
        else
            for (const Note& n : store.ListNotes())
                lines.push_back(FirstLine(n.body));
        for (const std::string& line : lines) {
            if (json)
                a.push_back(line);
            else
                out << EscapeField(line) << '\n';
        }
    }
    if (json)
        out << DumpJson(a) << '\n';
}

// Runs until SIGINT or SIGTERM, which end it in order: the socket goes with it.
void CmdWatch(const Invocation& inv)
{
    const std::string dir = WorkingDirectory(inv);
    const std::string indexPath = IndexPathFor(dir);
    // An empty index path means no cache folder could be named from the environment.
    if (indexPath.empty())
        throw DataError("watch: neither XDG_CACHE_HOME nor HOME names a folder for the index");
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGINT);
    sigaddset(&stopping, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &stopping, nullptr);
    const Fd stop(::signalfd(-1, &stopping, SFD_CLOEXEC));
    // A negative descriptor means signalfd failed.
    if (stop.Get() < 0)
        throw DataError("watch: cannot wait for signals");
    IndexWatcher watcher(dir, indexPath);
    // Run receives the signal descriptor and returns when a stop signal arrives on it.
    watcher.Run(stop.Get());
}

void CmdFollowUp(Context& c)
{
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(0, "KEY"));
    // Without --date, an empty optional is passed and CreateFollowUp chooses the date itself.
    std::optional<DateTime> when;
    if (c.inv.Has("--date")) {
        const std::string& text = c.inv.options.at("--date");
        when = ParseDate(text);
        // A day alone keeps the time of the meeting followed.
        if (text.size() == std::string_view("YYYY-MM-DD").size())
            when = when->WithTime(m.dateTime.Hour(), m.dateTime.Minute(), m.dateTime.Second());
    }
    c.out << EscapeField(CreateFollowUp(c.store, m.key, when)) << '\n';
}

void CmdTodos(Context& c)
{
    TodoQuery query;
    // The flags and options each narrow the query independently; --from and --to may be given
    // alone.
    query.openOnly = c.inv.flags.count("--open") != 0;
    if (c.inv.Has("--from"))
        query.from = ParseDate(c.inv.options.at("--from"));
    if (c.inv.Has("--to"))
        query.to = ParseDate(c.inv.options.at("--to"));
    if (c.inv.Has("--owner"))
        query.owner = c.inv.options.at("--owner");
    if (c.inv.flags.count("--overdue"))
        query.overdueOn = c.store.GetClock().Now();
    const std::vector<MeetingTodo> rows = CollectTodos(c.store, query);
    if (c.json) {
        nlohmann::json a = nlohmann::json::array();
        for (const MeetingTodo& r : rows) {
            // Parse splits the stored text into task, owner and optional due date; the raw text is
            // also kept in the JSON output.
            const TodoText t = TodoText::Parse(r.item.text);
            a.push_back({{"key", r.key},
                         {"dateTime", r.dateTime.Iso()},
                         {"title", r.title},
                         {"index", r.index},
                         {"text", r.item.text},
                         {"task", t.task},
                         {"owner", t.owner},
                         {"due", t.due ? nlohmann::json(t.due->IsoDate()) : nlohmann::json()},
                         {"priority", r.item.priority},
                         {"done", r.item.done}});
        }
        c.out << DumpJson(a) << '\n';
        return;
    }
    for (const MeetingTodo& r : rows) {
        const TodoText t = TodoText::Parse(r.item.text);
        // Columns: date-time, key, done as 1 or 0, priority, title, task, owner, and the due date,
        // left empty when there is none.
        c.out << r.dateTime.Iso() << '\t' << EscapeField(r.key) << '\t' << (r.item.done ? 1 : 0)
              << '\t' << r.item.priority << '\t' << EscapeField(r.title) << '\t'
              << EscapeField(t.task) << '\t' << EscapeField(t.owner) << '\t'
              << (t.due ? t.due->IsoDate() : std::string()) << '\n';
    }
}

int32_t PriorityNamed(const std::string& word)
{
    // Exact lowercase words only; anything else is a UsageError that names the three allowed
    // words.
    static const std::map<std::string, int32_t> priorities = {
        {"high", PriorityHigh}, {"normal", PriorityNormal}, {"low", PriorityLow}};
    const auto it = priorities.find(word);
    if (it == priorities.end())
        throw UsageError("todo: unknown priority \"" + word + "\" (high, normal, low)");
    return it->second;
}

void CmdTodoAdd(Context& c)
{
    // Positional 0 is "add", 1 is KEY and 2 is TEXT; owner and due start empty.
    TodoText text{c.inv.Positional(2, "TEXT"), {}, std::nullopt};
    if (c.inv.Has("--owner"))
        text.owner = c.inv.options.at("--owner");
    if (c.inv.Has("--due"))
        text.due = ParseDate(c.inv.options.at("--due")).StartOfDay();
    const int32_t priority =
        c.inv.Has("--priority") ? PriorityNamed(c.inv.options.at("--priority")) : PriorityNormal;
    // The key is resolved after all options are parsed, so a bad --priority or --due is reported
    // before any meeting lookup.
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(1, "KEY"));
    // The to-do is stored with the combined text, the chosen priority and done set to 0.
    AddTodo(c.store, m.key, {text.Stored(), priority, 0});
}

void CmdTodoDone(Context& c)
{
    for (const char* option : {"--owner", "--due", "--priority"})
        if (c.inv.Has(option))
            throw UsageError(std::string("todo done: ") + option + " does not apply here");
    const std::string& number = c.inv.Positional(2, "N");
    int n = 0;
    // from_chars must consume the whole word and yield at least 1: "2x", "0" and "-1" are all
    // rejected.
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
    if (ec != std::errc() || end != number.data() + number.size() || n < 1)
        throw UsageError("todo done: N is a to-do's place as show lists it, from 1: \"" + number +
                         "\"");
    const Meeting& m = RequireMeeting(c.store, c.inv.Positional(1, "KEY"));
    const TodoList todos = ReadTodos(c.store.WorkingDirectory(), m.key);
    // N counts from 1, as show lists the to-dos, so N is at most the number of to-dos and picks
    // index N - 1.
    if (n > static_cast<int>(todos.size()))
        throw DataError("todo done: the meeting has " + std::to_string(todos.size()) +
                        " to-do(s), no number " + number);
    TodoItem done = todos[n - 1];
    done.done = 1;
    // ReplaceTodo receives the item as read, so a to-do changed in the meantime is not overwritten
    // and the run ends with DataError instead.
    if (!ReplaceTodo(c.store, m.key, n - 1, todos[n - 1], done))
        throw DataError("todo done: the to-do changed while it was being marked; try again");
}

void CmdTodo(Context& c)
{
    // Dispatches on the first positional word; each handler reads its own words from positions 1
    // and 2.
    const std::string& action = c.inv.Positional(0, "add|done");
    if (action == "add")
        CmdTodoAdd(c);
    else if (action == "done")
        CmdTodoDone(c);
    else
        throw UsageError("todo: unknown action \"" + action + "\" (add, done)");
}

const std::map<std::string, std::function<void(Context&)>>& Commands()
{
    // store and watch are absent because they take no Context; RunCli routes them directly. The
    // template entry adapts CmdTemplate to the Context signature.
    static const std::map<std::string, std::function<void(Context&)>> commands = {
        {"list", CmdList},
        {"show", CmdShow},
        {"add", CmdAdd},
        {"delete", CmdDelete},
        {"day", CmdDay},
        {"week", CmdWeek},
        {"month", CmdMonth},
        {"search", CmdSearch},
        {"export", CmdExport},
        {"import", CmdImport},
        {"follow-up", CmdFollowUp},
        {"todos", CmdTodos},
        {"todo", CmdTodo},
        {"template", [](Context& c) { CmdTemplate(c.inv, c.out, &c.store); }},
        {"publish", CmdPublish},
        {"sync", CmdSync},
    };
    return commands;
}

// The dates a calendar grid command shows, from the first day to the day after the last.
std::optional<std::pair<DateTime, DateTime>> GridRange(const Invocation& inv)
{
    // Gives the half-open range [first, first + count days).
    const auto days = [&](DateTime first, int count) {
        return std::optional(std::pair(first, first.AddDays(count)));
    };
    // day covers 1 day from its start, week 7 days from StartOfWeek, month 42 days from
    // MonthGridStart; for any other command the result is empty and RunCli loads differently.
    if (inv.command == "day")
        return days(ParseDate(inv.Positional(0, "DATE")).StartOfDay(), 1);
    if (inv.command == "week")
        return days(StartOfWeek(ParseDate(inv.Positional(0, "DATE"))), 7);
    if (inv.command == "month")
        return days(MonthGridStart(ParseDate(inv.Positional(0, "DATE"))), 42);
    return std::nullopt;
}

// One line per file passed over or left behind; the command goes on with the others.
void PrintNotices(MeetingStore& store, std::ostream& err)
{
    // An empty reason means the index was usable, and no notice is printed.
    if (const std::string why = store.Notices().TakeIndexNotice(); !why.empty())
        err << "quillory-cli: warning: the index cannot be used (" << why
            << "): reading the folder instead\n";
    // The limit is shown in MB by shifting right 20 bits, which divides by 1048576: a limit of
    // 8388608 bytes prints as 8.
    for (const std::string& path : store.Notices().TakeTooLarge())
        err << "quillory-cli: warning: skipped " << path << ": larger than "
            << (kRecordFileLimit >> 20) << " MB\n";
    for (const std::string& path : store.Notices().TakeLeftBehind())
        err << "quillory-cli: warning: cannot remove " << path << ", a copy a delete moved aside\n";
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const Clock& clock)
{
    try {
        // Help and version are answered before parsing, so they work with any other words after
        // them.
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
            out << kUsage << '\n';
            return CliOk;
        }
        if (!args.empty() && args[0] == "--version") {
            out << "quillory-cli " << QUILLORY_VERSION << '\n';
            return CliOk;
        }
        // Parse turns the words into command, positional words, options and flags; a malformed
        // line raises UsageError.
        const Invocation inv = Parse(args);
        const auto it = Commands().find(inv.command);
        // store and watch are valid even though they are missing from Commands().
        if (it == Commands().end() && inv.command != "store" && inv.command != "watch")
            throw UsageError("unknown command \"" + inv.command + "\"");
        // Every command's arguments are checked against its shape before any folder is opened.
        CheckShape(inv, Shapes().at(inv.command));
        // Sync setup needs no working directory or meeting store, so it runs here, before they are
        // opened.
        if (inv.command == "sync" && !inv.positional.empty() && inv.positional[0] == "setup") {
            CmdSyncSetup(inv, err, clock);
            return CliOk;
        }
        if (inv.command == "store") {
            CmdStore(inv, out, clock);
            // Losing output to a full disk or a closed pipe makes the run fail, as for the other
            // commands.
            if (!out.flush())
                throw DataError("cannot write the output");
            return CliOk;
        }
        // Only template save needs the meeting store; list and delete run without a working
        // directory.
        if (inv.command == "template" && (inv.positional.empty() || inv.positional[0] != "save")) {
            CmdTemplate(inv, out, nullptr);
            if (!out.flush())
                throw DataError("cannot write the output");
            return CliOk;
        }
        if (inv.command == "watch") {
            CmdWatch(inv);
            return CliOk;
        }
        // Every command from here on needs the working directory; a missing one raises DataError.
        MeetingStore store(WorkingDirectory(inv), clock);
        // The index is used unless --no-index is given; it is trusted for this one run only when
        // the watcher reports it current.
        if (!inv.flags.count("--no-index")) {
            store.UseIndex(IndexPathFor(store.WorkingDirectory()));
            if (WatcherClient(store.WorkingDirectory(), store.IndexPath()).IndexIsCurrent())
                store.TrustIndexOnce();
        }
        // The calendar grids need their own dates alone, show its meeting alone.
        if (const auto range = GridRange(inv))
            store.LoadRange(range->first, range->second);
        else if (inv.command == "show")
            store.LoadKeys(KeyForms(inv.Positional(0, "KEY")));
        else if (inv.command == "search" &&
                 !(inv.Has("--scope") && inv.options.at("--scope") == "meeting")) {
            // The search reads the records a part at a time.
            store.SpareIndexMemory();
            // The search reads records in parts itself; an empty key list here loads none up
            // front.
            store.LoadKeys({});
        } else
            store.LoadAll();
        // Printed before the command runs, so loading warnings come first, and again afterwards
        // for the notices the command itself raised.
        PrintNotices(store, err);
        // The handler found above is called with references to the locals; it cannot be null here,
        // since store and watch have already returned.
        Context ctx{inv, store, out, err, inv.flags.count("--json") != 0};
        it->second(ctx);
        PrintNotices(store, err);
        // Output lost to a full disk or a closed pipe is a failure, not a success.
        if (!out.flush())
            throw DataError("cannot write the output");
        return CliOk;
    } catch (const UsageError& e) {
        // Usage errors get the help hint and exit code CliUsageError.
        err << "quillory-cli: " << e.what() << " (see quillory-cli --help)\n";
        return CliUsageError;
    } catch (const std::exception& e) {
        // Data errors, files that cannot be written and anything unforeseen alike.
        err << "quillory-cli: " << e.what() << '\n';
        // Every other exception derived from std::exception gives CliDataError.
        return CliDataError;
    }
}

} // namespace qul
