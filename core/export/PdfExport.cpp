// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfExport.h"

#include "core/export/PdfWriter.h"
#include "core/export/SectionRenderers.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"

namespace qul {

namespace {
constexpr int kLineUnit = 8;
}

std::string MeetingDetailsText(const Meeting& m)
{
    return "\r\n\r\nTitle : " + m.title + "\r\n\r\nMeeting Id : " + m.meetingId +
           "\r\n\r\nDate : " + DateTimeText(m.dateTime) + "\r\n\r\nVenue : " + m.venue +
           "\r\n\r\nPresided by : " + m.presidedBy + "\r\n\r\nNotes\r\n\r\n" + m.notes;
}

std::string BuildMeetingPdf(const Meeting& m, const std::string& dir)
{
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddText(m.title, 100, 500, 2);
    pdf.DrawLine(100, 470, 500, 470, 2);
    pdf.AddText(m.venue, 300, 468, 1);

    const std::pair<const char*, std::string> sections[] = {
        {"Meeting Details", MeetingDetailsText(m)},
        {"Attendees", RenderAttendeesText(dir, m.key)},
        {"Meeting Agenda", RenderAgendaText(dir, m.key)},
        {"Meeting ToDos", RenderTodoText(dir, m.key)},
        {"Minutes", RenderMinutesText(dir, m.key)},
        {"Meeting Documents", RenderDocumentsText(dir, m.key)},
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
