// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <set>
#include <string>

class CommandTable;
class FrameViews;
class QUndoStack;
class QuickViewModel;
namespace qul {
class MeetingStore;
struct MeetingFileSet;
} // namespace qul

// The changes of meetings that Undo and Redo of the Edit menu take back and do again, with
// the texts of those two commands.
class MeetingHistory : public QObject {
    Q_OBJECT
public:
    MeetingHistory(qul::MeetingStore& store, QuickViewModel& pins, CommandTable& commands,
                   FrameViews& views);
    // The stack empties itself as it goes: that must not reach this or the views.
    ~MeetingHistory() override;

    // Offers the change of the meeting since `before` to undo; `what` names it, "%1" the title.
    // Nothing when the files did not change.
    void Record(const QString& what, const qul::MeetingFileSet& before);
    // Offers the meeting just made to undo.
    void RecordAdded(const QString& what, const std::string& key);
    // The meeting's delete unpinned it: brought back, it is pinned again.
    void UnpinnedByDelete(const std::string& key) { m_unpinnedByDelete.insert(key); }
    QUndoStack& Stack() const { return *m_stack; }

private:
    // The views and the pins after undo or redo put the meeting's files back.
    void AfterUndoRedo(const std::string& key);
    void UpdateTexts();

    qul::MeetingStore& m_store;
    QuickViewModel& m_pins;
    CommandTable& m_commands;
    FrameViews& m_views;
    QUndoStack* m_stack;
    std::set<std::string> m_unpinnedByDelete;
};
