// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/UiString.h"

#include "core/store/StringTable.h"
#include "ui/common/DateForms.h"

#include <QCoreApplication>
#include <cstring>

namespace {
constexpr char kContext[] = "StringTable";

// lupdate cannot read the core's table: the texts the windows take from it are repeated here.
// The page templates are not; their headings come through the core's text lookup below.
// clang-format off
constexpr UiStringMark kMarks[] = {
    {61459, QT_TRANSLATE_NOOP("StringTable", "Are you sure you want to delete the selected Meeting?")},
    {61460, QT_TRANSLATE_NOOP("StringTable", "The working directory is moved or deleted. Please "
                                             "select the working directory to continue.")},
    {61462, QT_TRANSLATE_NOOP("StringTable", "The directory you have selected does not exist or "
                                             "it is a write protected medium.")},
    //: %s is the folder of the calendar store
    {61492, QT_TRANSLATE_NOOP("StringTable", "Unable to open the calendar store.\nThe folder %s "
        "could not be opened.\nPlease make sure the calendar store is set up correctly in this "
        "PC.\n\nYou can continue using the Quillory without calendar import and export "
        "in this PC till you set up the calendar store.\n\nPlease contact "
        "support@quillory.tarvelin.org for further queries.")},
};
// clang-format on

// What the core asks its text lookup for: the headings and labels of exported pages and
// documents and the rows of search results. The date forms are the locale's.
// clang-format off
[[maybe_unused]] constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("StringTable", "Meeting Details"),
    QT_TRANSLATE_NOOP("StringTable", "Meeting Id"),
    //: the rich page's spelling of the meeting's id label
    QT_TRANSLATE_NOOP("StringTable", "Meeting ID"),
    QT_TRANSLATE_NOOP("StringTable", "Title"),
    QT_TRANSLATE_NOOP("StringTable", "Date"),
    QT_TRANSLATE_NOOP("StringTable", "Venue"),
    QT_TRANSLATE_NOOP("StringTable", "Presided by"),
    QT_TRANSLATE_NOOP("StringTable", "Notes"),
    QT_TRANSLATE_NOOP("StringTable", "Details"),
    QT_TRANSLATE_NOOP("StringTable", "Agenda"),
    QT_TRANSLATE_NOOP("StringTable", "Meeting Agenda"),
    QT_TRANSLATE_NOOP("StringTable", "Attendees"),
    //: heading of the to-do list in the plain page; also a spreadsheet sheet's name
    QT_TRANSLATE_NOOP("StringTable", "ToDo"),
    QT_TRANSLATE_NOOP("StringTable", "To-Do"),
    QT_TRANSLATE_NOOP("StringTable", "Meeting ToDos"),
    QT_TRANSLATE_NOOP("StringTable", "Minutes"),
    QT_TRANSLATE_NOOP("StringTable", "Meeting Documents"),
    QT_TRANSLATE_NOOP("StringTable", "Priority"),
    QT_TRANSLATE_NOOP("StringTable", "Low"),
    QT_TRANSLATE_NOOP("StringTable", "Medium"),
    QT_TRANSLATE_NOOP("StringTable", "High"),
    QT_TRANSLATE_NOOP("StringTable", "Status"),
    QT_TRANSLATE_NOOP("StringTable", "Done"),
    QT_TRANSLATE_NOOP("StringTable", "Active"),
    //: who is to do a to-do
    QT_TRANSLATE_NOOP("StringTable", "Owner"),
    //: the day a to-do is to be done by
    QT_TRANSLATE_NOOP("StringTable", "Due"),
    //: %1 is the searched text
    QT_TRANSLATE_NOOP("StringTable", "Searching For the Text %1"),
    QT_TRANSLATE_NOOP("StringTable", "No Result Found"),
    //: %1 is the meeting's title, %n the number of hits in it
    QT_TRANSLATE_N_NOOP("StringTable", "%1 (%n Occurrences)"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Title"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Meeting Id"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Presided By"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Venue"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Notes"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Agenda"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Attendees"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Minutes"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the To-Dos"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Document Names"),
    QT_TRANSLATE_N_NOOP("StringTable", "%n Occurrences found in the Document Paths"),
};
// clang-format on
} // namespace

void InstallCoreTextLookup()
{
    qul::SetTextLookup([](const char* english, int count) {
        if (std::strcmp(english, "%x") == 0)
            return dateforms::StrftimeForm(dateforms::ShortDateFormat());
        if (std::strcmp(english, "%X") == 0)
            return dateforms::StrftimeForm(dateforms::TimeFormat());
        return QCoreApplication::translate(kContext, english, nullptr, count).toStdString();
    });
}

QString UiString(int stringId)
{
    return QCoreApplication::translate(kContext, qul::LoadString(stringId).c_str());
}

std::span<const UiStringMark> UiStringMarks()
{
    return kMarks;
}
