// SPDX-License-Identifier: GPL-3.0-or-later
// The window while it reads the folder in the background: what a command waits for, what it
// may do meanwhile, and what another command triggered during the wait does.

#include "core/store/FileError.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/MeetingEditorService.h"
#include "ui/search/SearchResultList.h"
#include "ui/shell/CaptionBar.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <thread>

using namespace qul;
using namespace qul::uitest;

namespace {
// The program with a load that shows every record, then holds, as a long check of the item
// files would, until the gate opens or the load is given up. With `failure`, it fails instead.
class GatedApp : public Application {
public:
    using Application::Application;
    StoreLoad::Steps LoadSteps(const DateTime&) const override
    {
        return [gate = gate, failure = failure](MeetingStore& loaded,
                                                const StoreLoad::Control& control) {
            if (!failure.empty())
                throw FileError(loaded.WorkingDirectory(), failure);
            loaded.LoadAll();
            control.show(true);
            while (!*gate && !control.stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    void Open() { *gate = true; }

    std::shared_ptr<std::atomic<bool>> gate = std::make_shared<std::atomic<bool>>(false);
    std::string failure;
};

// Started as the program starts, its load still held: no event has been served yet.
GatedApp& StartHeld(StartedApp& s, MeetingEditorService* editor = nullptr)
{
    auto app = std::make_unique<GatedApp>(s.clock);
    GatedApp& gated = *app;
    app->SetEditorService(editor);
    s.app = std::move(app);
    if (!s.app->InitInstance())
        qFatal("the program did not start");
    s.started = true;
    return gated;
}

// Adds a meeting as the quick-add form would.
class QuickEditor : public MeetingEditorService {
public:
    bool RunAddEditor(QWidget*, MeetingStore&, const std::string&) override { return true; }
    bool RunModifyEditor(QWidget*, MeetingStore&, const std::string&) override { return true; }
    std::optional<std::string> RunQuickAdd(QWidget*, MeetingStore& store) override
    {
        Meeting m;
        m.title = "Quick";
        m.dateTime = kStartTime.AddSeconds(3600);
        return store.CreateMeeting(m);
    }
};
} // namespace

class TestStoreLoad : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Import needs the records only: it goes on once they are all shown, while the load
    // still holds; Everything waits for the load to end.
    void importWaitsForTheRecordsOnly()
    {
        StartedApp s;
        for (const char* title : {"Budget", "Review", "Plan"})
            s.AddMeeting(title);
        GatedApp& app = StartHeld(s);
        QVERIFY(s.Frame().Loading());
        QCOMPARE(s.Store().Size(), size_t(0));
        auto seen = std::make_shared<std::pair<size_t, bool>>(0, false);
        StartedApp* started = &s;
        AnswerNextModal([seen, started](QWidget* w) {
            *seen = {started->Store().Size(), started->Frame().Loading()};
            w->close();
        });
        s.Frame().OnCommand(cmd::ImportFromOutlook);
        QCOMPARE(seen->first, size_t(3));
        QVERIFY(seen->second);
        QVERIFY(s.Frame().Loading());
        app.Open();
        QVERIFY(s.Frame().WaitForStore());
        QVERIFY(!s.Frame().Loading());
        QCOMPARE(s.Store().Size(), size_t(3));
    }

    // A command triggered while another waits for the store (here by a timer) is refused: it
    // would run under the one waiting. The one waiting goes on when the load ends.
    void commandDuringAWaitIsRefused()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget");
        GatedApp& app = StartHeld(s);
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        auto waited = std::make_shared<bool>(false);
        MainFrame* frame = &s.Frame();
        QTimer::singleShot(0, frame, [frame, &app, waited] {
            *waited = frame->Loading();
            frame->OnCommand(cmd::Month);
            app.Open();
        });
        Caption(s.Frame())->FindEdit()->setText(QStringLiteral("Budget"));
        Caption(s.Frame())->GoButton()->click();
        QVERIFY(*waited);
        QCOMPARE(s.Page().Mode(), ViewMode::Day);
        QVERIFY(!s.Frame().Loading());
        QVERIFY(ResultList(s.Frame())->count() > 0);
        // Once nothing waits, the command runs.
        s.Frame().OnCommand(cmd::Month);
        QCOMPARE(s.Page().Mode(), ViewMode::Month);
    }

    // A meeting added before the load is taken over stays, in the store and in the list, and
    // its add can be undone.
    void writeDuringTheLoadStays()
    {
        QuickEditor editor;
        StartedApp s(&editor);
        const std::string before = s.AddMeeting("Budget");
        GatedApp& app = StartHeld(s, &editor);
        s.Frame().OnCommand(cmd::QuickAdd);
        QVERIFY(s.Frame().Loading());
        app.Open();
        QVERIFY(s.Frame().WaitForStore());
        QCOMPARE(s.Store().Size(), size_t(2));
        QVERIFY(s.Store().Contains(before));
        const std::string quick = s.Store().Meetings().rbegin()->first == before
                                      ? s.Store().Meetings().begin()->first
                                      : s.Store().Meetings().rbegin()->first;
        QCOMPARE(s.Store().GetMeeting(quick).title, std::string("Quick"));
        QVERIFY(QFileInfo::exists(s.MeetingFile(quick)));
        QVERIFY(s.Frame().Action(cmd::Undo)->isEnabled());
        s.Frame().OnCommand(cmd::Undo);
        QVERIFY(!QFileInfo::exists(s.MeetingFile(quick)));
        QVERIFY(!s.Store().Contains(quick));
        QVERIFY(s.Store().Contains(before));
    }

    // The window goes while its load holds: the load is given up and the window ends; also
    // when it goes while a command waits for the load.
    void closesDuringTheLoad_data()
    {
        QTest::addColumn<bool>("commandWaits");
        QTest::newRow("nothing waits") << false;
        QTest::newRow("a search waits") << true;
    }
    void closesDuringTheLoad()
    {
        QFETCH(bool, commandWaits);
        StartedApp s;
        s.AddMeeting("Budget");
        GatedApp& app = StartHeld(s);
        QVERIFY(s.Frame().Loading());
        if (commandWaits) {
            MainFrame* frame = &s.Frame();
            QTimer::singleShot(0, frame, [frame, &app] {
                frame->close();
                app.Open();
            });
            Caption(s.Frame())->FindEdit()->setText(QStringLiteral("Budget"));
            Caption(s.Frame())->GoButton()->click();
            QVERIFY(!s.Frame().isVisible());
        } else {
            s.Frame().close();
        }
        s.app.reset(); // never opened without the search: only giving up ends the load
        QCOMPARE(StoredValue("Directory/Path").toString(), s.work.path());
    }

    // A load that fails says so in the one failure form; the window goes on with the store
    // it has.
    void failedLoadIsTold()
    {
        StartedApp s;
        s.AddMeeting("Budget");
        auto app = std::make_unique<GatedApp>(s.clock);
        app->failure = "Input/output error";
        s.app = std::move(app);
        const auto text = AnswerNextMessageBox(QMessageBox::Ok);
        QVERIFY(s.app->InitInstance());
        s.started = true;
        QVERIFY(s.Frame().WaitForStore());
        QVERIFY(!s.Frame().Loading());
        QVERIFY2(text->startsWith(QStringLiteral("The meetings could not be read.")),
                 qPrintable(*text));
        QVERIFY(text->contains(QStringLiteral("Input/output error")));
        QCOMPARE(s.Store().Size(), size_t(0));
    }
};

QTEST_MAIN(TestStoreLoad)
#include "tst_storeload.moc"
