// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/MeetingTemplates.h"

#include "core/store/MeetingStore.h"
#include "core/store/TemplateLibrary.h"
#include "ui/common/CommandGuard.h"
#include "ui/common/EditorText.h"
#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"
#include "ui/editor/TemplatesDlg.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace templating {

bool SaveAsTemplate(QWidget* parent, qul::MeetingStore& store, qul::TemplateLibrary& library,
                    const std::string& key)
{
    // A meeting deleted since it was listed is reported here, before any name is asked, and
    // nothing is saved.
    if (!store.Exists(key)) {
        msg::MeetingGone(parent);
        return false;
    }
    const qul::Meeting m = store.GetMeeting(key);
    QString name = editor::ToQString(m.title);
    // The name is asked again until the user cancels, clears the name, picks one no template uses,
    // or agrees to replace the one that exists. Declining the replacement reopens the prompt with
    // the typed name filled in.
    for (;;) {
        bool ok = false;
        // The name is trimmed, so a name of only spaces counts as empty and ends the command like
        // Cancel.
        name = QInputDialog::getText(parent,
                                     QCoreApplication::translate("templating", "Save as Template"),
                                     QCoreApplication::translate("templating", "Template &name:"),
                                     QLineEdit::Normal, name, &ok)
                   .trimmed();
        if (!ok || name.isEmpty())
            return false;
        if (!library.Exists(editor::ToStd(name)) ||
            msg::Ask(parent, QCoreApplication::translate(
                                 "templating", "A template named \"%1\" exists. Replace it?")
                                 .arg(name)))
            break;
    }
    const std::string& dir = store.WorkingDirectory();
    // The agenda and attendees are read from the meeting's files inside the guarded call, together
    // with the save, so the guard reports a failure at any of these steps.
    const std::string files = qul::FileKey(dir, key);
    const bool saved = guard::Run(
        parent, QCoreApplication::translate("templating", "The template could not be saved."), [&] {
            library.Save(qul::MeetingTemplate::FromMeeting(editor::ToStd(name), m,
                                                           qul::ReadAgenda(dir, files),
                                                           qul::ReadAttendees(dir, files)));
        });
    // The status line changes only when the guarded save succeeded.
    if (saved)
        feedback::Status(
            QCoreApplication::translate("templating", "Saved the template \"%1\"").arg(name));
    return saved;
}

void ManageTemplates(QWidget* parent, qul::TemplateLibrary& library)
{
    TemplatesDlg dlg(library, parent);
    dlg.exec();
}

} // namespace templating
