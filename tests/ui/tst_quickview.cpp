// SPDX-License-Identifier: GPL-3.0-or-later
// The quick view list and its pane: loading and saving, row texts, hit testing, pinning, Remove
// and the fixed rows.

#include "tests/support/TestSupport.h"
#include "tests/ui/ShellFixture.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/shell/DetailView.h"
#include "ui/shell/QuickViewModel.h"
#include "ui/shell/QuickViewPane.h"

#include <QMenu>
#include <QtTest>
#include <algorithm>

using namespace qul::uitest;

namespace {
// Picks the action with the text in the next pop-up menu that opens.
void ChooseInNextPopup(const QString& text, std::shared_ptr<bool> shown)
{
    // The timer is parented to the application so it outlives this call. It polls every 10 ms
    // because the menu runs its own event loop once the right-click that follows opens it. Arming
    // it before the click is what lets the test answer a menu that blocks that click.
    auto timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, text, shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // deleteLater waits until this handler returns before freeing the timer it runs in. stop
        // keeps a second tick from answering some later menu.
        timer->deleteLater();
        timer->stop();
        *shown = true;
        // When several actions share the text, the last one stays active. When none matches,
        // Return acts on whatever the menu already had active.
        for (QAction* a : menu->actions())
            if (a->text() == text)
                menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    timer->start(10);
    // If no menu ever opens, as in the fixed-row test, this single-shot frees the poller after 3
    // seconds. Because the timer is its context object, the call is dropped when the timer has
    // already been deleted.
    QTimer::singleShot(3000, timer, &QObject::deleteLater);
}

// Reads the display text of column 0 for every row, the fixed rows included, so list indexes match
// what the pane shows.
QStringList RowTexts(const QuickViewPane& pane)
{
    QStringList texts;
    for (int i = 0; i < pane.model()->rowCount(); ++i)
        texts << pane.model()->index(i, 0).data().toString();
    return texts;
}

// What another program does when it deletes a meeting: all of its files go.
void RemoveMeetingFiles(const QString& dir, const std::string& key)
{
    // Any file whose name without its last suffix ends with the key goes, whatever its extension.
    // A failed removal fails the test and returns from this helper at once.
    for (const QFileInfo& file : QDir(dir).entryInfoList(QDir::Files))
        if (file.completeBaseName().endsWith(QString::fromStdString(key)))
            QVERIFY(QFile::remove(file.filePath()));
}

// The centre of the row's rectangle in viewport coordinates, the space that mouse events sent to
// pane.viewport() use.
QPoint RowCentre(const QuickViewPane& pane, int row)
{
    return pane.visualRect(pane.model()->index(row, 0)).center();
}
} // namespace

class TestQuickView : public QObject {
    Q_OBJECT
private slots:
    // After each ampersand is doubled, a title longer than 15 characters keeps its first 14 and
    // gains "...". "Sales & Markets" has 15 characters and becomes 16 with "&&", so it shows as
    // "Sales && Marke...". "Sales & Market" reaches exactly 15 and stays whole.
    void rowText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("25 characters") << "Quarterly budget planning"
                                       << "Quarterly budg...";
        QTest::newRow("exactly 15") << "Weekly standup!"
                                    << "Weekly standup!";
        QTest::newRow("ampersand doubled") << "R&D review"
                                           << "R&&D review";
        QTest::newRow("ampersand counts twice") << "Sales & Market"
                                                << "Sales && Market";
        QTest::newRow("ampersand pushes past 15") << "Sales & Markets"
                                                  << "Sales && Marke...";
        QTest::newRow("empty") << ""
                               << "";
    }
    void rowText()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QCOMPARE(QuickViewRowText(title), shown);
    }

    // Rows are 90 pixels tall and offset by first. y 100 with first 2 gives 2 + 100/90 = 3, which
    // lies inside 5 rows. y 270 with 3 rows gives index 3, which is past the end, so the result is
    // -1.
    void rowAt_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::newRow("top") << 0 << 0 << 3 << 0;
        QTest::newRow("last pixel of row 0") << 89 << 0 << 3 << 0;
        QTest::newRow("row 1") << 90 << 0 << 3 << 1;
        QTest::newRow("scrolled") << 100 << 2 << 5 << 3;
        QTest::newRow("below the last row") << 270 << 0 << 3 << -1;
    }
    void rowAt()
    {
        QFETCH(int, y);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(int, row);
        QCOMPARE(QuickViewRowAt(y, first, count), row);
    }

    void modelLoadsSavesAndSignals()
    {
        SettingsSandbox sandbox;
        qul::test::TempDir dir;
        qul::FixedClock clock = qul::test::MakeFixedClock();
        qul::MeetingStore store(dir.Path(), clock);
        store.LoadAll();
        auto add = [&store](const std::string& title) {
            qul::Meeting m;
            m.title = title;
            return store.CreateMeeting(m);
        };
        // The keys are sorted so that first, second and third follow the order the list sorts its
        // rows in, whatever keys the store hands out.
        std::vector<std::string> keys{add("A"), add("B"), add("C")};
        std::sort(keys.begin(), keys.end());
        const std::string& first = keys[0];
        const std::string& second = keys[1];
        const std::string& third = keys[2];
        // The stored value holds third before first, joined by CR LF, so the load below has to put
        // them back in key order.
        settings::Open()->setValue("Value/Item", QString::fromStdString(third + "\r\n" + first));

        QuickViewModel model(store);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        auto rows = [&model] {
            std::vector<std::string> shown;
            for (int row = 0; row < model.rowCount(); ++row)
                shown.push_back(model.KeyOfRow(row));
            return shown;
        };
        // Load replaces every row at once: one modelReset and no rowsInserted.
        model.Load();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(rows(), (std::vector<std::string>{first, third}));
        QCOMPARE(model.index(1, 0).data().toString(),
                 QString::fromStdString(store.GetMeeting(third).title));

        // A pin is a row at the end until the list is relisted; a pinned key stays as it is.
        QVERIFY(model.Add(second));
        // A key already listed is refused with false and emits nothing, so the insert count stays
        // at 1.
        QVERIFY(!model.Add(second));
        QCOMPARE(inserted.count(), 1);
        // rowsInserted carries (parent, first, last). Argument 1 being 2 shows the pin went in
        // after the two loaded rows.
        QCOMPARE(inserted[0][1].toInt(), 2);
        QCOMPARE(rows(), (std::vector<std::string>{first, third, second}));

        // A changed record shows after a reread, in the list's order.
        qul::Meeting renamed = store.GetMeeting(third);
        renamed.title = "Renamed";
        store.UpdateMeeting(renamed);
        // Reread rebuilds the whole list with a reset, sorting the appended pin into place and
        // taking the new title from the store.
        model.Reread();
        QCOMPARE(reset.count(), 2);
        QCOMPARE(rows(), keys);
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("Renamed"));

        // Remove also resets the model instead of emitting rowsRemoved, which gives the third
        // reset.
        model.Remove(first);
        QCOMPARE(reset.count(), 3);
        QCOMPARE(rows(), (std::vector<std::string>{second, third}));
        // Save writes the remaining keys in row order, joined by CR LF, to the same Value/Item
        // setting that Load read.
        model.Save();
        QCOMPARE(StoredValue("Value/Item").toString(),
                 QString::fromStdString(second + "\r\n" + third));
    }

    void fixedRowsAndSavedShortcuts()
    {
        StartedApp s;
        const std::string a = s.AddMeeting("Alpha", kStartTime, 5);
        settings::Open()->setValue("Value/Item", QString::fromStdString(a));
        QVERIFY(s.Start());
        QuickViewPane& pane = *QuickView(s.Frame());
        // The three fixed rows always come first, so the first shortcut is row 3.
        QCOMPARE(RowTexts(pane), (QStringList{"QuickAdd", "Help", "Exit", "Alpha"}));
        // The test expects the shortcut's picture to be 4 plus the 5 passed to AddMeeting.
        QCOMPARE(QuickViewPicture(pane.model()->index(3, 0)), 4 + 5);
        // Fixed rows have the 90-pixel height that rowAt_data assumes.
        QCOMPARE(pane.visualRect(pane.model()->index(1, 0)).height(), 90);
    }

    void pinningTwiceKeepsOneShortcut()
    {
        StartedApp s;
        const std::string a = s.AddMeeting("Alpha");
        QVERIFY(s.Start());
        s.Frame().AddToQuickView(a);
        s.Frame().AddToQuickView(a);
        // Pinning the same key twice adds no second row: 3 fixed rows plus one shortcut make 4.
        QCOMPARE(QuickView(s.Frame())->model()->rowCount(), 4);
        QCOMPARE(QuickViewList(s.Frame()).rowCount(), 1);
    }

    void removeAsksThenRelists_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("yes") << int(QMessageBox::Yes)
                             << QStringList{"QuickAdd", "Help", "Exit", "A", "C"};
        QTest::newRow("no") << int(QMessageBox::No)
                            << QStringList{"QuickAdd", "Help", "Exit", "A", "B", "C"};
    }
    void removeAsksThenRelists()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, rows);
        StartedApp s;
        const std::string a = s.AddMeeting("A");
        const std::string b = s.AddMeeting("B");
        const std::string c = s.AddMeeting("C");
        QVERIFY(s.Start());
        // Pinned out of order; the pane lists them in the list's own (key) order.
        s.Frame().AddToQuickView(c);
        s.Frame().AddToQuickView(a);
        s.Frame().AddToQuickView(b);
        QuickViewPane& pane = *QuickView(s.Frame());
        // The pins were appended in click order C, A, B. Reread sorts them to A, B, C, which puts
        // B at row 3 + 1 = 4.
        QuickViewList(s.Frame()).Reread();
        const int rowB = 4;
        QCOMPARE(RowTexts(pane)[rowB], QStringLiteral("B"));

        // The menu poller and the message-box answer are both armed before the click, since each
        // blocks inside its own event loop.
        auto menuShown = std::make_shared<bool>(false);
        ChooseInNextPopup(QStringLiteral("Remove"), menuShown);
        auto question = AnswerNextMessageBox(answer);
        QTest::mouseClick(pane.viewport(), Qt::RightButton, {}, RowCentre(pane, rowB));
        QVERIFY(*menuShown);
        QCOMPARE(*question, QStringLiteral("Remove the shortcut from Quick View Pane?"));
        QCOMPARE(RowTexts(pane), rows);
        // Only Yes drops the key from the list. No leaves both the rows and the list as they were.
        QCOMPARE(QuickViewList(s.Frame()).Contains(b), answer != QMessageBox::Yes);
    }

    void rightClickOnFixedRowsShowsNoMenu()
    {
        StartedApp s;
        const std::string a = s.AddMeeting("A");
        QVERIFY(s.Start());
        s.Frame().AddToQuickView(a);
        // Showing the meeting inserts an Export Meeting row at index 3, which pushes the shortcut
        // to row 4.
        s.Frame().ShowMeetingDetail(a);
        QuickViewPane& pane = *QuickView(s.Frame());
        QCOMPARE(RowTexts(pane)[3], QStringLiteral("Export Meeting"));
        QCOMPARE(pane.KeyOfRow(4), a);
        auto menuShown = std::make_shared<bool>(false);
        ChooseInNextPopup(QStringLiteral("Remove"), menuShown);
        // Rows 0 to 3 are all fixed and none may open a menu, so the poller never fires and frees
        // itself after 3 seconds.
        for (int row : {0, 1, 2, 3})
            QTest::mouseClick(pane.viewport(), Qt::RightButton, {}, RowCentre(pane, row));
        QVERIFY(!*menuShown);
        QCOMPARE(pane.model()->rowCount(), 5);
    }

    void clickingAShortcutShowsTheMeeting()
    {
        StartedApp s;
        const std::string a = s.AddMeeting("Alpha");
        QVERIFY(s.Start());
        s.Frame().AddToQuickView(a);
        QuickViewPane& pane = *QuickView(s.Frame());
        // Row 3 is the shortcut until the click. After the click the detail view is shown and the
        // export row takes index 3.
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, RowCentre(pane, 3));
        QCOMPARE(s.Page().Mode(), ViewMode::Detail);
        QCOMPARE(Detail(s.Frame())->ShownKey(), a);
        // The export row now stands before the shortcut.
        QCOMPARE(pane.KeyOfRow(4), a);
    }

    // Files removed while the program was closed drop the pin at start; files removed while
    // the meeting is shown make Modify refuse, so the editor never writes an empty meeting.
    void removedMeetingIsDroppedAndNeverWritten()
    {
        // Declared before StartedApp so the editor outlives it.
        MeetingEditor editor;
        StartedApp s(&editor);
        const std::string gone = s.AddMeeting("Gone");
        const std::string kept = s.AddMeeting("Kept");
        // Both keys are pinned, then one meeting's files are deleted, all before Start, so the
        // dead pin has to be dropped during start-up.
        settings::WriteQuickViewKeys({gone, kept});
        RemoveMeetingFiles(s.work.path(), gone);
        QVERIFY(s.Start());
        QCOMPARE(QuickViewList(s.Frame()).Keys(), std::vector<std::string>{kept});
        QCOMPARE(RowTexts(*QuickView(s.Frame())),
                 (QStringList{"QuickAdd", "Help", "Exit", "Kept"}));

        s.Frame().ShowMeetingDetail(kept);
        QVERIFY(s.Frame().Action(cmd::Modify)->isEnabled());
        // The files go while the meeting is on screen and Modify is still enabled, so the refusal
        // has to come from the command itself.
        RemoveMeetingFiles(s.work.path(), kept);
        auto told = AnswerNextMessageBox(QMessageBox::Ok);
        s.Frame().OnCommand(cmd::Modify);
        QVERIFY2(told->contains("no longer exists"), qPrintable(*told));
        // The meeting's file must not reappear, its pin is dropped, and every command that acts on
        // the shown meeting is disabled.
        QVERIFY(!QFileInfo::exists(s.MeetingFile(kept)));
        QVERIFY(!QuickViewList(s.Frame()).Contains(kept));
        for (int id : {cmd::Modify, cmd::Delete, cmd::ExportMeeting})
            QVERIFY(!s.Frame().Action(id)->isEnabled());
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    }
    void exitAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        StartedApp s;
        QVERIFY(s.Start());
        QuickViewPane& pane = *QuickView(s.Frame());
        auto question = AnswerNextMessageBox(answer);
        // Row 2 is the Exit row. The window stays visible only when the question is answered No.
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, RowCentre(pane, 2));
        QCOMPARE(*question, QStringLiteral("Are you sure you want to close Quillory?"));
        QCOMPARE(s.Frame().isVisible(), !closed);
    }
};

QTEST_MAIN(TestQuickView)
#include "tst_quickview.moc"
