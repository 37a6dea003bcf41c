// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"
#include "ui/shell/Settings.h"

#include <QDialog>
#include <string>

class OrganizerFields;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The working-directory dialog: at first start (mode 0) and from the Preference command
// (mode 1). Browse picks a folder, or its path is typed; the candidate working directory is
// its "Meeting Files".
// Below it, the user's name and mail address for meeting requests, the calendar server to
// synchronise with, and the program started instead of it.
class PreferenceDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode { FirstStart = 0, Change = 1 };

    PreferenceDlg(Mode mode, const std::string& currentDirectory, QWidget* parent = nullptr);

    // The picked folder + "/Meeting Files"; empty until a pick passed the existence test.
    const std::string& CandidateDirectory() const { return m_candidate; }
    QString LabelText() const;
    QString PathText() const;
    qul::CalendarPerson Organizer() const;
    void SetOrganizer(const qul::CalendarPerson& person);
    settings::SyncSettings Sync() const;
    void SetSync(const settings::SyncSettings& sync);
    // What was typed into the password field: empty keeps the password in the keyring.
    QString Password() const;

    void accept() override;

private:
    void Browse();
    // Takes the folder as the pick when it exists; says so and clears the field otherwise.
    bool TakeFolder(QString picked);
    QWidget* CreateServerGroup();
    // A server address that vdirsyncer could not take keeps the dialog open.
    bool ServerUsable();

    QLabel* m_label;
    QLineEdit* m_path;
    QPushButton* m_browse;
    OrganizerFields* m_organizer;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QCheckBox* m_publish;
    QLineEdit* m_program;
    QLineEdit* m_arguments;
    std::string m_candidate;
};

// The subfolder of a picked folder that becomes the working directory.
std::string MeetingFilesFolder(const std::string& picked);
