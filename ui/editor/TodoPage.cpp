// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoPage.h"

#include "ui/editor/TodoItemDlg.h"

#include <QPlainTextEdit>

CTodoPage::CTodoPage(const EditorContext& context, QWidget* parent)
    : CFileItemPage(context, new CTodoListCtrl(nullptr), parent),
      m_list(static_cast<CTodoListCtrl*>(View()))
{
    m_textBox = AddTextBox(QStringLiteral("todoText"));
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting Todo?"), .moves = true});
    connect(m_list, &CTodoListCtrl::HeaderClicked, this,
            [this](int column) { SortBy(NextTodoSort(m_sort, column)); });
    connect(m_list, &CTodoListCtrl::CellClicked, this, &CTodoPage::OnCellClicked);
}

void CTodoPage::SortBy(TodoSort sort)
{
    m_sort = sort;
    Arrange();
}

void CTodoPage::RefreshRows()
{
    m_list->ShowItems(m_items);
}

void CTodoPage::Arrange()
{
    SortRows([this](const auto& a, const auto& b) { return TodoBefore(a, b, m_sort); });
    m_list->ShowSort(m_sort);
}

void CTodoPage::MarkChanged()
{
    m_textBox->setPlainText(MarkedText());
}

void CTodoPage::OnAdd()
{
    qul::TodoItem item;
    if (!RunItemDialog<CTodoItemDlg>(item))
        return;
    if (item.text.empty())
        item.text = "No Subject";
    AppendItem(std::move(item));
}

void CTodoPage::OnMod()
{
    EditMarkedInDialog<CTodoItemDlg>();
}

void CTodoPage::OnCellClicked(int row, int column)
{
    qul::TodoItem& item = m_items[size_t(row)];
    if (column == CTodoListCtrl::PriorityColumn)
        item.priority = (item.priority + 1) % 3;
    else if (column == CTodoListCtrl::DoneColumn)
        item.done = item.done == 0 ? 1 : 0;
    else
        return;
    RefreshRows();
    MarkChanged();
}
