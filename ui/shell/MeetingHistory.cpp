// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MeetingHistory.h"

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "ui/common/CommandTable.h"
#include "ui/shell/FrameViews.h"
#include "ui/shell/MeetingChange.h"
#include "ui/shell/QuickViewModel.h"

#include <QAction>
#include <QUndoStack>

// Keeps the undo stack of meeting changes. Record compares a meeting's files from before a change
// with what the store now holds, and pushes a MeetingChange named with the meeting's title.
// RecordAdded does the same from a set that holds only the key. After each undo or redo the
// command calls back AfterUndoRedo to restore pins and refresh the views. Each move of the stack's
// index rewrites the Undo and Redo action texts.
MeetingHistory::MeetingHistory(qul::MeetingStore& store, QuickViewModel& pins,
                               CommandTable& commands, FrameViews& views)
    : m_store(store), m_pins(pins), m_commands(commands), m_views(views),
      m_stack(new QUndoStack(this))
{
    // Every push, undo and redo moves the index, so the menu texts follow each one.
    connect(m_stack, &QUndoStack::indexChanged, this, &MeetingHistory::UpdateTexts);
}

MeetingHistory::~MeetingHistory()
{
    m_stack->disconnect(this);
}

void MeetingHistory::Record(const QString& what, const qul::MeetingFileSet& before)
{
    qul::MeetingFileSet after = m_store.ReadFiles(before.key);
    // An edit that changed no file leaves no undo step.
    if (after == before)
        return;
    // The title the meeting has after the change; a deleted one is named as it was.
    const auto& named = after.Exists() ? after : before;
    const std::optional<qul::Meeting> meeting =
        named.Exists() ? qul::DecodeMeeting(*named.files[0]) : std::nullopt;
    const QString title = QString::fromStdString(meeting ? meeting->title : std::string());
    // what.arg(title) fills "%1": "Delete '%1'" with the title Review gives "Delete 'Review'". The
    // push calls redo at once, and MeetingChange skips that call.
    m_stack->push(new MeetingChange(what.arg(title), m_store, before, std::move(after),
                                    m_views.Window(),
                                    [this](const std::string& key) { AfterUndoRedo(key); }));
}

void MeetingHistory::RecordAdded(const QString& what, const std::string& key)
{
    // The before state is a set carrying only the key, and Record compares it with the new
    // meeting's files.
    qul::MeetingFileSet none;
    none.key = key;
    Record(what, none);
}

void MeetingHistory::AfterUndoRedo(const std::string& key)
{
    // A meeting brought back gets back the pin its delete took.
    if (m_store.Contains(key) && m_unpinnedByDelete.count(key))
        m_pins.Add(key);
    // Reread picks up a changed title or time of a pinned meeting; a meeting that is gone after
    // the step loses its pin.
    if (m_store.Contains(key))
        m_pins.Reread();
    else
        m_pins.Remove(key);
    m_views.ShowChangedMeetings();
}

void MeetingHistory::UpdateTexts()
{
    // A title's "&" is no mnemonic.
    const auto escaped = [](QString text) { return text.replace(QLatin1Char('&'), "&&"); };
    const QString undo = m_stack->undoText();
    const QString redo = m_stack->redoText();
    // An empty text means the stack has nothing on that side, so the plain caption stays.
    m_commands.Action(cmd::Undo)->setText(undo.isEmpty() ? tr("&Undo")
                                                         : tr("&Undo %1").arg(escaped(undo)));
    m_commands.Action(cmd::Redo)->setText(redo.isEmpty() ? tr("&Redo")
                                                         : tr("&Redo %1").arg(escaped(redo)));
    m_views.UpdateCommandUi();
}
