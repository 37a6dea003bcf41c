// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MainFrame.h"
#include "ui/shell/FolderWatcher.h"

#include "core/import/CalendarStore.h"
#include "core/search/SearchRequest.h"
#include "core/store/FollowUp.h"
#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/CommandTable.h"
#include "ui/common/Feedback.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"
#include "ui/common/UiString.h"
#include "ui/export/DetailView.h"
#include "ui/export/MeetingExport.h"
#include "ui/export/MeetingMail.h"
#include "ui/export/MeetingPrint.h"
#include "ui/import/ImportMeetings.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/search/SearchScopeText.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/FrameHost.h"
#include "ui/shell/Help.h"
#include "ui/shell/MeetingChange.h"
#include "ui/shell/OutlookView.h"
#include "ui/shell/PaneLayout.h"
#include "ui/shell/QuickViewModel.h"
#include "ui/shell/RightListView.h"
#include "ui/shell/Settings.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDockWidget>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextDocument>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kPickerWidth = 140;
constexpr int kDayFormat = 61456;
constexpr int kMonthFormat = 2;
constexpr int kDeleteQuestion = 61459;
constexpr int kSplitterHandle = 5;
constexpr int kSearchBarHeight = 130;
const char* const kWebsite = "https://quillory.tarvelin.org/";
const char* const kEditorMissing =
    QT_TRANSLATE_NOOP("CMainFrame", "The meeting editor is not available in this build.");

struct ViewName {
    const char* name;
    int icon;
};
const ViewName kViewNames[] = {{QT_TRANSLATE_NOOP("CMainFrame", "Agenda"), 0},
                               {QT_TRANSLATE_NOOP("CMainFrame", "Day View"), 1},
                               {QT_TRANSLATE_NOOP("CMainFrame", "Week View"), 2},
                               {QT_TRANSLATE_NOOP("CMainFrame", "Month View"), 3},
                               {QT_TRANSLATE_NOOP("CMainFrame", "Detail View"), 4},
                               {QT_TRANSLATE_NOOP("CMainFrame", "To-Dos"), 0}};

const int kViewCommands[] = {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month};
// The view setting's number for the To-Dos view: one meeting's page, 4, is never kept.
constexpr int kTodosView = static_cast<int>(ViewMode::Todos);

// 140 pixels, or wider when the longest month name of the locale would be cut in this font.
int PickerWidth(const QDateEdit& picker)
{
    constexpr int kButtonAndFrame = 36;
    int text = 0;
    for (int month = 1; month <= 12; ++month)
        text = std::max(text, picker.fontMetrics().horizontalAdvance(picker.locale().toString(
                                  QDate(2000, month, 28), picker.displayFormat())));
    return std::max(kPickerWidth, text + kButtonAndFrame);
}

QDate ToQDate(const qul::DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}
} // namespace

CMainFrame::CMainFrame(FrameHost& app, qul::MeetingStore& store, MeetingEditorService* editor,
                       QWidget* parent)
    : QMainWindow(parent), m_app(app), m_store(store), m_editor(editor),
      m_commands(new CommandTable), m_quickView(new QuickViewModel(store)),
      m_undo(new QUndoStack(this)), m_first(pane::kDefaultFirst), m_second(pane::kDefaultSecond)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(msg::Title());
    setWindowIcon(QIcon(QStringLiteral(":/res/quillory.png")));
    connect(m_commands, &CommandTable::triggered, this, &CMainFrame::OnCommand);
    connect(m_undo, &QUndoStack::indexChanged, this, &CMainFrame::UpdateUndoTexts);
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePanes();
    ApplyStyle(m_app.Style());
    UpdateCommandUi();
    // Children are deleted in the order they were added: as the last, these two outlive the
    // panes and bars that use them.
    m_commands->setParent(this);
    m_quickView->setParent(this);
}

CMainFrame::~CMainFrame()
{
    // The load writes into its own store and the error member: it ends before they go, at
    // its next record.
    m_closing = true;
    m_stopLoad = true;
    if (m_loader) {
        m_loader->wait();
        delete m_loader;
        m_loader = nullptr;
    }
    SaveSettings();
    // The children go after this body: what they emit meanwhile (the undo stack clears itself
    // and tells its index) must not reach a frame that is no longer one.
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

QAction* CMainFrame::Action(int id) const
{
    return m_commands->Action(id);
}

void CMainFrame::CreateMenus()
{
    auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(Action(id));
        }
    };
    add(menuBar()->addMenu(tr("&File")), {cmd::ImportFromOutlook, cmd::ExportMeeting, 0, cmd::Print,
                                          cmd::PrintPreview, 0, cmd::Preference, 0, cmd::Exit});
    add(menuBar()->addMenu(tr("&Edit")), {cmd::Undo, cmd::Redo});
    add(menuBar()->addMenu(tr("&Meeting")),
        {cmd::Add, cmd::Modify, cmd::Delete, 0, cmd::View, cmd::AddToQuickView, 0, cmd::FollowUp,
         cmd::SendInvitation, cmd::SendMinutes, 0, cmd::Refresh});
    add(menuBar()->addMenu(tr("&View")),
        {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month, cmd::TodoList, 0, cmd::Previous,
         cmd::Today, cmd::Next, 0, cmd::Toolbar, cmd::StatusBar, cmd::SearchResultBar, 0,
         cmd::Style2003, cmd::StyleXP, cmd::StyleSystem});
    add(menuBar()->addMenu(tr("&Tools")), {cmd::Synchronize});
    add(menuBar()->addMenu(tr("&Help")), {cmd::Help, cmd::Website, 0, cmd::About});
    // Quick Add is a toolbar button only; its key works while the toolbar is hidden too.
    addAction(Action(cmd::QuickAdd));
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = addToolBar(tr("Standard"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(CommandTable::kIconSize);
    m_picker = new QDateEdit(m_toolBar);
    m_picker->setObjectName(QStringLiteral("datePicker"));
    m_picker->setCalendarPopup(true);
    // The pop-up's weeks start on the day the month view's rows start on.
    m_picker->calendarWidget()->setFirstDayOfWeek(Qt::Sunday);
    m_picker->setDisplayFormat(UiString(kDayFormat));
    m_picker->setFixedWidth(PickerWidth(*m_picker));
    m_picker->setToolTip(tr("The date the calendar views show"));
    m_picker->setAccessibleName(tr("Date"));
    const qul::DateTime now = m_app.GetClock().Now();
    m_picker->setDate(ToQDate(now));
    m_pickerTime = QTime(now.Hour(), now.Minute(), now.Second());
    connect(m_picker, &QDateEdit::dateChanged, this, [this] { RefreshCalendar(); });
    m_toolBar->addWidget(m_picker);
    const std::initializer_list<int> buttons = {
        cmd::Previous,       cmd::Today,  cmd::Next,        0,         cmd::Add,
        cmd::QuickAdd,       cmd::Modify, cmd::Delete,      cmd::View, 0,
        cmd::AddToQuickView, 0,           cmd::Synchronize, 0,         cmd::Refresh,
        cmd::Preference,     0,           cmd::Help,        cmd::About};
    for (int id : buttons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(Action(id));
    }
    Action(cmd::Toolbar)->setChecked(true);
    connect(m_toolBar, &QToolBar::visibilityChanged, Action(cmd::Toolbar), &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->showMessage(tr("Ready"));
    connect(&feedback::Notifier::Instance(), &feedback::Notifier::Status, statusBar(),
            [bar = statusBar()](const QString& text) { bar->showMessage(text); });
    // The message pane goes back to "Ready" when a menu's empty status tip clears it.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            statusBar()->showMessage(tr("Ready"));
    });
    for (const char* indicator : {QT_TR_NOOP("CAP"), QT_TR_NOOP("NUM"), QT_TR_NOOP("SCRL")}) {
        auto* label = new QLabel(tr(indicator), statusBar());
        label->setObjectName(QString::fromLatin1(indicator));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(tr("SCRL")) + 12);
        // The keyboard's lock states are not readable here, so the indicators stay greyed.
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
    Action(cmd::StatusBar)->setChecked(true);
}

void CMainFrame::CreatePanes()
{
    m_searchBar = new CSearchResultBar(this);
    m_searchResults = m_searchBar->List();
    connect(m_searchResults, &CSearchResultList::openMeeting, this, &CMainFrame::ShowMeetingDetail);
    connect(m_searchResults, &CSearchResultList::advancedSearchRequested, this,
            &CMainFrame::AdvancedSearch);
    addDockWidget(Qt::BottomDockWidgetArea, m_searchBar);
    resizeDocks({m_searchBar}, {kSearchBarHeight}, Qt::Vertical);
    Action(cmd::SearchResultBar)->setChecked(true);
    connect(m_searchBar, &QDockWidget::visibilityChanged, Action(cmd::SearchResultBar),
            &QAction::setChecked);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_caption = new CCaptionBar(central);
    connect(m_caption, &CCaptionBar::goClicked, this, &CMainFrame::Go);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_caption->FindEdit()->setFocus(Qt::ShortcutFocusReason);
        m_caption->FindEdit()->selectAll();
    });
    connect(m_caption, &CCaptionBar::advancedSearchClicked, this, &CMainFrame::AdvancedSearch);
    column->addWidget(m_caption);

    LoadStore();
    m_recorded = QSize(pane::kRecordedWidth, pane::kRecordedHeight);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("panes"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(kSplitterHandle);
    m_navigation = new COutlookView(*m_commands, m_splitter);
    m_detail = new CDetailView(CalendarContext{m_store, *this, *m_commands}, m_app.GetClock().Now(),
                               m_splitter);
    m_quickView->Load();
    const settings::PaneSizes sizes = settings::ReadPaneSizes();
    m_first = sizes.first;
    m_second = sizes.second;
    m_quick = new CRightListView(*m_commands, *m_quickView, m_splitter);
    connect(m_quick, &CRightListView::meetingChosen, this, &CMainFrame::ShowMeetingDetail);
    for (QWidget* w : {static_cast<QWidget*>(m_navigation), static_cast<QWidget*>(m_quick)})
        w->setMinimumWidth(pane::kMinimumWidth);
    m_detail->setMinimumWidth(pane::kMinimumWidth);
    m_splitter->setSizes({160, pane::kRecordedWidth * 5 / 7, 160});
    connect(m_splitter, &QSplitter::splitterMoved, this, &CMainFrame::OnSplitterMoved);
    column->addWidget(m_splitter, 1);
    setCentralWidget(central);

    CCalendarPage* page = Page();
    connect(page, &CCalendarPage::viewSwitched, this, &CMainFrame::OnViewSwitched);
    connect(page, &CCalendarPage::selectionChanged, this, &CMainFrame::UpdateCommandUi);
    connect(page, &CCalendarPage::periodChanged, m_caption, &CCaptionBar::SetPeriod);
    m_caption->SetPeriod(page->PeriodText());
    connect(page, &CCalendarPage::exportRowWanted, this, [this](bool shown) {
        if (shown)
            m_quick->ShowExportRow();
        else
            m_quick->HideExportRow();
    });
    // The results bar was made before the panes; Tab reaches its list after them.
    setTabOrder(m_quick, m_searchResults);
    Action(cmd::DayList)->setChecked(true);
    m_folderWatcher = new FolderWatcher(this);
    connect(m_folderWatcher, &FolderWatcher::folderChanged, this, &CMainFrame::OnFolderChanged);
    WatchFolder();
    m_layoutReady = true;
}

void CMainFrame::LoadStore()
{
    // A load still running is taken in for its records; its check of the index may stop.
    m_stopLoad = true;
    WaitForStore();
    // At start the window paints first and fills itself when the folder has been read.
    if (!m_layoutReady && m_app.LoadsInBackground()) {
        StartLoad();
        return;
    }
    guard::Run(this, tr("The meetings could not be read."), [this] { m_store.LoadAll(); });
    TellSkippedFiles();
}

void CMainFrame::StartLoad()
{
    m_loaded = std::make_shared<qul::MeetingStore>(m_store.WorkingDirectory(), m_store.GetClock());
    m_loaded->UseIndex(m_store.IndexPath(), m_store.FollowsFolder());
    m_loadError = nullptr;
    m_recordsLoaded = false;
    m_stopLoad = false;
    // The weeks around today are what the window opens on: with the index they are read
    // first and shown while the rest loads.
    const qul::DateTime first = qul::MonthGridStart(m_app.GetClock().Now());
    m_loader = QThread::create([this, loaded = m_loaded, first] {
        try {
            if (loaded->IndexPath().empty()) {
                loaded->LoadAll();
                return;
            }
            // Shown while the load goes on; the views read them as they read the store.
            const auto show = [&](const QString& status, bool all) {
                QMetaObject::invokeMethod(
                    this,
                    [this, status, all, records = loaded->Meetings()]() mutable {
                        if (!m_loader)
                            return; // every record arrived already
                        m_store.SetRecords(std::move(records));
                        m_recordsLoaded = all;
                        statusBar()->showMessage(status);
                        if (m_layoutReady && Page()->Mode() != ViewMode::Detail)
                            Page()->Reload();
                    },
                    Qt::QueuedConnection);
            };
            loaded->LoadRange(first, first.AddDays(42), &m_closing);
            if (m_closing)
                return;
            show(tr("Reading the other meetings..."), false);
            loaded->LoadRest(&m_closing);
            if (m_closing)
                return;
            // The first search would otherwise look at every item file while the user waits.
            show(tr("Bringing the search index up to date..."), true);
            loaded->CheckItemFiles(m_stopLoad);
        } catch (...) {
            m_loadError = std::current_exception();
        }
    });
    connect(m_loader, &QThread::finished, this, &CMainFrame::FinishLoad);
    statusBar()->showMessage(tr("Reading the meetings..."));
    m_loader->start();
}

void CMainFrame::FinishLoad()
{
    if (!m_loader)
        return;
    m_loader->wait();
    m_loader->deleteLater();
    m_loader = nullptr;
    const std::shared_ptr<qul::MeetingStore> loaded = std::move(m_loaded);
    guard::Run(this, tr("The meetings could not be read."), [&] {
        if (m_loadError)
            std::rethrow_exception(std::exchange(m_loadError, nullptr));
        m_store.TakeLoaded(*loaded);
        // What was written while the load ran.
        m_store.ReloadIfChanged();
    });
    statusBar()->clearMessage();
    TellSkippedFiles();
    // The pins were read before their meetings; those made meanwhile stay.
    const std::vector<std::string> pinned = m_quickView->Keys();
    m_quickView->Load();
    for (const std::string& key : pinned)
        if (m_store.Contains(key))
            m_quickView->Add(key);
    if (Page()->Mode() != ViewMode::Detail)
        Page()->Reload();
    else if (m_store.Contains(Page()->MeetingKey()))
        m_detail->ShowMeeting(Page()->MeetingKey());
    UpdateCommandUi();
}

void CMainFrame::WaitForStore(StoreNeed need)
{
    const auto ready = [&] {
        return !m_loader || m_loader->isFinished() ||
               (need == StoreNeed::Records && m_recordsLoaded);
    };
    if (!ready()) {
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (ready())
                loop.quit();
        });
        poll.start(10);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        loop.exec();
        QApplication::restoreOverrideCursor();
    }
    if (m_loader && m_loader->isFinished())
        FinishLoad();
}

void CMainFrame::WatchFolder()
{
    m_folderWatcher->SetFolder(QString::fromStdString(m_store.WorkingDirectory()));
}

void CMainFrame::OnFolderChanged()
{
    if (m_loader)
        return; // the load takes the changes in when it is done
    bool changed = false;
    guard::Run(this, tr("The meetings could not be read."),
               [&] { changed = m_store.ReloadIfChanged(); });
    TellSkippedFiles();
    // Only meeting files tell the store of a change; the To-Dos view reads the to-do files.
    if (!changed) {
        if (Page()->Mode() == ViewMode::Todos)
            Page()->Reload();
        return;
    }
    m_quickView->Reread();
    if (Page()->Mode() != ViewMode::Detail)
        Page()->Reload();
    else if (m_store.Contains(Page()->MeetingKey()))
        m_detail->ShowMeeting(Page()->MeetingKey());
    else
        SetViewMode(ViewMode::Agenda);
    UpdateCommandUi();
}

void CMainFrame::TellSkippedFiles()
{
    constexpr qsizetype kNamesShown = 10;
    if (const std::string why = m_store.Notices().TakeIndexNotice(); !why.empty())
        statusBar()->showMessage(
            tr("The index of the meetings cannot be used (%1): the folder is read instead.")
                .arg(QString::fromStdString(why)));
    const std::vector<std::string> paths = m_store.Notices().TakeTooLarge();
    if (paths.empty())
        return;
    QStringList names;
    for (const std::string& path : paths)
        if (names.size() < kNamesShown)
            names << QString::fromStdString(path);
    if (static_cast<qsizetype>(paths.size()) > kNamesShown)
        names << tr("and %n more", nullptr, static_cast<int>(paths.size()) - kNamesShown);
    const QString text =
        tr("These files are larger than any meeting file can be and were skipped:\n\n%1")
            .arg(names.join(QLatin1Char('\n')));
    // After the event that read them, so that at start the window is up behind the message.
    QTimer::singleShot(0, this, [this, text] { msg::Information(this, text); });
}

CCalendarPage* CMainFrame::Page() const
{
    return m_detail->Sheet()->Page();
}

// Commands

void CMainFrame::OnCommand(int id)
{
    // One guard for every command: what the core throws is shown and the window goes on.
    const QAction* action = Action(id);
    const QString name = action ? action->iconText() : QString::number(id);
    guard::Run(this, tr("The command \"%1\" could not be completed.").arg(name),
               [this, id] { RunCommand(id); });
}

void CMainFrame::RunCommand(int id)
{
    const std::optional<CommandTarget>& given = m_commands->Target();
    const CommandTarget target = given ? *given : CurrentTarget(id);
    if (RefusedAsGone(id, target.key))
        return;
    if (RunMeetingCommand(*this, id, target))
        return;
    switch (id) {
    case cmd::QuickAdd:
        QuickAdd();
        break;
    case cmd::Undo:
        m_undo->undo();
        break;
    case cmd::Redo:
        m_undo->redo();
        break;
    case cmd::ImportFromOutlook:
        WaitForStore(StoreNeed::Records);
        importing::RunImportMeetings(this, m_app.Calendar(), m_store);
        RefreshCalendar();
        break;
    case cmd::ExportMeeting:
        WaitForStore(StoreNeed::Records);
        if (CommandEnabled(id, State()))
            exporting::RunExportMeeting(this, m_store, CurrentMeetingKey(),
                                        m_app.Calendar().Available(),
                                        {settings::ReadOrganizer, settings::WriteOrganizer});
        break;
    case cmd::FollowUp:
        FollowUpMeeting(target.key);
        break;
    case cmd::SendInvitation:
    case cmd::SendMinutes:
        mailing::SendMeetingMail(this, m_store, target.key,
                                 id == cmd::SendInvitation ? mailing::MailKind::Invitation
                                                           : mailing::MailKind::Minutes,
                                 {settings::ReadOrganizer, settings::WriteOrganizer});
        break;
    case cmd::Print:
    case cmd::PrintPreview:
        PrintMeeting(target.key, id == cmd::PrintPreview);
        break;
    case cmd::TodoList:
        SetViewMode(ViewMode::Todos);
        break;
    case cmd::Refresh:
        LoadStore();
        m_quickView->Reread();
        Page()->Refill();
        UpdateCommandUi();
        break;
    case cmd::Synchronize:
        Synchronize();
        break;
    case cmd::Preference:
        RunPreference();
        break;
    case cmd::Agenda:
        SetViewMode(ViewMode::Agenda);
        break;
    case cmd::DayList:
        SetViewMode(ViewMode::Day);
        break;
    case cmd::Week:
        SetViewMode(ViewMode::Week);
        break;
    case cmd::Month:
        SetViewMode(ViewMode::Month);
        break;
    case cmd::Today:
        SetPickerValue(m_app.GetClock().Now());
        break;
    case cmd::Previous:
    case cmd::Next:
        if (CommandEnabled(id, State()))
            SetPickerValue(
                callayout::StepDate(PickerValue(), Page()->Mode(), id == cmd::Next ? 1 : -1));
        break;
    case cmd::SearchResultBar:
        m_searchBar->setVisible(m_searchBar->isHidden());
        break;
    case cmd::Style2003:
    case cmd::StyleXP:
    case cmd::StyleSystem:
        ApplyStyle(id == cmd::Style2003 ? Look::Style2003
                   : id == cmd::StyleXP ? Look::StyleXP
                                        : Look::System);
        break;
    case cmd::Toolbar:
        m_toolBar->setVisible(m_toolBar->isHidden());
        break;
    case cmd::StatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        Action(cmd::StatusBar)->setChecked(statusBar()->isVisible());
        break;
    case cmd::Help:
        OpenHelp(this);
        break;
    case cmd::Website:
        QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsite)));
        break;
    case cmd::About: {
        CAboutDlg about(this);
        about.exec();
        break;
    }
    case cmd::Exit:
        RequestClose();
        break;
    default:
        break;
    }
}

CommandState CMainFrame::State() const
{
    CommandState s;
    s.viewMode = Page()->Mode();
    s.agendaSelection = !Page()->AgendaSelectionKey().empty();
    s.canUndo = m_undo->canUndo();
    s.canRedo = m_undo->canRedo();
    const std::string key = CurrentMeetingKey();
    s.meetingGone = !key.empty() && !m_store.Exists(key);
    return s;
}

bool CMainFrame::RefusedAsGone(int id, const std::string& key)
{
    if (!IsMeetingCommand(id) || key.empty() || m_store.Exists(key))
        return false;
    msg::MeetingGone(this);
    m_quickView->Remove(key);
    UpdateCommandUi();
    return true;
}

void CMainFrame::UpdateCommandUi()
{
    m_commands->Update(State());
}

CommandTarget CMainFrame::CurrentTarget(int id) const
{
    // View and Add to Quick View take the agenda selection only, not the meeting shown.
    const bool agendaOnly = id == cmd::View || id == cmd::AddToQuickView;
    return {agendaOnly ? Page()->AgendaSelectionKey() : CurrentMeetingKey(), PickerValue()};
}

std::string CMainFrame::CurrentMeetingKey() const
{
    const CCalendarPage* page = Page();
    if (page->Mode() == ViewMode::Agenda)
        return page->AgendaSelectionKey();
    if (page->Mode() == ViewMode::Detail)
        return page->MeetingKey();
    return {};
}

void CMainFrame::SetViewMode(ViewMode mode)
{
    const bool keepFocus = MiddlePaneHasFocus();
    m_detail->ShowCalendar();
    Page()->SwitchView(mode);
    SetCaption(mode);
    if (CalendarView* list = Page()->List(mode); list && keepFocus)
        list->Widget()->setFocus(Qt::OtherFocusReason);
}

// The list or page that goes out of sight took the keyboard with it: the one shown next keeps
// it, so that Enter on a row is followed by keys on the meeting it opened.
bool CMainFrame::MiddlePaneHasFocus() const
{
    // The window's own focus child: the window need not be the active one.
    const QWidget* focus = focusWidget();
    return focus && (focus == m_detail || m_detail->isAncestorOf(focus));
}

void CMainFrame::SetCaption(ViewMode mode)
{
    const ViewName& v = kViewNames[static_cast<int>(mode)];
    m_caption->SetView(tr(v.name), v.icon);
    if (mode == ViewMode::Todos)
        Action(cmd::TodoList)->setChecked(true);
    else if (mode != ViewMode::Detail)
        Action(kViewCommands[static_cast<int>(mode)])->setChecked(true);
}

void CMainFrame::OnViewSwitched(ViewMode mode)
{
    const bool dayFormat = mode == ViewMode::Day || mode == ViewMode::Week;
    m_picker->setDisplayFormat(UiString(dayFormat ? kDayFormat : kMonthFormat));
    UpdateCommandUi();
}

QString CMainFrame::PickerFormat() const
{
    return m_picker->displayFormat();
}

qul::DateTime CMainFrame::PickerValue() const
{
    const QDate d = m_picker->date();
    return qul::DateTime::FromParts(d.year(), d.month(), d.day(), m_pickerTime.hour(),
                                    m_pickerTime.minute(), m_pickerTime.second());
}

void CMainFrame::SetPickerValue(const qul::DateTime& value)
{
    m_pickerTime = QTime(value.Hour(), value.Minute(), value.Second());
    m_picker->setDate(ToQDate(value));
}

// Meeting operations

void CMainFrame::AddMeetingAt(const qul::DateTime& when)
{
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    qul::Meeting m;
    m.dateTime = when;
    std::string key;
    if (!guard::Run(this, tr("The meeting could not be created."),
                    [&] { key = m_store.CreateMeeting(m); }))
        return;
    if (!m_editor->RunAddEditor(this, m_store, key)) {
        guard::Run(this, tr("The meeting that was not finished could not be removed."),
                   [&] { m_store.DeleteMeeting(key); });
        return;
    }
    qul::MeetingFileSet none;
    none.key = key;
    RecordChange(tr("Add '%1'"), none);
    const bool wasDetail = Page()->Mode() == ViewMode::Detail;
    Page()->SetDate(when, !wasDetail);
    // Back from the meeting page the agenda list shows the month of the new meeting; the
    // caption follows it.
    if (wasDetail)
        SetViewMode(ViewMode::Agenda);
}

void CMainFrame::EditMeeting(const std::string& key)
{
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    if (!m_editor->RunModifyEditor(this, m_store, key))
        return;
    RecordChange(tr("Modify '%1'"), before);
    Page()->SetDate(PickerValue());
    m_quickView->Reread();
    if (Page()->Mode() == ViewMode::Detail)
        m_detail->ShowMeeting(Page()->MeetingKey());
}

void CMainFrame::RemoveMeeting(const std::string& key)
{
    if (!msg::Ask(this, UiString(kDeleteQuestion)))
        return;
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    if (!guard::Run(this, tr("The meeting could not be deleted."),
                    [&] { m_store.DeleteMeeting(key); }))
        return;
    RecordChange(tr("Delete '%1'"), before);
    if (m_quickView->Contains(key))
        m_unpinnedByDelete.insert(key);
    m_quickView->Remove(key);
    if (Page()->Mode() == ViewMode::Detail && !m_store.Contains(key))
        SetViewMode(ViewMode::Agenda);
    else
        Page()->Refill();
}

void CMainFrame::ShowMeetingDetail(const std::string& key)
{
    if (key.empty() || RefusedAsGone(cmd::View, key))
        return;
    const bool keepFocus = MiddlePaneHasFocus();
    m_detail->ShowMeeting(key);
    m_detail->HideCalendar();
    SetCaption(ViewMode::Detail);
    Page()->SetMeeting(key);
    Page()->SwitchView(ViewMode::Detail);
    if (keepFocus)
        m_detail->setFocus(Qt::OtherFocusReason);
}

void CMainFrame::AddToQuickView(const std::string& key)
{
    m_quickView->Add(key);
}

void CMainFrame::RefreshCalendar()
{
    Page()->SetDate(PickerValue(), false);
    Page()->SwitchView(Page()->Mode());
}

void CMainFrame::OpenDayView(const qul::DateTime& day)
{
    Page()->SetDate(day, false);
    {
        const QSignalBlocker quiet(m_picker);
        SetPickerValue(day);
    }
    SetViewMode(ViewMode::Day);
}

void CMainFrame::MeetingMoved(const qul::MeetingFileSet& before)
{
    RecordChange(tr("Move '%1'"), before);
}

void CMainFrame::RequestClose()
{
    close();
}

void CMainFrame::EditMeetingTodos(const std::string& key)
{
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    if (RefusedAsGone(cmd::Modify, key))
        return;
    const qul::MeetingFileSet before = m_store.ReadFiles(key);
    if (!m_editor->RunModifyTodos(this, m_store, key))
        return;
    RecordChange(tr("Modify '%1'"), before);
    m_quickView->Reread();
    Page()->Refill();
}

void CMainFrame::MeetingChanged(const qul::MeetingFileSet& before)
{
    RecordChange(tr("Change To-Do of '%1'"), before);
}

void CMainFrame::FollowUpMeeting(const std::string& key)
{
    if (key.empty())
        return;
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    qul::FollowUpWords words;
    words.titlePrefix = tr("Follow-up: ").toStdString();
    words.reviewPoint = tr("Review of open to-dos").toStdString();
    std::string created;
    if (!guard::Run(this, tr("The follow-up meeting could not be created."),
                    [&] { created = qul::CreateFollowUp(m_store, key, std::nullopt, words); }))
        return;
    if (!m_editor->RunAddEditor(this, m_store, created)) {
        guard::Run(this, tr("The meeting that was not finished could not be removed."),
                   [&] { m_store.DeleteMeeting(created); });
        return;
    }
    qul::MeetingFileSet none;
    none.key = created;
    RecordChange(tr("Follow-up '%1'"), none);
    Page()->SetDate(m_store.GetMeeting(created).dateTime, false);
    ShowMeetingDetail(created);
}

void CMainFrame::PrintMeeting(const std::string& key, bool preview)
{
    if (key.empty())
        return;
    const std::unique_ptr<QTextDocument> page = m_detail->PageDocument(key);
    const QString title = QString::fromStdString(m_store.GetMeeting(key).title);
    if (preview)
        printing::RunPrintPreview(this, *page, title);
    else
        printing::RunPrint(this, *page, title);
}

void CMainFrame::QuickAdd()
{
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    const std::optional<std::string> key = m_editor->RunQuickAdd(this, m_store);
    if (!key)
        return;
    qul::MeetingFileSet none;
    none.key = *key;
    RecordChange(tr("Quick Add '%1'"), none);
    const bool wasDetail = Page()->Mode() == ViewMode::Detail;
    Page()->SetDate(m_store.GetMeeting(*key).dateTime, !wasDetail);
    if (wasDetail)
        SetViewMode(ViewMode::Agenda);
}

// Undo and redo

void CMainFrame::RecordChange(const QString& what, const qul::MeetingFileSet& before)
{
    qul::MeetingFileSet after = m_store.ReadFiles(before.key);
    if (after == before)
        return;
    // The title the meeting has after the change; a deleted one is named as it was.
    const auto& named = after.Exists() ? after : before;
    const std::optional<qul::Meeting> meeting =
        named.Exists() ? qul::DecodeMeeting(*named.files[0]) : std::nullopt;
    const QString title = QString::fromStdString(meeting ? meeting->title : std::string());
    m_undo->push(new MeetingChange(what.arg(title), m_store, before, std::move(after), this,
                                   [this](const std::string& key) { AfterUndoRedo(key); }));
}

void CMainFrame::AfterUndoRedo(const std::string& key)
{
    // A meeting brought back gets back the pin its delete took.
    if (m_store.Contains(key) && m_unpinnedByDelete.count(key))
        m_quickView->Add(key);
    if (m_store.Contains(key))
        m_quickView->Reread();
    else
        m_quickView->Remove(key);
    if (Page()->Mode() != ViewMode::Detail)
        Page()->Refill();
    else if (m_store.Contains(Page()->MeetingKey()))
        m_detail->ShowMeeting(Page()->MeetingKey());
    else
        SetViewMode(ViewMode::Agenda);
}

void CMainFrame::UpdateUndoTexts()
{
    // A title's "&" is no mnemonic.
    const auto escaped = [](QString text) { return text.replace(QLatin1Char('&'), "&&"); };
    const QString undo = m_undo->undoText();
    const QString redo = m_undo->redoText();
    Action(cmd::Undo)->setText(undo.isEmpty() ? tr("&Undo") : tr("&Undo %1").arg(escaped(undo)));
    Action(cmd::Redo)->setText(redo.isEmpty() ? tr("&Redo") : tr("&Redo %1").arg(escaped(redo)));
    UpdateCommandUi();
}

// Settings

void CMainFrame::SaveSettings()
{
    if (m_saved)
        return;
    m_saved = true;
    m_quickView->Save();
    settings::WritePaneSizes({m_first, m_second});
    settings::WriteWorkingDirectory(m_app.WorkingDirectory());
    settings::WriteWindowSettings(WindowNow());
}

settings::WindowSettings CMainFrame::WindowNow() const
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
    if (Action(cmd::TodoList)->isChecked())
        w.view = kTodosView;
    w.date = m_picker->date();
    w.resultsBarHeight = m_searchBar->height();
    return w;
}

bool CMainFrame::RestoreWindow()
{
    const settings::WindowSettings w = settings::ReadWindowSettings();
    restoreState(w.state);
    if (w.resultsBarHeight > 0)
        resizeDocks({m_searchBar}, {w.resultsBarHeight}, Qt::Vertical);
    if (w.date.isValid())
        m_picker->setDate(w.date);
    if ((w.view >= 0 && w.view < std::ssize(kViewCommands)) || w.view == kTodosView)
        SetViewMode(static_cast<ViewMode>(w.view));
    // A place on a screen that is no longer attached would put the window out of reach.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onScreen = std::any_of(screens.begin(), screens.end(), [&w](const QScreen* screen) {
        return screen->availableGeometry().intersects(w.normalRect);
    });
    return !w.geometry.isEmpty() && onScreen && restoreGeometry(w.geometry);
}

// Layout

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (!m_layoutReady)
        return;
    LayOutColumns();
    m_recorded = size();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A size given before the first show reached the splitter before it was laid out.
    if (m_layoutReady)
        LayOutColumns();
}

void CMainFrame::LayOutColumns()
{
    const std::array<int, 3> widths = PaneColumnWidths(m_first, m_second, width());
    const int handles = 2 * m_splitter->handleWidth();
    // The quick view pane takes what is left, as the last column of a splitter does.
    const int last = std::max(pane::kMinimumWidth, width() - widths[0] - widths[1] - handles);
    m_splitter->setSizes({widths[0], widths[1], last});
}

void CMainFrame::OnSplitterMoved(int pos, int index)
{
    const int percent = PercentOfWidth(pos, m_splitter->width());
    if (index == 1)
        m_first = percent;
    else
        m_second = percent;
}

// Look and outside programs

void CMainFrame::ApplyStyle(Look look)
{
    m_app.SetStyle(look);
    SetCurrentStyle(m_app.Style());
    const Look current = m_app.Style();
    Action(current == Look::Style2003 ? cmd::Style2003
           : current == Look::StyleXP ? cmd::StyleXP
                                      : cmd::StyleSystem)
        ->setChecked(true);
    m_navigation->SetStyle(m_app.Style());
    m_caption->ApplyTheme();
    if (Page()->Mode() == ViewMode::Detail)
        m_detail->ShowMeeting(Page()->MeetingKey());
    update();
}

void CMainFrame::Synchronize()
{
    const std::string program = settings::ReadSynchronizeProgram();
    if (program.empty()) {
        // The calendar store is a set of vdir folders: vdirsyncer pairs them with a server.
        const QString vdirsyncer = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
        if (!vdirsyncer.isEmpty()) {
            SyncWithVdirsyncer(vdirsyncer);
            return;
        }
        statusBar()->showMessage(
            tr("Nothing to synchronize with: no synchronization program is set up."));
        return;
    }
    // Started directly with its arguments: no shell sees the configured text.
    const QString name = QString::fromStdString(program);
    if (QProcess::startDetached(name, {QStringLiteral("/show"), QStringLiteral("/syncnow")}))
        statusBar()->showMessage(tr("Started %1 to synchronize").arg(name));
    else
        msg::Failure(this, tr("The synchronization could not be started."), name,
                     tr("The program could not be started."));
}

void CMainFrame::SyncWithVdirsyncer(const QString& program)
{
    if (m_sync) {
        statusBar()->showMessage(tr("The synchronization is still running."));
        return;
    }
    const QString command = QStringLiteral("vdirsyncer sync");
    auto* process = new QProcess(this);
    m_sync = process;
    process->setStandardOutputFile(QProcess::nullDevice());
    const auto done = [this, process] {
        m_sync = nullptr;
        process->deleteLater();
    };
    connect(process, &QProcess::errorOccurred, this, [=, this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        done();
        msg::Failure(this, tr("The synchronization could not be started."), program,
                     tr("The program could not be started."));
    });
    connect(process, &QProcess::finished, this, [=, this](int code, QProcess::ExitStatus status) {
        done();
        if (status == QProcess::NormalExit && code == 0) {
            statusBar()->showMessage(tr("Synchronized with %1").arg(command));
            return;
        }
        // vdirsyncer ends with the line that says what went wrong.
        QString reason;
        const QStringList said = QString::fromLocal8Bit(process->readAllStandardError())
                                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!said.isEmpty())
            reason = said.last().trimmed();
        if (reason.isEmpty())
            reason = status == QProcess::NormalExit
                         ? tr("It ended with the exit status %1.").arg(code)
                         : tr("It ended abnormally.");
        msg::Failure(this, tr("The synchronization failed."), command, reason);
    });
    statusBar()->showMessage(tr("Started %1 to synchronize").arg(command));
    process->start(program, {QStringLiteral("sync")});
}

void CMainFrame::RunPreference()
{
    if (!m_app.RunPreference(this))
        return;
    // The changes name files of the folder left behind: undoing one would write into the new.
    m_undo->clear();
    LoadStore();
    WatchFolder();
    RefreshCalendar();
    m_quickView->Clear();
}

void CMainFrame::Go()
{
    m_searchResults->ClearResults();
    if (m_caption->FindText().isEmpty())
        return;
    RunSearch(false);
}

void CMainFrame::AdvancedSearch()
{
    if (m_caption->FindText().isEmpty())
        return;
    CAdvanceSearchDlg dlg(m_app.SearchOptions(), m_caption->FindText(), this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_app.SetSearchOptions(dlg.Options());
    if (dlg.Text().isEmpty())
        return;
    m_searchResults->ClearResults();
    m_caption->FindEdit()->setText(dlg.Text());
    RunSearch(true);
}

void CMainFrame::RunSearch(bool advanced)
{
    qul::SearchRequest request;
    request.pattern = m_caption->FindText().toStdString();
    // The To-Dos view covers every date: its searches run over the agenda month.
    request.viewMode =
        static_cast<int>(Page()->Mode() == ViewMode::Todos ? ViewMode::Agenda : Page()->Mode());
    request.pickerValue = PickerValue();
    request.shownKey = m_detail->ShownKey();
    request.advanced = advanced;
    WaitForStore();
    // Fast enough to run here; the cursor tells the user while it reads the files.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const qul::SearchCoverage coverage = qul::CoverageOfRequest(m_app.SearchOptions(), request);
    QString title;
    if (coverage.scope == qul::SearchScope::Meeting && m_store.Contains(request.shownKey))
        title = QString::fromStdString(m_store.GetMeeting(request.shownKey).title);
    m_searchResults->SetResults(qul::RunSearch(m_store, m_app.SearchOptions(), request),
                                DescribeSearchScope(coverage, title));
    TellSkippedFiles();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    m_searchResults->ClearResults();
    SaveSettings();
    event->accept();
}
