// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "ui/editor/ItemPage.h"
#include "ui/editor/TodoItemList.h"

class QPlainTextEdit;

// The to-do items: a list sorted by a column the user picks, whose pictures change by a
// click, the marked item's full text below it.
class TodoPage : public FileItemPage<qul::TodoFormat, ItemPage> {
    Q_OBJECT
public:
    TodoPage(const EditorContext& context, QWidget* parent);
    QString TabCaption() const override { return tr("&Todo"); }
    QString HeaderTitle() const override { return tr("Meeting Todos"); }
    QString HeaderSubtitle() const override { return tr("Add Todos for the current meeting"); }
    TodoItemList* List() const { return m_list; }
    QPlainTextEdit* TextBox() const { return m_textBox; }
    // The marked item stays marked.
    void SortBy(TodoSort sort);

protected:
    void RefreshRows() override;
    void Arrange() override;
    void MarkChanged() override;
    // A new item without text is saved as "No Subject"; a modified one may stay empty.
    void OnAdd() override;
    void OnMod() override;

private:
    // A click on a picture cycles the priority or toggles done; the rows keep their places.
    void OnCellClicked(int row, int column);
    // The owners the dialog offers: the meeting's attendees as written.
    QStringList Attendees() const;
    QDate SuggestedDue() const;

    TodoItemList* m_list;
    QPlainTextEdit* m_textBox = nullptr;
    TodoSort m_sort = kInitialTodoSort;
};
