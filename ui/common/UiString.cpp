// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/UiString.h"

#include "core/store/StringTable.h"

#include <QCoreApplication>

namespace {
constexpr char kContext[] = "StringTable";

// lupdate cannot read the core's table: the texts the windows take from it are repeated here.
// The page templates are not: exported pages stay in English.
// clang-format off
constexpr UiStringMark kMarks[] = {
    //: Qt date format of the date picker in the month view
    {2, QT_TRANSLATE_NOOP("StringTable", "MMMM,  yyyy")},
    //: Qt date format of the date picker in the other views
    {61456, QT_TRANSLATE_NOOP("StringTable", "MMMM dd, yyyy")},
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
} // namespace

QString UiString(int stringId)
{
    return QCoreApplication::translate(kContext, qul::LoadString(stringId).c_str());
}

std::span<const UiStringMark> UiStringMarks()
{
    return kMarks;
}
