// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/EditorText.h"
#include "ui/editor/ItemRowDelegate.h"
#include "ui/editor/SheetPage.h"

#include <QDialog>
#include <algorithm>
#include <utility>
#include <vector>

class QAbstractItemView;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;

// The pattern of the item pages: a list with a selection mark, a column of buttons beside it
// and an optional control under it. The rows live in the page; the list only shows them.
class ItemPage : public SheetPage {
    Q_OBJECT
public:
    QAbstractItemView* View() const { return m_view; }
    int Mark() const;
    QPushButton* Button(const QString& objectName) const;

protected:
    // The view comes with its model; the page lays it out.
    ItemPage(const EditorContext& context, QAbstractItemView* view, QWidget* parent);

    struct ListButtons {
        QString deleteQuestion;
        QString marked;     // what Mod and Del act on, for their spoken names
        bool moves = false; // Up and Down follow Del
    };
    // Add and Mod call OnAdd and OnMod; Del asks the question and deletes the marked row on
    // Yes; Up and Down move the marked row.
    void AddListButtons(const ListButtons& buttons);
    // Adds a button under the previous one; objectName names it for tests and styling.
    QPushButton* AddButton(const QString& caption, const QString& objectName);
    void SetBelowList(QWidget* widget, int stretch = 0);
    // A read-only box under the list, for the marked item's full text.
    QPlainTextEdit* AddTextBox(const QString& objectName);

    virtual int RowCount() const = 0;
    virtual void SwapRows(int a, int b) = 0;
    virtual void EraseRow(int i) = 0;
    // Shows the rows again; the selection mark stays on its row.
    virtual void RefreshRows() = 0;
    // After loading, adding, modifying and deleting. Sorted pages sort here.
    virtual void Arrange() { RefreshRows(); }
    // The mark moved or the marked item changed: pages with a text box show it there.
    virtual void MarkChanged() {}
    virtual void OnAdd() = 0;
    virtual void OnMod() = 0;
    // Names the list after the page, which only the finished page knows.
    void showEvent(QShowEvent* event) override;

    void SetMark(int row);
    // Up (-1) and Down (+1): the marked row moves one place and stays marked.
    void MoveMarked(int delta);
    // Asks the question; on Yes the marked row goes and the rest are arranged.
    void DeleteMarked(const QString& question);

private:
    QAbstractItemView* m_view;
    QVBoxLayout* m_buttons = nullptr;
    QVBoxLayout* m_left = nullptr;
};

// An item page whose list is one owner-drawn column.
class RowListPage : public ItemPage {
    Q_OBJECT
public:
    QListView* List() const { return m_list; }

protected:
    RowListPage(const EditorContext& context, const editor::RowLook& look, QWidget* parent);
    editor::ItemRowDelegate* Delegate() const { return m_delegate; }
    virtual editor::ListRow Row(int i) const = 0;
    void RefreshRows() override;

private:
    QListView* m_list;
    QStandardItemModel* m_model;
    editor::ItemRowDelegate* m_delegate;
};

// Stable-sorts the items and gives the row where the marked item ended up (-1 for none).
template <class T, class Less> int SortKeepingMark(std::vector<T>& items, int mark, Less less)
{
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return less(items[a], items[b]); });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    int newMark = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(items[order[i]]));
        if (int(order[i]) == mark)
            newMark = int(i);
    }
    items = std::move(sorted);
    return newMark;
}

// An item page whose rows are the entries of one item file, in file order until changed.
// An item dialog for it is built from (const Item&, QWidget* parent) and gives Value().
template <class Format, class Base = RowListPage> class FileItemPage : public Base {
public:
    using Item = typename Format::Item;
    using Items_t = std::vector<Item>;
    const Items_t& Items() const { return m_items; }
    // Puts these rows in place of the page's, as the user's edit: Confirm writes them.
    void ReplaceItems(Items_t items)
    {
        this->EnsureLoaded();
        m_items = std::move(items);
        this->Arrange();
    }
    bool Edited() const override { return this->IsLoaded() && m_items != m_loaded; }

protected:
    using Base::Base;
    void Load() override
    {
        m_items = this->template ReadItems<Format>();
        this->Arrange();
        m_loaded = m_items;
    }
    void Save() override { this->template WriteItems<Format>(m_items); }
    int RowCount() const override { return int(m_items.size()); }
    void SwapRows(int a, int b) override { std::swap(m_items[size_t(a)], m_items[size_t(b)]); }
    void EraseRow(int i) override { m_items.erase(m_items.begin() + i); }

    // On OK the item takes the dialog's value; false on Cancel.
    template <class Dialog, class... Extra> bool RunItemDialog(Item& item, const Extra&... extra)
    {
        Dialog dlg(item, this, extra...);
        if (dlg.exec() != QDialog::Accepted)
            return false;
        item = dlg.Value();
        return true;
    }
    // The dialog starts from the given item; on OK its value is appended.
    template <class Dialog> void AddInDialog(Item item)
    {
        if (RunItemDialog<Dialog>(item))
            AppendItem(std::move(item));
    }
    // Nothing happens without a mark.
    template <class Dialog, class... Extra> void EditMarkedInDialog(const Extra&... extra)
    {
        const int mark = this->Mark();
        if (mark >= 0 && RunItemDialog<Dialog>(m_items[size_t(mark)], extra...))
            this->Arrange();
    }
    void AppendItem(Item item)
    {
        m_items.push_back(std::move(item));
        this->Arrange();
    }
    // The marked item's full text, for the pages that show it under the list.
    QString MarkedText() const
    {
        const int mark = this->Mark();
        return mark < 0 ? QString() : editor::StoredToEdit(m_items[size_t(mark)].text);
    }
    template <class Less> void SortRows(Less less)
    {
        const int mark = SortKeepingMark(m_items, this->Mark(), less);
        this->RefreshRows();
        this->SetMark(mark);
    }

    Items_t m_items;

private:
    Items_t m_loaded;
};

// The picture of every row of a list: the first image of its strip.
QPixmap RowPicture(int bitmapId, int width);
