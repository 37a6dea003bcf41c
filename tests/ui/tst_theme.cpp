// SPDX-License-Identifier: GPL-3.0-or-later
// The looks: colours come from the theme alone, and the System look follows the desktop's
// palette, dark ones included, with every text readable on what it is painted on.
#include "tests/ui/ShellFixture.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/common/Commands.h"
#include "ui/common/Theme.h"
#include "ui/shell/CaptionBar.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QToolButton>
#include <QtTest>

using namespace qul::uitest;

Q_DECLARE_METATYPE(Theme)

namespace {

QPalette DesktopLike(bool dark)
{
    // Built the way a desktop hands its colours over, from a handful of roles; the numbers
    // are those of a common light and dark desktop.
    const auto rgb = [](int r, int g, int b) { return QColor(r, g, b); };
    QPalette p(dark ? rgb(60, 63, 65) : rgb(239, 240, 241),
               dark ? rgb(49, 54, 59) : rgb(239, 240, 241));
    const QColor text = dark ? rgb(239, 240, 241) : rgb(35, 38, 41);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Base, dark ? rgb(35, 38, 41) : rgb(252, 252, 252));
    p.setColor(QPalette::Highlight, rgb(61, 174, 233));
    p.setColor(QPalette::HighlightedText, rgb(252, 252, 252));
    p.setColor(QPalette::Link, dark ? rgb(29, 153, 243) : rgb(41, 128, 185));
    return p;
}

// Sets a desktop palette for the life of the object and puts the first one back after.
class DesktopPaletteScope {
public:
    explicit DesktopPaletteScope(const QPalette& palette) : m_old(DesktopPalette())
    {
        SetDesktopPalette(palette);
    }
    ~DesktopPaletteScope()
    {
        SetDesktopPalette(m_old);
        SetCurrentStyle(Look::Style2003);
    }

private:
    QPalette m_old;
};

constexpr double kReadable = 4.5; // the usual least contrast for body text

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    // Each pattern is tried on an example first, so that a pattern that stopped matching
    // cannot let every file pass.
    void noColourLiteralOutsideTheme_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("example");
        const auto row = [](const char* name, const QString& pattern, const QString& example) {
            QTest::newRow(name) << pattern << example;
        };
        row("global colour",
            "\\bQt::(white|black|gray|darkGray|lightGray|red|darkRed|green|darkGreen|blue|"
            "darkBlue|cyan|darkCyan|magenta|darkMagenta|yellow|darkYellow)\\b",
            "painter->setPen(Qt::black);");
        row("QColor from numbers", "\\bQColor\\s*[({]\\s*\\d", "constexpr QColor{61, 110, 196};");
        row("named QColor from numbers", "\\bQColor\\s+\\w+\\s*[({]\\s*\\d",
            "const QColor kGreyLine(132, 130, 132);");
        row("QColor from a name", "\\bQColor\\s*[({]\\s*(QStringLiteral\\()?\"",
            "QColor(QStringLiteral(\"navy\"))");
        row("rgb function", "\\b(qRgba?|QColor::fromRgbF?|QColor::fromHsv)\\s*\\(",
            "QColor::fromRgb(1, 2, 3)");
        row("hex colour in a string", "\"[^\"\\n]*#[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?\\b",
            "\".x { color: #ffffff; }\"");
        row("colour word in a style sheet",
            "\\b(color|background|border(-\\w+)?)\\s*:[^;\"]*\\b(white|black|gr[ae]y|red|blue|"
            "green|yellow|silver|navy)\\b",
            "\"QPushButton:disabled { color: gray; }\"");
    }
    void noColourLiteralOutsideTheme()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, example);
        const QRegularExpression re(pattern);
        QVERIFY(re.isValid());
        QVERIFY2(re.match(example).hasMatch(), qPrintable(example));
        const QString root = QStringLiteral(QUILLORY_SOURCE_DIR "/ui");
        QStringList found;
        int files = 0;
        QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(QLatin1String("/common/Theme.cpp")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i)
                if (re.match(lines[i]).hasMatch())
                    found << QStringLiteral("%1:%2: %3")
                                 .arg(path.mid(root.size() + 1))
                                 .arg(i + 1)
                                 .arg(lines[i].trimmed());
        }
        QVERIFY(files > 50);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Every text colour of the System look against what it is painted on.
    void systemColoursReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light desktop") << false;
        QTest::newRow("dark desktop") << true;
    }
    void systemColoursReadable()
    {
        QFETCH(bool, dark);
        const Theme t = Theme::FromPalette(DesktopLike(dark));
        QCOMPARE(t.look, Look::System);
        QCOMPARE(t.base, DesktopLike(dark).color(QPalette::Base));
        const struct {
            const char* what;
            QColor text;
            QColor background;
        } pairs[] = {
            {"list text", t.text, t.base},
            {"marked row", t.highlightText, t.highlight},
            {"search heading", t.captionOnBase, t.base},
            {"meeting title", t.titleText, t.base},
            {"month count", t.countText, t.base},
            {"overdue to-do", t.warningText, t.base},
            {"working hour", t.text, t.face},
            {"off hour", t.text, t.offHours},
            {"column header top", t.headerText, t.headerTop},
            {"column header bottom", t.headerText, t.headerBottom},
            {"row turned round", t.base, t.text},
        };
        for (const auto& p : pairs)
            QVERIFY2(ContrastRatio(p.text, p.background) >= kReadable,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                                    .arg(p.what, p.text.name(), p.background.name())
                                    .arg(ContrastRatio(p.text, p.background))));
        // The mark must show against an unmarked row, and the off hours against the working
        // ones.
        QVERIFY(t.highlight != t.base);
        QVERIFY(t.offHours != t.face);
    }

    // Every pair of words and ground the theme paints, in every look, against the least
    // contrast for body text: the program paints no large text that could do with less.
    void everyTextPairIsReadable_data()
    {
        QTest::addColumn<Theme>("theme");
        QTest::newRow("Style 2003") << Theme::ForStyle(Look::Style2003);
        QTest::newRow("Style XP") << Theme::ForStyle(Look::StyleXP);
        QTest::newRow("System, light desktop") << Theme::FromPalette(DesktopLike(false));
        QTest::newRow("System, dark desktop") << Theme::FromPalette(DesktopLike(true));
    }
    void everyTextPairIsReadable()
    {
        QFETCH(Theme, theme);
        const QList<Theme::TextPair> pairs = theme.TextPairs();
        QVERIFY(pairs.size() > 10);
        QStringList faint;
        for (const Theme::TextPair& p : pairs)
            if (ContrastRatio(p.text, p.background) < kReadable)
                faint << QStringLiteral("%1: %2 on %3 is %4")
                             .arg(QString::fromLatin1(p.what), p.text.name(), p.background.name())
                             .arg(ContrastRatio(p.text, p.background), 0, 'f', 2);
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QLatin1Char('\n'))));
    }

    // The application's palette carries the readable colours: selected words, greyed ones
    // (the keyboard indicators) and the hint of an empty box.
    void paletteTakesTheReadableColours_data()
    {
        QTest::addColumn<int>("look");
        QTest::addColumn<bool>("dark");
        QTest::newRow("Style 2003") << int(Look::Style2003) << false;
        QTest::newRow("Style XP") << int(Look::StyleXP) << false;
        QTest::newRow("System, light desktop") << int(Look::System) << false;
        QTest::newRow("System, dark desktop") << int(Look::System) << true;
    }
    void paletteTakesTheReadableColours()
    {
        QFETCH(int, look);
        QFETCH(bool, dark);
        DesktopPaletteScope scope(DesktopLike(dark));
        SetCurrentStyle(Look(look));
        const QPalette p = QApplication::palette();
        const struct {
            const char* what;
            QPalette::ColorGroup group;
            QPalette::ColorRole text;
            QPalette::ColorRole background;
        } pairs[] = {
            {"selected", QPalette::Active, QPalette::HighlightedText, QPalette::Highlight},
            {"greyed on a bar", QPalette::Disabled, QPalette::WindowText, QPalette::Window},
            {"greyed in a box", QPalette::Disabled, QPalette::Text, QPalette::Base},
            {"hint", QPalette::Active, QPalette::PlaceholderText, QPalette::Base},
        };
        for (const auto& pair : pairs) {
            const QColor text = p.color(pair.group, pair.text);
            const QColor ground = p.color(QPalette::Active, pair.background);
            QVERIFY2(ContrastRatio(text, ground) >= kReadable,
                     qPrintable(QStringLiteral("%1: %2 on %3 is %4")
                                    .arg(QString::fromLatin1(pair.what), text.name(), ground.name())
                                    .arg(ContrastRatio(text, ground))));
        }
    }

    // The caption bar paints its words on the theme's readable gradient, and a hovered
    // button there takes the mark's words with the mark's ground.
    void captionWordsReadEvenHovered_data()
    {
        QTest::addColumn<int>("look");
        QTest::newRow("Style 2003") << int(Look::Style2003);
        QTest::newRow("Style XP") << int(Look::StyleXP);
        QTest::newRow("System") << int(Look::System);
    }
    void captionWordsReadEvenHovered()
    {
        QFETCH(int, look);
        DesktopPaletteScope scope(DesktopLike(false));
        StartedApp s;
        QVERIFY(s.Start());
        SetCurrentStyle(Look(look));
        const Theme& theme = CurrentTheme();
        CaptionBar* caption = Caption(s.Frame());
        caption->ApplyTheme();
        const QImage bar = caption->grab().toImage();
        for (int y : {0, bar.height() / 2, bar.height() - 2}) {
            const QColor ground(bar.pixel(bar.width() / 2, y));
            QVERIFY2(ContrastRatio(theme.captionText, ground) >= kReadable,
                     qPrintable(ground.name()));
        }
        QToolButton* advanced = caption->AdvancedSearchButton();
        advanced->setAttribute(Qt::WA_UnderMouse, true);
        const QImage hovered = advanced->grab().toImage();
        advanced->setAttribute(Qt::WA_UnderMouse, false);
        // The ground is the mark's colour; the words, right of the icon and inside the frame,
        // are the pixels that stand out most from it.
        const QColor ground(hovered.pixel(hovered.width() - 3, hovered.height() / 2));
        QCOMPARE(ground, theme.highlight);
        const QRect words = hovered.rect().adjusted(advanced->iconSize().width() + 6, 3, -3, -3);
        double best = 1;
        for (int y = words.top(); y <= words.bottom(); ++y)
            for (int x = words.left(); x <= words.right(); ++x)
                best = std::max(best, ContrastRatio(QColor(hovered.pixel(x, y)), ground));
        QVERIFY2(best >= kReadable, qPrintable(QString::number(best)));
    }

    void fixedLooksKeepTheirColours()
    {
        const Theme& office = Theme::ForStyle(Look::Style2003);
        const Theme& xp = Theme::ForStyle(Look::StyleXP);
        QCOMPARE(office.face, QColor(222, 234, 251));
        QCOMPARE(xp.face, QColor(236, 233, 216));
        for (const Theme* t : {&office, &xp}) {
            QCOMPARE(t->base, QColor(255, 255, 255));
            QCOMPARE(t->text, QColor(0, 0, 0));
        }
        // A dark desktop does not reach the fixed looks.
        DesktopPaletteScope scope(DesktopLike(true));
        SetCurrentStyle(Look::StyleXP);
        QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(QApplication::palette().color(QPalette::Window), xp.face);
    }

    // The program on a dark desktop: the agenda list paints on the desktop's base colour, and
    // its meeting rows in colours that read there.
    void agendaOnDarkDesktopIsReadable()
    {
        DesktopPaletteScope scope(DesktopLike(true));
        StartedApp s;
        s.AddMeeting("Budget review", qul::DateTime::FromParts(2024, 3, 5, 10, 0));
        QVERIFY(s.Start());
        QCOMPARE(CurrentTheme().look, Look::System); // nothing stored: a new user
        s.Frame().OnCommand(cmd::Agenda);
        auto* agenda = s.Page().findChild<CalendarAgendaList*>();
        QVERIFY(agenda);
        QTRY_VERIFY(agenda->isVisible());
        QTRY_VERIFY(!agenda->visualRect(agenda->model()->index(0, 0)).isEmpty()); // laid out
        const QRect row = agenda->visualRect(agenda->model()->index(0, 0));
        const QImage shot = agenda->viewport()->grab().toImage();
        const QColor base = DesktopLike(true).color(QPalette::Base);
        QCOMPARE(QColor(shot.pixel(shot.width() - 5, shot.height() - 5)), base);
        int readable = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x)
                readable += ContrastRatio(QColor(shot.pixel(x, y)), base) >= kReadable;
        QVERIFY2(readable > 100, qPrintable(QString::number(readable)));
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
