// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QListWidget;

// "Select Meeting Icon": the 72 meeting icons; OK returns the row last clicked, or the given
// index when none was.
class SelectIconDlg : public QDialog {
    Q_OBJECT
public:
    explicit SelectIconDlg(QWidget* parent);
    void SetSelectedIndex(int index);
    int SelectedIndex() const { return m_selected; }
    QListWidget* List() const { return m_list; }
    void accept() override;

private:
    QListWidget* m_list = nullptr;
    int m_selected = 0;
};

// The meeting icons of bitmap 141: 72 pictures 32 wide and 45 high.
const QList<QPixmap>& MeetingIcons();
inline constexpr int kMeetingIconWidth = 32;
inline constexpr int kMeetingIconHeight = 45;
