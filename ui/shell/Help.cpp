// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Help.h"

#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ProgramFolderFile(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void OpenHelp(QWidget* parent)
{
    const QString page = ProgramFolderFile(QStringLiteral("help/index.html"));
    if (!QFileInfo::exists(page)) {
        msg::Information(parent,
                         QCoreApplication::translate("help", "The help could not be opened: the "
                                                             "page\n%1\nis missing.")
                             .arg(QDir::toNativeSeparators(page)));
        return;
    }
    feedback::OpenFile(parent, page);
}
