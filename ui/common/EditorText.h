// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>
#include <string>

class QDateTimeEdit;

namespace editor {

QString ToQString(const std::string& text);
std::string ToStd(const QString& text);
// Stored texts break lines with CR LF, edit boxes with LF.
QString StoredToEdit(const std::string& text);
std::string EditToStored(const QString& text);
// A stored text on one row: every line break becomes one space.
QString OneLine(const std::string& text);

// A to-do's due day in the user's short date form; empty without one.
QString DueText(const std::optional<qul::DateTime>& due);
// The day of a date-time as a calendar date, and back (at midnight).
QDate ToQDate(const qul::DateTime& dt);
qul::DateTime FromQDate(const QDate& date);

// Wall-clock values: the pickers run in UTC so that no local-time gap moves a value.
QDateTime ToQDateTime(const qul::DateTime& dt);
qul::DateTime FromQDateTime(const QDateTime& dt);
void SetPickerValue(QDateTimeEdit* edit, const qul::DateTime& dt);

} // namespace editor
