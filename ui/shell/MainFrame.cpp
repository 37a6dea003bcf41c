// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MainFrame.h"

#include "core/import/CalendarStore.h"
#include "core/store/MeetingStore.h"
#include "core/store/TemplateLibrary.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/CommandTable.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"
#include "ui/editor/MeetingTemplates.h"
#include "ui/export/MeetingExport.h"
#include "ui/export/MeetingMail.h"
#include "ui/export/MeetingPrint.h"
#include "ui/import/ImportMeetings.h"
#include "ui/live/LiveMeetingWindow.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DatePicker.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/FrameBars.h"
#include "ui/shell/FrameHost.h"
#include "ui/shell/FrameSearch.h"
#include "ui/shell/Help.h"
#include "ui/shell/MeetingHistory.h"
#include "ui/shell/MeetingLifeCycle.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/PaneLayout.h"
#include "ui/shell/QuickViewModel.h"
#include "ui/shell/QuickViewPane.h"
#include "ui/shell/Settings.h"
#include "ui/shell/Synchronizer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Width in pixels of each splitter handle; LayOutColumns counts two of them when it gives the last
// column what is left.
constexpr int kSplitterHandle = 5;
// Starting height of the results bar; RestoreWindow replaces it with a kept height only when that
// is above zero.
constexpr int kSearchBarHeight = 130;
const char* const kWebsite = "https://quillory.tarvelin.org/";

struct ViewName {
    const char* name;
    int icon;
};
// Indexed by the integer value of ViewMode in SetCaption, so the order must follow the enum: the
// fifth entry is the meeting page and the sixth the To-Dos list. The names are only marked here
// and translated by tr() when the caption is set.
const ViewName kViewNames[] = {{QT_TRANSLATE_NOOP("MainFrame", "Agenda"), 0},
                               {QT_TRANSLATE_NOOP("MainFrame", "Day View"), 1},
                               {QT_TRANSLATE_NOOP("MainFrame", "Week View"), 2},
                               {QT_TRANSLATE_NOOP("MainFrame", "Month View"), 3},
                               {QT_TRANSLATE_NOOP("MainFrame", "Detail View"), 4},
                               {QT_TRANSLATE_NOOP("MainFrame", "To-Dos"), 0}};

// Index i here is the view setting WindowNow keeps and RestoreWindow casts back to ViewMode, so
// these four commands must stay in the order of the first four view modes.
const int kViewCommands[] = {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month};
// The view setting's number for the To-Dos view: one meeting's page, 4, is never kept.
constexpr int kTodosView = static_cast<int>(ViewMode::Todos);
} // namespace

// m_commands and m_quickView are declared before m_history and m_cycle, so they exist when those
// two are built from them; both start without a parent and are given one at the end of the body.
MainFrame::MainFrame(FrameHost& app, qul::MeetingStore& store, MeetingEditorService* editor,
                     QWidget* parent)
    : QMainWindow(parent), m_app(app), m_store(store), m_commands(new CommandTable),
      m_quickView(new QuickViewModel(store)), m_first(pane::kDefaultFirst),
      m_second(pane::kDefaultSecond),
      m_history(std::make_unique<MeetingHistory>(store, *m_quickView, *m_commands, Views())),
      m_cycle(std::make_unique<MeetingLifeCycle>(store, editor, *m_quickView, *m_history, Views()))
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(msg::Title());
    setWindowIcon(QIcon(QStringLiteral(":/res/quillory.png")));
    // Connected before the bars are made from the table, so every action they create already
    // reaches OnCommand.
    connect(m_commands, &CommandTable::triggered, this, &MainFrame::OnCommand);
    const FrameBars bars(*this, *m_commands);
    m_toolBar = bars.ToolBar();
    m_picker = bars.Picker();
    m_picker->SetValue(m_app.GetClock().Now());
    // The picker was given its value before this connection, so no refresh runs before CreatePanes
    // has made the page RefreshCalendar draws on.
    connect(m_picker, &QDateEdit::dateChanged, this, [this] { RefreshCalendar(); });
    m_sync = std::make_unique<Synchronizer>(this, statusBar(), m_store, m_app.Calendar());
    connect(m_sync.get(), &Synchronizer::synchronized, this, [this] { RefreshCalendar(); });
    // CreatePanes must come before RegisterCommands, whose toggle handlers capture the results bar
    // pointer when registered, and before ApplyStyle and UpdateCommandUi, which reach the panes.
    CreatePanes();
    RegisterCommands();
    ApplyStyle(m_app.Style());
    UpdateCommandUi();
    // Children are deleted in the order they were added: as the last, these two outlive the
    // panes and bars that use them.
    m_commands->setParent(this);
    m_quickView->setParent(this);
}

MainFrame::~MainFrame()
{
    // A load still running is given up at its next record: nothing of it reaches the store or
    // the panes any more.
    m_follower.reset();
    // Settings are written while the panes and the picker still exist; after closeEvent has saved,
    // this call does nothing.
    SaveSettings();
    m_search.reset();
    m_sync.reset();
    // The life cycle goes before the history it was built on.
    m_cycle.reset();
    m_history.reset();
    // The children go after this body: what they emit meanwhile (a list clearing its
    // selection) must not reach a frame that is no longer one.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QAction* MainFrame::Action(int id) const
{
    return m_commands->Action(id);
}

void MainFrame::CreatePanes()
{
    // The results bar is made first, so its list exists for FrameSearch and for the tab order set
    // at the end.
    m_searchBar = new SearchResultBar(this);
    m_searchResults = m_searchBar->List();
    connect(m_searchResults, &SearchResultList::openMeeting, this, &MainFrame::ShowMeetingDetail);
    addDockWidget(Qt::BottomDockWidgetArea, m_searchBar);
    resizeDocks({m_searchBar}, {kSearchBarHeight}, Qt::Vertical);
    Action(cmd::SearchResultBar)->setChecked(true);
    // Keeps the command checked in step when the dock is closed or shown by its own controls.
    connect(m_searchBar, &QDockWidget::visibilityChanged, Action(cmd::SearchResultBar),
            &QAction::setChecked);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_caption = new CaptionBar(central);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        // Selecting the old text lets the next keys replace the query.
        m_caption->FindEdit()->setFocus(Qt::ShortcutFocusReason);
        m_caption->FindEdit()->selectAll();
    });
    column->addWidget(m_caption);

    // The follower is started here, before the panes exist; commands consult its Waiting and Wait
    // before they work on the store.
    m_follower =
        std::make_unique<StoreFollower>(m_app, m_store, *m_quickView, Views(), *statusBar());
    m_follower->Start();
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("panes"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(kSplitterHandle);
    m_navigation = new NavigationBar(*m_commands, m_splitter);
    m_detail = new DetailView(CalendarContext{m_store, *this, *m_commands}, m_app.GetClock().Now(),
                              m_splitter);
    m_quickView->Load();
    // The kept column sizes replace the defaults from the constructor; they are percentages of the
    // width, as OnSplitterMoved stores them.
    const settings::PaneSizes sizes = settings::ReadPaneSizes();
    m_first = sizes.first;
    m_second = sizes.second;
    m_quick = new QuickViewPane(*m_commands, *m_quickView, m_splitter);
    connect(m_quick, &QuickViewPane::meetingChosen, this, &MainFrame::ShowMeetingDetail);
    // The navigation bar's minimum is its widest folder heading (its size hint), so that the
    // headings stay whole at the smallest window in every language.
    m_quick->setMinimumWidth(pane::kMinimumWidth);
    m_detail->setMinimumWidth(pane::kMinimumWidth);
    // Made only now because it needs the follower, the caption, the results list and the detail
    // view, all of which exist from here on.
    m_search = std::make_unique<FrameSearch>(m_app, m_store, *m_follower, *m_caption,
                                             *m_searchResults, *m_detail, Views());
    connect(m_caption, &CaptionBar::goClicked, m_search.get(), &FrameSearch::Go);
    connect(m_caption, &CaptionBar::advancedSearchClicked, m_search.get(), &FrameSearch::Advanced);
    connect(m_searchResults, &SearchResultList::advancedSearchRequested, m_search.get(),
            &FrameSearch::Advanced);
    // After each search the follower reports the files its readers passed over.
    connect(m_search.get(), &FrameSearch::searched, m_follower.get(),
            &StoreFollower::TellSkippedFiles);
    // Only a first guess: once the window is shown or resized with the layout ready, LayOutColumns
    // replaces these sizes.
    m_splitter->setSizes({160, pane::kRecordedWidth * 5 / 7, 160});
    connect(m_splitter, &QSplitter::splitterMoved, this, &MainFrame::OnSplitterMoved);
    column->addWidget(m_splitter, 1);
    setCentralWidget(central);

    CalendarPage* page = Page();
    connect(page, &CalendarPage::viewSwitched, this, &MainFrame::OnViewSwitched);
    connect(page, &CalendarPage::selectionChanged, this, &MainFrame::UpdateCommandUi);
    connect(page, &CalendarPage::periodChanged, m_caption, &CaptionBar::SetPeriod);
    m_caption->SetPeriod(page->PeriodText());
    // The page asks for the export row, and the quick view pane shows or hides it.
    connect(page, &CalendarPage::exportRowWanted, this, [this](bool shown) {
        if (shown)
            m_quick->ShowExportRow();
        else
            m_quick->HideExportRow();
    });
    // The results bar was made before the panes; Tab reaches its list after them.
    setTabOrder(m_quick, m_searchResults);
    // The day view's command starts checked; RestoreWindow may check another one through
    // SetViewMode.
    Action(cmd::DayList)->setChecked(true);
    // Set last: resize events arriving before this skip LayOutColumns, since the splitter is not
    // yet complete.
    m_layoutReady = true;
}

bool MainFrame::WaitForStore(StoreNeed need)
{
    return m_follower->Wait(need);
}

CalendarPage* MainFrame::Page() const
{
    // The calendar page lives inside the detail view's sheet, so this needs CreatePanes to have
    // run.
    return m_detail->Sheet()->Page();
}

QUndoStack& MainFrame::UndoStack() const
{
    return m_history->Stack();
}

// Commands

void MainFrame::RegisterCommands()
{
    // emplace leaves an existing entry in place, so if an id were registered twice the first
    // handler would stay.
    const auto on = [this](int id, CommandHandler handler) {
        m_handlers.emplace(id, std::move(handler));
    };
    const auto view = [this](ViewMode mode) {
        return [this, mode](const CommandTarget&) { SetViewMode(mode); };
    };
    const auto style = [this](Look look) {
        return [this, look](const CommandTarget&) { ApplyStyle(look); };
    };
    // The bar pointer is captured at registration, so the bar must exist by then.
    const auto toggle = [](QWidget* bar) {
        return [bar](const CommandTarget&) { bar->setVisible(bar->isHidden()); };
    };
    // The meeting operations the views share.
    for (int id : {cmd::Add, cmd::Modify, cmd::Delete, cmd::View, cmd::AddToQuickView})
        on(id, [this, id](const CommandTarget& target) { RunMeetingCommand(*this, id, target); });
    on(cmd::QuickAdd, [this](const CommandTarget&) { m_cycle->QuickAdd(); });
    on(cmd::FollowUp, [this](const CommandTarget& target) { m_cycle->FollowUp(target.key); });
    on(cmd::Undo, [this](const CommandTarget&) { UndoStack().undo(); });
    on(cmd::Redo, [this](const CommandTarget&) { UndoStack().redo(); });
    on(cmd::ImportFromOutlook, [this](const CommandTarget&) {
        // The import needs every record read; a wait cut short ends the command here.
        if (!WaitForStore(StoreNeed::Records))
            return;
        importing::RunImportMeetings(this, m_app.Calendar(), m_store);
        RefreshCalendar();
    });
    on(cmd::ExportMeeting, [this](const CommandTarget&) {
        // Enablement is checked after the wait, because the wait serves events and the selection
        // or view may have changed meanwhile.
        if (WaitForStore(StoreNeed::Records) && CommandEnabled(cmd::ExportMeeting, State()))
            exporting::RunExportMeeting(
                this, m_store, CurrentMeetingKey(), m_app.Calendar().Available(),
                {settings::ReadOrganizer, settings::WriteOrganizer}, m_app.Calendar().Root());
    });
    // Both mail commands run the same call and differ only in the kind of mail.
    for (const auto& [id, kind] : {std::pair{cmd::SendInvitation, mailing::MailKind::Invitation},
                                   std::pair{cmd::SendMinutes, mailing::MailKind::Minutes}})
        on(id, [this, kind](const CommandTarget& target) {
            mailing::SendMeetingMail(this, m_store, target.key, kind,
                                     {settings::ReadOrganizer, settings::WriteOrganizer});
        });
    on(cmd::RunMeeting, [this](const CommandTarget& target) { RunMeeting(target.key); });
    on(cmd::SaveAsTemplate, [this](const CommandTarget& target) {
        templating::SaveAsTemplate(this, m_store, m_app.Templates(), target.key);
    });
    on(cmd::ManageTemplates,
       [this](const CommandTarget&) { templating::ManageTemplates(this, m_app.Templates()); });
    on(cmd::Print, [this](const CommandTarget& target) { PrintMeeting(target.key, false); });
    on(cmd::PrintPreview, [this](const CommandTarget& target) { PrintMeeting(target.key, true); });
    on(cmd::Refresh, [this](const CommandTarget&) {
        // The store, then the quick view list, then the page are read again, in that order, before
        // the commands follow the new state.
        m_follower->Reread();
        m_quickView->Reread();
        Page()->Refill();
        UpdateCommandUi();
    });
    on(cmd::Synchronize, [this](const CommandTarget&) { m_sync->Run(); });
    on(cmd::Preference, [this](const CommandTarget&) { RunPreference(); });
    on(cmd::Agenda, view(ViewMode::Agenda));
    on(cmd::DayList, view(ViewMode::Day));
    on(cmd::Week, view(ViewMode::Week));
    on(cmd::Month, view(ViewMode::Month));
    on(cmd::TodoList, view(ViewMode::Todos));
    on(cmd::Today, [this](const CommandTarget&) { SetPickerValue(m_app.GetClock().Now()); });
    // step is -1 for Previous and +1 for Next; StepDate moves the picker date by one step of the
    // current view, and the picker's dateChanged then refreshes the calendar.
    for (const auto& [id, step] : {std::pair{cmd::Previous, -1}, std::pair{cmd::Next, 1}})
        on(id, [this, id, step](const CommandTarget&) {
            if (CommandEnabled(id, State()))
                SetPickerValue(callayout::StepDate(PickerValue(), Page()->Mode(), step));
        });
    on(cmd::SearchResultBar, toggle(m_searchBar));
    on(cmd::Style2003, style(Look::Style2003));
    on(cmd::StyleXP, style(Look::StyleXP));
    on(cmd::StyleSystem, style(Look::System));
    on(cmd::Toolbar, toggle(m_toolBar));
    on(cmd::StatusBar, [this](const CommandTarget&) {
        // The status bar has no signal tied to its action as the results bar has, so the check is
        // set here by hand.
        statusBar()->setVisible(statusBar()->isHidden());
        Action(cmd::StatusBar)->setChecked(statusBar()->isVisible());
    });
    on(cmd::Help, [this](const CommandTarget&) { OpenHelp(this); });
    on(cmd::Website, [](const CommandTarget&) {
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsite)));
    });
    on(cmd::About, [this](const CommandTarget&) {
        // Modal: the handler returns when the dialog is closed.
        AboutDlg about(this);
        about.exec();
    });
    on(cmd::Exit, [this](const CommandTarget&) { RequestClose(); });
}

void MainFrame::OnCommand(int id)
{
    // What triggers a command while another waits for the store (a timer, a queued signal) is
    // not the user, who waits too: it would run on a store half read, under the other.
    if (m_follower->Waiting())
        return;
    // One guard for every command: what the core throws is shown and the window goes on.
    const QAction* action = Action(id);
    // Without an action the message names the id, for example "The command "42" could not be
    // completed.".
    const QString name = action ? action->iconText() : QString::number(id);
    guard::Run(this, tr("The command \"%1\" could not be completed.").arg(name),
               [this, id] { RunCommand(id); });
}

void MainFrame::RunCommand(int id)
{
    // A target set by the pop-up or key that triggered the command takes precedence over the
    // current meeting.
    const std::optional<CommandTarget>& given = m_commands->Target();
    const CommandTarget target = given ? *given : CurrentTarget(id);
    // The gone check runs first; it lets empty keys through, and the next check then drops meeting
    // commands that have no meeting.
    if (RefusedAsGone(id, target.key))
        return;
    // A command on a meeting without one does nothing.
    if (IsMeetingCommand(id) && target.key.empty())
        return;
    // An id without a registered handler does nothing.
    if (const auto handler = m_handlers.find(id); handler != m_handlers.end())
        handler->second(target);
}

CommandState MainFrame::State() const
{
    CommandState s;
    s.viewMode = Page()->Mode();
    s.listSelection = !Page()->SelectionKey().empty();
    s.canUndo = UndoStack().canUndo();
    s.canRedo = UndoStack().canRedo();
    const std::string key = CurrentMeetingKey();
    // A meeting counts as gone only when there is a key and the store no longer has it; an empty
    // key is never gone.
    s.meetingGone = !key.empty() && !m_store.Exists(key);
    return s;
}

bool MainFrame::RefusedAsGone(int id, const std::string& key)
{
    // Commands that take no meeting, empty keys and meetings still in the store all go through.
    if (!IsMeetingCommand(id) || key.empty() || m_store.Exists(key))
        return false;
    msg::MeetingGone(this);
    // The gone meeting is taken off the quick view list so it is not offered again.
    m_quickView->Remove(key);
    UpdateCommandUi();
    return true;
}

void MainFrame::UpdateCommandUi()
{
    m_commands->Update(State());
}

CommandTarget MainFrame::CurrentTarget(int id) const
{
    // Commands that need a marked meeting act on the list selection alone, even while a meeting
    // page is shown; the others take the current meeting.
    const bool listOnly = CommandTable::Rule(id).need == CommandNeed::MarkedMeeting;
    return {listOnly ? Page()->SelectionKey() : CurrentMeetingKey(),
            NewMeetingTime(PickerValue(), m_app.GetClock().Now())};
}

std::string MainFrame::CurrentMeetingKey() const
{
    const CalendarPage* page = Page();
    // On the meeting page the shown meeting counts; in every other view the list selection does,
    // which may be empty.
    return page->Mode() == ViewMode::Detail ? page->MeetingKey() : page->SelectionKey();
}

void MainFrame::SetViewMode(ViewMode mode)
{
    // Read before switching, since ShowCalendar and SwitchView hide the widget that may have held
    // the focus.
    const bool keepFocus = MiddlePaneHasFocus();
    m_detail->ShowCalendar();
    Page()->SwitchView(mode);
    SetCaption(mode);
    // The new view's list takes the focus only when the middle pane had it, so a view chosen from
    // a menu leaves the focus where it was.
    if (CalendarView* list = Page()->List(mode); list && keepFocus)
        list->Widget()->setFocus(Qt::OtherFocusReason);
}

void MainFrame::ShowChangedMeetings(bool keepSelection)
{
    // In a calendar view the list is filled again; Reload keeps its selection and Refill does not.
    if (Page()->Mode() != ViewMode::Detail)
        keepSelection ? Page()->Reload() : Page()->Refill();
    else if (m_store.Contains(Page()->MeetingKey()))
        m_detail->ShowMeeting(Page()->MeetingKey());
    else
        SetViewMode(ViewMode::Agenda);
}

// The list or page that goes out of sight took the keyboard with it: the one shown next keeps
// it, so that Enter on a row is followed by keys on the meeting it opened.
bool MainFrame::MiddlePaneHasFocus() const
{
    // The window's own focus child: the window need not be the active one.
    const QWidget* focus = focusWidget();
    // Focus anywhere inside the detail view counts, not only on the view itself.
    return focus && (focus == m_detail || m_detail->isAncestorOf(focus));
}

void MainFrame::SetCaption(ViewMode mode)
{
    // The meeting page has a caption but no view command, so the checked command keeps naming the
    // calendar view behind it, which WindowNow relies on.
    const ViewName& v = kViewNames[static_cast<int>(mode)];
    m_caption->SetView(tr(v.name), v.icon);
    if (mode == ViewMode::Todos)
        Action(cmd::TodoList)->setChecked(true);
    else if (mode != ViewMode::Detail)
        Action(kViewCommands[static_cast<int>(mode)])->setChecked(true);
}

void MainFrame::OnViewSwitched(ViewMode mode)
{
    // The picker's display form follows the view, and the commands follow the new mode.
    m_picker->ShowFormFor(mode);
    UpdateCommandUi();
}

QString MainFrame::PickerFormat() const
{
    return m_picker->ViewForm();
}

qul::DateTime MainFrame::PickerValue() const
{
    return m_picker->Value();
}

void MainFrame::SetPickerValue(const qul::DateTime& value)
{
    m_picker->SetValue(value);
}

// Meeting operations

void MainFrame::AddMeetingAt(const qul::DateTime& when)
{
    m_cycle->Add(when);
}

void MainFrame::EditMeeting(const std::string& key)
{
    m_cycle->Edit(key);
}

void MainFrame::RemoveMeeting(const std::string& key)
{
    m_cycle->Remove(key);
}

void MainFrame::ShowMeetingDetail(const std::string& key)
{
    // An empty key is ignored, and a gone meeting is refused as a View command would be.
    if (key.empty() || RefusedAsGone(cmd::View, key))
        return;
    const bool keepFocus = MiddlePaneHasFocus();
    m_detail->ShowMeeting(key);
    m_detail->HideCalendar();
    SetCaption(ViewMode::Detail);
    // The page is given its meeting before it switches to the meeting mode, so CurrentMeetingKey
    // reads the new key from then on.
    Page()->SetMeeting(key);
    Page()->SwitchView(ViewMode::Detail);
    if (keepFocus)
        m_detail->setFocus(Qt::OtherFocusReason);
}

void MainFrame::AddToQuickView(const std::string& key)
{
    m_quickView->Add(key);
}

void MainFrame::RefreshCalendar()
{
    // Setting the date does not redraw; switching to the current mode again fills the view for it.
    Page()->SetDate(PickerValue(), false);
    Page()->SwitchView(Page()->Mode());
}

void MainFrame::OpenDayView(const qul::DateTime& day)
{
    Page()->SetDate(day, false);
    {
        // Blocking the picker keeps dateChanged from refreshing the old view before the day view
        // is switched to.
        const QSignalBlocker quiet(m_picker);
        SetPickerValue(day);
    }
    SetViewMode(ViewMode::Day);
}

void MainFrame::MeetingMoved(const qul::MeetingFileSet& before)
{
    m_cycle->Moved(before);
}

void MainFrame::RequestClose()
{
    close();
}

void MainFrame::EditMeetingTodos(const std::string& key)
{
    m_cycle->EditTodos(key);
}

std::string MainFrame::OwnName() const
{
    return settings::ReadOrganizer().name;
}

void MainFrame::MeetingChanged(const qul::MeetingFileSet& before)
{
    m_cycle->TodosChanged(before);
}

void MainFrame::PrintMeeting(const std::string& key, bool preview)
{
    // The document is kept alive until the print call returns.
    const std::unique_ptr<QTextDocument> page = m_detail->PageDocument(key);
    const QString title = QString::fromStdString(m_store.GetMeeting(key).title);
    if (preview)
        printing::RunPrintPreview(this, *page, title);
    else
        printing::RunPrint(this, *page, title);
}

void MainFrame::RunMeeting(const std::string& key)
{
    // At most one live window per meeting: an open one for the key is brought forward instead.
    for (LiveMeetingWindow* open : findChildren<LiveMeetingWindow*>()) {
        if (open->Key() == key) {
            open->raise();
            open->activateWindow();
            return;
        }
    }
    auto* live = new LiveMeetingWindow(m_store, key, m_app.GetClock(), *m_commands, this);
    connect(live, &LiveMeetingWindow::changed, this,
            [this](const QString& what, const qul::MeetingFileSet& before) {
                // Each change from the live window becomes an undoable step, and the quick view
                // and the middle pane read the store again.
                m_history->Record(what, before);
                m_quickView->Reread();
                if (Page()->Mode() == ViewMode::Detail)
                    ShowChangedMeetings(true);
                else
                    Page()->Refill();
            });
    // Undo and redo change the files under the live window, so it reads its meeting again.
    connect(&UndoStack(), &QUndoStack::indexChanged, live, &LiveMeetingWindow::Reread);
    live->resize(900, 600);
    live->show();
    live->activateWindow();
}

// Settings

void MainFrame::SaveSettings()
{
    // closeEvent and the destructor both call this, and only the first call writes anything.
    if (m_saved)
        return;
    m_saved = true;
    m_quickView->Save();
    settings::WritePaneSizes({m_first, m_second});
    settings::WriteWorkingDirectory(m_app.WorkingDirectory());
    settings::WriteWindowSettings(WindowNow());
}

settings::WindowSettings MainFrame::WindowNow() const
{
    settings::WindowSettings w;
    w.geometry = saveGeometry();
    w.normalRect = normalGeometry();
    w.state = saveState();
    // The meeting page is left out: its meeting may be gone by the next start. The checked
    // view command is the calendar view it covers.
    for (int i = 0; i < std::ssize(kViewCommands); ++i)
        if (Action(kViewCommands[i])->isChecked())
            w.view = i;
    // The To-Dos view is kept under its own number, beyond the four calendar views.
    if (Action(cmd::TodoList)->isChecked())
        w.view = kTodosView;
    w.date = m_picker->date();
    w.resultsBarHeight = m_searchBar->height();
    return w;
}

bool MainFrame::RestoreWindow()
{
    const settings::WindowSettings w = settings::ReadWindowSettings();
    // restoreState puts back the bars and docks before the kept results bar height is applied.
    restoreState(w.state);
    if (w.resultsBarHeight > 0)
        resizeDocks({m_searchBar}, {w.resultsBarHeight}, Qt::Vertical);
    if (w.date.isValid())
        m_picker->setDate(w.date);
    // Only the four calendar views and To-Dos are taken; any other number, including the meeting
    // page, leaves the current view.
    if ((w.view >= 0 && w.view < std::ssize(kViewCommands)) || w.view == kTodosView)
        SetViewMode(static_cast<ViewMode>(w.view));
    // A place on a screen that is no longer attached would put the window out of reach.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onScreen = std::any_of(screens.begin(), screens.end(), [&w](const QScreen* screen) {
        return screen->availableGeometry().intersects(w.normalRect);
    });
    // restoreGeometry is tried only for a kept, non-empty geometry on an attached screen;
    // otherwise the caller places the window.
    return !w.geometry.isEmpty() && onScreen && restoreGeometry(w.geometry);
}

// Layout

void MainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resizes arriving while CreatePanes is still running are let through without a layout.
    if (!m_layoutReady)
        return;
    LayOutColumns();
}

void MainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A size given before the first show reached the splitter before it was laid out.
    if (m_layoutReady)
        LayOutColumns();
}

void MainFrame::LayOutColumns()
{
    // With a width of 1000, first widths of 200 and 500 and two handles of 5 pixels, the last
    // column gets 1000 - 200 - 500 - 10 = 290, but never less than the pane minimum.
    const std::array<int, 3> widths = PaneColumnWidths(m_first, m_second, width());
    const int handles = 2 * m_splitter->handleWidth();
    // The quick view pane takes what is left, as the last column of a splitter does.
    const int last = std::max(pane::kMinimumWidth, width() - widths[0] - widths[1] - handles);
    m_splitter->setSizes({widths[0], widths[1], last});
}

void MainFrame::OnSplitterMoved(int pos, int index)
{
    // Handle 1 lies between the first and second columns and sets m_first; any other handle sets
    // m_second, both as a share of the splitter width.
    const int percent = PercentOfWidth(pos, m_splitter->width());
    if (index == 1)
        m_first = percent;
    else
        m_second = percent;
}

// Look and outside programs

void MainFrame::ApplyStyle(Look look)
{
    // The checked style command follows the style the host reports after setting, not the one
    // asked for.
    m_app.SetStyle(look);
    SetCurrentStyle(m_app.Style());
    const Look current = m_app.Style();
    Action(current == Look::Style2003 ? cmd::Style2003
           : current == Look::StyleXP ? cmd::StyleXP
                                      : cmd::StyleSystem)
        ->setChecked(true);
    m_navigation->SetStyle(m_app.Style());
    m_caption->ApplyTheme();
    // A shown meeting page is drawn again so that it takes the new look.
    if (Page()->Mode() == ViewMode::Detail)
        m_detail->ShowMeeting(Page()->MeetingKey());
    update();
}

void MainFrame::RunPreference()
{
    // Nothing changes when the host's preference run returns false.
    if (!m_app.RunPreference(this))
        return;
    // The changes name files of the folder left behind: undoing one would write into the new.
    UndoStack().clear();
    m_follower->Reread();
    RefreshCalendar();
    // The quick view list is emptied, as its meetings belonged to the folder left behind.
    m_quickView->Clear();
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // Results, the follower and the settings are dealt with while every pane still exists; the
    // destructor then skips saving.
    m_searchResults->ClearResults();
    m_follower->Closing();
    SaveSettings();
    event->accept();
}
