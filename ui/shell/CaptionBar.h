// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The bar above the panes: the current view's name on the left, the search box on the right.
class CaptionBar : public QWidget {
    Q_OBJECT
public:
    explicit CaptionBar(QWidget* parent = nullptr);

    // Name, tooltip and icon (an image of bitmap 184) of the view button.
    void SetView(const QString& name, int icon);
    QString ViewName() const;
    // The period the view shows, beside its name.
    void SetPeriod(const QString& text);
    QString Period() const;
    QString FindText() const;
    QLineEdit* FindEdit() const { return m_find; }
    QLabel* FindLabel() const { return m_findLabel; }
    QToolButton* GoButton() const { return m_go; }
    QToolButton* AdvancedSearchButton() const { return m_advanced; }
    // Takes the text colour of the current theme's caption.
    void ApplyTheme();

signals:
    void viewClicked();
    void goClicked();
    void advancedSearchClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_view;
    QLabel* m_period;
    QLabel* m_findLabel;
    QLineEdit* m_find;
    QToolButton* m_go;
    QToolButton* m_advanced;
};
