// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/EditorText.h"

#include "ui/common/DateForms.h"

#include <QDateTimeEdit>

namespace editor {

QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string ToStd(const QString& text)
{
    return text.toStdString();
}

QString StoredToEdit(const std::string& text)
{
    QString s = ToQString(text);
    // Only CR LF pairs are changed; a lone CR stays in the text.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

std::string EditToStored(const QString& text)
{
    QString s = text;
    // Pairs are folded to LF first, so that an existing CR LF does not become CR CR LF. For
    // example, "a\r\nb\nc" → "a\nb\nc" → "a\r\nb\r\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return ToStd(s);
}

QString DueText(const std::optional<qul::DateTime>& due)
{
    return due ? dateforms::ShortDate(ToQDate(*due)) : QString();
}

QDate ToQDate(const qul::DateTime& dt)
{
    const qul::CivilDateTime c = dt.Civil();
    return QDate(c.year, c.month, c.day);
}

qul::DateTime FromQDate(const QDate& date)
{
    return qul::DateTime::FromParts(date.year(), date.month(), date.day());
}

QString OneLine(const std::string& text)
{
    QString s = ToQString(text);
    // The pair is replaced before the single characters, so CR LF yields one space, not two.
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

QDateTime ToQDateTime(const qul::DateTime& dt)
{
    const qul::CivilDateTime c = dt.Civil();
    // The civil fields are taken as they are, as a UTC value, so no time-zone shift applies to
    // them.
    return QDateTime(QDate(c.year, c.month, c.day), QTime(c.hour, c.minute, c.second), Qt::UTC);
}

qul::DateTime FromQDateTime(const QDateTime& dt)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    // The fields are read as the QDateTime holds them, with no time-spec conversion; milliseconds
    // are dropped.
    return qul::DateTime::FromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}

void SetPickerValue(QDateTimeEdit* edit, const qul::DateTime& dt)
{
    // The spec is set before the value, so the picker shows the UTC value's fields as they are.
    edit->setTimeSpec(Qt::UTC);
    edit->setDateTime(ToQDateTime(dt));
}

} // namespace editor
