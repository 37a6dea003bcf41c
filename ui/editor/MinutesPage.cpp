// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/MinutesPage.h"

#include "ui/common/EditorText.h"
#include "ui/editor/TextItemDlg.h"

namespace {
constexpr int kMinuteBitmap = 149;
constexpr int kPictureWidth = 16;
constexpr int kRowHeight = 20;

// One look for every row of the page; textLeft and rowHeight are in pixels.
editor::RowLook MinutesLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnBlack;
    look.line = editor::RowLook::GreyLine;
    look.textLeft = 34;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

MinutesPage::MinutesPage(const EditorContext& context, QWidget* parent)
    : FileItemPage(context, MinutesLook(), parent),
      m_picture(RowPicture(kMinuteBitmap, kPictureWidth))
{
    // Deleting asks this question first, and moves enables reordering of the minutes.
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting Minute?"),
                    .marked = tr("the Marked Minute"),
                    .moves = true});
}

editor::ListRow MinutesPage::Row(int i) const
{
    // The first column is empty, each minute is flattened to one line, and every row shows the
    // same picture.
    return {QString(), editor::OneLine(m_items[size_t(i)]), m_picture};
}

void MinutesPage::OnAdd()
{
    // A new minute starts from a default qul::Minute in the dialog.
    AddInDialog<MinuteItemDlg>(qul::Minute());
}

void MinutesPage::OnMod()
{
    EditMarkedInDialog<MinuteItemDlg>();
}
