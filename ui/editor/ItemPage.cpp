// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/ItemPage.h"

#include "ui/common/ImageStrip.h"
#include "ui/common/SheetLook.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {
constexpr int kListMinWidth = 300;
constexpr int kListMinHeight = 180;
} // namespace

QPixmap RowPicture(int bitmapId, int width)
{
    const QList<QPixmap> images = LoadImageStrip(bitmapId, width);
    return images.isEmpty() ? QPixmap() : images.first();
}

CItemPage::CItemPage(const EditorContext& context, const editor::RowLook& look, QWidget* parent)
    : CSheetPage(context, parent)
{
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("itemList"));
    m_model = new QStandardItemModel(this);
    m_list->setModel(m_model);
    m_delegate = new editor::CItemRowDelegate(look, m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setUniformItemSizes(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMinimumSize(kListMinWidth, kListMinHeight);
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Base, Qt::white);
    m_list->setPalette(palette);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { MarkChanged(); });

    auto* layout = new QHBoxLayout(this);
    m_left = new QVBoxLayout;
    m_left->addWidget(m_list, 1);
    layout->addLayout(m_left, 1);
    m_buttons = new QVBoxLayout;
    m_buttons->addStretch(1);
    layout->addLayout(m_buttons);
}

int CItemPage::Mark() const
{
    return editor::SelectionMark(m_list);
}

QPushButton* CItemPage::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

QPushButton* CItemPage::AddButton(const QString& caption, const QString& objectName)
{
    QPushButton* button = editor::MakeButton(caption, this);
    button->setObjectName(objectName);
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

void CItemPage::SetBelowList(QWidget* widget, int stretch)
{
    m_left->addWidget(widget, stretch);
}

void CItemPage::RefreshRows()
{
    QList<editor::ListRow> rows;
    for (int i = 0; i < RowCount(); ++i)
        rows.append(Row(i));
    editor::FillRows(m_list, m_model, rows);
}

void CItemPage::SetMark(int row)
{
    editor::SetSelectionMark(m_list, row);
    MarkChanged();
}

void CItemPage::MoveMarked(int delta)
{
    const int mark = Mark();
    const int target = editor::MoveTarget(mark, delta, RowCount());
    if (target < 0)
        return;
    SwapRows(mark, target);
    RefreshRows();
    SetMark(target);
}

bool CItemPage::DeleteMarked(const QString& question)
{
    const int mark = Mark();
    if (mark < 0)
        return false;
    if (!editor::AskYesNo(this, question))
        return false;
    EraseRow(mark);
    m_model->removeRow(mark);
    SetMark(-1);
    RefreshRows();
    return true;
}
