// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MeetingChange.h"

#include "ui/common/CommandGuard.h"

#include <QCoreApplication>

// Holds a meeting's file sets from before and after one change, and writes one or the other back
// through the store on undo or redo. The first redo, which the stack makes on push, writes nothing
// because the change is already on disk. A failed write marks the command obsolete.
MeetingChange::MeetingChange(const QString& text, qul::MeetingStore& store,
                             qul::MeetingFileSet before, qul::MeetingFileSet after, QWidget* parent,
                             Refresh refresh)
    : QUndoCommand(text), m_store(store), m_before(std::move(before)), m_after(std::move(after)),
      m_parent(parent), m_refresh(std::move(refresh))
{
}

void MeetingChange::undo()
{
    Put(m_before, QCoreApplication::translate("MeetingChange", "The change could not be undone."));
}

void MeetingChange::redo()
{
    // The stack calls this on push, when the change has just been made.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    Put(m_after, QCoreApplication::translate("MeetingChange", "The change could not be redone."));
}

void MeetingChange::Put(const qul::MeetingFileSet& set, const QString& failure)
{
    if (!guard::Run(m_parent, failure, [&] { m_store.RestoreFiles(set); }))
        setObsolete(true);
    // The refresh runs after a failed write too, so the views reread whatever the store now holds.
    m_refresh(set.key);
}
