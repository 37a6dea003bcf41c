// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/QulPage.h"

#include "ui/common/EditorText.h"
#include "ui/editor/TextItemDlg.h"

#include <QPushButton>

namespace {
constexpr int kMinuteBitmap = 149;
constexpr int kPictureWidth = 16;
constexpr int kRowHeight = 20;

// Rows are kRowHeight pixels high and their text starts 34 pixels from the left.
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

CQulPage::CQulPage(const EditorContext& context, QWidget* parent)
    : CFileItemPage(context, MinutesLook(), parent),
      m_picture(RowPicture(kMinuteBitmap, kPictureWidth))
{
    // Five buttons, in the order Add, Mod, Del, Up and Down; each object name lets code find its
    // button.
    connect(AddButton(QStringLiteral("&Add"), QStringLiteral("addButton")), &QPushButton::clicked,
            this, &CQulPage::OnAdd);
    connect(AddButton(QStringLiteral("&Mod"), QStringLiteral("modButton")), &QPushButton::clicked,
            this, &CQulPage::OnMod);
    connect(AddButton(QStringLiteral("&Del"), QStringLiteral("delButton")), &QPushButton::clicked,
            this, [this] { DeleteMarked(QStringLiteral("Delete the selected Meeting Minute?")); });
    connect(AddButton(QStringLiteral("&Up"), QStringLiteral("upButton")), &QPushButton::clicked,
            this, [this] { MoveMarked(-1); });
    connect(AddButton(QStringLiteral("&Down"), QStringLiteral("downButton")), &QPushButton::clicked,
            this, [this] { MoveMarked(+1); });
}

editor::ListRow CQulPage::Row(int i) const
{
    // Every row shows the same picture and the minute flattened to one line.
    return {QString(), editor::OneLine(m_items[size_t(i)]), m_picture};
}

void CQulPage::OnAdd()
{
    // A new minute starts as empty text.
    CMinuteItemDlg dlg(std::string(), this);
    // Cancelling leaves the list untouched.
    if (dlg.exec() != QDialog::Accepted)
        return;
    // New minutes go to the end, keeping entry order; RefreshRows redraws the list from m_items.
    m_items.push_back(dlg.Text());
    RefreshRows();
}

void CQulPage::OnMod()
{
    // A negative mark means no row is marked, and then nothing opens.
    const int mark = Mark();
    if (mark < 0)
        return;
    CMinuteItemDlg dlg(m_items[size_t(mark)], this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The edited text replaces the minute in place, so its position is kept.
    m_items[size_t(mark)] = dlg.Text();
    RefreshRows();
}
