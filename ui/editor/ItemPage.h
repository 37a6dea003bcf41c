// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/editor/ItemRowDelegate.h"
#include "ui/editor/SheetPage.h"

#include <algorithm>
#include <utility>
#include <vector>

class QListView;
class QPushButton;
class QStandardItemModel;
class QVBoxLayout;

// The pattern of the one-column item pages: an owner-drawn list with a selection mark,
// a column of buttons beside it and an optional control under it. The rows live in the
// page's vector; the list only shows them.
class CItemPage : public CSheetPage {
    Q_OBJECT
public:
    QListView* List() const { return m_list; }
    int Mark() const;
    QPushButton* Button(const QString& objectName) const;

protected:
    CItemPage(const EditorContext& context, const editor::RowLook& look, QWidget* parent);

    // Adds a button under the previous one; objectName names it for tests and styling.
    QPushButton* AddButton(const QString& caption, const QString& objectName);
    void SetBelowList(QWidget* widget, int stretch = 0);
    editor::CItemRowDelegate* Delegate() const { return m_delegate; }

    virtual int RowCount() const = 0;
    virtual editor::ListRow Row(int i) const = 0;
    // Swaps two rows of the page's vector.
    virtual void SwapRows(int a, int b) = 0;
    virtual void EraseRow(int i) = 0;
    // The mark moved: pages with a text box show the marked item there.
    virtual void MarkChanged() {}

    void RefreshRows();
    void SetMark(int row);
    // Up (-1) and Down (+1): the marked row moves one place and stays marked.
    void MoveMarked(int delta);
    // Asks the question; on Yes the marked row goes. False when nothing was deleted.
    bool DeleteMarked(const QString& question);

private:
    QListView* m_list = nullptr;
    QStandardItemModel* m_model = nullptr;
    editor::CItemRowDelegate* m_delegate = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    QVBoxLayout* m_left = nullptr;
};

// An item page whose rows are the entries of one item file, in file order until changed.
template <class Format> class CFileItemPage : public CItemPage {
public:
    using Items_t = std::vector<typename Format::Item>;
    const Items_t& Items() const { return m_items; }

protected:
    using CItemPage::CItemPage;
    void Load() override
    {
        m_items = ReadItems<Format>();
        Loaded();
    }
    void Save() override { WriteItems<Format>(m_items); }
    // After loading: show the rows (the agenda sorts them first).
    virtual void Loaded() { RefreshRows(); }
    int RowCount() const override { return int(m_items.size()); }
    void SwapRows(int a, int b) override { std::swap(m_items[size_t(a)], m_items[size_t(b)]); }
    void EraseRow(int i) override { m_items.erase(m_items.begin() + i); }

    Items_t m_items;
};

// The picture of every row of a list: the first image of its strip.
QPixmap RowPicture(int bitmapId, int width);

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
