// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoPage.h"

#include "ui/editor/TodoItemDlg.h"

#include "core/store/MeetingStore.h"
#include "ui/common/EditorText.h"

#include <QDate>
#include <QPlainTextEdit>

TodoPage::TodoPage(const EditorContext& context, QWidget* parent)
    : FileItemPage(context, new TodoItemList(nullptr), parent),
      m_list(static_cast<TodoItemList*>(View()))
{
    m_textBox = AddTextBox(QStringLiteral("todoText"));
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting Todo?"),
                    .marked = tr("the Marked To-Do"),
                    .moves = true});
    // The next order depends on m_sort, so repeated clicks on one header alternate its two orders.
    connect(m_list, &TodoItemList::HeaderClicked, this,
            [this](int column) { SortBy(NextTodoSort(m_sort, column)); });
    connect(m_list, &TodoItemList::CellClicked, this, &TodoPage::OnCellClicked);
}

// The stored order is also used for later arranging.
void TodoPage::SortBy(TodoSort sort)
{
    m_sort = sort;
    Arrange();
}

void TodoPage::RefreshRows()
{
    m_list->ShowItems(m_items);
}

void TodoPage::Arrange()
{
    // The comparator reads m_sort when called, so it always uses the order set by SortBy.
    SortRows([this](const auto& a, const auto& b) { return TodoBefore(a, b, m_sort); });
    m_list->ShowSort(m_sort);
}

void TodoPage::MarkChanged()
{
    m_textBox->setPlainText(MarkedText());
}

// The dialog fills a blank item with the attendees and a suggested due date. A cancelled dialog
// adds nothing, and an empty stored text becomes "No Subject".
void TodoPage::OnAdd()
{
    qul::TodoItem item;
    if (!RunItemDialog<TodoItemDlg>(item, Attendees(), SuggestedDue()))
        return;
    if (item.text.empty())
        item.text = "No Subject";
    AppendItem(std::move(item));
}

void TodoPage::OnMod()
{
    EditMarkedInDialog<TodoItemDlg>(Attendees(), SuggestedDue());
}

// Without a store the owner box offers no names.
QStringList TodoPage::Attendees() const
{
    QStringList names;
    if (Context().store)
        for (const std::string& name :
             qul::ReadAttendees(Context().store->WorkingDirectory(), Context().key))
            names << QString::fromStdString(name);
    return names;
}

// Without a store this is an invalid date, and the dialog then proposes none.
QDate TodoPage::SuggestedDue() const
{
    if (!Context().store)
        return {};
    // By the next meeting, a week on, as a follow-up is set.
    return editor::ToQDate(Context().store->GetMeeting(Context().key).dateTime.AddDays(7));
}

// The row comes from a valid clicked index. Priority cycles 0, 1, 2, 0 and done toggles. After the
// rows are redrawn, the text box is refreshed through MarkChanged.
void TodoPage::OnCellClicked(int row, int column)
{
    qul::TodoItem& item = m_items[size_t(row)];
    if (column == TodoItemList::PriorityColumn)
        item.priority = (item.priority + 1) % 3;
    else if (column == TodoItemList::DoneColumn)
        item.done = item.done == 0 ? 1 : 0;
    else
        return;
    RefreshRows();
    MarkChanged();
}
