// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Messages.h"

#include "ui/common/UiString.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace msg {

QString Title()
{
    // Translated in the "msg" context, like the other texts of this namespace.
    return QCoreApplication::translate("msg", "Quillory");
}

void Warning(QWidget* parent, int stringId)
{
    QMessageBox::warning(parent, Title(), UiString(stringId));
}

void CalendarStoreFailure(QWidget* parent, const std::string& root)
{
    // The string table's text for this identifier holds "%s", and every occurrence is replaced by
    // the store's root path.
    constexpr int kStoreFailure = 61492;
    QString text = UiString(kStoreFailure);
    text.replace(QStringLiteral("%s"), QString::fromStdString(root));
    QMessageBox::critical(parent, Title(), text);
}

void Information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, Title(), text);
}

void MeetingGone(QWidget* parent)
{
    QMessageBox::warning(parent, Title(),
                         QCoreApplication::translate(
                             "msg", "This meeting no longer exists: its files were removed from "
                                    "the working folder. Nothing was changed."));
}

bool Ask(QWidget* parent, const QString& question)
{
    // Any answer other than Yes gives false, including closing the box.
    return QMessageBox::question(parent, Title(), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void LeftBehind(QWidget* parent, const std::vector<std::string>& paths)
{
    // With no paths, no box appears at all.
    if (paths.empty())
        return;
    QStringList names;
    for (const std::string& path : paths)
        names << QDir::toNativeSeparators(QString::fromStdString(path));
    QMessageBox::warning(
        parent, Title(),
        QCoreApplication::translate("msg", "The meeting was deleted, but what was moved aside of "
                                           "its files could not all be removed. No meeting is "
                                           "read from these files; you may remove them yourself:") +
            QStringLiteral("\n\n") + names.join(QLatin1Char('\n')));
}

void Failure(QWidget* parent, const QString& what, const QString& path, const QString& reason)
{
    QStringList lines{what};
    // The blank line separates the headline from the details and is added only when a path or a
    // reason follows; with both empty, the box shows the what line alone.
    if (!path.isEmpty() || !reason.isEmpty())
        lines << QString();
    if (!path.isEmpty())
        lines << path;
    if (!reason.isEmpty())
        lines << reason;
    QMessageBox::critical(parent, Title(), lines.join(QLatin1Char('\n')));
}

} // namespace msg
