// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Theme.h"
#include "ui/shell/Commands.h"

#include <QHash>
#include <QMainWindow>
#include <QTime>
#include <array>
#include <map>
#include <string>

class CCalendarPage;
class CCaptionBar;
class CDetailView;
class COutlookView;
class CQulApp;
class CRightListView;
class CSearchResultBar;
class CSearchResultList;
class MeetingEditorService;
class QAction;
class QDateEdit;
class QDockWidget;
class QLabel;
class QMenu;
class QSplitter;
class QToolBar;
namespace qul {
class MeetingStore;
}

// The one top-level window: toolbar with the date picker, caption bar, the three panes, the
// "Search Results" bar and the status bar; it routes every command and offers the meeting
// operations to the views.
class CMainFrame : public QMainWindow, public MeetingOperations {
    Q_OBJECT
public:
    using QuickViewMap = std::map<std::string, qul::Meeting>;

    CMainFrame(CQulApp& app, qul::MeetingStore& store, MeetingEditorService* editor,
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    // MeetingOperations
    void AddMeetingAt(const qul::DateTime& when) override;
    void EditMeeting(const std::string& key) override;
    void RemoveMeeting(const std::string& key) override;
    void ShowMeetingDetail(const std::string& key) override;
    void AddToQuickView(const std::string& key) override;
    void RefreshCalendar() override;
    void OpenDayView(const qul::DateTime& day) override;
    void RequestClose() override;

    // Runs a menu, toolbar or navigation bar command.
    void OnCommand(int id);
    QAction* Action(int id) const { return m_actions.value(id); }
    // Applies the update rules to every command.
    void UpdateCommandUi();
    CommandState State() const;
    // The meeting a command acts on: the agenda selection mark, or the meeting shown.
    std::string CurrentMeetingKey() const;
    // The quick-add form; the new meeting's date becomes the calendar's.
    void QuickAdd();

    // The quick view list and its settings.
    const QuickViewMap& QuickViewList() const { return m_quickView; }
    void LoadQuickViewList();
    void RemoveFromQuickView(const std::string& key);
    void SaveQuickViewList();

    // The date picker's full value: the date shown and the time of day it holds.
    qul::DateTime PickerValue() const;
    void SetPickerValue(const qul::DateTime& value);
    QString PickerFormat() const;
    int ViewMode() const { return m_viewMode; }
    int FirstSize() const { return m_first; }
    int SecondSize() const { return m_second; }
    QSize RecordedClientSize() const { return m_recorded; }

    CCaptionBar* Caption() const { return m_caption; }
    COutlookView* Navigation() const { return m_navigation; }
    CDetailView* Detail() const { return m_detail; }
    CRightListView* QuickView() const { return m_quick; }
    CCalendarPage* Page() const;
    QDateEdit* Picker() const { return m_picker; }
    QSplitter* Splitter() const { return m_splitter; }
    CSearchResultBar* SearchBar() const { return m_searchBar; }
    CSearchResultList* SearchResults() const { return m_searchResults; }
    QToolBar* ToolBar() const { return m_toolBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePanes();
    void LayOutColumns();
    void SetViewMode(int mode);
    void SetCaption(int mode);
    void OnViewSwitched(int mode);
    void OnSplitterMoved(int pos, int index);
    void ApplyStyle(Look look);
    void Synchronize();
    void RunPreference();
    void Go();
    void AdvancedSearch();
    // Fills the results list for the find box's text over what the current view shows.
    void RunSearch(bool advanced);
    void QueueCommandUiUpdate();

    CQulApp& m_app;
    qul::MeetingStore& m_store;
    MeetingEditorService* m_editor;

    int m_viewMode = ModeDay;
    QuickViewMap m_quickView;
    int m_first;
    int m_second;
    QSize m_recorded;
    bool m_layoutReady = false;
    bool m_saved = false;
    bool m_updateQueued = false;
    QTime m_pickerTime;

    QHash<int, QAction*> m_actions;
    QMenu* m_fileMenu = nullptr;
    QToolBar* m_toolBar = nullptr;
    QDateEdit* m_picker = nullptr;
    CCaptionBar* m_caption = nullptr;
    QSplitter* m_splitter = nullptr;
    COutlookView* m_navigation = nullptr;
    CDetailView* m_detail = nullptr;
    CRightListView* m_quick = nullptr;
    CSearchResultBar* m_searchBar = nullptr;
    CSearchResultList* m_searchResults = nullptr;
};
