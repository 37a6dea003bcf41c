// SPDX-License-Identifier: GPL-3.0-or-later
// Meeting templates in the window: saved from the Meeting menu, offered by the add wizard's
// first page, renamed and deleted in their own dialog.
#include "core/store/TemplateLibrary.h"
#include "tests/ui/ShellFixture.h"
#include "ui/editor/MeetingDetailPage.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/editor/TemplatesDlg.h"

#include <QComboBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QWizard>

#include <QtTest>

using namespace qul;
using namespace qul::uitest;

namespace {

// Fixture with a real MeetingEditor as the editor service, so adding and changing meetings go
// through the wizard and reach the program's own template library. The editor's initializer uses
// s.app, so s must stay declared before editor.
struct TemplateApp {
    StartedApp s;
    MeetingEditor editor{nullptr, nullptr, &s.app->Templates()};
    TemplateApp() { s.app->SetEditorService(&editor); }

    TemplateLibrary& Library() { return s.app->Templates(); }
    std::string Dir() { return s.work.path().toStdString(); }
    QString TemplateFile(const QString& name)
    {
        // Path of one template file under the sandbox data directory, e.g. "Board plan" gives
        // <data>/quillory/templates/Board plan.template.
        return s.sandbox.DataDir() + QStringLiteral("/quillory/templates/") + name +
               QStringLiteral(".template");
    }
};

// Answers the next name question with `name`, or cancels it for an empty one.
void AnswerNextName(const QString& name, std::function<void()> before = {})
{
    // The handler runs later, inside the next modal dialog's event loop, so name and before are
    // captured by value.
    AnswerNextModal([name, before](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        QVERIFY(dialog);
        // An empty name cancels the way a user would, which ends a question that comes back.
        if (name.isEmpty()) {
            dialog->reject();
            return;
        }
        // Runs before accept so it can queue the answer for the modal that accepting opens, such
        // as the replace question, before that modal starts.
        if (before)
            before();
        dialog->setTextValue(name);
        dialog->accept();
    });
}

} // namespace

class TestTemplates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Save as Template asks a name (the title first), writes the template file, and replaces a
    // template of that name only when the user says so.
    void saveAsTemplateAsksBeforeReplacing()
    {
        TemplateApp t;
        // Started only after the constructor has set the editor service.
        QVERIFY(t.s.Start());
        Meeting m;
        m.title = "Board";
        m.dateTime = DateTime::FromParts(2026, 3, 20, 9, 0);
        m.venue = "Room 4";
        m.presidedBy = "Ann Lee";
        const std::string key = t.s.Store().CreateMeeting(m);
        // Agenda and attendee files are written beside the meeting, so the template must take them
        // from the item files.
        WriteItemFile<AgendaFormat>(t.Dir(), key,
                                    {{DateTime::FromParts(2026, 3, 20, 9, 0), "Welcome"},
                                     {DateTime::FromParts(2026, 3, 20, 10, 30), "Figures"}});
        WriteItemFile<AttendeesFormat>(t.Dir(), key, {"Ann Lee", "Νίκος"});
        // Showing the meeting makes it the current one, which is what enables Save as Template.
        t.s.Frame().ShowMeetingDetail(key);
        QAction* save = t.s.Frame().Action(cmd::SaveAsTemplate);
        QVERIFY(save->isEnabled());
        bool inMeetingMenu = false;
        // Both template actions must sit in the Meeting menu.
        for (QAction* menu : t.s.Frame().menuBar()->actions())
            if (menu->text() == QStringLiteral("&Meeting"))
                inMeetingMenu =
                    menu->menu()->actions().contains(save) &&
                    menu->menu()->actions().contains(t.s.Frame().Action(cmd::ManageTemplates));
        QVERIFY(inMeetingMenu);

        auto proposed = std::make_shared<QString>();
        // Records the proposed name, which should be the title, then answers with another name.
        AnswerNextModal([proposed](QWidget* w) {
            auto* dialog = qobject_cast<QInputDialog*>(w);
            *proposed = dialog->textValue();
            dialog->setTextValue(QStringLiteral("Board plan"));
            dialog->accept();
        });
        save->trigger();
        QCOMPARE(*proposed, QStringLiteral("Board"));
        QVERIFY(QFile::exists(t.TemplateFile(QStringLiteral("Board plan"))));
        const MeetingTemplate first = t.Library().Load("Board plan");
        QCOMPARE(first.venue, std::string("Room 4"));
        QCOMPARE(first.attendees, (AttendeeList{"Ann Lee", "Νίκος"}));
        // Agenda points are kept as minutes after the meeting's start: 09:00 gives 0 and 10:30
        // gives 90.
        QCOMPARE(first.agenda,
                 (std::vector<MeetingTemplate::Point>{{0, "Welcome"}, {90, "Figures"}}));

        // The name is taken: No asks again (and Cancel leaves), Yes replaces.
        m = t.s.Store().GetMeeting(key);
        // A new venue shows afterwards whether the template was replaced.
        m.venue = "Hall";
        t.s.Store().UpdateMeeting(m);
        // Name question, then the exists question answered No, then the name asked again and
        // cancelled: the template keeps Room 4.
        AnswerNextName(QStringLiteral("Board plan"), [] {
            AnswerNextModal([](QWidget* box) {
                auto* ask = qobject_cast<QMessageBox*>(box);
                QVERIFY(ask);
                QVERIFY(ask->text().contains(QStringLiteral("\"Board plan\" exists")));
                AnswerNextName({});
                ask->button(QMessageBox::No)->click();
            });
        });
        save->trigger();
        QCOMPARE(t.Library().Load("Board plan").venue, std::string("Room 4"));
        // The same name answered Yes replaces the template, so the venue becomes Hall.
        AnswerNextName(QStringLiteral("Board plan"),
                       [] { AnswerNextMessageBox(QMessageBox::Yes); });
        save->trigger();
        QCOMPARE(t.Library().Load("Board plan").venue, std::string("Hall"));
    }

    // The wizard's first page offers the templates; the one chosen with the keyboard fills
    // every page, the agenda moved to the new start: 90 minutes after 09:00 is 10:30 on the
    // day the clocks go forward. A damaged template says what is wrong and where.
    void wizardStartsFromATemplate()
    {
        TemplateApp t;
        // Template fields in order: name, title, venue, presided by, attendees, agenda as minute
        // offsets.
        t.Library().Save({"Weekly",
                          "Weekly review",
                          "Room 4",
                          "Ann Lee",
                          {"Ann Lee", "Bo Chen"},
                          {{0, "Welcome"}, {90, "Figures"}}});
        QVERIFY(QDir().mkpath(t.s.sandbox.DataDir() + QStringLiteral("/quillory/templates")));
        QFile damaged(t.TemplateFile(QStringLiteral("Damaged")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("name: Damaged\nagenda: soon Welcome\n");
        damaged.close();
        QVERIFY(t.s.Start());
        // The start falls on the clock-change day named in the comment above.
        const DateTime start = DateTime::FromParts(2026, 3, 29, 9, 0);

        auto failure = std::make_shared<QString>();
        AnswerNextModal([failure](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            QVERIFY(wizard);
            auto* box = wizard->findChild<QComboBox*>(QStringLiteral("templateBox"));
            QVERIFY(box);
            // Two templates plus one entry at index 0 ahead of them; the names come in order, so
            // Damaged is 1 and Weekly is 2.
            QCOMPARE(box->count(), 3);
            QCOMPARE(box->itemText(1), QStringLiteral("Damaged"));
            box->setFocus();
            // Queued before the key press, since choosing the damaged template opens the error box
            // at once.
            AnswerNextModal([failure](QWidget* message) {
                *failure = qobject_cast<QMessageBox*>(message)->text() + QLatin1Char('\n') +
                           qobject_cast<QMessageBox*>(message)->informativeText();
                qobject_cast<QMessageBox*>(message)->accept();
            });
            QTest::keyClick(box, Qt::Key_Down); // Damaged
            auto* page = wizard->findChild<MeetingDetailPage*>();
            // A template that fails to load fills nothing.
            QCOMPARE(page->TitleBox()->text(), QString());
            QTest::keyClick(box, Qt::Key_Down); // Weekly
            QCOMPARE(page->TitleBox()->text(), QStringLiteral("Weekly review"));
            QCOMPARE(page->VenueBox()->text(), QStringLiteral("Room 4"));
            QCOMPARE(page->PresidedByBox()->text(), QStringLiteral("Ann Lee"));
            // Five Next steps reach the last page; Finish creates the meeting.
            for (int i = 0; i < 5; ++i)
                wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
        // Opens the wizard modally; the handler above runs inside this call.
        t.s.Frame().AddMeetingAt(start);
        // The message names the template and the file with its line.
        QVERIFY2(failure->contains(QStringLiteral("Damaged")) &&
                     failure->contains(QStringLiteral("Damaged.template:2")),
                 qPrintable(*failure));
        QCOMPARE(t.s.Store().Size(), size_t(1));
        const std::string key = t.s.Store().Meetings().begin()->first;
        const Meeting made = t.s.Store().GetMeeting(key);
        QCOMPARE(made.title, std::string("Weekly review"));
        QCOMPARE(made.venue, std::string("Room 4"));
        QCOMPARE(made.presidedBy, std::string("Ann Lee"));
        QCOMPARE(made.dateTime, start);
        QCOMPARE(ReadAttendees(t.Dir(), key), (AttendeeList{"Ann Lee", "Bo Chen"}));
        const AgendaList agenda = ReadAgenda(t.Dir(), key);
        QCOMPARE(agenda.size(), size_t(2));
        QCOMPARE(agenda[1].text, std::string("Figures"));
        // 09:00 plus 90 minutes gives 10:30 even though an hour goes missing that day, so the
        // offset is added in wall-clock time.
        QCOMPARE(agenda[1].time.Hour(), 10);
        QCOMPARE(agenda[1].time.Minute(), 30);
    }

    // The manage dialog renames and deletes by the keyboard-reachable buttons; a name taken is
    // refused with the reason, and the files follow each change at once.
    void manageRenamesAndDeletes()
    {
        TemplateApp t;
        t.Library().Save({"Weekly", "Weekly review", "", "", {}, {}});
        t.Library().Save({"Monthly", "Monthly review", "", "", {}, {}});
        QVERIFY(t.s.Start());
        // Capturing t by reference holds because the handler runs inside the trigger below, while
        // t is alive.
        AnswerNextModal([&t](QWidget* w) {
            auto* dlg = qobject_cast<TemplatesDlg*>(w);
            QVERIFY(dlg);
            QCOMPARE(dlg->List()->count(), 2);
            // Rows are in name order, Monthly then Weekly, so row 1 is Weekly.
            dlg->List()->setCurrentRow(1); // Weekly
            auto* rename = dlg->findChild<QPushButton*>(QStringLiteral("renameButton"));
            auto* remove = dlg->findChild<QPushButton*>(QStringLiteral("deleteButton"));
            auto told = std::make_shared<QString>();
            // Renaming to a name already taken must be refused with a message, which is captured.
            AnswerNextName(QStringLiteral("Monthly"), [told] {
                AnswerNextModal([told](QWidget* box) {
                    auto* message = qobject_cast<QMessageBox*>(box);
                    QVERIFY(message);
                    *told = message->text() + QLatin1Char('\n') + message->informativeText();
                    message->accept();
                });
            });
            rename->click();
            QVERIFY2(told->contains(QStringLiteral("could not be renamed")), qPrintable(*told));
            // A free name is accepted; the file on disk is renamed at once.
            AnswerNextName(QStringLiteral("Wöchentlich"));
            rename->click();
            QCOMPARE(dlg->List()->currentItem()->text(), QStringLiteral("Wöchentlich"));
            QVERIFY(QFile::exists(t.TemplateFile(QStringLiteral("Wöchentlich"))));
            QVERIFY(!QFile::exists(t.TemplateFile(QStringLiteral("Weekly"))));
            dlg->List()->setCurrentRow(0); // Monthly
            // The delete asks first; Yes removes the row and the file.
            AnswerNextMessageBox(QMessageBox::Yes);
            remove->click();
            QCOMPARE(dlg->List()->count(), 1);
            QVERIFY(!QFile::exists(t.TemplateFile(QStringLiteral("Monthly"))));
            // Closing the dialog undoes nothing: each change is already on disk.
            dlg->reject();
        });
        t.s.Frame().Action(cmd::ManageTemplates)->trigger();
        // The library sees only the renamed template, and the rename kept its title.
        QCOMPARE(t.Library().Names(), std::vector<std::string>{"Wöchentlich"});
        QCOMPARE(t.Library().Load("Wöchentlich").title, std::string("Weekly review"));
    }
};

// Builds the application and runs each private slot in turn.
QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
