// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ItemRowDelegate.h"
#include "editor/SheetPage.h"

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

    template <class T> static void Swap(std::vector<T>& v, int a, int b)
    {
        std::swap(v[size_t(a)], v[size_t(b)]);
    }
    template <class T> static void Erase(std::vector<T>& v, int i) { v.erase(v.begin() + i); }

private:
    QListView* m_list = nullptr;
    QStandardItemModel* m_model = nullptr;
    editor::CItemRowDelegate* m_delegate = nullptr;
    QVBoxLayout* m_buttons = nullptr;
    QVBoxLayout* m_left = nullptr;
};

// The picture of every row of a list: the first image of its strip.
QPixmap RowPicture(int bitmapId, int width);
