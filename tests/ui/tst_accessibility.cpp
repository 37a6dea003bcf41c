// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window: a name on every control it can reach, and
// the meetings the owner-drawn calendar lists paint, by title, day and time.
#include "core/import/NotesStore.h"
#include "tests/ui/ShellFixture.h"
#include "ui/common/Commands.h"
#include "ui/editor/MeetingSheet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

using namespace qul::uitest;

namespace {

const qul::DateTime kBudgetReview = qul::DateTime::FromParts(2024, 3, 5, 10, 0); // a Tuesday

// Every interface under the root, depth first.
QList<QAccessibleInterface*> Walk(QAccessibleInterface* root)
{
    QList<QAccessibleInterface*> all;
    QList<QAccessibleInterface*> todo{root};
    while (!todo.isEmpty()) {
        QAccessibleInterface* i = todo.takeLast();
        if (!i || !i->isValid() || all.contains(i))
            continue;
        all.append(i);
        for (int c = 0; c < i->childCount(); ++c)
            todo.append(i->child(c));
    }
    return all;
}

// A control the keyboard or a click can reach: what a screen reader has to name.
bool Interactive(QAccessibleInterface* i)
{
    const auto* w = qobject_cast<QWidget*>(i->object());
    if (!w || !w->isVisible() || i->state().invisible)
        return false;
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

QString Describe(QAccessibleInterface* i)
{
    const QObject* o = i->object();
    return QStringLiteral("%1 \"%2\" (role %3)")
        .arg(QString::fromLatin1(o ? o->metaObject()->className() : "item"),
             o ? o->objectName() : QString())
        .arg(int(i->role()));
}

QAccessibleInterface* FindItem(QAccessibleInterface* root, const QString& name)
{
    for (QAccessibleInterface* i : Walk(root))
        if (!i->object() && i->text(QAccessible::Name) == name)
            return i;
    return nullptr;
}

// The controls under the root that a screen reader could not name.
QStringList Unnamed(QAccessibleInterface* root, int* controls)
{
    QStringList unnamed;
    for (QAccessibleInterface* i : Walk(root)) {
        if (!Interactive(i))
            continue;
        ++*controls;
        if (i->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << Describe(i);
    }
    return unnamed;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("agenda") << int(cmd::Agenda);
        QTest::newRow("day") << int(cmd::DayList);
        QTest::newRow("week") << int(cmd::Week);
        QTest::newRow("month") << int(cmd::Month);
    }
    void everyControlHasAName()
    {
        QFETCH(int, view);
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QVERIFY(frame);
        int controls = 0;
        const QStringList unnamed = Unnamed(frame, &controls);
        QVERIFY(controls > 10);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char('\n'))));
    }

    // Every page of the meeting editor, with its lists and icon-only buttons.
    void editorPagesNameEveryControl()
    {
        QTemporaryDir dir;
        const qul::FixedClock clock(kStartTime);
        qul::MeetingStore store(dir.path().toStdString(), clock);
        qul::Meeting m;
        m.title = "Budget review";
        m.dateTime = kBudgetReview;
        const std::string key = store.CreateMeeting(m);
        qul::UnavailableCalendarStore calendar;
        MeetingSheet sheet(MeetingSheet::ModifyMode, {&store, key, false, &calendar, &calendar},
                           nullptr);
        sheet.Window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(sheet.Window()));
        for (int page = 0; page < sheet.Tabs()->count(); ++page) {
            sheet.Tabs()->setCurrentIndex(page);
            int controls = 0;
            const QStringList unnamed =
                Unnamed(QAccessible::queryAccessibleInterface(sheet.Window()), &controls);
            QVERIFY(controls > 3);
            QVERIFY2(unnamed.isEmpty(), qPrintable(sheet.Tabs()->tabText(page) + QLatin1Char('\n') +
                                                   unnamed.join(QLatin1Char('\n'))));
        }
        sheet.Window()->close();
    }

    // Each list exposes the meeting as a row or cell where it paints it, with the state of
    // the list's own selection mark.
    void listsExposeTheirMeetings_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("role");
        QTest::newRow("week cell") << int(cmd::Week) << int(QAccessible::Cell);
        QTest::newRow("day row") << int(cmd::DayList) << int(QAccessible::ListItem);
        QTest::newRow("agenda row") << int(cmd::Agenda) << int(QAccessible::ListItem);
    }
    void listsExposeTheirMeetings()
    {
        QFETCH(int, view);
        QFETCH(int, role);
        StartedApp s;
        s.AddMeeting("Budget review", kBudgetReview);
        s.AddMeeting("Stand-up", kBudgetReview.AddDays(1).WithTime(9, 0, 0));
        QVERIFY(s.Start());
        s.Frame().OnCommand(view);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QAccessibleInterface* item =
            FindItem(frame, QStringLiteral("Budget review, Tuesday 10:00"));
        QVERIFY(item);
        QCOMPARE(int(item->role()), role);
        QVERIFY(item->parent());
        const auto* list = qobject_cast<QWidget*>(item->parent()->object());
        QVERIFY(list && list->isVisible());
        QVERIFY(!list->accessibleName().isEmpty());
        const QRect onScreen(list->mapToGlobal(QPoint(0, 0)), list->size());
        QVERIFY(!item->rect().isEmpty());
        // A row scrolled out of sight says so, and its place follows the scrolling.
        if (!onScreen.contains(item->rect())) {
            QVERIFY(item->state().offscreen);
            auto* area = qobject_cast<QAbstractScrollArea*>(item->parent()->object());
            QVERIFY(area);
            QScrollBar* bar = area->verticalScrollBar();
            bar->setValue(bar->value() + item->rect().center().y() - onScreen.center().y());
        }
        QVERIFY(onScreen.contains(item->rect()));
        QVERIFY(!item->state().offscreen);
        QCOMPARE(item->parent()->childAt(item->rect().center().x(), item->rect().center().y()),
                 item);
        QCOMPARE(item->parent()->child(item->parent()->indexOfChild(item)), item);
        if (view != cmd::DayList) // the day shown is Tuesday: the next day's meeting is not in it
            QVERIFY(FindItem(frame, QStringLiteral("Stand-up, Wednesday 09:00")));
    }

    // The mark set by a click is what a screen reader hears as selected, and a refill that
    // takes the meeting away leaves no stale row behind.
    void agendaRowFollowsMarkAndRefill()
    {
        StartedApp s;
        const std::string key = s.AddMeeting("Budget review", kBudgetReview);
        QVERIFY(s.Start());
        s.Frame().OnCommand(cmd::Agenda);
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&s.Frame());
        QAccessibleInterface* row = FindItem(frame, QStringLiteral("Budget review, Tuesday 10:00"));
        QVERIFY(row);
        QVERIFY(!row->state().selected);
        auto* agenda = qobject_cast<QAbstractItemView*>(row->parent()->object());
        QVERIFY(agenda);
        QTest::mouseClick(agenda->viewport(), Qt::LeftButton, {},
                          agenda->visualRect(agenda->model()->index(0, 0)).center());
        QTRY_VERIFY(row->state().selected);
        s.Store().DeleteMeeting(key);
        s.Page().Refill();
        QVERIFY(!row->isValid());
        QVERIFY(!FindItem(frame, QStringLiteral("Budget review, Tuesday 10:00")));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
