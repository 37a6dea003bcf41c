// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"

#include <QDialog>
#include <string>

class OrganizerFields;
class QLabel;
class QLineEdit;
class QPushButton;

// The working-directory dialog: at first start (mode 0) and from the Preference command
// (mode 1). Browse picks a folder, or its path is typed; the candidate working directory is
// its "Meeting Files".
// Below it, the user's name and mail address for meeting requests.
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

    void accept() override;

private:
    void Browse();
    // Takes the folder as the pick when it exists; says so and clears the field otherwise.
    bool TakeFolder(QString picked);

    QLabel* m_label;
    QLineEdit* m_path;
    QPushButton* m_browse;
    OrganizerFields* m_organizer;
    std::string m_candidate;
};

// The subfolder of a picked folder that becomes the working directory.
std::string MeetingFilesFolder(const std::string& picked);
