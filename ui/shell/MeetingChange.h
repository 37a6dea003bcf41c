// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingStore.h"

#include <QUndoCommand>
#include <functional>

class QWidget;

// One change of one meeting that the Edit menu takes back and does again: the meeting's six
// files before and after it. The change is already done when the command is pushed.
class MeetingChange : public QUndoCommand {
public:
    // Runs after the files were put back, with the meeting's key, so that the views follow.
    using Refresh = std::function<void(const std::string& key)>;

    MeetingChange(const QString& text, qul::MeetingStore& store, qul::MeetingFileSet before,
                  qul::MeetingFileSet after, QWidget* parent, Refresh refresh);

    void undo() override;
    void redo() override;

private:
    // A set that cannot be put back is shown, and the change leaves the stack: the files are
    // no longer in either state it knows.
    void Put(const qul::MeetingFileSet& set, const QString& failure);

    qul::MeetingStore& m_store;
    qul::MeetingFileSet m_before;
    qul::MeetingFileSet m_after;
    QWidget* m_parent;
    Refresh m_refresh;
    bool m_pushed = false;
};
