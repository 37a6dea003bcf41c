// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/MeetingEditor.h"

#include "core/store/MeetingStore.h"
#include "ui/common/Messages.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/QuickSheet.h"

#include <QTabWidget>

// Any of the stores may be null; each pointer is passed on into the context of every sheet this
// editor opens.
MeetingEditor::MeetingEditor(qul::NotesStore* notes, qul::ContactsStore* contacts,
                             qul::TemplateLibrary* templates)
    : m_notes(notes), m_contacts(contacts), m_templates(templates)
{
}

bool MeetingEditor::RunAddEditor(QWidget* parent, qul::MeetingStore& store, const std::string& key)
{
    // Only the add context carries the template library, so the template box never appears when
    // modifying.
    MeetingSheet sheet(MeetingSheet::AddMode, {&store, key, true, m_notes, m_contacts, m_templates},
                       parent);
    return sheet.Run();
}

bool MeetingEditor::RunModifyEditor(QWidget* parent, qul::MeetingStore& store,
                                    const std::string& key)
{
    return RunModify(parent, store, key, MeetingSheet::DetailTab);
}

bool MeetingEditor::RunModifyTodos(QWidget* parent, qul::MeetingStore& store,
                                   const std::string& key)
{
    return RunModify(parent, store, key, MeetingSheet::TodoTab);
}

bool MeetingEditor::RunModify(QWidget* parent, qul::MeetingStore& store, const std::string& key,
                              int page)
{
    // Each pass opens a fresh sheet. The loop repeats only when the user chose Reload, and
    // existence is checked again each time.
    for (;;) {
        // A meeting removed outside would open as an empty one, and OK would write that back.
        if (!store.Exists(key)) {
            msg::MeetingGone(parent);
            return false;
        }
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, m_notes, m_contacts},
                           parent);
        // The sheet opens on the page the caller asked for.
        sheet.Tabs()->setCurrentWidget(sheet.Page(MeetingSheet::PageIndex(page)));
        if (sheet.Run())
            return true;
        if (!sheet.ReloadWanted())
            return false;
        // The meeting is read again from disk before the next pass, so the new sheet shows its
        // current state.
        store.RereadMeeting(key);
    }
}

std::optional<std::string> MeetingEditor::RunQuickAdd(QWidget* parent, qul::MeetingStore& store)
{
    QuickSheet sheet(store, parent);
    if (sheet.exec() != QDialog::Accepted)
        return std::nullopt;
    // The quick sheet gives the key of the meeting it added.
    return sheet.NewKey();
}
