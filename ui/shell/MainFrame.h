// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Commands.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Theme.h"
#include "ui/shell/Settings.h"

#include <QMainWindow>
#include <QTime>
#include <atomic>
#include <exception>
#include <memory>
#include <set>
#include <string>

class QProcess;
class CCalendarPage;
class CCaptionBar;
class CDetailView;
class COutlookView;
class CRightListView;
class CSearchResultBar;
class CSearchResultList;
class CommandTable;
class FolderWatcher;
class FrameHost;
class MeetingEditorService;
class QAction;
class QDateEdit;
class QSplitter;
class QThread;
class QToolBar;
class QUndoStack;
class QuickViewModel;
namespace qul {
class MeetingStore;
struct MeetingFileSet;
} // namespace qul

// The one top-level window: toolbar with the date picker, caption bar, the three panes, the
// "Search Results" bar and the status bar; it runs every command of the command table and
// offers the meeting operations to the views.
class CMainFrame : public QMainWindow, public MeetingOperations {
    Q_OBJECT
public:
    CMainFrame(FrameHost& app, qul::MeetingStore& store, MeetingEditorService* editor,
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
    void MeetingMoved(const qul::MeetingFileSet& before) override;
    void RequestClose() override;
    void EditMeetingTodos(const std::string& key) override;
    void MeetingChanged(const qul::MeetingFileSet& before) override;

    // Returns once the load started with the window has been taken in, or has shown every
    // record when that is all the command needs; events are served meanwhile. Commands over
    // the whole store call it first.
    enum class StoreNeed { Records, Everything };
    void WaitForStore(StoreNeed need = StoreNeed::Everything);
    bool Loading() const { return m_loader != nullptr; }

    // Runs a command of the table inside the one failure guard: on the target of the pop-up or
    // key that triggered it, else on the current meeting.
    void OnCommand(int id);
    // The command's action in the table.
    QAction* Action(int id) const;
    // The meeting a command acts on: the agenda selection mark, or the meeting shown.
    std::string CurrentMeetingKey() const;
    // The quick-add form; the new meeting's date becomes the calendar's.
    void QuickAdd();

    // Puts back the bars, the results bar's height, the view, the date and the window's place
    // as last left; false when no place was kept or it is off every screen, for the caller to
    // choose one.
    bool RestoreWindow();

    QuickViewModel& QuickViewList() const { return *m_quickView; }
    QUndoStack& UndoStack() const { return *m_undo; }

    // The date picker's full value: the date shown and the time of day it holds.
    qul::DateTime PickerValue() const;
    void SetPickerValue(const qul::DateTime& value);
    QString PickerFormat() const;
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

private:
    void RunCommand(int id);
    // Writes the meeting that follows `key` and opens the wizard on it; cancelled, it goes.
    void FollowUpMeeting(const std::string& key);
    void PrintMeeting(const std::string& key, bool preview);
    // Offers the change of the meeting since `before` to undo; `what` names it, "%1" the title.
    void RecordChange(const QString& what, const qul::MeetingFileSet& before);
    // The views and the quick view after undo or redo put a meeting's files back.
    void AfterUndoRedo(const std::string& key);
    void UpdateUndoTexts();
    bool MiddlePaneHasFocus() const;
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePanes();
    // Reads the folder again; whatever it holds, the window goes on with what could be read.
    void LoadStore();
    void StartLoad();
    void FinishLoad();
    // One message for the files the readers passed over since the last one.
    void TellSkippedFiles();
    // Another program changed the folder: the views show the files as they are now.
    void OnFolderChanged();
    void WatchFolder();
    void LayOutColumns();
    // Enables the commands by the update rules; runs when the view or the agenda selection
    // changes.
    void UpdateCommandUi();
    CommandState State() const;
    // A meeting command on a meeting whose files are gone: says so, unpins it, and is refused.
    bool RefusedAsGone(int id, const std::string& key);
    // What the meeting commands of the menus and the toolbar act on.
    CommandTarget CurrentTarget(int id) const;
    // The quick view list, the pane sizes and the working directory, once.
    void SaveSettings();
    settings::WindowSettings WindowNow() const;
    void SetViewMode(ViewMode mode);
    void SetCaption(ViewMode mode);
    void OnViewSwitched(ViewMode mode);
    void OnSplitterMoved(int pos, int index);
    void ApplyStyle(Look look);
    void Synchronize();
    // Runs "vdirsyncer sync" beside the window and reports how it ended.
    void SyncWithVdirsyncer(const QString& program);
    void RunPreference();
    void Go();
    void AdvancedSearch();
    // Fills the results list for the find box's text over what the current view shows.
    void RunSearch(bool advanced);

    FrameHost& m_app;
    qul::MeetingStore& m_store;
    MeetingEditorService* m_editor;
    CommandTable* m_commands;
    QuickViewModel* m_quickView;
    QUndoStack* m_undo;
    // The pinned meetings a delete unpinned, pinned again when the delete is undone.
    std::set<std::string> m_unpinnedByDelete;
    FolderWatcher* m_folderWatcher = nullptr;
    QProcess* m_sync = nullptr; // the running vdirsyncer, if any

    int m_first;
    int m_second;
    QSize m_recorded;
    bool m_layoutReady = false;
    // The load in another thread and the store it fills, while it runs.
    QThread* m_loader = nullptr;
    std::shared_ptr<qul::MeetingStore> m_loaded;
    std::exception_ptr m_loadError;
    bool m_recordsLoaded = false;        // every record shown while the index is still checked
    std::atomic<bool> m_stopLoad{false}; // closing or loading again: the check may end early
    std::atomic<bool> m_closing{false};  // every step of the load may end early
    bool m_saved = false;
    QTime m_pickerTime;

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
