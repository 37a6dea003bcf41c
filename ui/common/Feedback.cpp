// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Feedback.h"

#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace feedback {

namespace {
Opener& CurrentOpener()
{
    static Opener opener;
    return opener;
}
} // namespace

Notifier& Notifier::Instance()
{
    static Notifier notifier;
    return notifier;
}

void Status(const QString& text)
{
    emit Notifier::Instance().Status(text);
}

void SetOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

bool OpenFile(QWidget* parent, const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    const Opener& opener = CurrentOpener();
    if (opener ? opener(url) : QDesktopServices::openUrl(url))
        return true;
    // Only the log said why before; the user must learn where the file is.
    msg::Information(parent, QCoreApplication::translate("feedback",
                                                         "No program could open the file\n%1\n"
                                                         "Open it from your file manager or with "
                                                         "a program of your choice.")
                                 .arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace feedback
