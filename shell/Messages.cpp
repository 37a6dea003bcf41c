// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Messages.h"

#include "store/FileError.h"
#include "store/StringTable.h"

#include <QMessageBox>

namespace msg {

namespace {
// The caption of every box shown by these functions.
const QString kTitle = QStringLiteral("Quillory");
}

void Warning(QWidget* parent, int stringId)
{
    // An id the string table does not hold gives an empty text, so the box shows no message.
    QMessageBox::warning(parent, kTitle, QString::fromStdString(qul::LoadString(stringId)));
}

void CalendarStoreFailure(QWidget* parent, const std::string& root)
{
    constexpr int kStoreFailure = 61492;
    QString text = QString::fromStdString(qul::LoadString(kStoreFailure));
    // QString::replace substitutes every "%s" in the text, not only the first.
    text.replace(QStringLiteral("%s"), QString::fromStdString(root));
    QMessageBox::critical(parent, kTitle, text);
}

void Information(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, kTitle, text);
}

bool Ask(QWidget* parent, const QString& question)
{
    // Only the Yes button gives true; any other answer, closing the box included, gives false.
    return QMessageBox::question(parent, kTitle, question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

void FileFailure(QWidget* parent, const qul::FileError& error)
{
    // The path and the reason stand on their own lines, after a blank line, under the fixed first
    // sentence.
    QMessageBox::critical(
        parent, kTitle,
        QStringLiteral("The file could not be written or removed:\n%1\n\n%2")
            .arg(QString::fromStdString(error.Path()), QString::fromStdString(error.Reason())));
}

} // namespace msg
