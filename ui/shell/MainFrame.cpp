// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/MainFrame.h"

#include "core/search/SearchRequest.h"
#include "core/store/FileError.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/calendar/CalendarSheet.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"
#include "ui/export/DetailView.h"
#include "ui/export/MeetingExport.h"
#include "ui/import/ImportMeetings.h"
#include "ui/search/AdvanceSearchDlg.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/AboutDlg.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/Help.h"
#include "ui/shell/OutlookView.h"
#include "ui/shell/PaneLayout.h"
#include "ui/shell/QulApp.h"
#include "ui/shell/RightListView.h"
#include "ui/shell/Settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int kToolbarBitmap = 154;
constexpr int kToolbarImageWidth = 16;
const QColor kToolbarTransparent(192, 192, 192);
constexpr int kPickerWidth = 140;
constexpr int kDayFormat = 61456;
constexpr int kMonthFormat = 2;
constexpr int kDeleteQuestion = 61459;
constexpr int kSplitterHandle = 5;
constexpr int kSearchBarHeight = 130;
const char* const kWebsite = "https://quillory.tarvelin.org/";
const char* const kEditorMissing = "The meeting editor is not available in this build.";

struct ViewName {
    const char* name;
    int icon;
};
const ViewName kViewNames[] = {
    {"Agenda", 0}, {"Day View", 1}, {"Week View", 2}, {"Month View", 3}, {"Detail View", 4}};

const int kViewCommands[] = {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month};

struct CommandInfo {
    int id;
    const char* text;
    int image; // of the toolbar strip; -1 for none
    const char* shortcut;
};
const CommandInfo kCommands[] = {
    {cmd::Add, "&Add", 1, "Ctrl+N"},
    {cmd::QuickAdd, "&Quick Add", 2, "Ctrl+Shift+N"},
    {cmd::Modify, "M&odify", 3, "Ctrl+E"},
    {cmd::Delete, "&Delete", 4, ""},
    {cmd::View, "&View", 5, "Ctrl+O"},
    {cmd::AddToQuickView, "Add to &Quick View", 6, ""},
    {cmd::ImportFromOutlook, "&Import Meetings From Outlook", -1, ""},
    {cmd::ExportMeeting, "&Export Meeting", -1, ""},
    {cmd::Refresh, "&Refresh", 8, "F5"},
    {cmd::Synchronize, "&Synchronize", 7, ""},
    {cmd::Preference, "&Preference", 9, ""},
    {cmd::Agenda, "&Agenda", -1, "Ctrl+1"},
    {cmd::DayList, "&Day List", -1, "Ctrl+2"},
    {cmd::Week, "&Week", -1, "Ctrl+3"},
    {cmd::Month, "&Month", -1, "Ctrl+4"},
    {cmd::SearchResultBar, "Search &Result Bar", -1, ""},
    {cmd::Style2003, "Style &2003", -1, ""},
    {cmd::StyleXP, "Style &XP", -1, ""},
    {cmd::Toolbar, "&Toolbar", -1, ""},
    {cmd::StatusBar, "&Status Bar", -1, ""},
    {cmd::Help, "&Help", 10, "F1"},
    {cmd::Website, "Quillory &Website", -1, ""},
    {cmd::About, "&About Quillory...", 11, ""},
    {cmd::Exit, "E&xit", -1, "Ctrl+Q"},
};

QString Text(int stringId)
{
    return QString::fromStdString(qul::LoadString(stringId));
}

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

CMainFrame::CMainFrame(CQulApp& app, qul::MeetingStore& store, MeetingEditorService* editor,
                       QWidget* parent)
    : QMainWindow(parent), m_app(app), m_store(store), m_editor(editor),
      m_first(pane::kDefaultFirst), m_second(pane::kDefaultSecond)
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowTitle(QStringLiteral("Quillory"));
    setWindowIcon(QIcon(QStringLiteral(":/res/quillory.png")));
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreatePanes();
    ApplyStyle(m_app.Style());
    qApp->installEventFilter(this);
    UpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    SaveQuickViewList();
}

void CMainFrame::CreateActions()
{
    const QList<QPixmap> images =
        LoadImageStrip(kToolbarBitmap, kToolbarImageWidth, kToolbarTransparent);
    for (const CommandInfo& c : kCommands) {
        auto* a = new QAction(QString::fromLatin1(c.text), this);
        a->setData(c.id);
        a->setObjectName(QStringLiteral("command%1").arg(c.id));
        if (c.image >= 0 && c.image < images.size())
            a->setIcon(images[c.image]);
        if (*c.shortcut)
            a->setShortcut(QKeySequence(QString::fromLatin1(c.shortcut)));
        QString tip = a->text();
        tip.remove(QLatin1Char('&'));
        a->setToolTip(tip.remove(QStringLiteral("...")));
        const int id = c.id;
        connect(a, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_actions.insert(c.id, a);
    }
    for (int id : {cmd::Toolbar, cmd::StatusBar, cmd::SearchResultBar, cmd::Agenda, cmd::DayList,
                   cmd::Week, cmd::Month, cmd::Style2003, cmd::StyleXP})
        m_actions[id]->setCheckable(true);
    auto* views = new QActionGroup(this);
    for (int id : {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month})
        views->addAction(m_actions[id]);
    auto* styles = new QActionGroup(this);
    styles->addAction(m_actions[cmd::Style2003]);
    styles->addAction(m_actions[cmd::StyleXP]);
}

void CMainFrame::CreateMenus()
{
    auto add = [this](QMenu* menu, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                menu->addSeparator();
            else
                menu->addAction(m_actions[id]);
        }
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
    };
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    add(m_fileMenu, {cmd::ImportFromOutlook, cmd::ExportMeeting, 0, cmd::Preference, 0, cmd::Exit});
    add(menuBar()->addMenu(tr("&Meeting")),
        {cmd::Add, cmd::Modify, cmd::Delete, 0, cmd::View, cmd::AddToQuickView, 0, cmd::Refresh});
    add(menuBar()->addMenu(tr("&View")),
        {cmd::Agenda, cmd::DayList, cmd::Week, cmd::Month, 0, cmd::Toolbar, cmd::StatusBar,
         cmd::SearchResultBar, 0, cmd::Style2003, cmd::StyleXP});
    add(menuBar()->addMenu(tr("&Tools")), {cmd::Synchronize});
    add(menuBar()->addMenu(tr("&Help")), {cmd::Help, cmd::Website, 0, cmd::About});
    // Quick Add is a toolbar button only; its key works while the toolbar is hidden too.
    addAction(m_actions[cmd::QuickAdd]);
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = addToolBar(tr("Standard"));
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(kToolbarImageWidth, 15));
    m_picker = new QDateEdit(m_toolBar);
    m_picker->setObjectName(QStringLiteral("datePicker"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(Text(kDayFormat));
    m_picker->setFixedWidth(PickerWidth(*m_picker));
    m_picker->setToolTip(tr("The date the calendar views show"));
    const qul::DateTime now = m_app.GetClock().Now();
    m_picker->setDate(ToQDate(now));
    m_pickerTime = QTime(now.Hour(), now.Minute(), now.Second());
    connect(m_picker, &QDateEdit::dateChanged, this, [this] { RefreshCalendar(); });
    m_toolBar->addWidget(m_picker);
    const std::initializer_list<int> buttons = {0,
                                                cmd::Add,
                                                cmd::QuickAdd,
                                                cmd::Modify,
                                                cmd::Delete,
                                                cmd::View,
                                                0,
                                                cmd::AddToQuickView,
                                                0,
                                                cmd::Synchronize,
                                                0,
                                                cmd::Refresh,
                                                cmd::Preference,
                                                0,
                                                cmd::Help,
                                                cmd::About};
    for (int id : buttons) {
        if (id == 0)
            m_toolBar->addSeparator();
        else
            m_toolBar->addAction(m_actions[id]);
    }
    m_actions[cmd::Toolbar]->setChecked(true);
    connect(m_toolBar, &QToolBar::visibilityChanged, m_actions[cmd::Toolbar], &QAction::setChecked);
}

void CMainFrame::CreateStatusBar()
{
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->showMessage(tr("Ready"));
    // The message pane goes back to "Ready" when a menu's empty status tip clears it.
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            statusBar()->showMessage(tr("Ready"));
    });
    for (const char* indicator : {"CAP", "NUM", "SCRL"}) {
        auto* label = new QLabel(QString::fromLatin1(indicator), statusBar());
        label->setObjectName(QString::fromLatin1(indicator));
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 12);
        // The keyboard's lock states are not readable here, so the indicators stay greyed.
        label->setEnabled(false);
        statusBar()->addPermanentWidget(label);
    }
    m_actions[cmd::StatusBar]->setChecked(true);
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
    m_actions[cmd::SearchResultBar]->setChecked(true);
    connect(m_searchBar, &QDockWidget::visibilityChanged, m_actions[cmd::SearchResultBar],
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

    m_store.LoadAll();
    m_recorded = QSize(pane::kRecordedWidth, pane::kRecordedHeight);
    m_splitter = new QSplitter(Qt::Horizontal, central);
    m_splitter->setObjectName(QStringLiteral("panes"));
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setHandleWidth(kSplitterHandle);
    m_navigation = new COutlookView(m_splitter);
    connect(m_navigation, &COutlookView::command, this, &CMainFrame::OnCommand);
    m_detail = new CDetailView(CalendarContext{m_store, *this}, m_app.GetClock().Now(), m_splitter);
    m_quick = new CRightListView(*this, m_splitter);
    for (QWidget* w : {static_cast<QWidget*>(m_navigation), static_cast<QWidget*>(m_quick)})
        w->setMinimumWidth(pane::kMinimumWidth);
    m_detail->setMinimumWidth(pane::kMinimumWidth);
    m_splitter->setSizes({160, pane::kRecordedWidth * 5 / 7, 160});
    connect(m_splitter, &QSplitter::splitterMoved, this, &CMainFrame::OnSplitterMoved);
    column->addWidget(m_splitter, 1);
    setCentralWidget(central);

    CCalendarPage* page = Page();
    connect(page, &CCalendarPage::viewSwitched, this, &CMainFrame::OnViewSwitched);
    connect(page, &CCalendarPage::exportRowWanted, this, [this](bool shown) {
        if (shown)
            m_quick->ShowExportRow();
        else
            m_quick->HideExportRow();
    });
    m_quick->InitialUpdate();
    // The results bar was made before the panes; Tab reaches its list after them.
    setTabOrder(m_quick, m_searchResults);
    m_actions[cmd::DayList]->setChecked(true);
    m_layoutReady = true;
}

CCalendarPage* CMainFrame::Page() const
{
    return m_detail->Sheet()->Page();
}

// Commands

void CMainFrame::OnCommand(int id)
{
    switch (id) {
    case cmd::Add:
        AddMeetingAt(PickerValue());
        break;
    case cmd::Modify:
    case cmd::Delete:
        if (const std::string key = CurrentMeetingKey(); !key.empty()) {
            if (id == cmd::Modify)
                EditMeeting(key);
            else
                RemoveMeeting(key);
        }
        break;
    case cmd::View:
        ShowMeetingDetail(Page()->AgendaSelectionKey());
        break;
    case cmd::AddToQuickView:
        if (const std::string key = Page()->AgendaSelectionKey(); !key.empty())
            AddToQuickView(key);
        break;
    case cmd::QuickAdd:
        QuickAdd();
        break;
    case cmd::ImportFromOutlook:
        importing::RunImportMeetings(this, m_app.Calendar(), m_store);
        RefreshCalendar();
        break;
    case cmd::ExportMeeting:
        if (CommandEnabled(id, State()))
            exporting::RunExportMeeting(this, m_store, CurrentMeetingKey(),
                                        m_app.Calendar().Available());
        break;
    case cmd::Refresh:
        m_store.LoadAll();
        Page()->Refill();
        break;
    case cmd::Synchronize:
        Synchronize();
        break;
    case cmd::Preference:
        RunPreference();
        break;
    case cmd::Agenda:
        SetViewMode(ModeAgenda);
        break;
    case cmd::DayList:
        SetViewMode(ModeDay);
        break;
    case cmd::Week:
        SetViewMode(ModeWeek);
        break;
    case cmd::Month:
        SetViewMode(ModeMonth);
        break;
    case cmd::SearchResultBar:
        m_searchBar->setVisible(m_searchBar->isHidden());
        break;
    case cmd::Style2003:
    case cmd::StyleXP:
        ApplyStyle(id == cmd::Style2003 ? Look::Style2003 : Look::StyleXP);
        break;
    case cmd::Toolbar:
        m_toolBar->setVisible(m_toolBar->isHidden());
        break;
    case cmd::StatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        m_actions[cmd::StatusBar]->setChecked(statusBar()->isVisible());
        break;
    case cmd::Help:
        OpenHelp();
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
    UpdateCommandUi();
}

CommandState CMainFrame::State() const
{
    CommandState s;
    s.viewMode = Page()->ViewMode();
    s.agendaSelection = !Page()->AgendaSelectionKey().empty();
    return s;
}

void CMainFrame::UpdateCommandUi()
{
    m_updateQueued = false;
    const CommandState state = State();
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it)
        it.value()->setEnabled(CommandEnabled(it.key(), state));
}

void CMainFrame::QueueCommandUiUpdate()
{
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QMetaObject::invokeMethod(this, &CMainFrame::UpdateCommandUi, Qt::QueuedConnection);
}

// Like the framework's idle-time update: after every click or key the rules run again, so
// the buttons follow the agenda list's selection mark.
bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease)
        QueueCommandUiUpdate();
    return QMainWindow::eventFilter(watched, event);
}

std::string CMainFrame::CurrentMeetingKey() const
{
    const CCalendarPage* page = Page();
    if (page->ViewMode() == ModeAgenda)
        return page->AgendaSelectionKey();
    if (page->ViewMode() == ModeDetail)
        return page->MeetingKey();
    return {};
}

void CMainFrame::SetViewMode(int mode)
{
    m_viewMode = mode;
    m_detail->ShowCalendar();
    Page()->SwitchView(mode);
    SetCaption(mode);
}

void CMainFrame::SetCaption(int mode)
{
    const ViewName& v = kViewNames[mode];
    m_caption->SetView(QString::fromLatin1(v.name), v.icon);
    if (mode < ModeDetail)
        m_actions[kViewCommands[mode]]->setChecked(true);
}

void CMainFrame::OnViewSwitched(int mode)
{
    const bool dayFormat = mode == ModeDay || mode == ModeWeek;
    m_picker->setDisplayFormat(Text(dayFormat ? kDayFormat : kMonthFormat));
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
    try {
        key = m_store.CreateMeeting(m);
    } catch (const qul::FileError& e) {
        msg::FileFailure(this, e);
        return;
    }
    if (!m_editor->RunAddEditor(this, m_store, key)) {
        try {
            m_store.DeleteMeeting(key);
        } catch (const qul::FileError& e) {
            msg::FileFailure(this, e);
        }
        return;
    }
    const bool wasDetail = Page()->ViewMode() == ModeDetail;
    Page()->SetDate(when, !wasDetail);
    // Back from the meeting page the agenda list shows the month of the new meeting; the
    // frame's mode and caption follow it.
    if (wasDetail)
        SetViewMode(ModeAgenda);
}

void CMainFrame::EditMeeting(const std::string& key)
{
    if (!m_editor) {
        msg::Information(this, tr(kEditorMissing));
        return;
    }
    if (!m_editor->RunModifyEditor(this, m_store, key))
        return;
    Page()->SetDate(PickerValue());
    for (auto& [pinned, meeting] : m_quickView)
        meeting = m_store.GetMeeting(pinned);
    m_quick->RefillShortcuts();
    if (m_viewMode == ModeDetail)
        m_detail->ShowMeeting(Page()->MeetingKey());
}

void CMainFrame::RemoveMeeting(const std::string& key)
{
    if (!msg::Ask(this, Text(kDeleteQuestion)))
        return;
    try {
        m_store.DeleteMeeting(key);
    } catch (const qul::FileError& e) {
        msg::FileFailure(this, e);
        return;
    }
    m_quickView.erase(key);
    m_quick->RefillShortcuts();
    if (Page()->ViewMode() == ModeDetail && !m_store.Contains(key))
        SetViewMode(ModeAgenda);
    else
        Page()->Refill();
}

void CMainFrame::ShowMeetingDetail(const std::string& key)
{
    if (key.empty())
        return;
    m_viewMode = ModeDetail;
    m_detail->ShowMeeting(key);
    m_detail->HideCalendar();
    SetCaption(ModeDetail);
    Page()->SetMeeting(key);
    Page()->SwitchView(ModeDetail);
}

void CMainFrame::AddToQuickView(const std::string& key)
{
    if (m_quickView.count(key))
        return;
    m_quickView.emplace(key, m_store.GetMeeting(key));
    m_quick->AddShortcut(key);
}

void CMainFrame::RefreshCalendar()
{
    Page()->SetDate(PickerValue(), false);
    Page()->SwitchView(Page()->ViewMode());
}

void CMainFrame::OpenDayView(const qul::DateTime& day)
{
    Page()->SetDate(day, false);
    {
        const QSignalBlocker quiet(m_picker);
        SetPickerValue(day);
    }
    SetViewMode(ModeDay);
}

void CMainFrame::RequestClose()
{
    close();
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
    const bool wasDetail = Page()->ViewMode() == ModeDetail;
    Page()->SetDate(m_store.GetMeeting(*key).dateTime, !wasDetail);
    if (wasDetail)
        SetViewMode(ModeAgenda);
}

// Quick view list

void CMainFrame::LoadQuickViewList()
{
    const settings::QuickViewSettings saved = settings::ReadQuickView();
    m_quickView.clear();
    for (const std::string& key : saved.keys)
        m_quickView.emplace(key, m_store.GetMeeting(key));
    m_first = saved.first;
    m_second = saved.second;
}

void CMainFrame::RemoveFromQuickView(const std::string& key)
{
    m_quickView.erase(key);
}

void CMainFrame::SaveQuickViewList()
{
    if (m_saved)
        return;
    m_saved = true;
    settings::QuickViewSettings q;
    for (const auto& entry : m_quickView)
        q.keys.push_back(entry.first);
    q.first = m_first;
    q.second = m_second;
    settings::WriteQuickView(q, m_app.WorkingDirectory());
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
    m_actions[m_app.Style() == Look::Style2003 ? cmd::Style2003 : cmd::StyleXP]->setChecked(true);
    m_navigation->SetStyle(m_app.Style());
    m_caption->ApplyTheme();
    if (m_viewMode == ModeDetail)
        m_detail->ShowMeeting(Page()->MeetingKey());
    update();
}

void CMainFrame::Synchronize()
{
    const std::string program = settings::ReadSynchronizeProgram();
    if (program.empty())
        return;
    // Started directly with its arguments: no shell sees the configured text.
    QProcess::startDetached(QString::fromStdString(program),
                            {QStringLiteral("/show"), QStringLiteral("/syncnow")});
}

void CMainFrame::RunPreference()
{
    if (!m_app.RunPreference(this))
        return;
    m_store.LoadAll();
    RefreshCalendar();
    m_quickView.clear();
    m_quick->RefillShortcuts();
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
    request.viewMode = m_viewMode;
    request.pickerValue = PickerValue();
    request.shownKey = m_detail->ShownKey();
    request.advanced = advanced;
    // Fast enough to run here; the cursor tells the user while it reads the files.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    m_searchResults->SetResults(qul::RunSearch(m_store, m_app.SearchOptions(), request));
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    m_searchResults->ClearResults();
    SaveQuickViewList();
    event->accept();
}
