// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAbstractButton;
class QDialog;
class QHBoxLayout;
class QPushButton;
class QTabWidget;
class QWidget;

namespace editor {

// The caption of a button in the current style: some captions lose their "&" in Style XP.
QString StyleCaption(const QString& style2003, const QString& styleXp);
// A flat bordered button in Style 2003, a plain push button in Style XP.
void StyleButton(QAbstractButton* button);
QPushButton* MakeButton(const QString& caption, QWidget* parent);
// Style 2003 gives the tab strip the theme's colours; Style XP keeps the plain one.
void StyleTabs(QTabWidget* tabs);
// The OK and Cancel row of the editor's dialogs, wired to accept and reject; an empty caption
// stands for "&OK" or "&Cancel".
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, const QString& okCaption = QString(),
                             const QString& cancelCaption = QString());

// A Yes/No question with the question icon; true on Yes.
bool AskYesNo(QWidget* parent, const QString& question);
// The row a marked row moves to by Up (-1) or Down (+1); -1 when it cannot move.
int MoveTarget(int mark, int delta, int rowCount);

} // namespace editor
