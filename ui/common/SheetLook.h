// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QDialog;
class QDialogButtonBox;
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
// The OK and Cancel buttons of a dialog in the platform's order, styled, named "okButton" and
// "cancelButton" and wired to accept and reject: Enter presses OK, Escape cancels. The first
// form captions them "&OK" and "&Cancel".
QDialogButtonBox* MakeOkCancelBox(QDialog* dialog);
QDialogButtonBox* MakeOkCancelBox(QDialog* dialog, const QString& okCaption,
                                  const QString& cancelCaption);
// Escape, the Cancel button and the window's close button leave the dialog, but while edited()
// says that something would be lost they ask the question first; No, the default button,
// keeps the dialog open.
// Call it after the dialog's buttons exist.
void AskBeforeDiscard(QDialog* dialog, std::function<bool()> edited, const QString& question);

// A Yes/No question with the question icon; true on Yes. Enter answers `byDefault`.
bool AskYesNo(QWidget* parent, const QString& question, bool byDefault = true);
// The row a marked row moves to by Up (-1) or Down (+1); -1 when it cannot move.
int MoveTarget(int mark, int delta, int rowCount);

} // namespace editor
