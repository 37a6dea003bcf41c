// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/StringTable.h"

#include "core/text/TextSanitise.h"

#include <unordered_map>

namespace qul {

namespace {
// One string-table text. `text` is the exact string LoadString starts from. When `heading` is set,
// that word must occur in `text` literally, since LoadString finds it there and puts its
// translation in place of the first occurrence. Entries with no word to translate, such as the
// closing tags, leave it null.
struct Entry {
    int id;
    const char* text;
    const char* heading = nullptr; // the English word in `text` that Text() replaces
};

// Keep sorted by id.
// clang-format off
constexpr Entry kStrings[] = {
    {2, "MMMM,  yyyy"},
    {61456, "MMMM dd, yyyy"},
    {61459, "Are you sure you want to delete the selected Meeting?"},
    {61460, "The working directory is moved or deleted. Please select the working directory to "
            "continue."},
    {61462, "The directory you have selected does not exist or it is a write protected medium."},
    {61467, R"T(<html><head><meta charset="utf-8"><title>Quillory :: )T"},
    {61468, R"T(</title></head><body><p><font face="Verdana" size="2"><p align="center"><b>)T"},
    {61469, R"T(</b><p><b>Meeting Id : </b>)T", "Meeting Id"},
    {61470, R"T(<p><b>Date : </b>)T", "Date"},
    {61471, R"T(<p><b>Venue : </b>)T", "Venue"},
    {61472, R"T(<p><b>Presided by : </b>)T", "Presided by"},
    {61473, R"T(<p><u><b>Notes</b></u><p>)T", "Notes"},
    {61474, R"T(</body></html>)T"},
    {61475, R"T(<p><u><b>Attendees</b></u><ol>)T", "Attendees"},
    {61476, R"T(</ol>)T"},
    {61477, R"T(<li>)T"},
    {61478, R"T(</li>)T"},
    {61479, R"T(<p><u><b>Agenda</b></u><p><table border="0" cellpadding="0" cellspacing="0" width="100%">)T", "Agenda"},
    {61480, R"T(</table>)T"},
    {61481, R"T(<tr><td width="10%"><font face="Verdana" size="2"><b>)T"},
    {61482, R"T(</b></font></td><td width="90%"><font face="Verdana" size="2">)T"},
    {61483, R"T(</font></td></tr>)T"},
    {61484, R"T(<p align="left"><u><b><font face="Verdana" size="2">ToDo</font></b></u><p><ul>)T", "ToDo"},
    {61485, R"T(</ul>)T"},
    {61486, R"T(<li><font face="Verdana" size="2" color="%s">)T"},
    {61487, R"T(</font></li>)T"},
    {61488, R"T(<p align="left"><u><b><font face="Verdana" size="2">Minutes</b></u><ol>)T", "Minutes"},
    {61489, R"T(</font></ol>)T"},
    {61490, R"T(<li>)T"},
    {61491, R"T(</li>)T"},
    {61492, "Unable to open the calendar store.\nThe folder %s could not be opened.\nPlease make sure the calendar store is set up correctly in this PC.\n\nYou can continue using the Quillory without calendar import and export in this PC till you set up the calendar store.\n\nPlease contact support@quillory.tarvelin.org for further queries."},
    {61493, R"T(<html><head><title>Quillory :: )T"},
    {61494, R"T(</title></head><body topmargin=0 leftmargin = 0 rightmargin=0 bottommargin=0><p>&nbsp;</p><center><table border="1" cellpadding="0" cellspacing="0" style="border-collapse: collapse" bordercolor="#111111" width="665" height="61"><tr><td width="663" height="70" bgcolor="#004000"><p align="center"><b><font face="Times New Roman" size="5" color="#FFFFFF">)T"},
    {61495, R"T(</font></b></td></tr><tr><td width="663" height="30" bordercolor="#004000" bgcolor="#E7E6CB"><p align="center"><font face="Verdana" size="2">&nbsp;&nbsp;&nbsp; <br><img border="0" src="html_imgs/detail.gif"></font></p><p><b><font face="Verdana" size="2"><blockquote>Meeting ID&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; :&nbsp;&nbsp;&nbsp;&nbsp;</font></b><font face="Verdana" size="2">)T", "Meeting ID"},
    {61496, R"T(</font></p><p><font face="Verdana" size="2"><b>Date&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; :&nbsp;&nbsp;&nbsp;&nbsp; </b>)T", "Date"},
    {61497, R"T(</font></p><p><font face="Verdana" size="2"><b>Venue&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; :&nbsp;&nbsp;&nbsp;&nbsp; </b>)T", "Venue"},
    {61498, R"T(</font></p><p><font face="Verdana" size="2"><b> Presided by&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; :&nbsp;&nbsp;&nbsp;&nbsp; </b>)T", "Presided by"},
    {61499, R"T(</blockquote><p>&nbsp;</td></tr>)T"},
    {61500, R"T(</table><p>&nbsp;</p></center></body></html>)T"},
    {61501, R"T(<tr><td width="663" height="9" bordercolor="#004000" bgcolor="#E7E6CB"><p align="left"><b><font size="2" face="Verdana">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </font></b><p align="left"><b><font face="Verdana" size="2">&nbsp;&nbsp;&nbsp;&nbsp;<img border="0" src="html_imgs/notes.gif">&nbsp;&nbsp;&nbsp;&nbsp; Notes&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </font></b><p align="left"><font id="LID1" style="font-style: italic; font-variant: normal; font-weight: normal; line-height: 11pt; font-family: Verdana; color: black" size="2">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;<blockquote>)T", "Notes"},
    {61502, R"T(<tr><td width="663" height="9" bordercolor="#004000" bgcolor="#E7E6CB"><font face="Verdana" size="2"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b></font><p align="center"><font face="Verdana" size="2"><b>&nbsp;&nbsp;<img border="0" src="html_imgs/agenda.gif"><br>Agenda </b></font></p><table border="0" cellpadding="0" cellspacing="0" style="border-collapse: collapse" bordercolor="#111111" width="100%" height="39">)T", "Agenda"},
    {61503, R"T(</blockquote></font><p align="left">&nbsp;</td></tr>)T"},
    {61504, R"T(</table><p><font face="Verdana" size="2"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b>&nbsp; <font color="#004000"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b></font><i><font color="#004000"><b>&nbsp;</b></font></i></font></p></td></tr>)T"},
    {61505, R"T(<tr><td width="3%" height="20">&nbsp;</td><td width="17%" height="20"> <b><font face="Verdana" size="2" color="#004000">)T"},
    {61506, R"T(</font></b></td><td width="3%" height="20">&nbsp;</td><td width="117%" height="20"><b><font face="Verdana" size="2" color="#004000">)T"},
    {61507, R"T(</font></b></td></tr>)T"},
    {61508, R"T(<tr><td width="663" height="19" bordercolor="#004000" bgcolor="#E7E6CB"><b><font face="Verdana" size="2">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </font></b><p><b><font face="Verdana" size="2">&nbsp;&nbsp;&nbsp;&nbsp;<img border="0" src="html_imgs/attendees.gif">&nbsp;&nbsp;&nbsp;&nbsp; Attendees</font></b></p><ul>)T", "Attendees"},
    {61509, R"T(</ul></td></tr>)T"},
    {61510, R"T(<li><font face="Verdana" size="2">)T"},
    {61511, R"T(</font></li>)T"},
    {61512, R"T(<tr><td width="663" height="19" bordercolor="#004000" bgcolor="#E7E6CB"><font face="Verdana" size="2">&nbsp;&nbsp;</font><p align="left"><font face="Verdana" size="2"><b>&nbsp;&nbsp;&nbsp;&nbsp; <img border="0" src="html_imgs/todo.gif"></b> <font color="#333300">&nbsp;&nbsp;&nbsp; <b>To-Do</b></font></font></p><ol>)T", "To-Do"},
    {61513, R"T(</ol></td></tr>)T"},
    {61514, R"T(<li><font face="Verdana" size="2" color="%s">)T"},
    {61515, R"T(</font></li>)T"},
    {61516, R"T(<tr><td width="663" height="1" bordercolor="#004000" bgcolor="#E7E6CB"><blockquote><font face="Verdana" size="2">&nbsp;&nbsp;<img border="0" src="html_imgs/minutes.gif" align="left">&nbsp;&nbsp; </font></blockquote><p>&nbsp;&nbsp;&nbsp;&nbsp;<font face="Verdana" size="2"><b>Minutes</b></font> </p><ul>)T", "Minutes"},
    {61517, R"T(</ul><p>&nbsp;</td></tr>)T"},
    {61518, R"T(<li><font face="Verdana" size="2">)T"},
    {61519, R"T(</font></li>)T"},
    {61531, R"T(</title></head><body leftmargin = 0  topmargin = 0 rightmargin = 0 bottommargin = 0><center><table border="1" cellpadding="0" cellspacing="0" style="border-collapse: collapse" bordercolor="#111111" width="665" height="61"><tr><td width="100%" height="70" bgcolor="#004000"><p align="center"><b><font face="Times New Roman" size="5" color="#FFFFFF">)T"},
    {61535, R"T(<tr><td width="663" height="9" bordercolor="#004000" bgcolor="#E7E6CB"><font face="Verdana" size="2"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b></font><p align="center"><font face="Verdana" size="2"><b>&nbsp;&nbsp;<img border="0" src="html_imgs/document.gif"><br>Meeting Documents</b></font></p><table border="0" cellpadding="0" cellspacing="0" style="border-collapse: collapse" bordercolor="#111111" width="100%" height="39">)T", "Meeting Documents"},
    {61536, R"T(<p><u><b>Meeting Documents</b></u><p><table border="0" cellpadding="0" cellspacing="0" width="100%">)T", "Meeting Documents"},
    {61537, R"T(<tr><td width="10%"><font face="Verdana" size="2"><b>)T"},
    {61538, R"T(</b></font></td><td width="90%"><font face="Verdana" size="2">)T"},
    {61539, R"T(</font></td></tr>)T"},
    {61540, R"T(<tr><td width="3%" height="20">&nbsp;</td><td width="17%" height="20"> <b><font face="Verdana" size="2" color="#004000">)T"},
    {61541, R"T(</font></b></td><td width="3%" height="20">&nbsp;</td><td width="117%" height="20"><b><font face="Verdana" size="2" color="#004000">)T"},
    {61542, R"T(</font></b></td></tr>)T"},
    {61543, R"T(</table><p><font face="Verdana" size="2"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b>&nbsp; <font color="#004000"><b>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; </b></font><i><font color="#004000"><b>&nbsp;</b></font></i></font></p></td></tr>)T"},
    {61544, R"T(</table>)T"},
};
// clang-format on

TextLookup& CurrentLookup()
{
    // The one lookup every Text() call consults, built on first use as an empty std::function. It
    // stays empty, and so every text stays English, until SetTextLookup gives it a callable.
    static TextLookup lookup;
    return lookup;
}
} // namespace

std::string LoadString(int id)
{
    // Built once, on the first call. Each id maps to its entry in kStrings, which lives for the
    // whole program, so the stored pointers stay valid. Should an id appear twice, emplace keeps
    // the first entry; the map itself does not depend on the array being sorted.
    static const std::unordered_map<int, const Entry*> table = [] {
        std::unordered_map<int, const Entry*> t;
        for (const Entry& e : kStrings)
            t.emplace(e.id, &e);
        return t;
    }();
    const auto it = table.find(id);
    // An id the table lacks, such as 0 or 61520, gives an empty string rather than an error.
    if (it == table.end())
        return {};
    const Entry& e = *it->second;
    // A copy, because the heading is spliced into it below while the table itself stays English.
    std::string text = e.text;
    if (e.heading) {
        // Only the first occurrence of the heading is replaced, and the length cut out is the
        // English word's, for example 5 characters for "Notes", whatever the translation's length.
        // The translation is run through MarkupEscaped with TextFormat::Html, as it lands inside
        // HTML. With no lookup set, Text gives the English word back.
        text.replace(text.find(e.heading), std::string_view(e.heading).size(),
                     MarkupEscaped(Text(e.heading), TextFormat::Html));
    }
    return text;
}

void SetTextLookup(TextLookup lookup)
{
    // Takes effect for every later Text() call; an empty function sends every text back to
    // English.
    CurrentLookup() = std::move(lookup);
}

std::string Text(const char* english)
{
    // The lookup counts as present when the std::function holds a callable; -1 tells it this is
    // not a counted text.
    std::string shown = CurrentLookup() ? CurrentLookup()(english, -1) : std::string();
    // An empty answer, whether from a catalogue that lacks the text or from having no lookup at
    // all, falls back to the English as given.
    return shown.empty() ? std::string(english) : shown;
}

namespace {
// Puts the arguments in place of %1 to %9 in one pass over `form`: %1 is args[0], %2 is args[1],
// and so on. Only one digit is read, so %10 is %1 followed by '0'. Inserted arguments are not
// scanned again, so an argument that holds "%1" is copied as it is.
std::string Filled(const std::string& form, std::initializer_list<std::string_view> args)
{
    std::string out;
    for (size_t i = 0; i < form.size(); ++i) {
        // This is the index named by the character after '%'. For a '%' at the very end there is
        // no such character, and args.size() makes it fail the test. A character below '1' wraps
        // round to a huge size_t, and letters give values far past any argument list, so "%0",
        // "%%" and "%n" are copied unchanged.
        const size_t n = i + 1 < form.size() ? size_t(form[i + 1] - '1') : args.size();
        // Example: form "%2 of %1" with args {"a", "b"} gives "b of a", while "%3" with those two
        // args stays "%3".
        if (form[i] == '%' && n < args.size()) {
            out += args.begin()[n];
            // Steps over the digit just used.
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}

// Replaces each "%n" with the decimal count: "%n rows" with 12 gives "12 rows", and with -3 gives
// "-3 rows".
std::string WithCount(std::string form, int count)
{
    const std::string number = std::to_string(count);
    // The search resumes where the number was put. The number holds only digits and a minus sign,
    // so it can never form another "%n" to loop on.
    for (size_t at = form.find("%n"); at != std::string::npos; at = form.find("%n", at))
        form.replace(at, 2, number);
    return form;
}
} // namespace

std::string Text(const char* english, std::initializer_list<std::string_view> args)
{
    // The lookup is asked for the English with its %1 markers still in it, and the arguments are
    // filled into whatever comes back, so a translation may reorder them.
    return Filled(Text(english), args);
}

std::string Text(CountedText english, int count, std::initializer_list<std::string_view> args)
{
    // The lookup gets the plural English together with the real count, so the catalogue can pick
    // its plural form. Example: {"%n meeting", "%n meetings"} with no lookup gives "1 meeting" for
    // count 1 and "0 meetings" for count 0, because English uses the one form only for exactly 1.
    std::string shown = CurrentLookup() ? CurrentLookup()(english.other, count) : std::string();
    // A catalogue without the text answers the English plural: English picks its own form.
    if (shown.empty() || shown == WithCount(english.other, count))
        shown = WithCount(count == 1 ? english.one : english.other, count);
    // The %n markers are already replaced by this point, and Filled never touches %n, so an
    // argument that contains "%n" stays as it is.
    return Filled(shown, args);
}

} // namespace qul
