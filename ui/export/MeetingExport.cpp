// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/MeetingExport.h"

#include "core/export/MarkdownExport.h"
#include "core/export/MeetingPage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/export/ProgramFolders.h"
#include "core/import/CalendarStore.h"
#include "core/store/MeetingStore.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/Feedback.h"
#include "ui/export/ExportMeetingDlg.h"
#include "ui/export/OrganizerDlg.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <functional>
#include <optional>

namespace exporting {

namespace {

// One export format. Title and filter are only marked for translation here and are translated in
// the "exporting" context when the file dialog is built. The suffix has no dot.
struct Format {
    const char* title;
    const char* filter;
    const char* suffix;
    bool busy; // shows the wait cursor while the file is built
    // Returns the count of characters the file could not show (PDF only).
    std::function<int(const qul::MeetingStore&, const std::string&, const std::string&,
                      const qul::CalendarPerson& organizer, qul::RequestUse use)>
        write;
};

// The table is a function-local static, built on the first call. Any code not in it, None
// included, gives nullptr. Every writer takes the same five arguments, but only the
// meeting-request writer uses the organizer and the use. Only the PDF writer returns a count other
// than zero.
const Format* FormatOf(int code)
{
    using qul::PageStyle;
    static const std::map<int, Format> formats = {
        {ExportMeetingDlg::Word,
         {QT_TRANSLATE_NOOP("exporting", "Export to Word Document"),
          QT_TRANSLATE_NOOP("exporting", "Word Documents (*.docx)"), "docx", true,
          [](auto& s, auto& k, auto& p, auto&, auto) {
              qul::ExportMeetingDocx(s, k, p);
              return 0;
          }}},
        {ExportMeetingDlg::Excel,
         {QT_TRANSLATE_NOOP("exporting", "Export to Spreadsheet"),
          QT_TRANSLATE_NOOP("exporting", "Spreadsheets (*.xlsx)"), "xlsx", true,
          [](auto& s, auto& k, auto& p, auto&, auto) {
              qul::ExportMeetingXlsx(s, k, p);
              return 0;
          }}},
        {ExportMeetingDlg::Outlook,
         {QT_TRANSLATE_NOOP("exporting", "Meeting Request"),
          QT_TRANSLATE_NOOP("exporting", "iCalendar Files (*.ics)"), "ics", false,
          [](auto& s, auto& k, auto& p, auto& o, auto use) {
              // ExportMeetingRequest takes the organizer before the path, in a different order
              // from the writer's own parameters.
              qul::ExportMeetingRequest(s, k, o, p, use);
              return 0;
          }}},
        {ExportMeetingDlg::Pdf,
         {QT_TRANSLATE_NOOP("exporting", "Generate PDF"),
          QT_TRANSLATE_NOOP("exporting", "PDF Files (*.pdf)"), "pdf", false,
          [](auto& s, auto& k, auto& p, auto&, auto) { return qul::ExportMeetingPdf(s, k, p); }}},
        {ExportMeetingDlg::PlainHtml,
         {QT_TRANSLATE_NOOP("exporting", "Export to HTML"),
          QT_TRANSLATE_NOOP("exporting", "HTML Files (*.html)"), "html", false,
          [](auto& s, auto& k, auto& p, auto&, auto) {
              // Plain and rich HTML share a title, a filter and a suffix. Only the PageStyle sets
              // them apart.
              qul::ExportMeetingHtml(s, k, p, PageStyle::Plain, qul::ProgramFolder());
              return 0;
          }}},
        {ExportMeetingDlg::RichHtml,
         {QT_TRANSLATE_NOOP("exporting", "Export to HTML"),
          QT_TRANSLATE_NOOP("exporting", "HTML Files (*.html)"), "html", false,
          [](auto& s, auto& k, auto& p, auto&, auto) {
              qul::ExportMeetingHtml(s, k, p, PageStyle::RichExport, qul::ProgramFolder());
              return 0;
          }}},
        {ExportMeetingDlg::Markdown,
         {QT_TRANSLATE_NOOP("exporting", "Export to Markdown"),
          QT_TRANSLATE_NOOP("exporting", "Markdown Files (*.md)"), "md", false,
          [](auto& s, auto& k, auto& p, auto&, auto) {
              qul::ExportMeetingMarkdown(s, k, p);
              return 0;
          }}},
    };
    const auto it = formats.find(code);
    return it == formats.end() ? nullptr : &it->second;
}

// Returns the chosen path, or an empty string on Cancel. The proposed name is preselected with its
// suffix ("Board review" becomes "Board review.pdf"), and setDefaultSuffix adds the suffix when
// the user types a name without one.
QString AskFileName(QWidget* parent, const Format& f, const QString& proposed)
{
    QFileDialog dialog(parent, QCoreApplication::translate("exporting", f.title), QString(),
                       QCoreApplication::translate("exporting", f.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDefaultSuffix(QString::fromLatin1(f.suffix));
    dialog.selectFile(proposed + QLatin1Char('.') + QString::fromLatin1(f.suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace

// For example, "  Q3: plan/review " is first simplified to "Q3: plan/review", then ':' and '/'
// become '_', giving "Q3_ plan_review". A name such as "..-x" loses its leading dots and dashes
// and becomes "x". The cut to 80 characters comes last.
QString SafeFileName(const QString& text)
{
    QString name = text.simplified();
    for (QChar& c : name)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') &&
            c != QLatin1Char('_') && c != QLatin1Char('.'))
            c = QLatin1Char('_');
    while (name.startsWith(QLatin1Char('.')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("meeting") : name.left(80);
}

// The organizer kept, else the one the user gives now (and it is kept); nothing on Cancel.
std::optional<qul::CalendarPerson> AskOrganizer(QWidget* parent, const OrganizerSetting& setting)
{
    // An unset read function counts as nothing kept. The dialog is skipped only when the kept
    // address passes IsMailAddress.
    qul::CalendarPerson kept = setting.read ? setting.read() : qul::CalendarPerson{};
    if (qul::IsMailAddress(kept.address))
        return kept;
    OrganizerDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The answer is written back only when a write function is set. It is returned in either case.
    if (setting.write)
        setting.write(dialog.Person());
    return dialog.Person();
}

// All early returns come before the file dialog: an unknown code or empty key, then a meeting
// request with no calendar, then a cancelled organizer dialog. None of them shows a message.
QString ExportMeetingAs(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                        int code, bool calendarAvailable, const OrganizerSetting& organizerSetting,
                        const std::string& calendarRoot)
{
    const Format* f = FormatOf(code);
    if (!f || key.empty())
        return {};
    if (code == ExportMeetingDlg::Outlook && !calendarAvailable)
        return {};
    // Stays default-constructed for every format except the meeting request, whose writer is the
    // only one that reads it.
    qul::CalendarPerson organizer;
    if (code == ExportMeetingDlg::Outlook) {
        const auto asked = AskOrganizer(parent, organizerSetting);
        if (!asked)
            return {};
        organizer = *asked;
    }
    // The meeting's title and day, so that the files of a series keep apart.
    const qul::Meeting m = store.GetMeeting(key);
    // The proposed name is the title, a space and the first ten characters of the meeting's ISO
    // date-time, all passed through SafeFileName.
    const QString path = AskFileName(
        parent, *f,
        SafeFileName(QString::fromStdString(m.title) + QLatin1Char(' ') +
                     QString::fromStdString(m.dateTime.Iso().substr(0, 10))));
    if (path.isEmpty())
        return {};
    // Set by the writer inside the guard. It stays 0 when the writer throws.
    int replaced = 0;
    const bool written = guard::Run(
        parent, QCoreApplication::translate("exporting", "The meeting could not be exported."),
        [&] {
            if (f->busy)
                QApplication::setOverrideCursor(Qt::WaitCursor);
            // The destructor restores the cursor whenever the lambda is left, also when the writer
            // throws, so a failed export does not leave the wait cursor on.
            struct CursorBack {
                bool on;
                ~CursorBack()
                {
                    if (on)
                        QApplication::restoreOverrideCursor();
                }
            } cursorBack{f->busy};
            // Saved into the calendar store, the request is an object of it, not a message.
            const std::string file = path.toStdString();
            // The calendar folder test picks between the Stored and Sent forms of a request. Only
            // the meeting-request writer reads that choice.
            replaced = f->write(store, key, file, organizer,
                                qul::InCalendarFolder(calendarRoot, file) ? qul::RequestUse::Stored
                                                                          : qul::RequestUse::Sent);
        });
    // A file that failed is never handed to the user's application.
    if (!written)
        return {};
    // The title shown in the status is read again from the store.
    QString status = QCoreApplication::translate("exporting", "Exported '%1' to %2")
                         .arg(QString::fromStdString(store.GetMeeting(key).title),
                              QDir::toNativeSeparators(path));
    // The %n form picks the plural for the count. Only a PDF export can make it non-zero.
    if (replaced)
        status += QCoreApplication::translate(
            "exporting",
            " (%n character(s) printed as a replacement mark: no installed font "
            "has them)",
            nullptr, replaced);
    feedback::Outcome(status);
    // The written file is opened only after the status is reported, and its path is returned to
    // the caller.
    feedback::OpenFile(parent, path);
    return path;
}

// Cancel or closing the dialog returns at once. Otherwise the chosen code goes to ExportMeetingAs,
// which makes its own checks.
void RunExportMeeting(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                      bool calendarAvailable, const OrganizerSetting& organizer,
                      const std::string& calendarRoot)
{
    ExportMeetingDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each export determines for itself whether there is a meeting to export.
    ExportMeetingAs(parent, store, key, dialog.ExportCodeChosen(), calendarAvailable, organizer,
                    calendarRoot);
}

} // namespace exporting
