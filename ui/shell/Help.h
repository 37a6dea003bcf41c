// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder of the running program followed by the name.
QString ProgramFolderFile(const QString& name);
class QWidget;

// Opens the program's help pages (help/index.html beside the program) with the desktop's
// "open" action; a page that cannot be read or that no program opens is reported with its path.
void OpenHelp(QWidget* parent);
