// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MeetingPage.h"

#include "core/export/SectionRenderers.h"
#include "core/store/FileError.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"
#include "core/text/TextSanitise.h"

#include <filesystem>
#include <initializer_list>

namespace qul {

namespace {

// Only a CR directly followed by LF becomes "<br>", and both bytes are consumed; a lone CR or a
// lone LF is copied as it is. For example "a\r\nb\nc" gives "a<br>b\nc". The pass runs over the
// whole page, so template text is converted as well as field text.
std::string ReplaceLineBreaks(const std::string& page)
{
    std::string out;
    out.reserve(page.size());
    for (size_t i = 0; i < page.size(); ++i) {
        if (page[i] == '\r' && i + 1 < page.size() && page[i + 1] == '\n') {
            out += "<br>";
            ++i;
        } else {
            out += page[i];
        }
    }
    return out;
}

// Appends template id, then the escaped field.
void AppendField(std::string& out, int id, std::string_view field)
{
    // The template piece is appended as it stands; only the field is escaped for HTML.
    out += LoadString(id);
    AppendMarkupEscaped(out, field, TextFormat::Html);
}

using SectionRenderer = std::string (*)(const std::string&, std::string_view, PageStyle);

// Each renderer gets the working directory, the meeting key and the style, and its output is
// appended in the order of the list.
void AppendSections(std::string& out, const Meeting& m, const std::string& dir, PageStyle style,
                    std::initializer_list<SectionRenderer> renderers)
{
    for (const auto render : renderers)
        out += render(dir, m.key, style);
}

// Template pieces and escaped fields alternate. The sections follow the notes in the order
// attendees, agenda, to-do, minutes, documents, and a final template piece without a field ends
// the page.
std::string PlainPage(const Meeting& m, const std::string& dir)
{
    std::string p;
    AppendField(p, 61467, m.title);
    AppendField(p, 61468, m.title);
    AppendField(p, 61469, m.meetingId);
    AppendField(p, 61470, DateTimeText(m.dateTime));
    AppendField(p, 61471, m.venue);
    AppendField(p, 61472, m.presidedBy);
    AppendField(p, 61473, m.notes);
    AppendSections(p, m, dir, PageStyle::Plain,
                   {RenderAttendeesHtml, RenderAgendaHtml, RenderTodoHtml, RenderMinutesHtml,
                    RenderDocumentsHtml});
    p += LoadString(61474);
    return p;
}

std::string RichPage(const Meeting& m, const std::string& dir, PageStyle style)
{
    // The two rich styles differ only in this second template piece; everything else in the page
    // is the same for both.
    const int bannerId = style == PageStyle::RichDetail ? 61531 : 61494;
    std::string p;
    AppendField(p, 61493, m.title);
    AppendField(p, bannerId, m.title);
    AppendField(p, 61495, m.meetingId);
    AppendField(p, 61496, DateTimeText(m.dateTime));
    AppendField(p, 61497, m.venue);
    AppendField(p, 61498, m.presidedBy);
    // Unlike the plain page, the agenda comes before the notes and the other sections after them.
    // These bare template pieces sit between the groups.
    p += LoadString(61499);
    AppendSections(p, m, dir, style, {RenderAgendaHtml});
    AppendField(p, 61501, m.notes);
    p += LoadString(61503);
    AppendSections(p, m, dir, style,
                   {RenderAttendeesHtml, RenderTodoHtml, RenderMinutesHtml, RenderDocumentsHtml});
    p += LoadString(61500);
    return p;
}

} // namespace

std::string BuildMeetingPage(const Meeting& m, const std::string& dir, PageStyle style)
{
    // Every enumerator returns inside the switch, so the empty result after it is reached only for
    // a value outside the enum.
    switch (style) {
    case PageStyle::Plain:
        return ReplaceLineBreaks(PlainPage(m, dir));
    case PageStyle::RichExport:
    case PageStyle::RichDetail:
        return ReplaceLineBreaks(RichPage(m, dir, style));
    }
    return {};
}

void WriteMeetingPage(const std::string& path, std::string_view page, FileSink& sink)
{
    // These are the UTF-8 byte-order mark bytes. They are written before the page in a single
    // write.
    static constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::string bytes;
    bytes.reserve(kBom.size() + page.size());
    bytes.append(kBom).append(page);
    sink.WriteFile(path, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

std::string FolderOf(const std::string& path)
{
    // Splits at the last "/" only. For example "out/a.html" gives "out/", while "a.html" gives "",
    // so the images then go to "html_imgs" relative to the current directory.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

void CopySectionImages(const std::string& programFolder, const std::string& pagePath)
{
    namespace fs = std::filesystem;
    const fs::path source = fs::path(programFolder) / kImagesFolder;
    const fs::path target = fs::path(FolderOf(pagePath)) / kImagesFolder;
    std::error_code ec;
    // When the page lies in the program folder, the source and target are the same folder and
    // nothing is copied. When the check fails, for example because the target does not exist yet,
    // ec is set, false is returned and copying goes on.
    if (fs::equivalent(source, target, ec))
        return;
    // If the target folder cannot be made, no copy is tried.
    if (!MakeDirectories(target.string()))
        return;
    for (const auto name : kSectionImages) {
        // The error is reset for each file and never read, so one failed copy does not stop the
        // rest. skip_existing leaves files that are already there untouched.
        ec.clear();
        fs::copy_file(source / name, target / name, fs::copy_options::skip_existing, ec);
    }
}

void ExportMeetingHtml(const MeetingStore& store, std::string_view key, const std::string& path,
                       PageStyle style, const std::string& programFolder, FileSink& sink)
{
    const Meeting m = MeetingForExport(store, key);
    WriteMeetingPage(path, BuildMeetingPage(m, store.WorkingDirectory(), style), sink);
    // The images are copied only after the page is written, so a write that throws leaves no
    // images behind.
    if (style != PageStyle::Plain)
        CopySectionImages(programFolder, path);
}

std::string WriteDetailPage(const MeetingStore& store, std::string_view key,
                            const std::string& programFolder, const std::string& fallbackFolder,
                            FileSink& sink)
{
    // The page is built once, before the try, so the fallback writes exactly the same bytes.
    const std::string page = BuildMeetingPage(MeetingForExport(store, key),
                                              store.WorkingDirectory(), PageStyle::RichDetail);
    std::string path = JoinPath(programFolder, "Output.html");
    try {
        WriteMeetingPage(path, page, sink);
    } catch (const FileError&) {
        // An installed program's folder is read-only: the per-user cache takes the page.
        MakeDirectories(fallbackFolder);
        path = JoinPath(fallbackFolder, "Output.html");
        WriteMeetingPage(path, page, sink);
    }
    // The images go beside whichever file was actually written. For the program folder the
    // equivalence check makes this a no-op.
    CopySectionImages(programFolder, path);
    return path;
}

} // namespace qul
