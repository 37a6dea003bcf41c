// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/FrameBars.h"

#include "ui/common/CommandTable.h"
#include "ui/common/Feedback.h"
#include "ui/shell/DatePicker.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

// Builds the three bars in this order: menus, then the toolbar, then the status bar; every button
// and menu item is an action fetched from the command table by its id.
FrameBars::FrameBars(QMainWindow& window, const CommandTable& commands)
{
    CreateMenus(window, commands);
    CreateToolBar(window, commands);
    CreateStatusBar(window, commands);
}

void FrameBars::CreateMenus(QMainWindow& window, const CommandTable& commands)
{
    // An id of 0 adds a separator; any other id adds the command table's action for that id, so
    // the same action can stand in several menus and on the toolbar.
    auto add = [&commands](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(commands.Action(id));
        }
    };
    // QMainWindow::menuBar makes the bar on first call; the menus appear from left to right in the
    // order added below.
    QMenuBar* bar = window.menuBar();
    add(bar->addMenu(tr("&File")), {cmd::ImportFromOutlook, cmd::ExportMeeting, 0, cmd::Print,
                                    cmd::PrintPreview, 0, cmd::Preference, 0, cmd::Exit});
    add(bar->addMenu(tr("&Edit")), {cmd::Undo, cmd::Redo});
    add(bar->addMenu(tr("&Meeting")),
        {cmd::Add, cmd::Modify, cmd::Delete, 0, cmd::View, cmd::AddToQuickView, 0, cmd::FollowUp,
         cmd::SendInvitation, cmd::SendMinutes, 0, cmd::RunMeeting, 0, cmd::SaveAsTemplate,
         cmd::ManageTemplates, 0, cmd::Refresh});
    add(bar->addMenu(tr("&View")),
        {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month, cmd::TodoList, 0, cmd::Previous,
         cmd::Today, cmd::Next, 0, cmd::Toolbar, cmd::StatusBar, cmd::SearchResultBar, 0,
         cmd::Style2003, cmd::StyleXP, cmd::StyleSystem});
    add(bar->addMenu(tr("&Tools")), {cmd::Synchronize});
    add(bar->addMenu(tr("&Help")), {cmd::Help, cmd::Website, 0, cmd::About});
    // Quick Add is a toolbar button only; its key works while the toolbar is hidden too.
    window.addAction(commands.Action(cmd::QuickAdd));
}

void FrameBars::CreateToolBar(QMainWindow& window, const CommandTable& commands)
{
    // QMainWindow's saved window state tells toolbars apart by their object name.
    m_toolBar = window.addToolBar(tr("Standard"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(CommandTable::kIconSize);
    // The picker is added before any button, so it sits at the toolbar's start; its date is left
    // for the caller to set.
    m_picker = new DatePicker(m_toolBar);
    m_toolBar->addWidget(m_picker);
    const std::initializer_list<int> buttons = {cmd::Previous,
                                                cmd::Today,
                                                cmd::Next,
                                                0,
                                                cmd::Add,
                                                cmd::QuickAdd,
                                                cmd::Modify,
                                                cmd::Delete,
                                                cmd::View,
                                                0,
                                                cmd::AddToQuickView,
                                                cmd::RunMeeting,
                                                0,
                                                cmd::Synchronize,
                                                0,
                                                cmd::Refresh,
                                                cmd::Preference,
                                                0,
                                                cmd::Help,
                                                cmd::About};
    // The same rule as in the menus: 0 gives a separator, any other id the table's action.
    for (int id : buttons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(commands.Action(id));
    }
    // The toolbar starts shown, so its View-menu check starts on; visibilityChanged then keeps the
    // check in step however the toolbar is hidden or shown again.
    commands.Action(cmd::Toolbar)->setChecked(true);
    QObject::connect(m_toolBar, &QToolBar::visibilityChanged, commands.Action(cmd::Toolbar),
                     &QAction::setChecked);
}

void FrameBars::CreateStatusBar(QMainWindow& window, const CommandTable& commands)
{
    QStatusBar* bar = window.statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->showMessage(tr("Ready"));
    bar->setAccessibleName(tr("Status"));
    // Both lambdas take the bar as context, so Qt drops these connections when the bar is
    // destroyed; a Status message is only shown, an Outcome is shown and also handed to
    // feedback::Announce.
    QObject::connect(&feedback::Notifier::Instance(), &feedback::Notifier::Status, bar,
                     [bar](const QString& text) { bar->showMessage(text); });
    QObject::connect(&feedback::Notifier::Instance(), &feedback::Notifier::Outcome, bar,
                     [bar](const QString& text) {
                         bar->showMessage(text);
                         feedback::Announce(bar, text);
                     });
    // The message pane goes back to "Ready" when a menu's empty status tip clears it.
    QObject::connect(bar, &QStatusBar::messageChanged, bar, [bar](const QString& message) {
        // Only an empty message is replaced; "Ready" itself is not empty, so this handler does not
        // trigger itself again.
        if (message.isEmpty())
            bar->showMessage(tr("Ready"));
    });
    // QT_TR_NOOP only marks the texts for translation; tr translates them when the label is made,
    // while the object name keeps the untranslated text, the same in every language.
    for (const char* indicator : {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")}) {
        auto* label = new QLabel(tr(indicator), bar);
        label->setObjectName(QString::fromLatin1(indicator));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        // Each label is as wide as the translated "SCRL" plus 12 pixels, so all three share one
        // width: an advance of 30 pixels gives each a least width of 42.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(tr("SCRL")) + 12);
        // The keyboard's lock states are not readable here, so the indicators stay greyed.
        label->setEnabled(false);
        bar->addPermanentWidget(label);
    }
    // The status bar starts shown; its View-menu check has no link to the bar's visibility, unlike
    // the toolbar's.
    commands.Action(cmd::StatusBar)->setChecked(true);
}
