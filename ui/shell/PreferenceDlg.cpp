// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PreferenceDlg.h"

#include "core/store/FileIo.h"
#include "ui/common/Messages.h"
#include "ui/common/OrganizerFields.h"
#include "ui/shell/Help.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kMessageFolderMissing = 61462;
constexpr int kPathWidth = 360;
} // namespace

std::string MeetingFilesFolder(const std::string& picked)
{
    return qul::JoinPath(picked, "Meeting Files");
}

PreferenceDlg::PreferenceDlg(Mode mode, const std::string& currentDirectory, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preference"));
    m_label = new QLabel(mode == FirstStart ? tr("Select Working Directory")
                                            : tr("Current Working Directory"),
                         this);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setMinimumWidth(kPathWidth);
    if (mode == Change)
        m_path->setText(QString::fromStdString(currentDirectory));
    m_label->setBuddy(m_path);

    m_browse = new QPushButton(tr("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("browse"));
    m_browse->setAutoDefault(false);
    connect(m_browse, &QPushButton::clicked, this, &PreferenceDlg::Browse);

    auto* buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferenceDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferenceDlg::reject);
    connect(buttons, &QDialogButtonBox::helpRequested, this, [this] { OpenHelp(this); });

    auto* requests = new QGroupBox(tr("Meeting Requests"), this);
    m_organizer = new OrganizerFields(requests);
    (new QVBoxLayout(requests))->addWidget(m_organizer);
    // An address that is none would be kept and refused by every request.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    connect(m_organizer, &OrganizerFields::changed, this,
            [this, ok] { ok->setEnabled(m_organizer->HasValidAddress(true)); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_label, 0, 0, 1, 2);
    grid->addWidget(m_path, 1, 0);
    grid->addWidget(m_browse, 1, 1);
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(requests, 3, 0, 1, 2);
    grid->setRowMinimumHeight(4, 8);
    grid->addWidget(buttons, 5, 0, 1, 2);
    setSizeGripEnabled(false);
    m_browse->setFocus();
}

QString PreferenceDlg::LabelText() const
{
    return m_label->text();
}

QString PreferenceDlg::PathText() const
{
    return m_path->text();
}

qul::CalendarPerson PreferenceDlg::Organizer() const
{
    return m_organizer->Person();
}

void PreferenceDlg::SetOrganizer(const qul::CalendarPerson& person)
{
    m_organizer->SetPerson(person);
}

void PreferenceDlg::Browse()
{
    QFileDialog picker(this, tr("Pick a Directory"));
    picker.setFileMode(QFileDialog::Directory);
    picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    TakeFolder(picker.selectedFiles().first());
}

bool PreferenceDlg::TakeFolder(QString picked)
{
    while (picked.size() > 1 && picked.endsWith(QLatin1Char('/')))
        picked.chop(1);
    m_path->setText(picked);
    if (qul::IsDirectory(picked.toStdString())) {
        m_candidate = MeetingFilesFolder(picked.toStdString());
        m_label->setText(tr("Selected Working Directory"));
        return true;
    }
    m_candidate.clear();
    msg::Warning(this, kMessageFolderMissing);
    m_path->clear();
    return false;
}

void PreferenceDlg::accept()
{
    // A typed path is taken as a pick; one that names no folder keeps the dialog open.
    if (const QString typed = m_path->text().trimmed(); m_path->isModified() && !typed.isEmpty())
        if (!TakeFolder(typed)) {
            m_path->setFocus();
            return;
        }
    if (m_path->text().isEmpty())
        reject();
    else
        QDialog::accept();
}
