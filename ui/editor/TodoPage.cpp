// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoPage.h"

#include "ui/common/EditorText.h"
#include "ui/common/SheetLook.h"
#include "ui/editor/TodoItemDlg.h"
#include "ui/editor/TodoListCtrl.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTextBoxHeight = 70;
constexpr int kListMinWidth = 300;
constexpr int kListMinHeight = 180;
} // namespace

CTodoPage::CTodoPage(const EditorContext& context, QWidget* parent) : CSheetPage(context, parent)
{
    m_list = new CTodoListCtrl(this);
    m_list->setMinimumSize(kListMinWidth, kListMinHeight);
    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("todoText"));
    m_textBox->setReadOnly(true);
    m_textBox->setTabChangesFocus(true);
    m_textBox->setFixedHeight(kTextBoxHeight);
    connect(m_list, &CTodoListCtrl::MarkChanged, this, &CTodoPage::RefreshTextBox);

    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_list, 1);
    left->addWidget(m_textBox);
    layout->addLayout(left, 1);
    auto* buttons = new QVBoxLayout;
    const auto addButton = [&](const QString& caption, const QString& name) {
        QPushButton* b = editor::MakeButton(caption, this);
        b->setObjectName(name);
        buttons->addWidget(b);
        return b;
    };
    connect(addButton(QStringLiteral("&Add"), QStringLiteral("addButton")), &QPushButton::clicked,
            this, &CTodoPage::OnAdd);
    connect(addButton(QStringLiteral("&Mod"), QStringLiteral("modButton")), &QPushButton::clicked,
            this, &CTodoPage::OnMod);
    connect(addButton(QStringLiteral("&Del"), QStringLiteral("delButton")), &QPushButton::clicked,
            this, &CTodoPage::OnDel);
    const auto move = [this](int delta) {
        const int mark = m_list->Mark();
        const int target = editor::MoveTarget(mark, delta, int(m_list->Items().size()));
        if (target < 0)
            return;
        m_list->SwapRows(mark, target);
        m_list->SetMark(target);
    };
    connect(addButton(QStringLiteral("&Up"), QStringLiteral("upButton")), &QPushButton::clicked,
            this, [move] { move(-1); });
    connect(addButton(QStringLiteral("&Down"), QStringLiteral("downButton")), &QPushButton::clicked,
            this, [move] { move(+1); });
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

QPushButton* CTodoPage::Button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

void CTodoPage::Load()
{
    m_list->SetItems(ReadItems<qul::TodoFormat>());
    m_list->Sort(CTodoListCtrl::kInitialSortMode);
}

void CTodoPage::Save()
{
    WriteItems<qul::TodoFormat>(m_list->Items());
}

void CTodoPage::RefreshTextBox()
{
    const int mark = m_list->Mark();
    m_textBox->setPlainText(mark < 0 ? QString()
                                     : editor::StoredToEdit(m_list->Items()[size_t(mark)].text));
}

void CTodoPage::OnAdd()
{
    CTodoItemDlg dlg(qul::TodoItem{}, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    qul::TodoItem item = dlg.Item();
    if (item.text.empty())
        item.text = "No Subject";
    m_list->Append(std::move(item));
    m_list->Sort(m_list->SortMode());
}

void CTodoPage::OnMod()
{
    const int mark = m_list->Mark();
    if (mark < 0)
        return;
    CTodoItemDlg dlg(m_list->Items()[size_t(mark)], this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_list->At(mark) = dlg.Item();
    m_list->Sort(m_list->SortMode());
}

void CTodoPage::OnDel()
{
    const int mark = m_list->Mark();
    if (mark < 0)
        return;
    if (!editor::AskYesNo(this, QStringLiteral("Delete the selected Meeting Todo?")))
        return;
    m_list->Erase(mark);
    m_list->Sort(m_list->SortMode());
}
