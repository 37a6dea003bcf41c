// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Commands.h"

#include <QHash>
#include <QObject>
#include <QSize>
#include <functional>
#include <optional>

class QAction;

// What a command needs to be enabled, by the update rules.
enum class CommandNeed {
    Nothing,
    Meeting,       // a list's selected meeting or one meeting's page, its meeting still there
    MarkedMeeting, // a list's selected meeting alone, its meeting still there
    Period,        // a day, week or month to step through: not one meeting's page
    UndoStep,      // a change to take back
    RedoStep,      // a change to do again
};

// A command's row of the table as the update rules and the dispatch read it.
struct CommandRule {
    CommandNeed need = CommandNeed::Nothing;
    bool onTarget = false; // acts on the meeting of a pop-up menu or key, enabled when it has one
};

// The one action of every command, shared by the menus, the toolbar, the navigation bar, the
// quick view pane and the pop-up menus of the calendar lists. Its owner runs what the actions
// trigger and tells the table the state its update rules look at.
class CommandTable : public QObject {
    Q_OBJECT
public:
    // The size of the toolbar images the actions carry.
    static constexpr QSize kIconSize{16, 15};

    explicit CommandTable(QObject* parent = nullptr);

    // The command's rule in the table; needing nothing for an id without a row.
    static CommandRule Rule(int id);

    // The command's action; null for an id without one.
    QAction* Action(int id) const;

    // Enables each action by the update rules for the state.
    void Update(const CommandState& state);
    // Runs `run` (a pop-up menu, a key) with the meeting commands acting on the target; their
    // enabled state follows it meanwhile.
    void WithTarget(const CommandTarget& target, const std::function<void()>& run);
    // Triggers the command on the target, if it is enabled for it.
    void TriggerOn(int id, const CommandTarget& target);
    // The target of the pop-up menu or key being run; none for the menus and the toolbar,
    // which act on the current meeting.
    const std::optional<CommandTarget>& Target() const { return m_target; }

signals:
    void triggered(int id);

private:
    void ApplyRules();

    QHash<int, QAction*> m_actions;
    CommandState m_state;
    std::optional<CommandTarget> m_target;
};
