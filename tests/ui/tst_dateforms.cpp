// SPDX-License-Identifier: GPL-3.0-or-later
// Dates and times in one set of forms from the user's locale, the same in the windows and in
// the exports the core writes: four-digit years, the locale's clock, its first day of the week.
#include "core/store/DateTime.h"
#include "core/store/TextForms.h"
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/common/Commands.h"
#include "ui/common/DateForms.h"
#include "ui/common/EditorText.h"
#include "ui/common/UiString.h"

#include <QtTest>

using namespace qul::uitest;
using qul::DateTime;

namespace {
// 13 December 2026 at 21:45:30; every expected string shows minutes only, so the seconds never
// appear in the forms under test.
const DateTime kEvening = DateTime::FromParts(2026, 12, 13, 21, 45, 30);
} // namespace

class DateFormsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a locale with the texts expected from it; firstDay counts Sunday as 1 and
    // Monday as 2, so en_US gives 1 and en_GB gives 2.
    void formsOfEachLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dateAndTime");
        QTest::addColumn<QString>("longDate");
        QTest::addColumn<QString>("dayNames");
        QTest::addColumn<int>("firstDay");
        // US English keeps a 12-hour clock with AM/PM and a Sunday start, unlike the UK row below
        // it.
        QTest::newRow("English (US)") << "en_US"
                                      << "12/13/2026 9:45 PM"
                                      << "December 13, 2026"
                                      << "Su Mo Tu We Th Fr Sa" << 1;
        QTest::newRow("English (UK)") << "en_GB"
                                      << "13/12/2026 21:45"
                                      << "13 December 2026"
                                      << "Mo Tu We Th Fr Sa Su" << 2;
        QTest::newRow("German") << "de_DE"
                                << "13.12.2026 21:45"
                                << "13. Dezember 2026"
                                << "Mo Di Mi Do Fr Sa So" << 2;
        QTest::newRow("Greek") << "el_GR"
                               << "13/12/2026 9:45 Μ.Μ."
                               << "13 Δεκεμβρίου 2026"
                               << "Δε Τρ Τε Πέ Πα Σά Κυ" << 2;
        // Chinese puts the year first and shows two-character day names, so the joined names are
        // longer than in the other rows.
        QTest::newRow("Chinese") << "zh_CN"
                                 << "2026/12/13 21:45"
                                 << "2026年12月13日"
                                 << "周日 周一 周二 周三 周四 周五 周六" << 1;
    }
    // One row checks the full date and time, the long date, the first weekday, the seven day names
    // in column order, and the date picker's format against the same text.
    void formsOfEachLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateAndTime);
        QFETCH(QString, longDate);
        QFETCH(QString, dayNames);
        QFETCH(int, firstDay);
        const QLocale l(locale);
        // The picker check further down reuses this expected text, so both forms must agree for
        // the typed value to read back unchanged.
        QCOMPARE(dateforms::DateAndTime(kEvening, l), dateAndTime);
        QCOMPARE(dateforms::LongDate(QDate(2026, 12, 13), l), longDate);
        QCOMPARE(dateforms::FirstDayOfWeek(l), firstDay);
        QStringList names;
        // The formula turns firstDay, where Sunday is 1, into day numbers where Monday is 1 and
        // Sunday is 7. With firstDay 1 and column 0, (1+0+5)%7+1 gives 7, Sunday. With firstDay 2
        // and column 0, (2+0+5)%7+1 gives 1, Monday.
        for (int column = 0; column < 7; ++column)
            names << dateforms::ShortDayName((firstDay + column + 5) % 7 + 1, l);
        QCOMPARE(names.join(QLatin1Char(' ')), dayNames);
        // The picker shows what the lists show, so that a typed value reads back the same.
        QCOMPARE(l.toString(editor::ToQDateTime(kEvening.WithTime(21, 45, 0)),
                            dateforms::DateTimeFormat(l)),
                 dateAndTime);
    }

    // The exports take the windows' forms through the core's text lookup.
    void coreTextsAgreeWithTheWindows_data() { formsOfEachLocale_data(); }
    // This reuses the table above, but only the locale and the date-and-time columns are read.
    void coreTextsAgreeWithTheWindows()
    {
        QFETCH(QString, locale);
        QFETCH(QString, dateAndTime);
        // Only the Greek row carries this meridiem mark, so the other four rows still run.
        if (dateAndTime.contains(QStringLiteral("Μ.Μ.")))
            QSKIP("The C library names the meridiem in its own locale, which is C here.");
        // The default locale is set before the lookup is installed and the core text is built; the
        // last step puts the system locale back for the slots that follow.
        QLocale::setDefault(QLocale(locale));
        InstallCoreTextLookup();
        QCOMPARE(QString::fromStdString(qul::DateTimeText(kEvening)), dateAndTime);
        QLocale::setDefault(QLocale::system());
    }

    // The rows show the mapping rules. A single-letter field becomes an unpadded %- form and a
    // doubled one stays padded. h maps to %-I when AP follows and to %-H otherwise. Quoted text is
    // copied as it is, '' gives one quote, and a literal % is doubled.
    void strftimeFormsOfQtPatterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("strftime");
        QTest::newRow("US short date") << "M/d/yyyy"
                                       << "%-m/%-d/%Y";
        QTest::newRow("German date") << "dd.MM.yyyy"
                                     << "%d.%m.%Y";
        QTest::newRow("12-hour time") << "h:mm AP"
                                      << "%-I:%M %p";
        QTest::newRow("24-hour h") << "h:mm"
                                   << "%-H:%M";
        QTest::newRow("24-hour HH") << "HH:mm"
                                    << "%H:%M";
        QTest::newRow("quoted text") << "d 'de' MMMM"
                                     << "%-d de %B";
        QTest::newRow("quote in quotes") << "h 'o''clock'"
                                         << "%-H o'clock";
        QTest::newRow("percent kept") << "d'%'"
                                      << "%-d%%";
        QTest::newRow("Chinese marks") << "yyyy年M月d日"
                                       << "%Y年%-m月%-d日";
    }
    void strftimeFormsOfQtPatterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, strftime);
        QCOMPARE(QString::fromStdString(dateforms::StrftimeForm(pattern)), strftime);
    }

    // A German user's weeks start on Monday: the week's columns, the month's rows and the
    // day names over them.
    void weeksStartOnTheLocalesFirstDay()
    {
        // The default locale sets the first weekday and date forms, and the language scope sets
        // the translated texts such as "So."; both are in place before the app starts.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        LanguageScope german(QStringLiteral("de"));
        QCOMPARE(qul::FirstDayOfWeek(), 2);
        StartedApp s;
        // Sunday 10 March 2024 closes the week that began on Monday 4 March.
        s.AddMeeting("Sonntag", DateTime::FromParts(2024, 3, 10, 9, 0));
        QVERIFY(s.Start());
        s.Frame().OpenDayView(DateTime::FromParts(2024, 3, 10));
        s.Frame().OnCommand(cmd::Week);
        // Column 1 must be Monday 4 March and column 7 Sunday 10 March, the seventh day of a week
        // that starts on Monday.
        auto* week = s.Frame().findChild<CalendarWeekList*>();
        QVERIFY(week);
        QCOMPARE(week->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Mo. 4."));
        QCOMPARE(week->model()->headerData(7, Qt::Horizontal).toString(),
                 QStringLiteral("So. 10."));
        // The Sunday meeting must show lines in the last day column, which confirms that Sunday
        // really sits at the end of the week.
        QVERIFY(!week->item(9, 7)->data(calpaint::LinesRole).toStringList().isEmpty());
        s.Frame().OnCommand(cmd::Month);
        auto* month = s.Frame().findChild<CalendarMonthList*>();
        QVERIFY(month);
        // The month header has no column before the days: 0 is Monday and 6 is Sunday.
        QCOMPARE(month->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mo"));
        QCOMPARE(month->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("So"));
        // March 2024 begins on a Friday: the grid starts on the Monday before.
        QCOMPARE(month->Grid().start, DateTime::FromParts(2024, 2, 26));
        // The default locale is restored so that the other slots run in the system locale.
        QLocale::setDefault(QLocale::system());
    }
};

QTEST_MAIN(DateFormsTest)
#include "tst_dateforms.moc"
