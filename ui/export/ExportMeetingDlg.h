// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <map>

class QPushButton;

// "Export Meeting": one button per way of exporting the current meeting; pressing one keeps
// its export code and closes the dialog with OK.
class ExportMeetingDlg : public QDialog {
    Q_OBJECT
public:
    enum ExportCode {
        None = 0,
        Word = 1,
        Excel = 2,
        Outlook = 3,
        Pdf = 4,
        PlainHtml = 5,
        RichHtml = 6,
        Markdown = 7
    };
    enum ControlId {
        IdWord = 1077,
        IdExcel = 1078,
        IdOutlook = 1079,
        IdPlain = 1080,
        IdPdf = 1081,
        IdRich = 1082,
        IdMarkdown = 1083,
        IdCancel = 2,
    };

    explicit ExportMeetingDlg(QWidget* parent = nullptr);
    int ExportCodeChosen() const { return m_code; }
    QPushButton* Button(int controlId) const;

private:
    QPushButton* AddButton(int controlId, const QString& caption, int code);

    int m_code = None;
    std::map<int, QPushButton*> m_buttons;
};
