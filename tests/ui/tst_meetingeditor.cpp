// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/NotesStore.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/common/DateForms.h"
#include "ui/common/ImportListDlg.h"
#include "ui/common/Theme.h"
#include "ui/editor/AgendaItemDlg.h"
#include "ui/editor/AgendaPage.h"
#include "ui/editor/AttendeesPage.h"
#include "ui/editor/DocumentItemDlg.h"
#include "ui/editor/DocumentPage.h"
#include "ui/editor/MeetingDetailPage.h"
#include "ui/editor/MeetingEditor.h"
#include "ui/editor/MeetingSheet.h"
#include "ui/editor/MinutesPage.h"
#include "ui/editor/QuickAddPage.h"
#include "ui/editor/QuickSheet.h"
#include "ui/editor/SelectIconDlg.h"
#include "ui/editor/TextItemDlg.h"
#include "ui/editor/TodoItemDlg.h"
#include "ui/editor/TodoItemList.h"
#include "ui/editor/TodoPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QWizard>
#include <QtTest>
#include <algorithm>
#include <map>

using namespace qul;
using qul::uitest::AnswerNextMessageBox;
using qul::uitest::AnswerNextModal;
using qul::uitest::LanguageScope;
using qul::uitest::MnemonicClashes;
using qul::uitest::MnemonicOf;

namespace {

// A calendar store that is available and holds the given notes; records what is exported.
class FakeNotes : public NotesStore {
public:
    // Each body becomes one note, in the order given, and ListNotes hands them back in that order.
    // So the import dialog's rows follow this order: in notesImport row 0 is "a", row 1 is "b" and
    // row 2 is the empty note.
    explicit FakeNotes(std::vector<std::string> bodies)
    {
        for (auto& b : bodies)
            m_notes.push_back({b});
    }
    // Always available, unlike the UnavailableCalendarStore the fixture uses when no fake is
    // given. The editor therefore offers these notes for import and passes exports through.
    bool Available() const override { return true; }
    std::vector<Note> ListNotes() override { return m_notes; }
    // Every call appends one entry. notesExportHandsTheWholeText compares the whole vector, so one
    // click must produce exactly one export that holds the whole converted text.
    void ExportNote(const std::string& body) override { exported.push_back(body); }
    std::vector<std::string> exported;

private:
    std::vector<Note> m_notes;
};

// Receives what the documents page hands to "open".
class OpenRecorder : public QObject {
    Q_OBJECT
public slots:
    // Registered as the handler for "file" URLs by the slot name "Open". The documents page's open
    // action lands here and is recorded as a local path, so nothing is really launched.
    void Open(const QUrl& url) { opened.append(url.toLocalFile()); }

public:
    QStringList opened;
};

// A file that cannot be opened gives an empty array, so a missing file compares equal to an empty
// one. Tests that care whether a file exists check QFile::exists separately.
QByteArray FileBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The exact bytes each list file must hold after an add-mode Finish with no items. The length is
// given explicitly because a literal of NUL bytes would otherwise be cut at the first NUL.
const QByteArray kEmptyList("\0\0\0\0", 4);

// Clicks the cell of a list's row and column as a user would.
void ClickCell(QAbstractItemView* view, int row, int column = 0)
{
    // Clicks the centre of the cell's visual rectangle in viewport coordinates. The row must be in
    // view for the click to land; iconPicker scrolls row 40 into view before the click whose
    // result it keeps.
    const QRect r = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// The letters are checked in English and in German.
const std::pair<QString, const char*> kLanguages[] = {{QString(), ""}, {"de", "German, "}};

// A dialog to try, with what keeps it alive: itself, or the sheet that owns it.
using MakeDialog = std::function<std::pair<std::shared_ptr<QObject>, QDialog*>()>;
using SeedFile = std::function<void(const std::string& dir, const std::string& key)>;
using SavedFile = std::function<QStringList(const std::string& dir, const std::string& key)>;

// The texts of the entries of an item file, in file order.
template <class Format> QStringList SavedTexts(const std::string& dir, const std::string& key)
{
    // Overload for formats whose items are strings themselves, such as attendees and minutes: each
    // item is converted as it stands, in file order.
    QStringList texts;
    for (const auto& item : ReadItemFile<Format>(dir, key))
        texts << QString::fromStdString(item);
    return texts;
}
// Text is a pointer to a data member, for example &AgendaItem::text or &MeetingDocument::name.
// item.*Text picks that field, so one template serves agenda, to-do and document files.
template <class Format, auto Text>
QStringList SavedTexts(const std::string& dir, const std::string& key)
{
    QStringList texts;
    for (const auto& item : ReadItemFile<Format>(dir, key))
        texts << QString::fromStdString(item.*Text);
    return texts;
}

// Adds a row or changes the marked one the page's way: in its item dialog, or on the
// attendees page in the entry box and in place.
void EnterText(ItemPage* page, const char* button, const QString& text)
{
    // Only the exact name "addButton" adds. Any other button name, in practice "modButton",
    // changes the marked row instead.
    const bool add = qstrcmp(button, "addButton") == 0;
    // The attendees page has no item dialog. To add, the name goes into the entry box before the
    // click. To change, the click opens a line editor inside the list's viewport, the text is
    // typed there and Return commits it.
    if (auto* attendees = qobject_cast<AttendeesPage*>(page)) {
        if (add)
            attendees->NameBox()->setText(text);
        page->Button(QString::fromLatin1(button))->click();
        if (!add) {
            // If no editor was opened, QVERIFY fails the test and returns from this helper before
            // the text is set.
            auto* editor = attendees->List()->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->setText(text);
            QTest::keyClick(editor, Qt::Key_Return);
        }
        return;
    }
    // The answer is registered before the click because the item dialog is modal and the click
    // does not return until it closes. The handler fills whichever field the dialog has: the
    // plain-text box, or the name box of the document dialog.
    AnswerNextModal([text](QWidget* w) {
        if (auto* box = w->findChild<QPlainTextEdit*>(QStringLiteral("textBox")))
            box->setPlainText(text);
        else
            w->findChild<QLineEdit*>(QStringLiteral("nameBox"))->setText(text);
        // A document needs a path to a file that is there.
        if (auto* path = w->findChild<QLineEdit*>(QStringLiteral("pathBox")))
            path->setText(QCoreApplication::applicationFilePath());
        // The document dialog asks before keeping a path to a missing file. Using the running
        // program's own path gives an existing file, so no question interrupts this OK.
        w->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    // Opens the page's item dialog; the handler registered above fills it and presses OK before
    // this call returns.
    page->Button(QString::fromLatin1(button))->click();
}

} // namespace

// Every member is rebuilt in init(), so each test function and data row starts with a fresh
// temporary folder, clock and store.
class TestMeetingEditor : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Fixed at 2006-03-15 14:30:25. newAgendaItemStartsWithoutSeconds expects 14:30, and quickAdd
    // expects 14:45, the next quarter hour after this time.
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<MeetingStore> m_store;
    // Passed as both stores of every EditorContext when no fake is given.
    // notesWithUnavailableStore shows the result: an import list with no rows, and an export that
    // does nothing.
    UnavailableCalendarStore m_unavailable;

    std::string Dir() const { return m_dir->path().toStdString(); }
    std::string PathOf(const FileKind& kind, const std::string& key) const
    {
        // Builds the path of one file kind of a meeting through FilePath, so tests check the same
        // locations the store writes.
        return FilePath(Dir(), kind, key);
    }
    // The time carries 25 seconds on purpose: titleOnConfirm shows that confirming the sheet
    // stores 10:45:00, because the picker has no seconds.
    std::string NewMeeting(const std::string& title = "Budget review")
    {
        Meeting m;
        m.title = title;
        m.dateTime = DateTime::FromParts(2006, 3, 15, 10, 45, 25);
        return m_store->CreateMeeting(m);
    }
    // The third context field is true only in add mode, and notes fall back to the unavailable
    // store. The sheet is shown so that clicks, focus and isVisible checks behave as on screen.
    // The unique_ptr destroys it when the test returns.
    std::unique_ptr<MeetingSheet> OpenSheet(MeetingSheet::Mode mode, const std::string& key,
                                            NotesStore* notes = nullptr)
    {
        EditorContext context{m_store.get(), key, mode == MeetingSheet::AddMode,
                              notes ? notes : &m_unavailable, &m_unavailable};
        auto sheet = std::make_unique<MeetingSheet>(mode, context, nullptr);
        sheet->Window()->show();
        return sheet;
    }
    // Presses the wizard's Next button, so it only makes sense in add mode. Page ids count from
    // the details page at 0: three clicks reach the attendees page, four the minutes page and five
    // the last page, id 5.
    static void ClickNext(MeetingSheet& sheet, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            sheet.Wizard()->button(QWizard::NextButton)->click();
    }
    // In modify mode OK saves; the result and the files are checked afterwards.
    static void ClickOk(MeetingSheet& sheet)
    {
        sheet.Window()->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    }
    // Switches the tab directly. The PageIndex values serve both as tab indices and as wizard page
    // ids.
    static void ShowTab(MeetingSheet& sheet, MeetingSheet::PageIndex index)
    {
        sheet.Tabs()->setCurrentIndex(index);
    }

private slots:
    // QtTest calls init before every test function and before every data row. The clock is made
    // before the store because the store keeps a reference to it.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_unique<FixedClock>(DateTime::FromParts(2006, 3, 15, 14, 30, 25));
        m_store = std::make_unique<MeetingStore>(Dir(), *m_clock);
    }

    // The empty title shows that add mode replaces a blank subject with "No Subject". Each of the
    // five list files must end as an empty list.
    void addModeFinishWithoutItemsWritesFiveEmptyLists()
    {
        const std::string key = NewMeeting("");
        auto sheet = OpenSheet(MeetingSheet::AddMode, key);
        ClickNext(*sheet, 5);
        QCOMPARE(sheet->Wizard()->currentId(), 5);
        // Each Next writes the page it leaves, so the last page's file is written only by Finish.
        // Before Finish it must not exist yet.
        QVERIFY(!QFile::exists(QString::fromStdString(PathOf(kDocumentsFile, key))));
        sheet->Wizard()->button(QWizard::FinishButton)->click();
        QCOMPARE(sheet->Window()->result(), int(QDialog::Accepted));
        for (const FileKind& kind :
             {kAgendaFile, kTodoFile, kAttendeesFile, kMinutesFile, kDocumentsFile})
            QCOMPARE(FileBytes(PathOf(kind, key)), kEmptyList);
        QCOMPARE(m_store->GetMeeting(key).title, std::string("No Subject"));
    }

    // The header band spans the dialog at any width: the banner picture alone is narrower.
    void wizardBannerSpansTheDialog_data()
    {
        // Two widths: the sheet's smallest and a wide one. The banner must cover the wizard at
        // both.
        QTest::addColumn<int>("width");
        QTest::newRow("smallest") << 791;
        QTest::newRow("wide") << 1200;
    }
    void wizardBannerSpansTheDialog()
    {
        QFETCH(int, width);
        auto sheet = OpenSheet(MeetingSheet::AddMode, NewMeeting());
        QWizard* wizard = sheet->Wizard();
        QCOMPARE(wizard->windowTitle(), QStringLiteral("New Meeting")); // the desktop adds ours
        wizard->resize(width, 600);
        // The banner pixmap is read back as an image so its width and single pixels can be checked
        // against the resized wizard.
        const QImage banner = wizard->pixmap(QWizard::BannerPixmap).toImage();
        QVERIFY(banner.width() >= wizard->width());
        // The right end carries on the picture's last column, not a blank.
        const int y = banner.height() / 2;
        // Along the middle row, the rightmost pixel must match the colour at x = 498, and it must
        // not be transparent, so the band does not end in a blank strip.
        QCOMPARE(banner.pixelColor(banner.width() - 1, y), banner.pixelColor(498, y));
        QVERIFY(banner.pixelColor(banner.width() - 1, y).alpha() > 0);
    }

    // After three Next clicks the to-do file exists, because leaving the to-do page wrote it. The
    // sheet only rejects; removing the meeting is the frame's job, done here by hand. Afterwards
    // no file or folder name may contain the key.
    void addModeCancelOnAttendeesLeavesNothingAfterRemoval()
    {
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::AddMode, key);
        ClickNext(*sheet, 3);
        QCOMPARE(sheet->Wizard()->currentId(), int(MeetingSheet::AttendeesTab));
        QVERIFY(QFile::exists(QString::fromStdString(PathOf(kTodoFile, key))));
        sheet->Attendees()->NameBox()->setText(QStringLiteral("Anna"));
        sheet->Attendees()->Button(QStringLiteral("addButton"))->click();
        // Registered before Cancel because the discard question is modal and would block the
        // click.
        const auto asked = AnswerNextMessageBox(QMessageBox::Yes);
        sheet->Wizard()->button(QWizard::CancelButton)->click();
        QCOMPARE(*asked, QStringLiteral("Discard the new meeting?"));
        QCOMPARE(sheet->Window()->result(), int(QDialog::Rejected));
        m_store->DeleteMeeting(key); // as the frame does after a cancelled wizard
        const QStringList left =
            QDir(m_dir->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY2(left.filter(QString::fromStdString(key)).isEmpty(), qPrintable(left.join(' ')));
    }

    // The agenda page is left with Back, not Next, so its file must not be written.
    void addModeBackWritesNothing()
    {
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::AddMode, key);
        ClickNext(*sheet, 1);
        sheet->Wizard()->button(QWizard::BackButton)->click();
        QVERIFY(!QFile::exists(QString::fromStdString(PathOf(kAgendaFile, key))));
    }

    // A tail is appended to all five list files: if any page were rewritten, the tail would be
    // lost and the bytes would differ. Only the meeting file may change, and it must, since the
    // venue changed.
    void modifyModeOnlyDetailsRewritesOnlyTheMeetingFile()
    {
        const std::string key = NewMeeting();
        // Bytes past the list that a rewrite would drop.
        const QByteArray tail("trailing", 8);
        // Keyed by path, so each file's bytes can be compared again after OK.
        std::map<std::string, QByteArray> before;
        WriteItemFile<AgendaFormat>(Dir(), key, {{DateTime::FromParts(2006, 3, 15, 9, 0), "Open"}});
        WriteItemFile<AttendeesFormat>(Dir(), key, {"Anna"});
        WriteItemFile<TodoFormat>(Dir(), key, {{"Call", 2, 0}});
        WriteItemFile<MinutesFormat>(Dir(), key, {"Agreed"});
        WriteItemFile<DocumentsFormat>(Dir(), key, {{"Plan", "/tmp/plan.odt"}});
        for (const FileKind& kind :
             {kAgendaFile, kTodoFile, kAttendeesFile, kMinutesFile, kDocumentsFile}) {
            QFile f(QString::fromStdString(PathOf(kind, key)));
            QVERIFY(f.open(QIODevice::Append));
            f.write(tail);
            f.close();
            before[PathOf(kind, key)] = FileBytes(PathOf(kind, key));
        }
        // Kept to prove that the meeting file really was rewritten, not left alone.
        const QByteArray meetingBefore = FileBytes(PathOf(kMeetingFile, key));

        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        sheet->Details()->VenueBox()->setText(QStringLiteral("Room 4"));
        ClickOk(*sheet);
        QCOMPARE(sheet->Window()->result(), int(QDialog::Accepted));
        for (const auto& [path, bytes] : before)
            QCOMPARE(FileBytes(path), bytes);
        QVERIFY(FileBytes(PathOf(kMeetingFile, key)) != meetingBefore);
        QCOMPARE(m_store->GetMeeting(key).venue, std::string("Room 4"));
    }

    // Three agenda points are added only in the sheet. Cancel, confirmed with Yes, must leave both
    // files byte for byte and must not create a to-do file.
    void modifyModeCancelWritesNothing()
    {
        const std::string key = NewMeeting();
        WriteItemFile<AgendaFormat>(Dir(), key, {});
        const QByteArray agenda = FileBytes(PathOf(kAgendaFile, key));
        const QByteArray meeting = FileBytes(PathOf(kMeetingFile, key));
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        sheet->Details()->TitleBox()->setText(QStringLiteral("Changed"));
        ShowTab(*sheet, MeetingSheet::AgendaTab);
        for (int i = 0; i < 3; ++i) {
            // A handler answers only the next modal, so one is registered for each of the three
            // adds.
            AnswerNextModal([](QWidget* w) {
                auto* dlg = qobject_cast<AgendaItemDlg*>(w);
                dlg->TextBox()->setPlainText(QStringLiteral("Point"));
                dlg->accept();
            });
            // Each click opens the agenda item dialog; the handler types "Point" and accepts it.
            sheet->Agenda()->Button(QStringLiteral("addButton"))->click();
        }
        QCOMPARE(sheet->Agenda()->Items().size(), size_t(3));
        const auto asked = AnswerNextMessageBox(QMessageBox::Yes);
        sheet->Window()->findChild<QPushButton*>(QStringLiteral("cancelButton"))->click();
        QVERIFY(asked->startsWith(QStringLiteral("Discard the changes to '")));
        QCOMPARE(FileBytes(PathOf(kAgendaFile, key)), agenda);
        QCOMPARE(FileBytes(PathOf(kMeetingFile, key)), meeting);
        QVERIFY(!QFile::exists(QString::fromStdString(PathOf(kTodoFile, key))));
    }

    // Add mode trims the title and turns an empty or blank one into "No Subject"; modify mode
    // stores exactly what was typed, even empty. For example "  Board  " is stored as "Board" in
    // add mode, but stays "  Board " in modify mode.
    void titleOnConfirm_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("add, empty") << true << ""
                                    << "No Subject";
        QTest::newRow("add, blanks") << true << "   "
                                     << "No Subject";
        QTest::newRow("add, padded") << true << "  Board  "
                                     << "Board";
        QTest::newRow("modify, empty") << false << ""
                                       << "";
        QTest::newRow("modify, padded") << false << "  Board "
                                        << "  Board ";
    }
    void titleOnConfirm()
    {
        QFETCH(bool, addMode);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(addMode ? MeetingSheet::AddMode : MeetingSheet::ModifyMode, key);
        sheet->Details()->TitleBox()->setText(typed);
        // In add mode the details page is saved by the first Next, in modify mode by OK. Either
        // way the store then holds the title.
        if (addMode)
            ClickNext(*sheet);
        else
            ClickOk(*sheet);
        const Meeting m = m_store->GetMeeting(key);
        QCOMPARE(QString::fromStdString(m.title), stored);
        // The picker shows no seconds and none are stored.
        QCOMPARE(m.dateTime.Iso(), std::string("2006-03-15T10:45:00"));
    }

    // Another program rewrote the meeting while the editor was open: OK asks before it writes.
    void saveOverChangesOnDisk_data()
    {
        // Overwrite keeps the editor's venue and its title. Reload and Cancel leave the file as
        // the other program wrote it, with the new title and no venue.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("venue");
        QTest::newRow("overwrite") << "Overwrite" << true << "Budget review"
                                   << "Room 4";
        QTest::newRow("reload") << "Reload" << false << "Renamed elsewhere"
                                << "";
        QTest::newRow("cancel") << "Cancel" << false << "Renamed elsewhere"
                                << "";
    }
    void saveOverChangesOnDisk()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        QFETCH(QString, title);
        QFETCH(QString, venue);
        const std::string key = NewMeeting();
        auto question = std::make_shared<QString>();
        auto reopenedWith = std::make_shared<QString>();
        auto stillOpen = std::make_shared<bool>(false);
        // Runs once the modify sheet is shown. It types a venue, then a second store on the same
        // folder renames the meeting, as another program would. The shared pointers carry the
        // results out of the lambda; key and m_clock are captured by reference.
        AnswerNextModal([&, question, reopenedWith, stillOpen](QWidget* w) {
            auto* sheet = qobject_cast<QDialog*>(w);
            sheet->findChild<MeetingDetailPage*>()->VenueBox()->setText(QStringLiteral("Room 4"));
            MeetingStore other(Dir(), *m_clock);
            other.LoadAll();
            Meeting m = other.GetMeeting(key);
            m.title = "Renamed elsewhere";
            other.UpdateMeeting(m);
            // The window's store follows the folder: the question still names the meeting
            // the user is editing.
            m_store->RereadMeeting(key);
            // Registered before OK because the conflict question appears while OK is being
            // handled.
            AnswerNextModal([answer, question](QWidget* box) {
                auto* ask = qobject_cast<QMessageBox*>(box);
                QVERIFY(ask);
                *question = ask->text();
                // Each answer has a letter of its own.
                QSet<QChar> letters;
                // Each button's letter goes into a set. A null QChar would mean a button without a
                // letter, and a set of three means no two of the three answers share one.
                for (QAbstractButton* b : ask->buttons())
                    letters.insert(MnemonicOf(b->text()));
                QVERIFY(!letters.contains(QChar()));
                QCOMPARE(letters.size(), 3);
                // The button is matched by its caption with the '&' removed, for example
                // "&Overwrite" matches "Overwrite".
                for (QAbstractButton* b : ask->buttons())
                    if (QString(b->text()).remove(QLatin1Char('&')) == answer)
                        b->click();
            });
            sheet->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            *stillOpen = sheet->isVisible();
            // On Reload the editor opens a fresh sheet from disk. The next handler records that
            // sheet's title and rejects it, so RunModifyEditor can return.
            if (answer == QStringLiteral("Reload"))
                AnswerNextModal([reopenedWith](QWidget* again) {
                    *reopenedWith = again->findChild<MeetingDetailPage*>()->TitleBox()->text();
                    qobject_cast<QDialog*>(again)->done(QDialog::Rejected);
                });
            else if (sheet->isVisible())
                sheet->done(QDialog::Rejected);
        });
        // RunModifyEditor runs the sheet modally, so the handler above does all the work. It
        // returns true only when something was saved: here, only on Overwrite.
        MeetingEditor editor;
        QCOMPARE(editor.RunModifyEditor(nullptr, *m_store, key), saved);
        QVERIFY2(question->contains(QStringLiteral("\"Budget review\" changed on disk")),
                 qPrintable(*question));
        // Cancel goes back to the editor with what was typed; the other answers close it.
        QCOMPARE(*stillOpen, answer == QStringLiteral("Cancel"));
        if (answer == QStringLiteral("Reload"))
            QCOMPARE(*reopenedWith, QStringLiteral("Renamed elsewhere"));
        // Read from the file itself, not through the store, so the check sees what is really on
        // disk.
        const std::optional<Meeting> onDisk = ReadMeetingFile(PathOf(kMeetingFile, key));
        QVERIFY(onDisk);
        QCOMPARE(QString::fromStdString(onDisk->title), title);
        QCOMPARE(QString::fromStdString(onDisk->venue), venue);
    }

    // Another program deleted the meeting while the editor was open: OK says so and saves it
    // again whole, pages never opened included, or drops the changes.
    void saveAMeetingDeletedOnDisk_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saved");
        QTest::newRow("save again") << "Save Again" << true;
        QTest::newRow("discard") << "Discard" << false;
        QTest::newRow("cancel") << "Cancel" << false;
    }
    // Every file kind is seeded first. Save Again must restore all of them: each list file
    // identical to before, and the meeting with its title and the typed venue. Discard and Cancel
    // must leave none behind.
    void saveAMeetingDeletedOnDisk()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saved);
        const std::string key = NewMeeting();
        const std::string dir = Dir();
        WriteItemFile<AgendaFormat>(dir, key, {{DateTime::FromParts(2006, 3, 15, 11), "Budget"}});
        WriteItemFile<TodoFormat>(dir, key, {{"Send the figures", PriorityHigh, 0}});
        WriteItemFile<AttendeesFormat>(dir, key, {"Ana <ana@example.org>"});
        WriteItemFile<MinutesFormat>(dir, key, {"Agreed"});
        WriteItemFile<DocumentsFormat>(dir, key, {{"Plan", "/tmp/plan.pdf"}});
        std::map<std::string, QByteArray> before;
        // All file kinds, the meeting file included, keyed by their prefix. The meeting file's
        // bytes are recorded too but not compared later, since saving again rewrites it with the
        // new venue.
        for (const FileKind& kind : kAllFileKinds)
            before[std::string(kind.prefix)] = FileBytes(PathOf(kind, key));

        auto question = std::make_shared<QString>();
        auto stillOpen = std::make_shared<bool>(false);
        AnswerNextModal([&, question, stillOpen](QWidget* w) {
            auto* sheet = qobject_cast<QDialog*>(w);
            sheet->findChild<MeetingDetailPage*>()->VenueBox()->setText(QStringLiteral("Room 4"));
            MeetingStore other(Dir(), *m_clock);
            other.LoadAll();
            other.DeleteMeeting(key);
            m_store->RereadMeeting(key);
            AnswerNextModal([answer, question](QWidget* box) {
                auto* ask = qobject_cast<QMessageBox*>(box);
                QVERIFY(ask);
                *question = ask->text();
                // Save Again is the default button, so pressing Enter on this question saves the
                // meeting again.
                QCOMPARE(QString(ask->defaultButton()->text()).remove(QLatin1Char('&')),
                         QStringLiteral("Save Again"));
                for (QAbstractButton* b : ask->buttons())
                    if (QString(b->text()).remove(QLatin1Char('&')) == answer)
                        b->click();
            });
            sheet->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            *stillOpen = sheet->isVisible();
            if (sheet->isVisible())
                sheet->done(QDialog::Rejected);
        });
        MeetingEditor editor;
        QCOMPARE(editor.RunModifyEditor(nullptr, *m_store, key), saved);
        QVERIFY2(question->contains(QStringLiteral("\"Budget review\" was deleted")),
                 qPrintable(*question));
        QCOMPARE(*stillOpen, answer == QStringLiteral("Cancel"));
        for (const FileKind& kind : kAllFileKinds) {
            const std::string path = PathOf(kind, key);
            // Each file exists exactly when the meeting was saved again. After Discard or Cancel
            // none of them reappears.
            QCOMPARE(QFile::exists(QString::fromStdString(path)), saved);
            if (saved && kind.prefix != kMeetingFile.prefix)
                QCOMPARE(FileBytes(path), before[std::string(kind.prefix)]);
        }
        if (saved) {
            const std::optional<Meeting> onDisk = ReadMeetingFile(PathOf(kMeetingFile, key));
            QVERIFY(onDisk);
            QCOMPARE(QString::fromStdString(onDisk->title), QStringLiteral("Budget review"));
            QCOMPARE(QString::fromStdString(onDisk->venue), QStringLiteral("Room 4"));
            // The store must also know the key again; a save that only wrote files would fail
            // here.
            QVERIFY(m_store->Exists(key));
        }
    }

    // The date and time as every list shows them: the locale's short date with a four-digit
    // year and its clock.
    void pickerShowsTheLocalesForm()
    {
        // The picker's text must equal what the shared date forms give for the same minute without
        // seconds, and it must show the four-digit year.
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        QCOMPARE(sheet->Details()->DatePicker()->text(),
                 dateforms::DateAndTime(DateTime::FromParts(2006, 3, 15, 10, 45)));
        QVERIFY(sheet->Details()->DatePicker()->text().contains(QStringLiteral("2006")));
    }

    // Ticked non-empty notes are added after the existing text, each on its own CRLF-ended line:
    // ticking "a" and "b" after "x" gives x\r\na\r\nb\r\n. Ticking only the empty note, or
    // nothing, leaves "x".
    void notesImport_data()
    {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<std::string>("expected");
        QTest::newRow("a and b") << QList<int>{0, 1} << std::string("x\r\na\r\nb\r\n");
        QTest::newRow("nothing ticked") << QList<int>{} << std::string("x");
        QTest::newRow("only empty notes") << QList<int>{2} << std::string("x");
    }
    void notesImport()
    {
        QFETCH(QList<int>, ticked);
        QFETCH(std::string, expected);
        const std::string key = NewMeeting();
        FakeNotes notes({"a", "b", ""});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key, &notes);
        sheet->Details()->NotesBox()->setPlainText(QStringLiteral("x"));
        // All three notes are listed, the empty one included. The handler ticks the row's indices
        // and accepts.
        AnswerNextModal([ticked](QWidget* w) {
            auto* dlg = qobject_cast<ImportListDlg*>(w);
            QCOMPARE(dlg->List()->topLevelItemCount(), 3);
            for (int row : ticked)
                dlg->List()->topLevelItem(row)->setCheckState(0, Qt::Checked);
            dlg->accept();
        });
        sheet->Details()->ImportButton()->click();
        // The notes reach the store only when OK saves the sheet.
        ClickOk(*sheet);
        QCOMPARE(m_store->GetMeeting(key).notes, expected);
    }

    void notesWithUnavailableStore()
    {
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        sheet->Details()->NotesBox()->setPlainText(QStringLiteral("x"));
        // Starts at -1, so a dialog that never opened cannot pass as an empty one.
        auto rows = std::make_shared<int>(-1);
        AnswerNextModal([rows](QWidget* w) {
            auto* dlg = qobject_cast<ImportListDlg*>(w);
            *rows = dlg->List()->topLevelItemCount();
            dlg->accept();
        });
        sheet->Details()->ImportButton()->click();
        QCOMPARE(*rows, 0);
        // No answer is registered here; the later check shows the notes text is left as it was.
        sheet->Details()->ExportButton()->click(); // does nothing and shows nothing
        QCOMPARE(sheet->Details()->NotesBox()->toPlainText(), QStringLiteral("x"));
    }

    void notesExportHandsTheWholeText()
    {
        const std::string key = NewMeeting();
        FakeNotes notes({});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key, &notes);
        sheet->Details()->NotesBox()->setPlainText(QStringLiteral("one\ntwo"));
        sheet->Details()->ExportButton()->click();
        // Line breaks become CRLF, and the whole box goes out in a single call.
        QCOMPARE(notes.exported, std::vector<std::string>{"one\r\ntwo"});
    }

    void iconPicker()
    {
        // Three rounds: accepting without a click keeps icon 0, and clicking icon 40 then
        // cancelling also keeps it. Only a click followed by OK changes it, and the store holds 40
        // only after the sheet's own OK.
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        // Confirmed without a click: the icon stays.
        AnswerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        sheet->Details()->IconButton()->click();
        QCOMPARE(sheet->Details()->IconIndex(), 0);
        AnswerNextModal([](QWidget* w) {
            auto* list = w->findChild<QListView*>(QStringLiteral("iconList"));
            // The picker lists 72 icons.
            QCOMPARE(list->model()->rowCount(), 72);
            ClickCell(list, 40);
            qobject_cast<QDialog*>(w)->reject();
        });
        sheet->Details()->IconButton()->click();
        QCOMPARE(sheet->Details()->IconIndex(), 0);
        AnswerNextModal([](QWidget* w) {
            auto* list = w->findChild<QListView*>(QStringLiteral("iconList"));
            // Row 40 is scrolled into view first, so the click lands on it.
            list->scrollTo(list->model()->index(40, 0));
            ClickCell(list, 40);
            qobject_cast<QDialog*>(w)->accept();
        });
        sheet->Details()->IconButton()->click();
        ClickOk(*sheet);
        QCOMPARE(m_store->GetMeeting(key).icon, 40);
    }

    // The chosen icon is marked on screen, also while the list has no focus.
    void iconPickerShowsTheChosenIcon()
    {
        // With the list's focus cleared, the chosen item must still be drawn marked. A pixel three
        // points inside item 17 must differ from white, while the same spot in item 16 must be
        // white.
        SelectIconDlg dlg(nullptr);
        dlg.SetSelectedIndex(17);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.List()->clearFocus();
        const QRect r = dlg.List()->visualItemRect(dlg.List()->item(17));
        const QImage shot = dlg.List()->viewport()->grab().toImage();
        QVERIFY(shot.pixelColor(r.left() + 3, r.top() + 3) != QColor(Qt::white));
        const QRect other = dlg.List()->visualItemRect(dlg.List()->item(16));
        QCOMPARE(shot.pixelColor(other.left() + 3, other.top() + 3), QColor(Qt::white));
    }

    // The dates differ but the order goes by time of day only: 9:10 (new), 9:30:59 on 2 March,
    // 14:05 on 1 March. The new point's line break is stored as CRLF.
    void agendaSortedByTimeOfDay()
    {
        const std::string key = NewMeeting();
        WriteItemFile<AgendaFormat>(Dir(), key,
                                    {{DateTime::FromParts(2006, 3, 1, 14, 5), "Budget"},
                                     {DateTime::FromParts(2006, 3, 2, 9, 30, 59), "Plans"}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::AgendaTab);
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<AgendaItemDlg*>(w);
            dlg->TimeEdit()->setTime(QTime(9, 10));
            dlg->TextBox()->setPlainText(QStringLiteral("Welcome\nand coffee"));
            dlg->accept();
        });
        sheet->Agenda()->Button(QStringLiteral("addButton"))->click();
        ClickOk(*sheet);
        const AgendaList saved = ReadAgenda(Dir(), key);
        QCOMPARE(saved.size(), size_t(3));
        QCOMPARE(saved[0].text, std::string("Welcome\r\nand coffee"));
        QCOMPARE(saved[1].text, std::string("Plans"));
        QCOMPARE(saved[2].text, std::string("Budget"));
    }

    // A new item starts at the clock's minute: seconds it cannot show would be saved unseen.
    void newAgendaItemStartsWithoutSeconds()
    {
        // The clock reads 14:30:25; the new point must be saved at 14:30:00.
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::AgendaTab);
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<AgendaItemDlg*>(w);
            dlg->TextBox()->setPlainText(QStringLiteral("Opening"));
            dlg->accept();
        });
        sheet->Agenda()->Button(QStringLiteral("addButton"))->click();
        ClickOk(*sheet);
        const AgendaList saved = ReadAgenda(Dir(), key);
        QCOMPARE(saved.size(), size_t(1));
        const DateTime& t = saved[0].time;
        QCOMPARE(QTime(t.Hour(), t.Minute(), t.Second()), QTime(14, 30));
    }

    // A CRLF text is shown on one line as "a b". The text box stays empty until a row is marked,
    // then shows the text with a plain line break.
    void agendaRowsAndTextBox()
    {
        const std::string key = NewMeeting();
        WriteItemFile<AgendaFormat>(Dir(), key,
                                    {{DateTime::FromParts(2006, 3, 1, 9, 0), "a\r\nb"}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::AgendaTab);
        QListView* list = sheet->Agenda()->List();
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("a b"));
        QVERIFY(sheet->Agenda()->TextBox()->toPlainText().isEmpty());
        ClickCell(list, 0);
        QCOMPARE(sheet->Agenda()->TextBox()->toPlainText(), QStringLiteral("a\nb"));
        // An empty text keeps the item dialog open.
        AnswerNextModal([](QWidget* w) {
            // An empty text makes accept refuse, so the dialog is still visible. Reject then
            // closes it, and the item keeps "a\r\nb".
            auto* dlg = qobject_cast<AgendaItemDlg*>(w);
            dlg->TextBox()->clear();
            dlg->accept();
            QVERIFY(dlg->isVisible());
            dlg->reject();
        });
        sheet->Agenda()->Button(QStringLiteral("modButton"))->click();
        QCOMPARE(sheet->Agenda()->Items()[0].text, std::string("a\r\nb"));
    }

    void attendeeInPlaceEdit_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::string>("stored");
        // Each case runs both in the wizard and on the tabs, named with a "wizard: " or "tabs: "
        // prefix.
        for (const bool addMode : {false, true}) {
            const char* mode = addMode ? "wizard: " : "tabs: ";
            QTest::addRow("%sblanks keep the old name", mode)
                << addMode << "   " << std::string("Anna");
            QTest::addRow("%spadded name kept as typed", mode)
                << addMode << "  Bob  " << std::string("  Bob  ");
        }
    }
    // Blanks are refused and the old name stays; a padded name is kept as typed. In the wizard,
    // three Next clicks reach the attendees page and the next Next writes the file; on the tabs,
    // OK writes it.
    void attendeeInPlaceEdit()
    {
        QFETCH(bool, addMode);
        QFETCH(QString, typed);
        QFETCH(std::string, stored);
        const std::string key = NewMeeting();
        WriteItemFile<AttendeesFormat>(Dir(), key, {"Anna", "Carl"});
        auto sheet = OpenSheet(addMode ? MeetingSheet::AddMode : MeetingSheet::ModifyMode, key);
        if (addMode)
            ClickNext(*sheet, 3);
        else
            ShowTab(*sheet, MeetingSheet::AttendeesTab);
        AttendeesPage* page = sheet->Attendees();
        ClickCell(page->List(), 0);
        page->Button(QStringLiteral("modButton"))->click();
        // The view deletes the editor once the edit ends.
        QPointer<QLineEdit> editor = page->List()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!editor || !editor->isVisible());
        // Enter ends the edit only; it does not also press the sheet's OK or Next.
        QVERIFY(sheet->Window()->isVisible());
        // Return must not also advance the wizard: it still shows the attendees page.
        if (addMode)
            QCOMPARE(sheet->Wizard()->currentId(), int(MeetingSheet::AttendeesTab));
        QCOMPARE(QString::fromStdString(page->Items()[0]), QString::fromStdString(stored));
        if (addMode)
            ClickNext(*sheet);
        else
            ClickOk(*sheet);
        QCOMPARE(ReadAttendees(Dir(), key), (AttendeeList{stored, "Carl"}));
    }

    // The empty name is not added, and Enter in the entry box adds "Carl". Up with no mark, and Up
    // on the first row, change nothing. Down moves Anna below Bert and the mark moves with her to
    // row 1. No keeps all three; Yes deletes the marked Anna.
    void attendeesAddUpDownDelete()
    {
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::AttendeesTab);
        AttendeesPage* page = sheet->Attendees();
        for (const char* name : {"Anna", "", "Bert"}) {
            page->NameBox()->setText(QString::fromLatin1(name));
            page->Button(QStringLiteral("addButton"))->click();
        }
        // Enter in the entry box adds the name and leaves the sheet open.
        QTest::keyClicks(page->NameBox(), QStringLiteral("Carl"));
        QTest::keyClick(page->NameBox(), Qt::Key_Return);
        QVERIFY(sheet->Window()->isVisible());
        QCOMPARE(page->Items(), (AttendeeList{"Anna", "Bert", "Carl"}));
        page->Button(QStringLiteral("upButton"))->click(); // no mark: nothing
        ClickCell(page->List(), 0);
        page->Button(QStringLiteral("upButton"))->click(); // first row: nothing
        page->Button(QStringLiteral("downButton"))->click();
        QCOMPARE(page->Items(), (AttendeeList{"Bert", "Anna", "Carl"}));
        QCOMPARE(page->Mark(), 1);
        AnswerNextMessageBox(QMessageBox::No);
        page->Button(QStringLiteral("delButton"))->click();
        QCOMPARE(page->Items().size(), size_t(3));
        auto question = AnswerNextMessageBox(QMessageBox::Yes);
        page->Button(QStringLiteral("delButton"))->click();
        QCOMPARE(*question, QStringLiteral("Delete the selected Meeting Attendee?"));
        QCOMPARE(page->Items(), (AttendeeList{"Bert", "Carl"}));
    }

    // The '&' in the text must show literally in the list, not as a letter. The next Next writes
    // the minutes file with the text unchanged.
    void minutesWrittenOnNextInAddMode()
    {
        const std::string key = NewMeeting();
        auto sheet = OpenSheet(MeetingSheet::AddMode, key);
        ClickNext(*sheet, 4);
        QCOMPARE(sheet->Wizard()->currentId(), int(MeetingSheet::MinutesTab));
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<MinuteItemDlg*>(w);
            dlg->TextBox()->setPlainText(QStringLiteral("R&D budget agreed"));
            dlg->accept();
        });
        sheet->Minutes()->Button(QStringLiteral("addButton"))->click();
        QCOMPARE(sheet->Minutes()->List()->model()->index(0, 0).data().toString(),
                 QStringLiteral("R&D budget agreed"));
        ClickNext(*sheet);
        QCOMPARE(ReadMinutes(Dir(), key), (MinuteList{"R&D budget agreed"}));
    }

    // Each click on the priority column changes the value: from PriorityLow the three clicks give
    // 1, 2, then 0. A click on the done column sets done to 1, and a second click sets it back to
    // 0.
    void todoPriorityCyclesAndDoneToggles()
    {
        const std::string key = NewMeeting();
        WriteItemFile<TodoFormat>(Dir(), key, {{"Book room", PriorityLow, 0}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::TodoTab);
        TodoPage* page = sheet->Todo();
        QList<int> seen;
        for (int i = 0; i < 3; ++i) {
            ClickCell(page->List(), 0, TodoItemList::PriorityColumn);
            seen.append(page->Items()[0].priority);
        }
        QCOMPARE(seen, (QList<int>{1, 2, 0}));
        ClickCell(page->List(), 0, TodoItemList::DoneColumn);
        QCOMPARE(page->Items()[0].done, 1);
        ClickCell(page->List(), 0, TodoItemList::DoneColumn);
        QCOMPARE(page->Items()[0].done, 0);
    }

    // The marked to-do lies in the palette's highlight across the whole row, pictures included,
    // as in every other list; the row below keeps the list's background.
    void todoMarkSpansTheRowInTheHighlight()
    {
        // After row 0 is marked, every column of row 0 must show the theme's highlight at the
        // sampled point, and row 1 must not.
        const std::string key = NewMeeting();
        WriteItemFile<TodoFormat>(
            Dir(), key, {{"Book room", PriorityLow, 0}, {"Send minutes", PriorityHigh, 1}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::TodoTab);
        TodoItemList* list = sheet->Todo()->List();
        ClickCell(list, 0, TodoItemList::TextColumn);
        const QImage shot = list->viewport()->grab().toImage();
        const QColor highlight = CurrentTheme().highlight; // as every other list marks a row
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            for (int row = 0; row < 2; ++row) {
                // The text column is sampled one pixel inside its left edge, the picture columns
                // two pixels inside their right edge, so neither hits the drawn picture or text.
                const QRect cell = list->visualRect(list->model()->index(row, column));
                // Right of the picture, left of any text.
                const QPoint at(column == TodoItemList::TextColumn ? cell.left() + 1
                                                                   : cell.right() - 2,
                                cell.center().y());
                // The grabbed image has physical pixels, so the logical point is scaled by the
                // device pixel ratio.
                const QColor seen = shot.pixelColor(at * shot.devicePixelRatio());
                QCOMPARE(seen == highlight, row == 0);
            }
        }
    }

    // The items are b (low, done), c (high, open) and a (normal, done). They load in text order
    // "abc", and each header click reorders them. OK saves the order on screen, so the file starts
    // with "a".
    void todoHeaderSortOrders()
    {
        const std::string key = NewMeeting();
        WriteItemFile<TodoFormat>(
            Dir(), key, {{"b", PriorityLow, 1}, {"c", PriorityHigh, 0}, {"a", PriorityNormal, 1}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::TodoTab);
        TodoItemList* list = sheet->Todo()->List();
        const auto texts = [page = sheet->Todo()] {
            QString s;
            for (const TodoItem& t : page->Items())
                s += QString::fromStdString(t.text);
            return s;
        };
        QCOMPARE(texts(), QStringLiteral("abc")); // text order after loading
        // Clicks the middle of the header section, as a user would, so the header's own click
        // handling changes the order.
        const auto clickHeader = [list](int column) {
            QHeaderView* h = list->header();
            const int x = h->sectionViewportPosition(column) + h->sectionSize(column) / 2;
            QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(x, h->height() / 2));
        };
        // Each pair is a column to click and the text order expected after it. Clicking the same
        // column again gives its next order: column 0 gives "cab", then "bac"; the third click on
        // column 2 returns to "abc".
        const QList<std::pair<int, QString>> steps = {
            {0, "cab"}, {0, "bac"}, {1, "cba"}, {1, "bac"}, {2, "abc"}, {2, "cba"}, {2, "abc"}};
        for (const auto& [column, order] : steps) {
            clickHeader(column);
            QCOMPARE(texts(), order);
        }
        ClickOk(*sheet);
        QCOMPARE(QString::fromStdString(ReadTodos(Dir(), key)[0].text), QStringLiteral("a"));
    }

    void todoHeaderPictures()
    {
        QCOMPARE(TodoHeaderPicture(kInitialTodoSort, 0), 2);
        QCOMPARE(TodoHeaderPicture(kInitialTodoSort, 1), 5);
        QCOMPARE(TodoHeaderPicture(kInitialTodoSort, 2), 6);
        QCOMPARE(TodoHeaderPicture(NextTodoSort(kInitialTodoSort, 0), 0), 0);
        QCOMPARE(TodoHeaderPicture(NextTodoSort(TodoSort::PriorityHighFirst, 0), 0), 1);
        QCOMPARE(TodoHeaderPicture(NextTodoSort(TodoSort::PriorityLowFirst, 1), 1), 3);
    }

    // The dialog offers the attendees as owners and takes any other name; the due date counts
    // only while its box is ticked. The list shows both, and the file keeps them in the text.
    void todoOwnerAndDueThroughTheDialog()
    {
        // Owner and due date are kept in the to-do's text as a bracketed suffix. The list splits
        // them into their own columns and shows the due date in the locale's short format.
        const std::string key = NewMeeting();
        WriteItemFile<AttendeesFormat>(Dir(), key, {"Ana Díaz", "Bo Chen"});
        WriteItemFile<TodoFormat>(Dir(), key,
                                  {{"Book room [owner: Bo Chen; due: 2006-03-20]", 1, 0}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::TodoTab);
        TodoPage* page = sheet->Todo();
        QAbstractItemModel* rows = page->List()->model();
        QCOMPARE(rows->index(0, TodoItemList::TextColumn).data().toString(),
                 QStringLiteral("Book room"));
        QCOMPARE(rows->index(0, TodoItemList::OwnerColumn).data().toString(),
                 QStringLiteral("Bo Chen"));
        QCOMPARE(rows->index(0, TodoItemList::DueColumn).data().toString(),
                 QLocale().toString(QDate(2006, 3, 20), QLocale::ShortFormat));

        // The owner box offers the two attendees and starts empty, and the date is disabled until
        // its box is ticked. "[draft]" is typed to show that other brackets stay in the text. The
        // unlisted name is inserted directly because key clicks carry Latin-1 only.
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<TodoItemDlg*>(w);
            QCOMPARE(dlg->OwnerBox()->count(), 2);
            QCOMPARE(dlg->OwnerBox()->itemText(0), QStringLiteral("Ana Díaz"));
            QCOMPARE(dlg->OwnerBox()->currentText(), QString());
            QVERIFY(!dlg->DueBox()->isChecked());
            QVERIFY(!dlg->DueDate()->isEnabled());
            QTest::keyClicks(dlg->TextBox(), QStringLiteral("Send [draft]"));
            // A name that is no attendee, typed (key clicks carry Latin-1 only).
            dlg->OwnerBox()->lineEdit()->insert(QStringLiteral("王小明"));
            dlg->DueBox()->click();
            QVERIFY(dlg->DueDate()->isEnabled());
            dlg->DueDate()->setDate(QDate(2006, 4, 1));
            dlg->accept();
        });
        page->Button(QStringLiteral("addButton"))->click();
        // Marks Book room, so Mod opens it with its owner and due date filled in.
        ClickCell(page->List(), 0, TodoItemList::TextColumn);
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<TodoItemDlg*>(w);
            QCOMPARE(dlg->TextBox()->toPlainText(), QStringLiteral("Book room"));
            QCOMPARE(dlg->OwnerBox()->currentText(), QStringLiteral("Bo Chen"));
            QVERIFY(dlg->DueBox()->isChecked());
            QCOMPARE(dlg->DueDate()->date(), QDate(2006, 3, 20));
            dlg->DueBox()->click(); // no due date any more
            dlg->accept();
        });
        page->Button(QStringLiteral("modButton"))->click();
        ClickOk(*sheet);
        // The due date was removed from Book room, so only the owner is left in its suffix. The
        // new item keeps its own brackets and gets owner then due.
        QCOMPARE(ReadTodos(Dir(), key),
                 (TodoList{{"Book room [owner: Bo Chen]", 1, 0},
                           {"Send [draft] [owner: 王小明; due: 2006-04-01]", 1, 0}}));
    }

    // Priority 7 has no picture. The dialog shows no priority and refuses OK until one is chosen.
    // A text cleared on change stays empty, while a new item with no text becomes "No Subject"
    // with normal priority.
    void todoWithUnknownPriority()
    {
        const std::string key = NewMeeting();
        WriteItemFile<TodoFormat>(Dir(), key, {{"Odd", 7, 0}});
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::TodoTab);
        TodoPage* page = sheet->Todo();
        TodoItemList* list = page->List();
        QVERIFY(list->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        ClickCell(list, 0, TodoItemList::TextColumn);
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<TodoItemDlg*>(w);
            QCOMPARE(dlg->PriorityBox()->currentIndex(), -1);
            dlg->accept();
            QVERIFY(dlg->isVisible()); // waits for a priority
            dlg->PriorityBox()->setCurrentIndex(2);
            dlg->TextBox()->clear();
            dlg->accept();
        });
        sheet->Todo()->Button(QStringLiteral("modButton"))->click();
        QCOMPARE(page->Items()[0].priority, 2);
        QCOMPARE(page->Items()[0].text, std::string()); // modified to empty stays empty
        AnswerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        sheet->Todo()->Button(QStringLiteral("addButton"))->click();
        QCOMPARE(page->Items().size(), size_t(2));
        QCOMPARE(page->Items()[1].text, std::string("No Subject"));
        QCOMPARE(page->Items()[1].priority, int(PriorityNormal));
    }

    // Three rows: an empty file that exists, an empty path and a missing file. Only the first has
    // an icon. A double-click opens it; Open on the empty path hands nothing over; Open on the
    // missing file shows the reason instead.
    void documentsOpenAndIcons()
    {
        const std::string key = NewMeeting();
        const QString plan = m_dir->filePath(QStringLiteral("plan.pdf"));
        QFile planFile(plan);
        QVERIFY(planFile.open(QIODevice::WriteOnly));
        planFile.close();
        WriteItemFile<DocumentsFormat>(
            Dir(), key,
            {{"Plan", plan.toStdString()}, {"Empty", ""}, {"Gone", "/no/such/folder/gone.pdf"}});
        OpenRecorder recorder;
        // File URLs go to the recorder's Open slot. The scope guard below removes the handler when
        // the test returns, so later tests are unaffected.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "Open");
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::DocumentsTab);
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
        QListView* list = sheet->Documents()->List();
        QVERIFY(!list->model()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        QVERIFY(list->model()->index(1, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());
        const QRect r = list->visualRect(list->model()->index(0, 0));
        // A double-click begins with a click, which the view needs to see before the double-click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        ClickCell(list, 1);
        sheet->Documents()->Button(QStringLiteral("openButton"))->click();
        QCOMPARE(recorder.opened, QStringList{plan});
        // A document that cannot be read is named with the reason, not handed over.
        ClickCell(list, 2);
        const auto told = AnswerNextMessageBox(QMessageBox::Ok);
        sheet->Documents()->Button(QStringLiteral("openButton"))->click();
        QCOMPARE(told->split(QLatin1Char('\n')),
                 QStringList({QStringLiteral("The file could not be opened."), QString(),
                              QStringLiteral("/no/such/folder/gone.pdf"),
                              QStringLiteral("No such file or directory")}));
        QCOMPARE(recorder.opened, QStringList{plan});
    }

    // A folder where the agenda file belongs makes its write fail. The message names that path,
    // the sheet stays on the agenda tab with both edits, and the attendees file, written after the
    // agenda, keeps its old bytes. Once the folder is removed, the same OK saves both.
    void writeFailureKeepsTheEdits()
    {
        const std::string key = NewMeeting();
        WriteItemFile<AttendeesFormat>(Dir(), key, {"Anna"});
        const std::string attendeesFile = PathOf(kAttendeesFile, key);
        const QByteArray attendeesBefore = FileBytes(attendeesFile);
        const QString agendaFile = QString::fromStdString(PathOf(kAgendaFile, key));
        // A folder where the agenda file goes: the real writer fails as on a read-only folder.
        QVERIFY(QDir().mkpath(agendaFile));
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::AgendaTab);
        AnswerNextModal([](QWidget* w) {
            auto* dlg = qobject_cast<AgendaItemDlg*>(w);
            dlg->TextBox()->setPlainText(QStringLiteral("Keep me"));
            dlg->accept();
        });
        sheet->Agenda()->Button(QStringLiteral("addButton"))->click();
        ShowTab(*sheet, MeetingSheet::AttendeesTab);
        sheet->Attendees()->NameBox()->setText(QStringLiteral("Bert"));
        sheet->Attendees()->Button(QStringLiteral("addButton"))->click();
        ShowTab(*sheet, MeetingSheet::DetailTab);

        auto message = AnswerNextMessageBox(QMessageBox::Ok);
        ClickOk(*sheet);
        const QStringList lines = message->split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("The meeting could not be saved."));
        QVERIFY2(lines.contains(agendaFile), qPrintable(*message));
        // The editor stays open on the page that failed, with every edit; the pages after it
        // were not written.
        QVERIFY(sheet->Window()->isVisible());
        QCOMPARE(sheet->Tabs()->currentIndex(), int(MeetingSheet::AgendaTab));
        QCOMPARE(sheet->Agenda()->Items().size(), size_t(1));
        QCOMPARE(sheet->Attendees()->Items(), (AttendeeList{"Anna", "Bert"}));
        QCOMPARE(FileBytes(attendeesFile), attendeesBefore);

        // Once the folder is gone the same OK writes what was typed.
        QVERIFY(QDir(agendaFile).removeRecursively());
        ClickOk(*sheet);
        QCOMPARE(sheet->Window()->result(), int(QDialog::Accepted));
        QCOMPARE(ReadAgenda(Dir(), key)[0].text, std::string("Keep me"));
        QCOMPARE(ReadAttendees(Dir(), key), (AttendeeList{"Anna", "Bert"}));
    }

    // RunAddEditor returns true after Finish. RunModifyEditor on the same meeting returns false
    // when its sheet is rejected.
    void addEditorServiceReturnsTrueOnFinish()
    {
        const std::string key = NewMeeting();
        MeetingEditor editor;
        AnswerNextModal([](QWidget* w) {
            auto* wizard = qobject_cast<QWizard*>(w);
            for (int i = 0; i < 5; ++i)
                wizard->next();
            wizard->button(QWizard::FinishButton)->click();
        });
        QVERIFY(editor.RunAddEditor(nullptr, *m_store, key));
        AnswerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!editor.RunModifyEditor(nullptr, *m_store, key));
    }

    // Files removed by another program since they were read: the editor does not open the
    // meeting as an empty one, so nothing is written under its key.
    void modifyOnRemovedFilesRefusesAndWritesNothing()
    {
        // The store still knows the key in memory, but its files are gone. The editor must refuse
        // with a "no longer exists" message and must not recreate any file.
        const std::string key = NewMeeting();
        const QDir dir(QString::fromStdString(Dir()));
        for (const QString& name : dir.entryList(QDir::Files))
            QVERIFY(QFile::remove(dir.filePath(name)));
        auto told = AnswerNextMessageBox(QMessageBox::Ok);
        MeetingEditor editor;
        QVERIFY(!editor.RunModifyEditor(nullptr, *m_store, key));
        QVERIFY(told->contains("no longer exists"));
        QVERIFY(dir.entryList(QDir::Files).isEmpty());
    }

    // In English and in German, every "&" letter of a dialog reaches one control: Alt and the
    // letter never stops at a second one.
    void dialogMnemonicsAreUnique_data()
    {
        // Each row carries a factory, not a dialog, so each dialog is built inside the test body.
        // The quick-add factory captures this and reaches m_store only when called, by which time
        // init has made the store.
        QTest::addColumn<std::function<QDialog*()>>("make");
        QTest::addColumn<QString>("language");
        const std::pair<const char*, std::function<QDialog*()>> dialogs[] = {
            {"agenda item",
             [] {
                 return new AgendaItemDlg({DateTime::FromParts(2006, 3, 15, 9, 0), ""}, nullptr);
             }},
            {"minute item", [] { return new MinuteItemDlg("", nullptr); }},
            {"todo item", [] { return new TodoItemDlg(TodoItem{}, nullptr); }},
            {"document item", [] { return new DocumentItemDlg(MeetingDocument{}, nullptr); }},
            {"icon picker", [] { return new SelectIconDlg(nullptr); }},
            {"notes import", [] { return new ImportListDlg(ImportListDlg::Notes, nullptr); }},
            {"quick add", [this] { return new QuickSheet(*m_store, nullptr); }},
        };
        for (const auto& [language, prefix] : kLanguages)
            for (const auto& [name, make] : dialogs)
                QTest::addRow("%s%s", prefix, name) << make << language;
    }
    void dialogMnemonicsAreUnique()
    {
        QFETCH(std::function<QDialog*()>, make);
        QFETCH(QString, language);
        // The scope object lasts until the function returns, so the dialog is built and checked
        // while it is in effect.
        const LanguageScope shown(language);
        std::unique_ptr<QDialog> dlg(make());
        dlg->show();
        // There are letters to check.
        QStringList captions;
        for (const QAbstractButton* b : dlg->findChildren<QAbstractButton*>())
            captions << b->text();
        for (const QLabel* l : dlg->findChildren<QLabel*>())
            captions << l->text();
        // At least one caption must carry a letter; otherwise a dialog without any letters would
        // pass the clash check with nothing to compare.
        QVERIFY(std::ranges::any_of(captions,
                                    [](const QString& t) { return !MnemonicOf(t).isNull(); }));
        const QStringList clashes = MnemonicClashes(dlg.get());
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    }

    // The page's controls, the tabs and the sheet's buttons are reachable together.
    void pageMnemonicsAreUnique_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("language");
        for (const auto& [language, prefix] : kLanguages) {
            QTest::addRow("%swizard", prefix) << int(MeetingSheet::AddMode) << language;
            QTest::addRow("%stabs", prefix) << int(MeetingSheet::ModifyMode) << language;
        }
    }
    // Walks every page: on the tabs by switching tabs, in the wizard by one Next per page after
    // the details page. On each page the list buttons must carry letters, and the page's controls,
    // the tabs and the sheet's buttons must not share a letter.
    void pageMnemonicsAreUnique()
    {
        QFETCH(int, mode);
        QFETCH(QString, language);
        const LanguageScope shown(language);
        auto sheet = OpenSheet(MeetingSheet::Mode(mode), NewMeeting());
        for (int page = MeetingSheet::DetailTab; page <= MeetingSheet::DocumentsTab; ++page) {
            if (mode == MeetingSheet::ModifyMode)
                ShowTab(*sheet, MeetingSheet::PageIndex(page));
            else if (page != MeetingSheet::DetailTab)
                ClickNext(*sheet);
            QWidget* shown = sheet->Page(MeetingSheet::PageIndex(page));
            QVERIFY(shown->isVisible());
            // The list buttons have their letters in every look.
            for (const char* name : {"modButton", "delButton", "upButton", "downButton"})
                if (const auto* b = shown->findChild<QPushButton*>(QString::fromLatin1(name)))
                    QVERIFY2(!MnemonicOf(b->text()).isNull(), qPrintable(b->text()));
            const QStringList clashes = MnemonicClashes(sheet->Window());
            QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page) +
                                                   clashes.join(QLatin1Char('\n'))));
        }
    }

    // Add, Mod, Del (No, then Yes by its letter), Up and Down on every list page, checked in
    // the file that OK writes. The texts are chosen so that the sorted pages keep the order
    // of entry.
    void listPageButtons_data()
    {
        // The run is the same on every page: add "c", change row 1 to "bb", delete row 0, then
        // move row 1 up. Sorted pages load as "a", "b", and "c" is added last (the agenda's by the
        // clock's 14:30), so the list is bb, c after the delete. Pages with Up and Down end with
        // c, bb; the agenda row expects bb, c, with no move.
        QTest::addColumn<int>("page");
        QTest::addColumn<SeedFile>("seed");
        QTest::addColumn<SavedFile>("saved");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("expected");
        const QStringList moved{"c", "bb"};
        QTest::newRow("agenda") << int(MeetingSheet::AgendaTab)
                                << SeedFile([](const auto& dir, const auto& key) {
                                       WriteItemFile<AgendaFormat>(
                                           dir, key,
                                           {{DateTime::FromParts(2006, 3, 15, 9, 0), "a"},
                                            {DateTime::FromParts(2006, 3, 15, 10, 0), "b"}});
                                   })
                                << SavedFile(&SavedTexts<AgendaFormat, &AgendaItem::text>)
                                << "Delete the selected Meeting agenda?" << QStringList{"bb", "c"};
        QTest::newRow("todo")
            << int(MeetingSheet::TodoTab) << SeedFile([](const auto& dir, const auto& key) {
                   // Written as "b" before "a": the to-do page loads in text order, so row 0 is
                   // "a" all the same.
                   WriteItemFile<TodoFormat>(dir, key, {{"b", 1, 0}, {"a", 1, 0}});
               })
            << SavedFile(&SavedTexts<TodoFormat, &TodoItem::text>)
            << "Delete the selected Meeting Todo?" << moved;
        QTest::newRow("attendees")
            << int(MeetingSheet::AttendeesTab) << SeedFile([](const auto& dir, const auto& key) {
                   WriteItemFile<AttendeesFormat>(dir, key, {"a", "b"});
               })
            << SavedFile(&SavedTexts<AttendeesFormat>) << "Delete the selected Meeting Attendee?"
            << moved;
        QTest::newRow("minutes") << int(MeetingSheet::MinutesTab)
                                 << SeedFile([](const auto& dir, const auto& key) {
                                        WriteItemFile<MinutesFormat>(dir, key, {"a", "b"});
                                    })
                                 << SavedFile(&SavedTexts<MinutesFormat>)
                                 << "Delete the selected Meeting Minute?" << moved;
        QTest::newRow("documents")
            << int(MeetingSheet::DocumentsTab) << SeedFile([](const auto& dir, const auto& key) {
                   // The second document has an empty path; only the names are compared in the
                   // end.
                   WriteItemFile<DocumentsFormat>(dir, key, {{"a", "/tmp/a.txt"}, {"b", ""}});
               })
            << SavedFile(&SavedTexts<DocumentsFormat, &MeetingDocument::name>)
            << "Delete the selected Meeting Document?" << moved;
    }
    void listPageButtons()
    {
        QFETCH(int, page);
        QFETCH(SeedFile, seed);
        QFETCH(SavedFile, saved);
        QFETCH(QString, question);
        QFETCH(QStringList, expected);
        const std::string key = NewMeeting();
        seed(Dir(), key);
        auto sheet = OpenSheet(MeetingSheet::ModifyMode, key);
        ShowTab(*sheet, MeetingSheet::PageIndex(page));
        auto* items = static_cast<ItemPage*>(sheet->Page(MeetingSheet::PageIndex(page)));
        // The text column: the to-do list's picture columns change the item on a click.
        const int column = items->View()->model()->columnCount() - 1;

        EnterText(items, "addButton", QStringLiteral("c"));
        ClickCell(items->View(), 1, column);
        EnterText(items, "modButton", QStringLiteral("bb"));
        QCOMPARE(items->View()->model()->rowCount(), 3);

        ClickCell(items->View(), 0, column);
        auto asked = AnswerNextMessageBox(QMessageBox::No);
        items->Button(QStringLiteral("delButton"))->click();
        QCOMPARE(*asked, question);
        QCOMPARE(items->View()->model()->rowCount(), 3);
        // Alt+D reaches Del alone, so it asks at once.
        sheet->Window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(sheet->Window()));
        asked = AnswerNextMessageBox(QMessageBox::Yes);
        QTest::keyClick(sheet->Window(), Qt::Key_D, Qt::AltModifier);
        // Waited for because the letter's click comes after a short delay.
        QTRY_COMPARE(*asked, question); // a letter clicks after a short delay
        QCOMPARE(items->View()->model()->rowCount(), 2);
        // After the delete no row is marked.
        QCOMPARE(items->Mark(), -1);

        // Pages without a Down button skip the move.
        if (QPushButton* down = items->Button(QStringLiteral("downButton"))) {
            QPushButton* up = items->Button(QStringLiteral("upButton"));
            ClickCell(items->View(), 1, column);
            // With row 1 marked, the last row, Down leaves it. Up moves c to row 0 and the mark
            // follows; a second Up on the first row leaves it.
            down->click(); // the last row stays
            up->click();
            QCOMPARE(items->Mark(), 0);
            up->click(); // the first row stays
            QCOMPARE(items->Mark(), 0);
        }
        ClickOk(*sheet);
        QCOMPARE(sheet->Window()->result(), int(QDialog::Accepted));
        // Read back from the file that OK wrote, through the helper chosen by the data row.
        QCOMPARE(saved(Dir(), key), expected);
    }

    // Escape, Cancel and the close button leave an untouched dialog at once; after typing they
    // ask, and No keeps the dialog with what was typed. Enter presses OK from a one-line box and
    // starts a new line in a text box.
    void enterAndEscape_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("question");
        // A plain dialog is kept alive by its own shared pointer. For a sheet, the MeetingSheet is
        // the owner and its Window() is the dialog under test.
        const auto own = [](QDialog* dlg) {
            return std::pair<std::shared_ptr<QObject>, QDialog*>(dlg, dlg);
        };
        // NewMeeting runs inside the factory, in the test body, so the meeting lands in the store
        // made by init for this row.
        const auto sheet = [this](MeetingSheet::Mode mode) {
            return MakeDialog([this, mode] {
                auto made = std::make_shared<MeetingSheet>(
                    mode,
                    EditorContext{m_store.get(), NewMeeting(), mode == MeetingSheet::AddMode,
                                  &m_unavailable, &m_unavailable},
                    nullptr);
                return std::pair<std::shared_ptr<QObject>, QDialog*>(made, made->Window());
            });
        };
        QTest::newRow("agenda item") << MakeDialog([own] {
            return own(new AgendaItemDlg({DateTime::FromParts(2006, 3, 15, 9, 0), "a"}, nullptr));
        }) << "textBox"
                                     << "Discard the changes to this agenda point?";
        QTest::newRow("minute item")
            << MakeDialog([own] { return own(new MinuteItemDlg("a", nullptr)); }) << "textBox"
            << "Discard the changes to this minute?";
        QTest::newRow("todo item") << MakeDialog([own] {
            return own(new TodoItemDlg({"a", 1, 0}, nullptr));
        }) << "textBox"
                                   << "Discard the changes to this to-do?";
        QTest::newRow("document item") << MakeDialog([own] {
            const std::string existing = QCoreApplication::applicationFilePath().toStdString();
            return own(new DocumentItemDlg({"a", existing}, nullptr));
        }) << "nameBox"
                                       << "Discard the changes to this document?";
        QTest::newRow("quick add")
            << MakeDialog([this, own] { return own(new QuickSheet(*m_store, nullptr)); })
            << "titleBox"
            << "Discard the new meeting?";
        QTest::newRow("modify sheet") << sheet(MeetingSheet::ModifyMode) << "titleBox"
                                      << "Discard the changes to 'Budget review'?";
        QTest::newRow("add wizard") << sheet(MeetingSheet::AddMode) << "titleBox"
                                    << "Discard the new meeting?";
    }
    void enterAndEscape()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QString, field);
        QFETCH(QString, question);
        // The owner must stay alive for the whole function; dlg belongs to it.
        const auto [owner, dlg] = make();
        auto* box = dlg->findChild<QWidget*>(field);
        QVERIFY(box);
        auto* wizard = qobject_cast<QWizard*>(dlg);
        // The three ways to leave a dialog are run in turn on the same dialog, which is only
        // hidden between rounds.
        const std::vector<std::pair<const char*, std::function<void()>>> leaves = {
            {"escape", [box] { QTest::keyClick(box, Qt::Key_Escape); }},
            {"cancel",
             [dlg, wizard] {
                 (wizard ? wizard->button(QWizard::CancelButton)
                         : dlg->findChild<QPushButton*>(QStringLiteral("cancelButton")))
                     ->click();
             }},
            {"close", [dlg] { dlg->close(); }},
        };
        // Counts what is still in the box. The dialog is hidden, not rebuilt, so only the first
        // round, with escape, finds it untouched and leaves without a question.
        QString typed;
        for (const auto& [how, leave] : leaves) {
            const QByteArray context(how);
            dlg->show();
            // Registered first in every round. When no question comes, the handler stays waiting
            // and answers the question raised by the next leave.
            auto asked = AnswerNextMessageBox(QMessageBox::No);
            if (typed.isEmpty()) {
                leave();
                QVERIFY2(!dlg->isVisible(), context);
                QCOMPARE(dlg->result(), int(QDialog::Rejected));
                QVERIFY2(asked->isEmpty(), context);
                dlg->show();
            }
            QTest::keyClicks(box, QStringLiteral("x"));
            typed += QLatin1Char('x');
            leave(); // answered No by the handler still waiting
            QCOMPARE(*asked, question);
            QVERIFY2(dlg->isVisible(), context);
            asked = AnswerNextMessageBox(QMessageBox::Yes);
            leave();
            QCOMPARE(*asked, question);
            QVERIFY2(!dlg->isVisible(), context);
            QCOMPARE(dlg->result(), int(QDialog::Rejected));
        }

        // Enter on the question keeps the work: No is its default button.
        dlg->show();
        QTest::keyClicks(box, QStringLiteral("y"));
        // Return on the question presses its default, No, so the dialog stays with "y" in the box.
        AnswerNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());

        QTest::keyClick(box, Qt::Key_Return);
        // Return in a one-line box of a plain dialog presses OK. In a text box it adds a line
        // break; in the wizard the dialog just stays visible.
        const bool oneLine = qobject_cast<QLineEdit*>(box) && !wizard;
        QCOMPARE(dlg->isVisible(), !oneLine);
        if (oneLine)
            QCOMPARE(dlg->result(), int(QDialog::Accepted));
        else if (!wizard)
            QVERIFY(qobject_cast<QPlainTextEdit*>(box)->toPlainText().contains(QLatin1Char('\n')));
    }

    // The path is typed as well as chosen; OK refuses an empty path and asks before it keeps a
    // path to a missing file.
    void documentPathIsTypedAndChecked_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<bool>("kept");
        // The running program's path is a file that exists.
        const QString present = QCoreApplication::applicationFilePath();
        const QString missing = QStringLiteral("/nonexistent/plan.odt");
        QTest::newRow("existing file") << present << int(QMessageBox::No) << QString() << true;
        QTest::newRow("missing, kept")
            << missing << int(QMessageBox::Yes)
            << "The file '/nonexistent/plan.odt' does not exist. Keep this path?" << true;
        QTest::newRow("missing, refused")
            << missing << int(QMessageBox::No)
            << "The file '/nonexistent/plan.odt' does not exist. Keep this path?" << false;
        // A path of blanks counts as empty: OK only shows a hint and the dialog stays open.
        QTest::newRow("empty") << QStringLiteral("  ") << int(QMessageBox::Ok)
                               << "Type the path of the document or choose it." << false;
    }
    void documentPathIsTypedAndChecked()
    {
        QFETCH(QString, path);
        QFETCH(int, answer);
        QFETCH(QString, asked);
        QFETCH(bool, kept);
        DocumentItemDlg dlg(MeetingDocument{"Plan", ""}, nullptr);
        dlg.show();
        QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("okButton"))->text(), "OK");
        QCOMPARE(dlg.findChild<QPushButton*>(QStringLiteral("cancelButton"))->text(), "Cancel");
        QTest::keyClicks(dlg.PathBox(), path);
        // Only a question that must come is answered: a waiting answer would catch a later dialog.
        const auto question =
            asked.isEmpty() ? std::make_shared<QString>() : AnswerNextMessageBox(answer);
        dlg.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        QCOMPARE(*question, asked);
        QCOMPARE(dlg.isVisible(), !kept);
        if (kept)
            QCOMPARE(dlg.Value().path, path.toStdString());
    }

    // The title is trimmed and the venue kept as typed. At 14:30:25 the start becomes 14:45, and
    // no list files are written. A rejected sheet returns no key, and the store still holds one
    // meeting.
    void quickAdd()
    {
        MeetingEditor editor;
        AnswerNextModal([](QWidget* w) {
            auto* sheet = qobject_cast<QuickSheet*>(w);
            QCOMPARE(sheet->windowTitle(), QStringLiteral("Quickly Add a Meeting"));
            sheet->Page()->TitleBox()->setText(QStringLiteral("  Board  "));
            sheet->Page()->VenueBox()->setText(QStringLiteral(" Room 1 "));
            sheet->accept();
        });
        const std::optional<std::string> key = editor.RunQuickAdd(nullptr, *m_store);
        QVERIFY(key);
        const Meeting m = m_store->GetMeeting(*key);
        QCOMPARE(m.title, std::string("Board"));
        QCOMPARE(m.venue, std::string(" Room 1 "));
        // The clock stands at 14:30:25: the meeting starts at the next quarter hour.
        QCOMPARE(m.dateTime, DateTime::FromParts(2006, 3, 15, 14, 45));
        QVERIFY(!QFile::exists(QString::fromStdString(PathOf(kAgendaFile, *key))));
        AnswerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!editor.RunQuickAdd(nullptr, *m_store));
        QCOMPARE(m_store->Size(), size_t(1));
    }
};

// QTEST_MAIN creates the application and runs every private slot. The moc include is needed
// because Q_OBJECT classes are declared in this source file.
QTEST_MAIN(TestMeetingEditor)
#include "tst_meetingeditor.moc"
