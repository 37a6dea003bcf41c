// SPDX-License-Identifier: GPL-3.0-or-later
// The one exception boundary: what any event handler throws is shown in the failure form and
// the window goes on.
#include "tests/ui/CalendarTestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/GuardedApplication.h"

#include <QMessageBox>
#include <QPainter>
#include <QtTest>
#include <functional>
#include <stdexcept>

using namespace qul;
using namespace qul::uitest;

namespace {

// The first line of every text the boundary shows; tests split the text on newlines and compare
// this line.
const QString kBoundary = QStringLiteral("The action could not be completed.");

// The calendar's calls on the frame, of which one fails as the test says.
class FailingOperations : public FakeOperations {
public:
    // Called after the base class has recorded the move, so Last() still names the call even when
    // this throws.
    std::function<void()> onMoved;
    // Called after the base class has recorded the request, so Last() reads "view <key>" even when
    // this throws.
    std::function<void()> onDetail;

    // The base call comes first on purpose: the tests check what was recorded before the failure.
    void MeetingMoved(const MeetingFileSet& before) override
    {
        FakeOperations::MeetingMoved(before);
        if (onMoved)
            onMoved();
    }
    void ShowMeetingDetail(const std::string& key) override
    {
        FakeOperations::ShowMeetingDetail(key);
        if (onDetail)
            onDetail();
    }
};

// A shown day list over a calendar world, filled from eight in the morning of the test day, with
// drag help.
struct DayListWorld {
    CalendarWorld world;
    FailingOperations operations;
    std::unique_ptr<CalendarDayList> list;

    DayListWorld()
    {
        // The list gets the world's store and commands with the failing operations, so a test
        // picks its failure by setting a hook.
        list = std::make_unique<CalendarDayList>(
            CalendarContext{world.store, operations, world.commands});
        list->resize(700, 600);
        list->show();
        // A constructor cannot end the test, so a list that never appears only gives a warning
        // here.
        if (!QTest::qWaitForWindowExposed(list.get()))
            qWarning("list window not exposed");
        list->Refill(*DateTime::Parse("2006-03-15T08:00:00"));
    }
    // Drags the meeting of the upper half of the hour row to the upper half of another.
    void Drag(int fromHour, int toHour)
    {
        // Rows stand for hours: row 10 is ten o'clock, and dragging from 14 to 16 later moves the
        // meeting to 16:00.
        const QModelIndex from = list->model()->index(fromHour, 0);
        // Scrolling first puts the row on screen, so the rectangle read next lies inside the
        // viewport.
        list->scrollTo(from, QAbstractItemView::PositionAtCenter);
        // Both points sit a few pixels below the row's top edge, in its upper half, as the drag
        // needs.
        const QPoint marker = list->visualRect(from).topLeft() + QPoint(45, 5);
        const QPoint upperHalf =
            list->visualRect(list->model()->index(toHour, 0)).topLeft() + QPoint(45, 8);
        DragWithLeft(list->viewport(), marker, upperHalf);
    }
};

// A widget whose first paint fails.
class FailingPaint : public QWidget {
public:
    // Only the first paint throws: std::exchange sets the flag and returns its old value, so later
    // paints just fill white.
    bool failed = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!std::exchange(failed, true))
            throw std::runtime_error("the picture could not be drawn");
    }
};

using Arrange = std::function<void(QWidget* context)>;

} // namespace

// Registers the lambda type so it can be a column of test data.
Q_DECLARE_METATYPE(Arrange)

class TestEventGuard : public QObject {
    Q_OBJECT
private slots:
    // A throw from inside a drop must be shown in the four-line boundary form: heading, empty
    // line, the failing path, the reason.
    void dropWhoseHandlerThrowsIsShownAndTheListGoesOn()
    {
        DayListWorld w;
        // The meeting starts at ten, in row 10.
        const std::string key = w.world.Add("2006-03-15T10:00:00", "Budget");
        w.list->Refill(*DateTime::Parse("2006-03-15T08:00:00"));
        w.operations.onMoved = [] {
            // FileError carries a path and a reason, which the boundary shows on separate lines.
            throw FileError("/var/quillory/undo", "No space left on device");
        };
        // Collects the text of each message box shown from here on.
        ShownMessageBoxes boxes;
        w.Drag(10, 14);
        // QTRY_COMPARE keeps processing events until the form has been shown or its time runs out.
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0].split(QLatin1Char('\n')),
                 QStringList({kBoundary, QString(), QStringLiteral("/var/quillory/undo"),
                              QStringLiteral("No space left on device")}));
        // The drag state has ended even though the drop handler threw.
        QVERIFY(!w.list->Dragging());

        // The list still takes drags once the fault is gone.
        w.operations.onMoved = nullptr;
        // The second drag starts from row 14, so the first move had already reached the store
        // before the hook threw.
        w.list->Refill(*DateTime::Parse("2006-03-15T08:00:00"));
        w.Drag(14, 16);
        QCOMPARE(QString::fromStdString(w.world.TimeOf(key).Iso()),
                 QStringLiteral("2006-03-15T16:00:00"));
        QCOMPARE(w.operations.Last(), "moved " + key);
        // Still one form: the successful drag showed nothing new.
        QCOMPARE(boxes.texts.size(), 1);
    }

    // A throw from a key handler is shown, and the list keeps taking keys afterwards.
    void keyPressWhoseHandlerThrowsIsShownAndTheListGoesOn()
    {
        DayListWorld w;
        const std::string key = w.world.Add("2006-03-15T10:00:00", "Budget");
        w.list->Refill(*DateTime::Parse("2006-03-15T08:00:00"));
        // The hook throws after ShowMeetingDetail has recorded "view <key>".
        w.operations.onDetail = [] { throw std::runtime_error("the page could not be built"); };
        ShownMessageBoxes boxes;
        const QModelIndex row = w.list->model()->index(10, 0);
        w.list->scrollTo(row, QAbstractItemView::PositionAtCenter);
        // A click well inside row 10 sets the selection mark there before Return is pressed.
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {},
                          w.list->visualRect(row).topLeft() + QPoint(200, 5));
        QCOMPARE(w.list->SelectionMark(), 10);
        QTest::keyClick(w.list.get(), Qt::Key_Return);
        // Return reached the detail call before the failure.
        QCOMPARE(w.operations.Last(), "view " + key);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(
            boxes.texts[0].split(QLatin1Char('\n')),
            QStringList({kBoundary, QString(), QStringLiteral("the page could not be built")}));
        // The arrow keys still carry the selection mark.
        QTest::keyClick(w.list.get(), Qt::Key_Down);
        // Down moves the mark from 10 to 11 after the failure.
        QCOMPARE(w.list->SelectionMark(), 11);
    }

    // Four ways for an event outside the list to throw: a timer, a queued call, a paint, and a
    // thrown value that is no exception, which gets the generic reason.
    void otherHandlersEndAtTheBoundary_data()
    {
        QTest::addColumn<Arrange>("arrange");
        QTest::addColumn<QString>("reason");
        QTest::newRow("timer") << Arrange([](QWidget* context) {
            // The window is the timer's context, so the call runs in the window's thread and dies
            // with the window.
            QTimer::singleShot(0, context, [] { throw std::runtime_error("a timer failed"); });
        }) << "a timer failed";
        QTest::newRow("queued slot") << Arrange([](QWidget* context) {
            QMetaObject::invokeMethod(
                context, [] { throw FileError("/tmp/x", "Input/output error"); },
                Qt::QueuedConnection);
        }) << "Input/output error";
        QTest::newRow("paint") << Arrange([](QWidget* context) {
            // Parented to the window, so it is deleted with it and painted as soon as it is shown.
            auto* picture = new FailingPaint;
            picture->setParent(context);
            picture->resize(50, 50);
            picture->show();
        }) << "the picture could not be drawn";
        QTest::newRow("a type that is no exception")
            << Arrange([](QWidget* context) { QTimer::singleShot(0, context, [] { throw 42; }); })
            << "An unexpected error occurred.";
    }
    // Whatever the source, the form starts with the boundary heading and ends with the reason, and
    // the event loop keeps running.
    void otherHandlersEndAtTheBoundary()
    {
        QFETCH(Arrange, arrange);
        QFETCH(QString, reason);
        QWidget window;
        window.resize(200, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ShownMessageBoxes boxes;
        arrange(&window);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0].split(QLatin1Char('\n')).first(), kBoundary);
        // The last line is the reason, whether the form has three lines or four.
        QCOMPARE(boxes.texts[0].split(QLatin1Char('\n')).last(), reason);
        // The event loop goes on delivering.
        bool ran = false;
        QTimer::singleShot(0, &window, [&ran] { ran = true; });
        QTRY_VERIFY(ran);
        // The later timer ran without raising a second form.
        QCOMPARE(boxes.texts.size(), 1);
    }

    // When a handler catches its own failure and shows it, nothing reaches the boundary and only
    // one form appears.
    void aGuardInsideAHandlerReportsAlone()
    {
        DayListWorld w;
        const std::string key = w.world.Add("2006-03-15T10:00:00", "Budget");
        w.list->Refill(*DateTime::Parse("2006-03-15T08:00:00"));
        // Writing the meeting's own file is made to fail, so the move reports itself with that
        // path.
        const std::string file = w.world.dir.File("meeting" + key + ".mtg");
        w.world.sink.failOn = file;
        ShownMessageBoxes boxes;
        w.Drag(10, 14);
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0].split(QLatin1Char('\n')).first(),
                 QStringLiteral("The meeting could not be moved."));
        QVERIFY(boxes.texts[0].contains(QString::fromStdString(file)));
        // Nothing reached the boundary: no second form follows.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), 1);
    }

    // While a failure form is pending, later failures are only logged as warnings.
    void failuresWhileAFormIsPendingAreNotStacked()
    {
        QWidget context;
        ShownMessageBoxes boxes;
        // Exactly two warnings are expected, one for each of the second and third throws; QtTest
        // fails the test if either is missing.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 "A second failure while the first is shown is not shown.");
        for (int i = 0; i < 3; ++i)
            QMetaObject::invokeMethod(
                &context, [] { throw std::runtime_error("repeated"); }, Qt::QueuedConnection);
        QTRY_COMPARE(boxes.texts.size(), 1);
        // A last round of events shows that no delayed form follows.
        QCoreApplication::processEvents();
        QCOMPARE(boxes.texts.size(), 1);
        // Once the form is closed, the next failure is shown again.
        QMetaObject::invokeMethod(
            &context, [] { throw std::runtime_error("later"); }, Qt::QueuedConnection);
        QTRY_COMPARE(boxes.texts.size(), 2);
        QVERIFY(boxes.texts[1].endsWith(QStringLiteral("later")));
    }
};

// main builds a GuardedApplication itself instead of using QTEST_MAIN, so the boundary is in place
// for every event the tests send.
int main(int argc, char** argv)
{
    GuardedApplication app(argc, argv);
    // Assuming 96 DPI keeps row sizes and fonts the same on every machine, so the fixed pixel
    // offsets in Drag land in the intended rows.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestEventGuard test;
    // Records the source folder for QFINDTESTDATA before the tests run.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_eventguard.moc"
