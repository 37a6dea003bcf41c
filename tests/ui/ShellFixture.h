// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A started program on a temporary working folder and settings file, for the shell's tests.

#include "core/store/MeetingStore.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/calendar/CalendarPage.h"
#include "ui/search/SearchResultBar.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/Application.h"
#include "ui/shell/CaptionBar.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/NavigationBar.h"
#include "ui/shell/PreferenceDlg.h"
#include "ui/shell/QuickViewModel.h"
#include "ui/shell/QuickViewPane.h"
#include "ui/shell/Settings.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace qul::uitest {

// The frame's parts, found by their object names as the user's tools would find them.
template <class T> T* FramePart(const MainFrame& frame, const char* name)
{
    // findChild searches every descendant for the object name; a missing part stops the test
    // process with qFatal, so callers never see a null pointer.
    T* part = frame.findChild<T*>(QString::fromLatin1(name));
    if (!part)
        qFatal("The main frame has no %s", name);
    return part;
}
inline CaptionBar* Caption(const MainFrame& f)
{
    return FramePart<CaptionBar>(f, "captionBar");
}
inline NavigationBar* Navigation(const MainFrame& f)
{
    return FramePart<NavigationBar>(f, "navigationBar");
}
inline DetailView* Detail(const MainFrame& f)
{
    return FramePart<DetailView>(f, "detailView");
}
inline QuickViewPane* QuickView(const MainFrame& f)
{
    return FramePart<QuickViewPane>(f, "quickView");
}
inline QSplitter* Splitter(const MainFrame& f)
{
    return FramePart<QSplitter>(f, "panes");
}
inline SearchResultBar* SearchBar(const MainFrame& f)
{
    return FramePart<SearchResultBar>(f, "searchResultsBar");
}
inline SearchResultList* ResultList(const MainFrame& f)
{
    return FramePart<SearchResultList>(f, "searchResults");
}
inline QuickViewModel& QuickViewList(const MainFrame& f)
{
    // The model is a QObject child found the same way; FramePart never returns null, so
    // dereferencing it is sound.
    return *FramePart<QuickViewModel>(f, "quickViewList");
}

// One instant serves as both the program's fixed clock and the default date of meetings added by
// AddMeeting.
inline const DateTime kStartTime = DateTime::FromParts(2024, 3, 5, 9, 30);

// Answers the next folder picker with the folder.
inline void PickFolderInNextDialog(const QString& folder)
{
    // The handler receives whatever modal is showing; anything that is not a file dialog is closed
    // so that the test does not hang on it.
    AnswerNextModal([folder](QWidget* w) {
        auto* picker = qobject_cast<QFileDialog*>(w);
        if (!picker) {
            w->close();
            return;
        }
        // Typed as a full path, as a user may: nothing the folder model loads later changes it.
        picker->setDirectory(folder);
        // The picker's own file-name field, found by its object name; QVERIFY fails the test when
        // it is not there.
        auto* name = picker->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(folder);
        static_cast<QDialog*>(picker)->accept(); // the picker's own accept checks the folder
    });
}

// Answers the next Preference dialog: picks the folder (when given), then OK or Cancel.
inline void AnswerNextPreference(const QString& folder, QDialogButtonBox::StandardButton button,
                                 std::shared_ptr<QString> label = {})
{
    // Any modal other than the Preference dialog is closed unanswered.
    AnswerNextModal([folder, button, label](QWidget* w) {
        auto* dlg = qobject_cast<PreferenceDlg*>(w);
        if (!dlg) {
            w->close();
            return;
        }
        // The label is copied before anything is clicked; through the shared pointer the caller
        // can read it after the dialog is gone.
        if (label)
            *label = dlg->LabelText();
        if (!folder.isEmpty()) {
            // The picker's answer is armed before the click because the click opens a modal picker
            // and does not return until it closes.
            PickFolderInNextDialog(folder);
            dlg->findChild<QPushButton*>(QStringLiteral("browse"))->click();
        }
        // Finishes with whichever standard button the caller asked for, OK or Cancel.
        dlg->findChild<QDialogButtonBox*>()->button(button)->click();
    });
}

inline QVariant StoredValue(const char* key)
{
    // Reads through the program's own settings access, so the value comes from the sandboxed
    // settings file.
    return settings::Open()->value(QString::fromLatin1(key));
}

// Members are built in order: the sandbox redirects the settings and data folders before anything
// else reads them, and the Application, declared after it, is destroyed before the sandbox
// restores the environment.
struct StartedApp {
    SettingsSandbox sandbox;
    QTemporaryDir work;
    FixedClock clock{kStartTime};
    std::unique_ptr<Application> app;
    bool started = false;

    explicit StartedApp(MeetingEditorService* editor = nullptr, bool seedDirectory = true)
    {
        // Keeps closing the last window in a test from quitting the application.
        QApplication::setQuitOnLastWindowClosed(false);
        // With seedDirectory false, nothing is written, so the program starts with no working
        // directory stored.
        if (seedDirectory)
            settings::WriteWorkingDirectory(work.path().toStdString());
        app = std::make_unique<Application>(clock);
        app->SetEditorService(editor);
    }
    bool Start()
    {
        // Start is separate from the constructor so that a test can put meetings or settings in
        // place before the program starts; it returns InitInstance's result.
        started = app->InitInstance();
        if (started) {
            // Waits for the store before showing and sizing the frame, so the frame is shown with
            // the store already loaded.
            Frame().WaitForStore();
            Frame().showNormal();
            Frame().resize(1000, 700);
        }
        return started;
    }
    MainFrame& Frame() { return *app->Frame(); }
    CalendarPage& Page() { return *Frame().Page(); }
    MeetingStore& Store() { return app->Store(); }
    std::string AddMeeting(const std::string& title, const DateTime& when = kStartTime,
                           int icon = 0)
    {
        Meeting m;
        m.title = title;
        m.dateTime = when;
        m.icon = icon;
        if (started)
            return Store().CreateMeeting(m);
        // Before Start there is no running store, so a separate store on the same folder loads
        // what is already there and then adds the meeting.
        MeetingStore before(work.path().toStdString(), clock);
        before.LoadAll();
        return before.CreateMeeting(m);
    }
    QString MeetingFile(const std::string& key) const
    {
        // For key "3" this gives <work>/meeting3.mtg.
        return work.path() + QStringLiteral("/meeting") + QString::fromStdString(key) +
               QStringLiteral(".mtg");
    }
};

} // namespace qul::uitest
