// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/AgendaPage.h"

#include "core/store/TextForms.h"
#include "ui/common/EditorText.h"
#include "ui/editor/AgendaItemDlg.h"

#include <QPlainTextEdit>

namespace {
constexpr int kAgendaBitmap = 143;
constexpr int kPictureWidth = 32;
constexpr int kRowHeight = 32;

// Minutes since midnight of the item's civil time, for example 14:05 gives 845. The date and
// seconds fall away, so points of different days sort by time of day alone.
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
    // The text starts just past the 32-pixel-wide row picture.
    look.textLeft = 34;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

AgendaPage::AgendaPage(const EditorContext& context, QWidget* parent)
    : FileItemPage(context, AgendaLook(), parent),
      m_picture(RowPicture(kAgendaBitmap, kPictureWidth))
{
    m_textBox = AddTextBox(QStringLiteral("agendaText"));
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting agenda?"),
                    .marked = tr("the Marked Agenda Item")});
}

editor::ListRow AgendaPage::Row(int i) const
{
    // i must lie in 0 to the item count minus one; it is not checked here.
    const qul::AgendaItem& item = m_items[size_t(i)];
    return {QString::fromStdString(qul::TimeText(item.time)), editor::OneLine(item.text),
            m_picture};
}

void AgendaPage::MarkChanged()
{
    // The box below the list shows the marked point in full, where the row shows only its first
    // line.
    m_textBox->setPlainText(MarkedText());
}

void AgendaPage::Arrange()
{
    // The only key is the minute of the day, so points with equal hour and minute compare as
    // equal.
    SortRows([](const auto& x, const auto& y) { return MinuteOfDay(x) < MinuteOfDay(y); });
}

void AgendaPage::OnAdd()
{
    // To the minute, as the item's time is shown and edited.
    AddInDialog<AgendaItemDlg>({Store().GetClock().Now().WithoutSeconds(), std::string()});
}

void AgendaPage::OnMod()
{
    // The marked point is opened in an AgendaItemDlg.
    EditMarkedInDialog<AgendaItemDlg>();
}
