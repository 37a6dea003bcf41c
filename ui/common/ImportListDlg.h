// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <string>
#include <vector>

class QLabel;
class QTreeWidget;

// The tick list of notes or contacts offered by the calendar store. Import returns the data
// of the ticked rows in row order; an unavailable store gives an empty list.
class ImportListDlg : public QDialog {
    Q_OBJECT
public:
    enum Kind { Notes, Contacts, Meetings };
    ImportListDlg(Kind kind, QWidget* parent);
    // A row showing the text on one line and carrying the data Import returns.
    void AddRow(const QString& text, const std::string& data);
    // A meeting row: its text and date column, and whether it is one occurrence of a series
    // and was imported before (then it is shown so, dimmed). Import reports its index among
    // the rows.
    void AddRow(const QString& text, const QString& date, bool repeats = false,
                bool imported = false);
    // Says under the list how many events could not be read, with where and why ("file, line
    // 12: reason", the first few of them); none hides it.
    void SetUnread(const QStringList& where);
    // The indexes of the ticked rows in row order, as of Import.
    const std::vector<int>& ChosenRows() const { return m_chosenRows; }
    std::vector<std::string> Chosen() const { return m_chosen; }
    QTreeWidget* List() const { return m_list; }
    void accept() override;

private:
    QTreeWidget* m_list = nullptr;
    QLabel* m_leftOut = nullptr;
    QPixmap m_picture;
    std::vector<std::string> m_data;
    std::vector<std::string> m_chosen;
    std::vector<int> m_chosenRows;
};
