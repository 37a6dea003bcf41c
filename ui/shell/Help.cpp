// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Help.h"

#include "ui/common/Feedback.h"

#include <QCoreApplication>

QString ProgramFolderFile(const QString& name)
{
    // The program's folder comes without a trailing separator, so one slash joins it to the name,
    // which may itself hold subfolders.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void OpenHelp(QWidget* parent)
{
    feedback::OpenFile(parent, ProgramFolderFile(QStringLiteral("help/index.html")),
                       QCoreApplication::translate("help", "The help could not be opened."));
}
