// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Help.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

QString ProgramFolderFile(const QString& name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

void OpenHelp()
{
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(ProgramFolderFile(QStringLiteral("help/index.html"))));
}
