// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfExport.h"

#include "core/export/PdfWriter.h"
#include "core/export/SectionRenderers.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"

namespace qul {

namespace {
constexpr int kLineUnit = 8;
}

std::string MeetingDetailsText(const Meeting& m)
{
    const auto field = [](const char* label, const std::string& value) {
        return "\r\n\r\n" + Text(label) + " : " + value;
    };
    return field("Title", m.title) + field("Meeting Id", m.meetingId) +
           field("Date", DateTimeText(m.dateTime)) + field("Venue", m.venue) +
           field("Presided by", m.presidedBy) + "\r\n\r\n" + Text("Notes") + "\r\n\r\n" + m.notes;
}

std::string BuildMeetingPdf(const Meeting& m, const std::string& dir)
{
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddText(m.title, 100, 500, 2);
    pdf.DrawLine(100, 470, 500, 470, 2);
    pdf.AddText(m.venue, 300, 468, 1);

    const std::pair<std::string, std::string> sections[] = {
        {Text("Meeting Details"), MeetingDetailsText(m)},
        {Text("Attendees"), RenderAttendeesText(dir, m.key)},
        {Text("Meeting Agenda"), RenderAgendaText(dir, m.key)},
        {Text("Meeting ToDos"), RenderTodoText(dir, m.key)},
        {Text("Minutes"), RenderMinutesText(dir, m.key)},
        {Text("Meeting Documents"), RenderDocumentsText(dir, m.key)},
    };
    for (const auto& [heading, text] : sections) {
        pdf.NewPage();
        pdf.AddText(heading, 50, 750, 1);
        pdf.DrawLine(50, 725, 500, 725, 1);
        pdf.AddParagraph(text, 50, 720, 1, kLineUnit);
    }
    return pdf.Document();
}

void ExportMeetingPdf(const MeetingStore& store, std::string_view key, const std::string& path,
                      FileSink& sink)
{
    const std::string doc = BuildMeetingPdf(MeetingForExport(store, key), store.WorkingDirectory());
    sink.WriteFile(path, std::as_bytes(std::span(doc.data(), doc.size())));
}

} // namespace qul
