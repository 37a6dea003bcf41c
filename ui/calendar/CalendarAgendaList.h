// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "ui/calendar/CalendarView.h"

#include <QAbstractListModel>
#include <QListView>
#include <vector>

// The meetings of one month for the agenda list, earliest first; row `mark` holds the
// selection mark.
class AgendaModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void Reset(std::vector<qul::MonthListRow> rows);
    const std::vector<qul::MonthListRow>& Rows() const { return m_rows; }
    void SetMark(int row);
    int Mark() const { return m_mark; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

signals:
    // The mark moved to another row, or went with the rows.
    void markChanged();

private:
    std::vector<qul::MonthListRow> m_rows;
    int m_mark = -1;
};

// Every meeting of the selected month as a three-line row: title, date and time, venue.
class CalendarAgendaList : public QListView, public CalendarView {
    Q_OBJECT
public:
    CalendarAgendaList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;
    void Reload(const qul::DateTime& date) override;
    std::string SelectionKey() const override;

    const AgendaModel& Model() const { return m_model; }
    int SelectionMark() const { return m_model.Mark(); }
    // Shows the row's meeting, as a double-click on it does.
    void OpenRow(int row);

signals:
    void selectionChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string KeyOf(int row) const;
    // What a double-click or Enter on a row does: shows its meeting.
    void Open(const std::string& key);
    void ShowMenu(const QPoint& globalPos);

    CalendarContext m_context;
    qul::DateTime m_date;
    AgendaModel m_model;
    int m_currentRow = -1;
};
