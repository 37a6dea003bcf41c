// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/AttendeesPage.h"

#include "core/import/NotesStore.h"
#include "ui/common/EditorText.h"
#include "ui/common/ImportListDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {
constexpr int kAttendeeBitmap = 148;
constexpr int kPictureWidth = 16;
constexpr int kRowHeight = 18;

editor::RowLook AttendeesLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnBlack;
    look.line = editor::RowLook::GreyLine;
    // The text starts just past the 16-pixel-wide picture.
    look.textLeft = 18;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

AttendeesPage::AttendeesPage(const EditorContext& context, QWidget* parent)
    : FileItemPage(context, AttendeesLook(), parent),
      m_picture(RowPicture(kAttendeeBitmap, kPictureWidth))
{
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("nameBox"));
    m_name->setPlaceholderText(tr("Name of an attendee; Enter adds it"));
    m_name->setAccessibleName(tr("New Attendee"));
    m_name->setAccessibleDescription(m_name->placeholderText());
    // The entry box sits in the left column under the list.
    SetBelowList(m_name);
    // Enter in the entry box adds the name and does not press the sheet's default button.
    m_name->installEventFilter(this);
    AddListButtons({.deleteQuestion = tr("Delete the selected Meeting Attendee?"),
                    .marked = tr("the Marked Attendee"),
                    .moves = true});
    // Import lands after Add, Mod, Del, Up and Down, because AddButton inserts each new button
    // before the column's closing stretch.
    connect(AddButton(tr("&Import"), QStringLiteral("importButton")), &QPushButton::clicked, this,
            &AttendeesPage::OnImport);
    // The delegate reports each finished in-place edit here, and OnEdited decides whether it is
    // kept.
    Delegate()->SetEditHandler([this](int row, const QString& text) { OnEdited(row, text); });
    // MakeRowList switched editing off; here only the platform's edit key, or OnMod's explicit
    // edit call, opens the editor, and a click does not.
    List()->setEditTriggers(QAbstractItemView::EditKeyPressed);
}

bool AttendeesPage::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the entry box are taken; every other event goes on to the base class.
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnAdd();
            // Returning true swallows the key, so the sheet's default button never sees it.
            return true;
        }
    }
    return FileItemPage::eventFilter(watched, event);
}

editor::ListRow AttendeesPage::Row(int i) const
{
    // The first text is empty because attendees have no time column.
    return {QString(), editor::ToQString(m_items[size_t(i)]), m_picture};
}

void AttendeesPage::OnAdd()
{
    const QString name = m_name->text();
    // Only an entirely empty box is refused; the text is stored as typed.
    if (name.isEmpty())
        return;
    AppendItem(editor::ToStd(name));
    m_name->clear();
    // Focus goes back to the box so several names can be entered one after another.
    m_name->setFocus();
}

void AttendeesPage::OnMod()
{
    const int mark = Mark();
    if (mark < 0)
        return;
    // The list gets the focus first so the editor opens inside it.
    List()->setFocus();
    List()->edit(List()->model()->index(mark, 0));
}

void AttendeesPage::OnEdited(int row, const QString& text)
{
    // Rows out of range and blank text are dropped, so typing only spaces keeps the old name.
    // Accepted text is stored untrimmed.
    if (row < 0 || row >= RowCount() || text.trimmed().isEmpty())
        return;
    m_items[size_t(row)] = editor::ToStd(text);
    RefreshRows();
}

void AttendeesPage::OnImport()
{
    ImportListDlg dlg(ImportListDlg::Contacts, this);
    // With no contacts source, or one that is unavailable, the dialog opens with no rows.
    if (Context().contacts && Context().contacts->Available())
        for (const std::string& name : Context().contacts->ListContactNames())
            dlg.AddRow(editor::ToQString(name), name);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The chosen names are appended in the dialog's order, with no check against names already in
    // the list.
    for (const std::string& name : dlg.Chosen())
        m_items.push_back(name);
    // There is no Arrange call, so imported names stay at the end in entry order.
    RefreshRows();
}
