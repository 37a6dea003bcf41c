// SPDX-License-Identifier: GPL-3.0-or-later
// Every export of a meeting decoded from bytes: the meeting record, then the agenda,
// attendees, to-do, minutes and documents files, each after a part marker. The item files
// are written into a scratch folder, where the exports read them as from a working folder.
#include "core/export/MeetingPage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/export/SectionRenderers.h"
#include "core/store/MeetingFiles.h"
#include "tests/fuzz/FuzzSupport.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<const qul::FileKind*, 5> kItemKinds = {&qul::kAgendaFile, &qul::kAttendeesFile,
                                                            &qul::kTodoFile, &qul::kMinutesFile,
                                                            &qul::kDocumentsFile};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const auto parts = fuzz::SplitParts(data, size, kItemKinds.size() + 1);
    auto m = DecodeMeeting(fuzz::AsBytes(parts[0]));
    if (!m)
        return 0;
    // The key may name no file; the exports are still made, as for a key the store lacks.
    const std::string dir = fuzz::ScratchFolder() + "/";
    const std::string items = dir + "items";
    fuzz::ClearScratchFolder();
    MakeDirectories(items);
    if (IsSafeKey(TrimKey(m->key)))
        for (size_t i = 1; i < parts.size(); ++i)
            fuzz::WriteWholeFile(FilePath(items, *kItemKinds[i - 1], TrimKey(m->key)), parts[i]);

    for (PageStyle style : {PageStyle::Plain, PageStyle::RichExport, PageStyle::RichDetail})
        BuildMeetingPage(*m, items, style);
    BuildMeetingPdf(*m, items);
    BuildMeetingDocx(*m, items);
    BuildMeetingXlsx(*m, items, dir);
    // A year outside 1 to 9999 is refused, which is all the request may do with it.
    try {
        BuildMeetingRequest(*m, ListAttendees(items, m->key), {"Ann", "ann@example.org"},
                            DateTime::FromParts(2024, 5, 17, 9, 30));
    } catch (const std::out_of_range&) {
    }
    return 0;
}
