// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export/MeetingMail.h"

#include "core/export/MailMessage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/PdfExport.h"
#include "core/export/ProgramFolders.h"
#include "core/store/FileError.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace mailing {

namespace {

// Looked up on the search path by SendMeetingMail. When it is missing, the user is told and
// nothing is written.
const char* const kComposer = "xdg-email";

// A file name the recipients recognise: the title.
QString AttachmentName(const qul::Meeting& m, MailKind kind)
{
    // An invitation gets ".ics" and minutes get ".pdf". Because of SafeFileName, an empty title
    // still gives a name, "meeting.ics" or "meeting.pdf".
    return exporting::SafeFileName(QString::fromStdString(m.title)) +
           (kind == MailKind::Invitation ? QStringLiteral(".ics") : QStringLiteral(".pdf"));
}

// Without any address there is nobody to send to: the composer opens without recipients
// only when the user chooses so, and Enter does not choose it.
bool AskToSend(QWidget* parent, MailKind kind, const qul::MailRecipients& to)
{
    // Decides the question's wording, the OK caption and which button is the default.
    const bool nobody = to.addresses.empty();
    QString text;
    if (nobody)
        text = kind == MailKind::Invitation
                   ? QCoreApplication::translate(
                         "mailing", "No attendee of this meeting has a mail address. Open the "
                                    "mail program with the invitation and no recipient?")
                   : QCoreApplication::translate(
                         "mailing", "No attendee of this meeting has a mail address. Open the "
                                    "mail program with the minutes and no recipient?");
    else
        text =
            kind == MailKind::Invitation
                ? QCoreApplication::translate("mailing", "Send the invitation to %n attendee(s)?",
                                              nullptr, int(to.addresses.size()))
                : QCoreApplication::translate("mailing", "Send the minutes to %n attendee(s)?",
                                              nullptr, int(to.addresses.size()));
    // Names without an address are listed one per line, whether or not anyone has an address.
    if (!to.withoutAddress.empty()) {
        QStringList names;
        for (const std::string& n : to.withoutAddress)
            names << QString::fromStdString(n);
        text += QStringLiteral("\n\n") +
                QCoreApplication::translate(
                    "mailing", "These attendees have no mail address and are left out:\n%1")
                    .arg(names.join(QLatin1Char('\n')));
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                    QMessageBox::Ok | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Ok)
        ->setText(nobody ? QCoreApplication::translate("mailing", "&Open Without Recipients")
                         : QCoreApplication::translate("mailing", "&Send"));
    // With recipients, OK is the default, so Enter sends.
    box.setDefaultButton(nobody ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

// Fills only the subject and body; the caller adds the attachment and the recipients. The venue
// line appears only in an invitation, and only when the venue holds more than spaces.
qul::MailDraft MakeDraft(const qul::Meeting& m, MailKind kind)
{
    const QString title = QString::fromStdString(m.title);
    const QString when = QString::fromStdString(qul::DateTimeText(m.dateTime));
    const QString venue = QString::fromStdString(m.venue);
    QString subject, body;
    if (kind == MailKind::Invitation) {
        subject = QCoreApplication::translate("mailing", "Invitation: %1").arg(title);
        body =
            QCoreApplication::translate("mailing", "You are invited to the meeting \"%1\" on %2.")
                .arg(title, when);
        if (!venue.trimmed().isEmpty())
            body +=
                QLatin1Char('\n') + QCoreApplication::translate("mailing", "Venue: %1").arg(venue);
        body +=
            QStringLiteral("\n\n") +
            QCoreApplication::translate(
                "mailing", "The meeting request is attached: open it to add the meeting to your "
                           "calendar.");
    } else {
        subject = QCoreApplication::translate("mailing", "Minutes: %1").arg(title);
        body = QCoreApplication::translate(
                   "mailing", "Attached are the minutes of the meeting \"%1\" held on %2.")
                   .arg(title, when);
    }
    qul::MailDraft d;
    d.subject = subject.toStdString();
    d.body = body.toStdString();
    return d;
}

} // namespace

bool SendMeetingMail(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                     MailKind kind, const exporting::OrganizerSetting& organizerSetting,
                     const QString& folder)
{
    // An empty or unknown key returns false without any message.
    if (key.empty() || !store.Contains(key))
        return false;
    // findExecutable returns an empty string when the program is not on the search path.
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(kComposer));
    if (program.isEmpty()) {
        msg::Information(parent,
                         QCoreApplication::translate(
                             "mailing", "No mail program can be opened: sending needs the program "
                                        "\"%1\" (package xdg-utils).")
                             .arg(QString::fromLatin1(kComposer)));
        return false;
    }
    // SortRecipients splits the attendees into mail addresses and the names of those without one.
    // AskToSend shows both parts.
    const qul::Meeting m = store.GetMeeting(key);
    const qul::MailRecipients to =
        qul::SortRecipients(qul::ReadAttendees(store.WorkingDirectory(), key));
    // The confirmation comes first and the organizer dialog second, and only for invitations.
    // Cancelling either returns false before any file is written.
    if (!AskToSend(parent, kind, to))
        return false;
    qul::CalendarPerson organizer;
    if (kind == MailKind::Invitation) {
        const auto asked = exporting::AskOrganizer(parent, organizerSetting);
        if (!asked)
            return false;
        organizer = *asked;
    }

    const QString base = folder.isEmpty() ? QString::fromStdString(qul::UserCacheFolder()) : folder;
    // A folder per meeting: the composer may read the file long after it was started, so one
    // meeting's mail never replaces another's attachment.
    // A key read from a file may hold what no folder name should: it is spelt in hex then.
    const QByteArray folderName = qul::IsSafeKey(key) ? QByteArray::fromStdString(key)
                                                      : QByteArray::fromStdString(key).toHex();
    const QString dir =
        QDir(base).filePath(QStringLiteral("mail/") + QString::fromUtf8(folderName));
    // The same meeting and kind always give the same path, so sending again overwrites that
    // meeting's earlier attachment.
    const QString path = QDir(dir).filePath(AttachmentName(m, kind));
    const QString what =
        kind == MailKind::Invitation
            ? QCoreApplication::translate("mailing", "The meeting request could not be written.")
            : QCoreApplication::translate("mailing", "The minutes could not be written.");
    // A folder that cannot be made is thrown as a FileError, so guard::Run reports it under the
    // same message as a failing writer.
    const bool written = guard::Run(parent, what, [&] {
        if (!QDir().mkpath(dir))
            throw qul::FileError(dir.toStdString(), "the folder cannot be made");
        if (kind == MailKind::Invitation)
            qul::ExportMeetingRequest(store, key, organizer, path.toStdString());
        else
            qul::ExportMeetingPdf(store, key, path.toStdString());
    });
    // When writing failed, the composer is not started and false is returned.
    if (!written)
        return false;

    qul::MailDraft draft = MakeDraft(m, kind);
    draft.attachment = path.toStdString();
    draft.to = to.addresses;
    QStringList args;
    // MailComposerArguments turns the draft's subject, body, attachment and addresses into the
    // program's argument list.
    for (const std::string& a : qul::MailComposerArguments(draft))
        args << QString::fromStdString(a);
    // The texts go to the program as they are, one argument each: no shell reads them.
    if (!feedback::StartProgram(
            parent, QCoreApplication::translate("mailing", "The mail program could not be opened."),
            program, args))
        return false;
    // Reached only after the program started, which is the one case that returns true.
    feedback::Status(
        QCoreApplication::translate("mailing", "Opened the mail program with %1").arg(path));
    return true;
}

} // namespace mailing
