// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Commands.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Theme.h"
#include "ui/shell/DatePicker.h"
#include "ui/shell/FrameViews.h"
#include "ui/shell/Settings.h"
#include "ui/shell/StoreFollower.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

class CalendarPage;
class CaptionBar;
class DetailView;
class NavigationBar;
class QuickViewPane;
class SearchResultBar;
class SearchResultList;
class CommandTable;
class FrameSearch;
class FrameHost;
class MeetingEditorService;
class MeetingHistory;
class MeetingLifeCycle;
class QAction;
class QDateEdit;
class QSplitter;
class QToolBar;
class QUndoStack;
class QuickViewModel;
class Synchronizer;
namespace qul {
class MeetingStore;
struct MeetingFileSet;
} // namespace qul

// The one top-level window: toolbar with the date picker, caption bar, the three panes, the
// "Search Results" bar and the status bar. It puts its parts together and runs every command
// of the command table through the handler registered for it.
class MainFrame : public QMainWindow, public MeetingOperations, private FrameViews {
    Q_OBJECT
public:
    MainFrame(FrameHost& app, qul::MeetingStore& store, MeetingEditorService* editor,
              QWidget* parent = nullptr);
    ~MainFrame() override;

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
    std::string OwnName() const override;
    void MeetingChanged(const qul::MeetingFileSet& before) override;

    // Returns once the load started with the window has been taken in, or has shown every
    // record when that is all the command needs; events but the user's input are served
    // meanwhile. Commands over the whole store call it first; false when the wait was cut
    // short and the command is not to go on.
    using StoreNeed = StoreLoad::Need;
    bool WaitForStore(StoreNeed need = StoreNeed::Everything);
    bool Loading() const { return m_follower->Loading(); }

    // Runs a command of the table inside the one failure guard: on the target of the pop-up or
    // key that triggered it, else on the current meeting. Refused while another command waits
    // for the store.
    void OnCommand(int id);
    // The command's action in the table.
    QAction* Action(int id) const;
    // The meeting a command acts on: the agenda selection mark, or the meeting shown.
    std::string CurrentMeetingKey() const;

    // Puts back the bars, the results bar's height, the view, the date and the window's place
    // as last left; false when no place was kept or it is off every screen, for the caller to
    // choose one.
    bool RestoreWindow();

    QUndoStack& UndoStack() const;

    // The date picker's full value: the date shown and the time of day it holds.
    qul::DateTime PickerValue() const override;
    void SetPickerValue(const qul::DateTime& value);
    QString PickerFormat() const;

    CalendarPage* Page() const;
    DatePicker* Picker() const { return m_picker; }
    QToolBar* ToolBar() const { return m_toolBar; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using CommandHandler = std::function<void(const CommandTarget& target)>;
    // Every command's handler, in one place.
    void RegisterCommands();
    void RunCommand(int id);
    void PrintMeeting(const std::string& key, bool preview);
    // The live view of the meeting; the one already open for it comes to the front.
    void RunMeeting(const std::string& key);

    // FrameViews, as the parts see the frame.
    FrameViews& Views() { return *this; }
    QWidget* Window() override { return this; }
    CalendarPage& CalendarPane() const override { return *Page(); }
    void SetViewMode(ViewMode mode) override;
    void ShowChangedMeetings(bool keepSelection) override;
    // A meeting command on a meeting whose files are gone: says so, unpins it, and is refused.
    bool RefusedAsGone(int id, const std::string& key) override;
    // Enables the commands by the update rules; runs when the view or the agenda selection
    // changes.
    void UpdateCommandUi() override;

    bool MiddlePaneHasFocus() const;
    void CreatePanes();
    void LayOutColumns();
    CommandState State() const;
    // What the meeting commands of the menus and the toolbar act on.
    CommandTarget CurrentTarget(int id) const;
    // The quick view list, the pane sizes and the working directory, once.
    void SaveSettings();
    settings::WindowSettings WindowNow() const;
    void SetCaption(ViewMode mode);
    void OnViewSwitched(ViewMode mode);
    void OnSplitterMoved(int pos, int index);
    void ApplyStyle(Look look);
    void RunPreference();

    FrameHost& m_app;
    qul::MeetingStore& m_store;
    CommandTable* m_commands;
    QuickViewModel* m_quickView;
    std::unordered_map<int, CommandHandler> m_handlers;

    int m_first;
    int m_second;
    bool m_layoutReady = false;
    bool m_saved = false;

    QToolBar* m_toolBar = nullptr;
    DatePicker* m_picker = nullptr;
    CaptionBar* m_caption = nullptr;
    QSplitter* m_splitter = nullptr;
    NavigationBar* m_navigation = nullptr;
    DetailView* m_detail = nullptr;
    QuickViewPane* m_quick = nullptr;
    SearchResultBar* m_searchBar = nullptr;
    SearchResultList* m_searchResults = nullptr;

    // The parts that act for the frame; they go first when it goes, in the destructor.
    std::unique_ptr<StoreFollower> m_follower;
    std::unique_ptr<FrameSearch> m_search;
    std::unique_ptr<MeetingHistory> m_history;
    std::unique_ptr<MeetingLifeCycle> m_cycle;
    std::unique_ptr<Synchronizer> m_sync;
};
