// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/PreferenceDlg.h"

#include "core/store/FileIo.h"
#include "core/sync/SyncConfiguration.h"
#include "ui/common/Messages.h"
#include "ui/common/OrganizerFields.h"
#include "ui/shell/Help.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A dialog for the working directory, the meeting-request organizer and the synchronisation
// settings. The path can be typed or picked with Browse. TakeFolder accepts only an existing
// folder and sets m_candidate to the Meeting Files folder inside it. On OK, accept first checks
// the server address by building a sync configuration from it. It then takes a modified typed path
// as a pick. An empty path closes the dialog as cancelled.
constexpr int kMessageFolderMissing = 61462;
constexpr int kPathWidth = 360;
} // namespace

// The meetings live in a fixed subfolder of the picked directory, joined by JoinPath from it and
// "Meeting Files".
std::string MeetingFilesFolder(const std::string& picked)
{
    return qul::JoinPath(picked, "Meeting Files");
}

PreferenceDlg::PreferenceDlg(Mode mode, const std::string& currentDirectory, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preference"));
    // The label tells a first start from a change; LabelText returns it, and TakeFolder replaces
    // it after a good pick.
    m_label = new QLabel(mode == FirstStart ? tr("Select Working Directory")
                                            : tr("Current Working Directory"),
                         this);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("path"));
    m_path->setMinimumWidth(kPathWidth);
    // On first start the field stays empty, so OK with nothing picked ends in reject.
    if (mode == Change)
        m_path->setText(QString::fromStdString(currentDirectory));
    m_label->setBuddy(m_path);

    m_browse = new QPushButton(tr("&Browse..."), this);
    m_browse->setObjectName(QStringLiteral("browse"));
    // Browse has the focus when the dialog opens; with autoDefault on, Enter would click it
    // instead of OK.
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
    // Rows 2 and 5 hold no widget; their minimum height of 8 leaves gaps above the requests group
    // and above the buttons.
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(requests, 3, 0, 1, 2);
    grid->addWidget(CreateServerGroup(), 4, 0, 1, 2);
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(buttons, 6, 0, 1, 2);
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

QWidget* PreferenceDlg::CreateServerGroup()
{
    // Each field is made a child of the dialog and moves into its group when addRow lays it out.
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    auto* box = new QWidget(this);
    auto* server = new QGroupBox(tr("Calendar Server"), box);
    m_server = field("server");
    m_server->setPlaceholderText(tr("https://calendar.example.org/dav/"));
    m_user = field("user");
    m_password = field("password");
    m_password->setEchoMode(QLineEdit::Password);
    // Sync leaves the password out; Password returns it separately.
    m_password->setPlaceholderText(tr("Kept in the keyring"));
    m_publish = new QCheckBox(tr("&Publish meetings when synchronising"), server);
    m_publish->setObjectName(QStringLiteral("publish"));
    auto* form = new QFormLayout(server);
    form->addRow(tr("Ser&ver address:"), m_server);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("Pass&word:"), m_password);
    form->addRow(m_publish);

    auto* other = new QGroupBox(tr("Synchronization Program"), box);
    m_program = field("program");
    m_program->setPlaceholderText(tr("None: vdirsyncer synchronizes"));
    m_arguments = field("arguments");
    auto* programForm = new QFormLayout(other);
    programForm->addRow(tr("P&rogram:"), m_program);
    programForm->addRow(tr("Argu&ments:"), m_arguments);

    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(server);
    column->addWidget(other);
    return box;
}

settings::SyncSettings PreferenceDlg::Sync() const
{
    // Program, server and user lose surrounding spaces; the arguments are kept exactly as typed.
    return {m_program->text().trimmed(), m_arguments->text(), m_server->text().trimmed(),
            m_user->text().trimmed(), m_publish->isChecked()};
}

void PreferenceDlg::SetSync(const settings::SyncSettings& sync)
{
    m_program->setText(sync.program);
    m_arguments->setText(sync.arguments);
    m_server->setText(sync.server);
    m_user->setText(sync.user);
    m_publish->setChecked(sync.publish);
}

QString PreferenceDlg::Password() const
{
    return m_password->text();
}

bool PreferenceDlg::ServerUsable()
{
    const settings::SyncSettings sync = Sync();
    // Without a server there is no address to check, so any program settings pass.
    if (sync.server.isEmpty())
        return true;
    try {
        // The configuration is built only to see whether Text throws invalid_argument; the text it
        // returns is dropped.
        qul::SyncConfiguration(std::string(), "/")
            .Text({sync.server.toStdString(), sync.user.toStdString(), {}});
        return true;
    } catch (const std::invalid_argument&) {
        msg::Information(this, tr("Enter the calendar server as an address beginning with "
                                  "http:// or https://, and your user name on it."));
        // The dialog stays open with the focus on the server field for correction.
        m_server->setFocus();
        return false;
    }
}

void PreferenceDlg::Browse()
{
    QFileDialog picker(this, tr("Pick a Directory"));
    picker.setFileMode(QFileDialog::Directory);
    // Directory mode with ShowDirsOnly lets only folders be chosen, in Qt's own dialog rather than
    // the platform's.
    picker.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // Cancel or an empty selection leaves the path and the candidate as they were.
    if (picker.exec() != QDialog::Accepted || picker.selectedFiles().isEmpty())
        return;
    TakeFolder(picker.selectedFiles().first());
}

bool PreferenceDlg::TakeFolder(QString picked)
{
    // Trailing slashes go but a lone "/" stays: "/data//" becomes "/data".
    while (picked.size() > 1 && picked.endsWith(QLatin1Char('/')))
        picked.chop(1);
    m_path->setText(picked);
    // Only an existing directory is taken; the Meeting Files folder inside it is not checked here.
    if (qul::IsDirectory(picked.toStdString())) {
        m_candidate = MeetingFilesFolder(picked.toStdString());
        m_label->setText(tr("Selected Working Directory"));
        return true;
    }
    // A failed pick clears the candidate and the field, so no earlier pick survives it.
    m_candidate.clear();
    msg::Warning(this, kMessageFolderMissing);
    m_path->clear();
    return false;
}

void PreferenceDlg::accept()
{
    // The server is checked first, so a bad address keeps the dialog open whatever the path holds.
    if (!ServerUsable())
        return;
    // A typed path is taken as a pick; one that names no folder keeps the dialog open.
    if (const QString typed = m_path->text().trimmed(); m_path->isModified() && !typed.isEmpty())
        if (!TakeFolder(typed)) {
            m_path->setFocus();
            return;
        }
    // An empty field, because nothing was chosen or a failed Browse pick cleared it, closes the
    // dialog as Cancel.
    if (m_path->text().isEmpty())
        reject();
    else
        QDialog::accept();
}
