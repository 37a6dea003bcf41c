// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>
#include <vector>

class QWidget;

// The message boxes the program shows, all titled "Quillory".
namespace msg {
// The title of every message box: the program's name.
QString Title();
// A fixed text of the string table with the warning icon.
void Warning(QWidget* parent, int stringId);
void Information(QWidget* parent, const QString& text);
// The calendar store at `root` could not be opened (error icon).
void CalendarStoreFailure(QWidget* parent, const std::string& root);
// The meeting's files are gone from the folder, so nothing is done on it (warning icon).
void MeetingGone(QWidget* parent);
// Yes/No with the question icon; true on Yes.
bool Ask(QWidget* parent, const QString& question);
// A delete moved these copies of a meeting's files aside under hidden names and could not
// remove them: the meeting is gone, the files are named so that the user may remove them
// (warning icon). Nothing is shown for none.
void LeftBehind(QWidget* parent, const std::vector<std::string>& paths);
// The one failure form (error icon): what failed, then the file's path and the reason, each
// on a line of its own when known.
void Failure(QWidget* parent, const QString& what, const QString& path, const QString& reason);
} // namespace msg
