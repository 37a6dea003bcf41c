// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfExport.h"

#include "core/export/PdfText.h"
#include "core/export/PdfWriter.h"
#include "core/export/SectionRenderers.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"

namespace qul {

namespace {
constexpr int kLineUnit = 8;
constexpr int kPageWidth = 612;
constexpr int kMargin = 50;
constexpr int kTitleX = 100;
constexpr int kTitleY = 500;
constexpr int kTitleStep = 29; // the 24 point title's lines, 1.2 apart
constexpr int kVenueX = 300;
} // namespace

// Each field is preceded by two CR LF pairs, so the text opens with two line breaks and the fields
// are separated by blank lines. Only the labels pass through Text; the values are used as stored.
// The notes follow their own heading line, with no " : ".
std::string MeetingDetailsText(const Meeting& m)
{
    const auto field = [](const char* label, const std::string& value) {
        return "\r\n\r\n" + Text(label) + " : " + value;
    };
    return field("Title", m.title) + field("Meeting Id", m.meetingId) +
           field("Date", DateTimeText(m.dateTime)) + field("Venue", m.venue) +
           field("Presided by", m.presidedBy) + "\r\n\r\n" + Text("Notes") + "\r\n\r\n" + m.notes;
}

std::string BuildMeetingPdf(const Meeting& m, const std::string& dir, int* replaced,
                            CFontLibrary& fonts)
{
    // The sections are listed in page order. Every section except the details is rendered from the
    // item files under `dir` for `m.key`.
    const std::pair<std::string, std::string> sections[] = {
        {Text("Meeting Details"), MeetingDetailsText(m)},
        {Text("Attendees"), RenderAttendeesText(dir, m.key)},
        {Text("Meeting Agenda"), RenderAgendaText(dir, m.key)},
        {Text("Meeting ToDos"), RenderTodoText(dir, m.key)},
        {Text("Minutes"), RenderMinutesText(dir, m.key)},
        {Text("Meeting Documents"), RenderDocumentsText(dir, m.key)},
    };
    // The check fails as soon as any character of the title, the venue or any section heading or
    // text has no MacRoman byte. A single miss anywhere moves the whole document to embedded
    // fonts.
    bool macRoman = MacRomanMisses(m.title) == 0 && MacRomanMisses(m.venue) == 0;
    for (const auto& section : sections)
        macRoman =
            macRoman && MacRomanMisses(section.first) == 0 && MacRomanMisses(section.second) == 0;

    // A null library makes the writer use Helvetica. It is also used when no fonts are installed,
    // even when some characters miss MacRoman.
    CPdfWriter pdf(macRoman || !fonts.HasFonts() ? nullptr : &fonts);
    pdf.NewPage();
    // A long title grows upwards from the rule, a long venue downwards.
    const auto title = pdf.FitText(m.title, 2, kPageWidth - kMargin - kTitleX);
    // Line i goes to kTitleY + 29·(n−1−i), so the last line sits at 500 and earlier lines go above
    // it. For three lines this gives y = 558, 529 and 500, all clear of the rule at 470.
    for (size_t i = 0; i < title.size(); ++i)
        pdf.AddText(title[i], kTitleX, kTitleY + kTitleStep * int(title.size() - 1 - i), 2);
    pdf.DrawLine(100, 470, 500, 470, 2);
    std::string venue;
    // The fitted venue lines are joined with CR LF into one text placed at 468, just under the
    // rule, so extra lines run downward.
    for (const auto& line : pdf.FitText(m.venue, 1, kPageWidth - kMargin - kVenueX))
        venue += (venue.empty() ? "" : "\r\n") + line;
    pdf.AddText(venue, kVenueX, 468, 1);

    // Each section starts on a fresh page, with its heading at 750, a rule at 725 and the body
    // from 720.
    for (const auto& [heading, text] : sections) {
        pdf.NewPage();
        pdf.AddText(heading, 50, 750, 1);
        pdf.DrawLine(50, 725, 500, 725, 1);
        pdf.AddParagraph(text, 50, 720, 1, kLineUnit);
    }
    if (replaced)
        *replaced = pdf.ReplacedCharacters();
    return pdf.Document();
}

int ExportMeetingPdf(const MeetingStore& store, std::string_view key, const std::string& path,
                     FileSink& sink)
{
    int replaced = 0;
    const std::string doc =
        BuildMeetingPdf(MeetingForExport(store, key), store.WorkingDirectory(), &replaced);
    // The write runs before the count is returned, so a failed write throws and no count is
    // returned.
    sink.WriteFile(path, std::as_bytes(std::span(doc.data(), doc.size())));
    return replaced;
}

} // namespace qul
