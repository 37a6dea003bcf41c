// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/SectionRenderers.h"

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"
#include "core/store/TodoText.h"
#include "core/text/TextSanitise.h"

namespace qul {

namespace {

// Template ids of one section in one style; 0 where the section has no row middle.
struct SectionTemplates {
    int header;
    int rowStart;
    int rowMiddle;
    int rowEnd;
    int footer;
};
struct SectionStyles {
    SectionTemplates plain;
    SectionTemplates rich;
    // Any style other than Plain gets the rich templates.
    const SectionTemplates& For(PageStyle style) const
    {
        return style == PageStyle::Plain ? plain : rich;
    }
};

constexpr SectionStyles kAgenda{{61479, 61481, 61482, 61483, 61480},
                                {61502, 61505, 61506, 61507, 61504}};
// Attendees, to-do and minutes have no row middle (0), so their rows carry a single text.
constexpr SectionStyles kAttendees{{61475, 61477, 0, 61478, 61476},
                                   {61508, 61510, 0, 61511, 61509}};
constexpr SectionStyles kTodo{{61484, 61486, 0, 61487, 61485}, {61512, 61514, 0, 61515, 61513}};
constexpr SectionStyles kMinutes{{61488, 61490, 0, 61491, 61489}, {61516, 61518, 0, 61519, 61517}};
constexpr SectionStyles kDocuments{{61536, 61537, 61538, 61539, 61544},
                                   {61535, 61540, 61541, 61542, 61543}};

// One row: row start, the escaped first text, and when the section has a row middle, the
// middle and the escaped second text, then row end.
void AppendRow(std::string& out, const SectionTemplates& t, std::string_view first,
               std::string_view second = {})
{
    out += LoadString(t.rowStart);
    AppendMarkupEscaped(out, first, TextFormat::Html);
    // The second text is written only where the section has a row middle; otherwise `second` is
    // ignored.
    if (t.rowMiddle) {
        out += LoadString(t.rowMiddle);
        AppendMarkupEscaped(out, second, TextFormat::Html);
    }
    out += LoadString(t.rowEnd);
}

template <class Format, class RowFn>
std::string RenderHtml(const std::string& dir, std::string_view key, const SectionTemplates& t,
                       RowFn appendRow)
{
    const auto items = ReadItemFileIfPresent<Format>(dir, key);
    // A missing item file gives an empty string. A present file gives a header and footer even
    // with zero items.
    if (!items)
        return {};
    std::string out = LoadString(t.header);
    for (const auto& item : *items)
        appendRow(out, item);
    out += LoadString(t.footer);
    return out;
}

// The priority part of a to-do row's code; the office exports' colours key on it, whatever
// word the user sees.
std::string_view PriorityCode(int32_t priority)
{
    switch (priority) {
    case PriorityLow:
        return "low";
    case PriorityNormal:
        return "normal";
    case PriorityHigh:
        return "high";
    default:
        // An unknown priority adds nothing, leaving the code as just "done" or "active".
        return {};
    }
}

TodoRow RowOf(const TodoItem& item)
{
    TodoText text = TodoText::Parse(item.text);
    // A done high-priority item gives "donehigh"; the due date becomes its ISO text, or stays
    // empty when there is none.
    std::string code = item.done ? "done" : "active";
    code += PriorityCode(item.priority);
    return {std::move(code), std::move(text.task), std::move(text.owner),
            text.due ? text.due->IsoDate() : std::string()};
}

// The "%s" of the to-do row start takes the colour word.
std::string TodoRowStart(const SectionTemplates& t, int32_t priority)
{
    std::string start = LoadString(t.rowStart);
    const auto at = start.find("%s");
    // Only the first "%s" is replaced; an unknown priority puts an empty colour in its place.
    if (at != std::string::npos)
        start.replace(at, 2, PriorityColour(priority));
    return start;
}

// The "\r\n%d. %s" pieces of the numbered text sections.
std::string NumberedText(const std::vector<std::string>& entries)
{
    std::string out;
    int position = 0;
    // {"Ann", "Bo"} gives "\r\n1. Ann\r\n2. Bo", and an empty list gives "". Each entry is
    // preceded by CR LF, not followed by one.
    for (const auto& e : entries) {
        out += "\r\n";
        out += std::to_string(++position);
        out += ". ";
        out += e;
    }
    return out;
}

// `items` is taken by value, so makeRow may move out of each item. The decltype expression is not
// evaluated, so an empty list simply gives no rows.
template <class Item, class MakeRow> auto ToRows(std::vector<Item> items, MakeRow makeRow)
{
    std::vector<decltype(makeRow(items.front()))> rows;
    rows.reserve(items.size());
    for (auto& item : items)
        rows.push_back(makeRow(item));
    return rows;
}

} // namespace

Meeting MeetingForExport(const MeetingStore& store, std::string_view key)
{
    const std::string_view held = store.ResolveKey(key);
    Meeting m = store.GetMeeting(held);
    // The record carries the key returned by ResolveKey, not whatever key the stored record held.
    m.key = held;
    return m;
}

std::string_view PriorityColour(int32_t priority)
{
    switch (priority) {
    case PriorityLow:
        return "gray";
    case PriorityNormal:
        return "black";
    case PriorityHigh:
        return "red";
    default:
        return {};
    }
}

std::string_view PriorityWord(int32_t priority)
{
    switch (priority) {
    case PriorityLow:
        return "Low";
    case PriorityNormal:
        // PriorityNormal is shown as "Medium", although its code part is "normal".
        return "Medium";
    case PriorityHigh:
        return "High";
    default:
        return {};
    }
}

std::string RenderAgendaHtml(const std::string& dir, std::string_view key, PageStyle style)
{
    const auto& t = kAgenda.For(style);
    return RenderHtml<AgendaFormat>(dir, key, t, [&](std::string& out, const AgendaItem& a) {
        AppendRow(out, t, TimeText(a.time), a.text);
    });
}

std::string RenderAttendeesHtml(const std::string& dir, std::string_view key, PageStyle style)
{
    const auto& t = kAttendees.For(style);
    return RenderHtml<AttendeesFormat>(
        dir, key, t, [&](std::string& out, const Attendee& a) { AppendRow(out, t, a); });
}

std::string RenderTodoHtml(const std::string& dir, std::string_view key, PageStyle style)
{
    const auto& t = kTodo.For(style);
    return RenderHtml<TodoFormat>(dir, key, t, [&](std::string& out, const TodoItem& item) {
        const TodoRow row = RowOf(item);
        out += TodoRowStart(t, item.priority);
        // A done to-do is struck through. The owner and due line follows in italics only when
        // OwnerAndDueText is not empty.
        if (item.done)
            out += "<strike>";
        AppendMarkupEscaped(out, row.text, TextFormat::Html);
        if (item.done)
            out += "</strike>";
        if (const std::string extra = OwnerAndDueText(row); !extra.empty()) {
            out += "<br><i>";
            AppendMarkupEscaped(out, extra, TextFormat::Html);
            out += "</i>";
        }
        // The row ends with the template's row end, as AppendRow's rows do.
        out += LoadString(t.rowEnd);
    });
}

std::string RenderMinutesHtml(const std::string& dir, std::string_view key, PageStyle style)
{
    const auto& t = kMinutes.For(style);
    return RenderHtml<MinutesFormat>(
        dir, key, t, [&](std::string& out, const Minute& m) { AppendRow(out, t, m); });
}

std::string RenderDocumentsHtml(const std::string& dir, std::string_view key, PageStyle style)
{
    const auto& t = kDocuments.For(style);
    return RenderHtml<DocumentsFormat>(
        dir, key, t,
        [&](std::string& out, const MeetingDocument& d) { AppendRow(out, t, d.name, d.path); });
}

std::string RenderAgendaText(const std::string& dir, std::string_view key)
{
    std::string out;
    for (const auto& a : ReadAgenda(dir, key))
        out += "\r\n" + TimeText(a.time) + "\r\n" + a.text + "\r\n";
    return out;
}

std::string RenderAttendeesText(const std::string& dir, std::string_view key)
{
    return NumberedText(ReadAttendees(dir, key));
}

std::string RenderTodoText(const std::string& dir, std::string_view key)
{
    std::string out;
    for (const auto& t : ReadTodos(dir, key)) {
        const TodoRow row = RowOf(t);
        const std::string_view word = PriorityWord(t.priority);
        // Owner and due lines appear only when set. The priority and status lines are always
        // written, with an empty priority value for an unknown priority.
        out += "\r\n" + row.text + "\r\n";
        if (!row.owner.empty())
            out += Text("Owner") + " : " + row.owner + "\r\n";
        if (!row.due.empty())
            out += Text("Due") + " : " + row.due + "\r\n";
        out += Text("Priority") + " : ";
        out += word.empty() ? std::string() : Text(word.data());
        out += "\r\n" + Text("Status") + " : ";
        out += Text(t.done ? "Done" : "Active");
        out += "\r\n";
    }
    return out;
}

std::string RenderMinutesText(const std::string& dir, std::string_view key)
{
    return NumberedText(ReadMinutes(dir, key));
}

std::string RenderDocumentsText(const std::string& dir, std::string_view key)
{
    std::string out;
    for (const auto& d : ReadDocuments(dir, key))
        out += "\r\n" + d.name + "\r\n" + d.path + "\r\n";
    return out;
}

std::vector<std::string> ListAttendees(const std::string& dir, std::string_view key)
{
    return ReadAttendees(dir, key);
}

std::vector<AgendaRow> ListAgenda(const std::string& dir, std::string_view key)
{
    return ToRows(ReadAgenda(dir, key), [](AgendaItem& a) {
        // The item's text is moved into the row, since ToRows owns the items it reads.
        return AgendaRow{TimeText(a.time), std::move(a.text)};
    });
}

std::vector<std::string> ListMinutes(const std::string& dir, std::string_view key)
{
    return ReadMinutes(dir, key);
}

std::vector<DocumentRow> ListDocuments(const std::string& dir, std::string_view key)
{
    return ReadDocuments(dir, key);
}

std::vector<TodoRow> ListTodos(const std::string& dir, std::string_view key)
{
    return ToRows(ReadTodos(dir, key), [](TodoItem& t) { return RowOf(t); });
}

std::string OwnerAndDueText(const TodoRow& row)
{
    std::string out;
    if (!row.owner.empty())
        out = Text("Owner") + ": " + row.owner;
    if (!row.due.empty())
        out += (out.empty() ? "" : "   ") + Text("Due") + ": " + row.due;
    return out;
}

} // namespace qul
