// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the real meeting editor: what a user's Add leaves in the folder.
#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "tests/ui/ShellFixture.h"
#include "ui/editor/MeetingEditor.h"

#include <QDir>
#include <QWizard>
#include <QtTest>

using namespace qul;
using namespace qul::uitest;

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    // Two rows run the same Add flow: one that completes the wizard and one that abandons it
    // partway.
    void addThroughTheWizard_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::newRow("finish") << true;
        QTest::newRow("cancel") << false;
    }
    void addThroughTheWizard()
    {
        QFETCH(bool, finish);
        UnavailableCalendarStore calendar;
        MeetingEditor editor(&calendar, &calendar);
        StartedApp started(&editor);
        QVERIFY(started.Start());
        // The handler is registered before the Add action fires, because that action opens the
        // wizard as a modal, which this callback then drives.
        AnswerNextModal([finish](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            QVERIFY(wizard);
            auto* title = wizard->findChild<QLineEdit*>(QStringLiteral("titleBox"));
            QVERIFY(title);
            QTest::keyClicks(title, QStringLiteral("Supplier review"));
            // Cancelling steps forward two pages first, so the rejection happens after typed input
            // has moved past the first page.
            if (!finish) {
                wizard->next();
                wizard->next();
                wizard->reject();
                return;
            }
            // The loop advances page by page until the Finish button is shown, whatever the number
            // of pages.
            while (!wizard->button(QWizard::FinishButton)->isVisible())
                wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
        started.Frame().Action(cmd::Add)->trigger();

        const QStringList files = QDir(started.work.path()).entryList(QDir::Files);
        // After a rejection, the folder has no files and the store holds no meeting.
        if (!finish) {
            QCOMPARE(files, QStringList());
            QCOMPARE(started.Store().Size(), size_t(0));
            return;
        }
        QCOMPARE(started.Store().Size(), size_t(1));
        const Meeting m = started.Store().Meetings().begin()->second;
        QCOMPARE(QString::fromStdString(m.title), QStringLiteral("Supplier review"));
        // A newly added meeting's time has zero seconds.
        QCOMPARE(m.dateTime.Second(), 0);
        // The meeting file and the five item files, each list empty.
        QCOMPARE(files.size(), 6);
        // The agenda is read back from the folder by the meeting's key.
        QVERIFY(ReadAgenda(started.work.path().toStdString(), m.key).empty());
    }
};

QTEST_MAIN(TestProgram)
#include "tst_program.moc"
