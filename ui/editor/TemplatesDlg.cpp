// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TemplatesDlg.h"

#include "core/store/TemplateLibrary.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/EditorText.h"
#include "ui/common/Messages.h"
#include "ui/common/SheetLook.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a list of template names on the left with Rename and Delete stacked on the right. The
// list takes the spare width and the buttons are pushed to the top by the stretch. The library is
// held by reference, so every rename or delete goes straight to it. The dialog ends only through
// Close, which is wired to reject.
TemplatesDlg::TemplatesDlg(qul::TemplateLibrary& library, QWidget* parent)
    : QDialog(parent), m_library(library)
{
    setWindowTitle(tr("Meeting Templates"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("templateList"));
    auto* label = new QLabel(tr("&Templates"), this);
    label->setBuddy(m_list);
    // The label text loses its mnemonic marker for the spoken name, so "&Templates" becomes
    // "Templates".
    m_list->setAccessibleName(QString(label->text()).remove(QLatin1Char('&'))); // not by its buddy
    m_rename = editor::MakeButton(tr("Re&name..."), this);
    m_rename->setObjectName(QStringLiteral("renameButton"));
    m_delete = editor::MakeButton(tr("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_rename);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addWidget(m_list, 1);
    row->addLayout(buttons);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(row, 1);
    layout->addWidget(close);
    connect(m_rename, &QPushButton::clicked, this, &TemplatesDlg::OnRename);
    connect(m_delete, &QPushButton::clicked, this, &TemplatesDlg::OnDelete);
    // Any change of the current row, including the one made inside Fill, re-enables or disables
    // the buttons.
    connect(m_list, &QListWidget::currentRowChanged, this, &TemplatesDlg::UpdateButtons);
    // Called last, so the list, buttons and connections all exist before the first fill selects a
    // row.
    Fill();
}

// Rebuilds the list from the library's names. It selects the row whose text equals `current`
// exactly, or row 0 when there is no match. On an empty library, row 0 does not exist and no item
// becomes current, so UpdateButtons disables both buttons.
void TemplatesDlg::Fill(const QString& current)
{
    m_list->clear();
    for (const std::string& name : m_library.Names())
        m_list->addItem(editor::ToQString(name));
    const auto found = m_list->findItems(current, Qt::MatchExactly);
    m_list->setCurrentRow(found.isEmpty() ? 0 : m_list->row(found.front()));
    UpdateButtons();
}

// Rename and Delete act on the current item, so both are enabled only while one exists.
void TemplatesDlg::UpdateButtons()
{
    const bool chosen = m_list->currentItem() != nullptr;
    m_rename->setEnabled(chosen);
    m_delete->setEnabled(chosen);
}

// Asks for a new name, prefilled with the old one, and passes the rename to the library.
void TemplatesDlg::OnRename()
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const QString from = item->text();
    bool ok = false;
    const QString to = QInputDialog::getText(this, tr("Rename Template"), tr("New &name:"),
                                             QLineEdit::Normal, from, &ok)
                           .trimmed();
    // Nothing changes on Cancel, on a name that is empty after trimming, or on the same name. For
    // example, "Weekly " trimmed to "Weekly" when the old name is "Weekly" is a no-op.
    if (!ok || to.isEmpty() || to == from)
        return;
    // The list is refilled only when guard::Run returns true, and then the renamed entry is
    // selected. If the library's names hold no exact match for the trimmed text, Fill falls back
    // to row 0.
    if (guard::Run(this, tr("The template \"%1\" could not be renamed.").arg(from),
                   [&] { m_library.Rename(editor::ToStd(from), editor::ToStd(to)); }))
        Fill(to);
}

// Deletes the current template after a confirmation, then keeps the selection at the same
// position.
void TemplatesDlg::OnDelete()
{
    const QListWidgetItem* item = m_list->currentItem();
    if (!item)
        return;
    const QString name = item->text();
    if (!msg::Ask(this, tr("Delete the template \"%1\"?").arg(name)))
        return;
    // The row is read before Fill, because Fill always resets the selection.
    const int row = m_list->currentRow();
    if (guard::Run(this, tr("The template \"%1\" could not be deleted.").arg(name),
                   [&] { m_library.Remove(editor::ToStd(name)); })) {
        Fill();
        // Keeps the cursor at the deleted position, or moves it to the new last row. With three
        // names, deleting row 2 leaves two and selects min(2, 1) = 1. Deleting the only name gives
        // min(0, -1) = -1, so no item is current and the buttons are disabled.
        m_list->setCurrentRow(std::min(row, m_list->count() - 1));
    }
}
