// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/CommandTable.h"

#include "ui/common/ImageStrip.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeySequence>
#include <QScopeGuard>
#include <QStyle>
#include <utility>

namespace {
// The resource number of the toolbar strip handed to LoadImageStrip; each command's image field
// indexes the pictures it yields.
constexpr int kToolbarBitmap = 154;

// How a command's action shows its state: not at all, as a bar shown, or as the one of its
// group chosen.
enum class Check { None, Toggle, View, Style };
// One command: its menu text, picture, keys, what it needs to be enabled and how it shows being
// checked.
struct CommandInfo {
    int id;
    const char* text;
    int image; // of the toolbar strip; -1 for none
    // Tried first; the platform's bindings for it win over key whenever it has any.
    QKeySequence::StandardKey standardKey;
    // Left empty ({}) for commands without a key; its key() is then Qt::Key_unknown and no
    // shortcut is set.
    QKeyCombination key; // where the platform has no standard key for the command
    // Handed out by Rule with onTarget; CommandEnabled decides from them whether the action is
    // enabled.
    CommandNeed need;
    bool onTarget;
    Check check;
};
// UnknownKey has no platform bindings, so rows using it fall back to their key.
constexpr auto kNoStandardKey = QKeySequence::UnknownKey;
// One row per command: adding one takes its id, its row and its handler in the frame.
const CommandInfo kCommands[] = {
    {cmd::Add, QT_TRANSLATE_NOOP("CommandTable", "&Add"), 1, QKeySequence::New,
     Qt::CTRL | Qt::Key_N, CommandNeed::Nothing, true, Check::None},
    {cmd::QuickAdd, QT_TRANSLATE_NOOP("CommandTable", "&Quick Add"), 2, kNoStandardKey,
     Qt::CTRL | Qt::SHIFT | Qt::Key_N, CommandNeed::Nothing, false, Check::None},
    {cmd::Modify, QT_TRANSLATE_NOOP("CommandTable", "M&odify"), 3, kNoStandardKey,
     Qt::CTRL | Qt::Key_E, CommandNeed::Meeting, true, Check::None},
    {cmd::Delete, QT_TRANSLATE_NOOP("CommandTable", "&Delete"), 4, QKeySequence::Delete,
     Qt::Key_Delete, CommandNeed::Meeting, true, Check::None},
    {cmd::View, QT_TRANSLATE_NOOP("CommandTable", "&View"), 5, kNoStandardKey, Qt::CTRL | Qt::Key_O,
     CommandNeed::MarkedMeeting, true, Check::None},
    {cmd::AddToQuickView,
     QT_TRANSLATE_NOOP("CommandTable", "Add to &Quick View"),
     6,
     kNoStandardKey,
     {},
     CommandNeed::MarkedMeeting,
     true,
     Check::None},
    {cmd::ImportFromOutlook,
     QT_TRANSLATE_NOOP("CommandTable", "&Import Meetings From Calendar"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::ExportMeeting,
     QT_TRANSLATE_NOOP("CommandTable", "&Export Meeting"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     false,
     Check::None},
    {cmd::FollowUp,
     QT_TRANSLATE_NOOP("CommandTable", "&Follow-up Meeting..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     true,
     Check::None},
    {cmd::RunMeeting, QT_TRANSLATE_NOOP("CommandTable", "R&un Meeting"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_M, CommandNeed::Meeting, true, Check::None},
    {cmd::SaveAsTemplate,
     QT_TRANSLATE_NOOP("CommandTable", "Save as &Template..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     true,
     Check::None},
    {cmd::ManageTemplates,
     QT_TRANSLATE_NOOP("CommandTable", "Meeting Te&mplates..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::SendInvitation,
     QT_TRANSLATE_NOOP("CommandTable", "Send &Invitation..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     true,
     Check::None},
    {cmd::SendMinutes,
     QT_TRANSLATE_NOOP("CommandTable", "Send Mi&nutes..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     true,
     Check::None},
    {cmd::Print, QT_TRANSLATE_NOOP("CommandTable", "P&rint..."), -1, QKeySequence::Print,
     Qt::CTRL | Qt::Key_P, CommandNeed::Meeting, true, Check::None},
    {cmd::PrintPreview,
     QT_TRANSLATE_NOOP("CommandTable", "Print Pre&view..."),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Meeting,
     true,
     Check::None},
    {cmd::Undo, QT_TRANSLATE_NOOP("CommandTable", "&Undo"), -1, QKeySequence::Undo,
     Qt::CTRL | Qt::Key_Z, CommandNeed::UndoStep, false, Check::None},
    {cmd::Redo, QT_TRANSLATE_NOOP("CommandTable", "&Redo"), -1, QKeySequence::Redo,
     Qt::CTRL | Qt::SHIFT | Qt::Key_Z, CommandNeed::RedoStep, false, Check::None},
    {cmd::Refresh, QT_TRANSLATE_NOOP("CommandTable", "&Refresh"), 8, QKeySequence::Refresh,
     Qt::Key_F5, CommandNeed::Nothing, false, Check::None},
    {cmd::Synchronize,
     QT_TRANSLATE_NOOP("CommandTable", "&Synchronize"),
     7,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::Preference,
     QT_TRANSLATE_NOOP("CommandTable", "&Preference"),
     9,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::Agenda, QT_TRANSLATE_NOOP("CommandTable", "&Agenda"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_1, CommandNeed::Nothing, false, Check::View},
    {cmd::DayList, QT_TRANSLATE_NOOP("CommandTable", "&Day List"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_2, CommandNeed::Nothing, false, Check::View},
    {cmd::Week, QT_TRANSLATE_NOOP("CommandTable", "&Week"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_3, CommandNeed::Nothing, false, Check::View},
    {cmd::Month, QT_TRANSLATE_NOOP("CommandTable", "&Month"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_4, CommandNeed::Nothing, false, Check::View},
    {cmd::TodoList, QT_TRANSLATE_NOOP("CommandTable", "T&o-Dos"), -1, kNoStandardKey,
     Qt::CTRL | Qt::Key_5, CommandNeed::Nothing, false, Check::View},
    {cmd::Today, QT_TRANSLATE_NOOP("CommandTable", "Toda&y"), -1, kNoStandardKey,
     Qt::ALT | Qt::Key_Home, CommandNeed::Period, false, Check::None},
    {cmd::Previous, QT_TRANSLATE_NOOP("CommandTable", "&Previous"), -1, kNoStandardKey,
     Qt::ALT | Qt::Key_Left, CommandNeed::Period, false, Check::None},
    {cmd::Next, QT_TRANSLATE_NOOP("CommandTable", "&Next"), -1, kNoStandardKey,
     Qt::ALT | Qt::Key_Right, CommandNeed::Period, false, Check::None},
    {cmd::SearchResultBar,
     QT_TRANSLATE_NOOP("CommandTable", "Search &Result Bar"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Toggle},
    {cmd::Style2003,
     QT_TRANSLATE_NOOP("CommandTable", "Style &2003"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Style},
    {cmd::StyleXP,
     QT_TRANSLATE_NOOP("CommandTable", "Style &XP"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Style},
    {cmd::StyleSystem,
     QT_TRANSLATE_NOOP("CommandTable", "System &Colours"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Style},
    {cmd::Toolbar,
     QT_TRANSLATE_NOOP("CommandTable", "&Toolbar"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Toggle},
    {cmd::StatusBar,
     QT_TRANSLATE_NOOP("CommandTable", "&Status Bar"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::Toggle},
    {cmd::Help, QT_TRANSLATE_NOOP("CommandTable", "&Help"), 10, QKeySequence::HelpContents,
     Qt::Key_F1, CommandNeed::Nothing, false, Check::None},
    {cmd::Website,
     QT_TRANSLATE_NOOP("CommandTable", "Quillory &Website"),
     -1,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::About,
     QT_TRANSLATE_NOOP("CommandTable", "&About Quillory..."),
     11,
     kNoStandardKey,
     {},
     CommandNeed::Nothing,
     false,
     Check::None},
    {cmd::Exit, QT_TRANSLATE_NOOP("CommandTable", "E&xit"), -1, QKeySequence::Quit,
     Qt::CTRL | Qt::Key_Q, CommandNeed::Nothing, false, Check::None},
};
} // namespace

CommandTable::CommandTable(QObject* parent) : QObject(parent)
{
    // Pictures are cut at the toolbar icon width; a row's image picks one of them by position.
    const QList<QPixmap> images = LoadImageStrip(kToolbarBitmap, kIconSize.width(), StripKey::Grey);
    for (const CommandInfo& c : kCommands) {
        auto* a = new QAction(tr(c.text), this);
        a->setData(c.id);
        a->setObjectName(QStringLiteral("command%1").arg(c.id));
        // -1 or a number beyond the strip leaves the action without a picture.
        if (c.image >= 0 && c.image < images.size())
            a->setIcon(images[c.image]);
        // Add takes the platform's bindings for New and only falls back to Ctrl+N where there are
        // none.
        const QList<QKeySequence> standard = QKeySequence::keyBindings(c.standardKey);
        if (!standard.isEmpty())
            a->setShortcuts(standard);
        else if (c.key.key() != Qt::Key_unknown)
            a->setShortcut(c.key);
        QString tip = a->text();
        tip.remove(QLatin1Char('&'));
        // "Print Pre&view..." gives the tip "Print Preview": the mnemonic ampersand and the dots
        // are dropped.
        a->setToolTip(tip.remove(QStringLiteral("...")));
        const int id = c.id;
        // Every action reports through the one triggered(id) signal; the id is copied so the
        // lambda does not hold the table row.
        connect(a, &QAction::triggered, this, [this, id] { emit triggered(id); });
        m_actions.insert(c.id, a);
    }
    // The steps through the calendar have no picture of the toolbar strip: the style's arrows.
    m_actions[cmd::Previous]->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowLeft));
    m_actions[cmd::Next]->setIcon(QApplication::style()->standardIcon(QStyle::SP_ArrowRight));
    // These three replace any strip picture with the style's own icons, so they must come after
    // the loop that set icons.
    m_actions[cmd::RunMeeting]->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
    // Both keys users know for redo, whichever the platform calls its own.
    QList<QKeySequence> redo = m_actions[cmd::Redo]->shortcuts();
    // If the platform gives only Ctrl+Y, Ctrl+Shift+Z is added, and the reverse; a key already
    // present is not doubled.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo.contains(key))
            redo << key;
    m_actions[cmd::Redo]->setShortcuts(redo);
    // The menu shows Del, but the views take the key themselves for the meeting under the
    // keyboard: a window-wide Delete would take it from the quick view pane, where it unpins.
    m_actions[cmd::Delete]->setShortcutContext(Qt::WidgetShortcut);
    // A QActionGroup is exclusive by default: choosing one view or style unchecks the others.
    auto* views = new QActionGroup(this);
    auto* styles = new QActionGroup(this);
    for (const CommandInfo& c : kCommands) {
        // Toggle actions are checkable but in no group, so each is checked on its own.
        m_actions[c.id]->setCheckable(c.check != Check::None);
        if (c.check == Check::View)
            views->addAction(m_actions[c.id]);
        else if (c.check == Check::Style)
            styles->addAction(m_actions[c.id]);
    }
    // At construction there is no state or target yet, so the default state decides what is
    // enabled.
    ApplyRules();
}

QAction* CommandTable::Action(int id) const
{
    // Null for an id that has no row in the table.
    return m_actions.value(id);
}

void CommandTable::Update(const CommandState& state)
{
    // Each new state re-evaluates every action at once.
    m_state = state;
    ApplyRules();
}

void CommandTable::WithTarget(const CommandTarget& target, const std::function<void()>& run)
{
    // The target is swapped in and every action enabled against it before run, so the handlers see
    // both.
    std::optional<CommandTarget> previous = std::exchange(m_target, target);
    ApplyRules();
    // Declared after previous, so it runs before previous is destroyed; it restores the target
    // even when run throws, and nested calls unwind in order.
    const auto restore = qScopeGuard([this, &previous] {
        m_target = std::move(previous);
        ApplyRules();
    });
    run();
}

void CommandTable::TriggerOn(int id, const CommandTarget& target)
{
    // An unknown id does nothing. trigger() runs synchronously inside the target's scope, and an
    // action disabled for that target does not fire.
    if (QAction* a = Action(id))
        WithTarget(target, [a] { a->trigger(); });
}

void CommandTable::ApplyRules()
{
    // Every action is re-evaluated, with the target overload only while a target is set.
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(m_target ? CommandEnabled(it.key(), m_state, *m_target)
                                        : CommandEnabled(it.key(), m_state));
}

CommandRule CommandTable::Rule(int id)
{
    // Linear search of the table; an id with no row gives a default CommandRule.
    for (const CommandInfo& c : kCommands)
        if (c.id == id)
            return {c.need, c.onTarget};
    return {};
}
