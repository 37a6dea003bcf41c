// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <QCoreApplication>
#include <functional>
#include <optional>
#include <string>

class FrameViews;
class MeetingEditorService;
class MeetingHistory;
class QuickViewModel;
namespace qul {
class MeetingStore;
struct MeetingFileSet;
} // namespace qul

// A meeting from its making to its deletion, as the commands and the views ask for it: each
// change offered to undo, and the panes following it.
class MeetingLifeCycle {
    Q_DECLARE_TR_FUNCTIONS(MeetingLifeCycle)
public:
    // Without an editor (null), the commands that open it say so and do nothing.
    MeetingLifeCycle(qul::MeetingStore& store, MeetingEditorService* editor, QuickViewModel& pins,
                     MeetingHistory& history, FrameViews& views);

    // Creates a meeting at the date-time and opens the wizard on it.
    void Add(const qul::DateTime& when);
    // The quick-add form; the new meeting's date becomes the calendar's.
    void QuickAdd();
    // Writes the meeting that follows `key` and opens the wizard on it.
    void FollowUp(const std::string& key);
    void Edit(const std::string& key);
    // The editor opened on the meeting's to-dos.
    void EditTodos(const std::string& key);
    // Asks, then deletes.
    void Remove(const std::string& key);
    // A view moved the meeting to another time, or changed its to-dos; `before` holds its
    // files as they were.
    void Moved(const qul::MeetingFileSet& before);
    void TodosChanged(const qul::MeetingFileSet& before);

private:
    // The question before a delete, naming the meeting by title, date and time.
    QString DeleteQuestion(const std::string& key) const;
    // Whether there is an editor; says so when not.
    bool HasEditor();
    // Writes a meeting with `create`, then opens the wizard on it: finished, the meeting is
    // offered to undo as `what`; cancelled, it goes again. Its key when kept.
    std::optional<std::string> CreateInWizard(const QString& failure, const QString& what,
                                              const std::function<std::string()>& create);

    qul::MeetingStore& m_store;
    MeetingEditorService* m_editor;
    QuickViewModel& m_pins;
    MeetingHistory& m_history;
    FrameViews& m_views;
};
