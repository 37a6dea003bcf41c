// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/AgendaPage.h"

#include "core/store/TextForms.h"
#include "ui/common/EditorText.h"
#include "ui/common/SheetLook.h"
#include "ui/editor/AgendaItemDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kAgendaBitmap = 143;
constexpr int kPictureWidth = 32;
constexpr int kRowHeight = 32;
constexpr int kTextBoxHeight = 70;

int MinuteOfDay(const qul::AgendaItem& item)
{
    const qul::CivilDateTime c = item.time.Civil();
    return c.hour * 60 + c.minute;
}

editor::RowLook AgendaLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnHighlight;
    look.line = editor::RowLook::CaptionLine;
    look.textLeft = 34;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

CAgendaPage::CAgendaPage(const EditorContext& context, QWidget* parent)
    : CFileItemPage(context, AgendaLook(), parent),
      m_picture(RowPicture(kAgendaBitmap, kPictureWidth))
{
    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("agendaText"));
    m_textBox->setReadOnly(true);
    m_textBox->setTabChangesFocus(true);
    m_textBox->setFixedHeight(kTextBoxHeight);
    SetBelowList(m_textBox);
    using editor::StyleCaption;
    connect(AddButton(QStringLiteral("&Add"), QStringLiteral("addButton")), &QPushButton::clicked,
            this, &CAgendaPage::OnAdd);
    connect(AddButton(StyleCaption(QStringLiteral("&Mod"), QStringLiteral("Mod")),
                      QStringLiteral("modButton")),
            &QPushButton::clicked, this, &CAgendaPage::OnMod);
    connect(AddButton(StyleCaption(QStringLiteral("&Del"), QStringLiteral("Del")),
                      QStringLiteral("delButton")),
            &QPushButton::clicked, this, &CAgendaPage::OnDel);
}

editor::ListRow CAgendaPage::Row(int i) const
{
    const qul::AgendaItem& item = m_items[size_t(i)];
    return {QString::fromStdString(qul::TimeText(item.time)), editor::OneLine(item.text),
            m_picture};
}

void CAgendaPage::MarkChanged()
{
    const int mark = Mark();
    m_textBox->setPlainText(mark < 0 ? QString()
                                     : editor::StoredToEdit(m_items[size_t(mark)].text));
}

void CAgendaPage::SortAndRefresh(int markedRow)
{
    const int newMark = SortKeepingMark(m_items, markedRow, [](const auto& x, const auto& y) {
        return MinuteOfDay(x) < MinuteOfDay(y);
    });
    RefreshRows();
    SetMark(newMark);
}

void CAgendaPage::OnAdd()
{
    CAgendaItemDlg dlg(std::string(), Store().GetClock().Now(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_items.push_back({dlg.Time(), dlg.Text()});
    SortAndRefresh(Mark());
}

void CAgendaPage::OnMod()
{
    const int mark = Mark();
    if (mark < 0)
        return;
    qul::AgendaItem& item = m_items[size_t(mark)];
    CAgendaItemDlg dlg(item.text, item.time, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    item.time = dlg.Time();
    item.text = dlg.Text();
    SortAndRefresh(mark);
}

void CAgendaPage::OnDel()
{
    if (DeleteMarked(QStringLiteral("Delete the selected Meeting agenda?")))
        SortAndRefresh(-1);
}
