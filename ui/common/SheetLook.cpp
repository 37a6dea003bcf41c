// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/SheetLook.h"

#include "ui/common/Messages.h"
#include "ui/common/Theme.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace editor {

QString StyleCaption(const QString& style2003, const QString& styleXp)
{
    return CurrentTheme().look == Look::Style2003 ? style2003 : styleXp;
}

void StyleButton(QAbstractButton* button)
{
    const Theme& theme = CurrentTheme();
    if (theme.look != Look::Style2003) {
        button->setStyleSheet(QString());
        return;
    }
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px solid %2; padding: 3px 10px; "
                       "min-width: 56px; min-height: 17px; }"
                       "QPushButton:hover, QPushButton:focus { background: %3; }"
                       "QPushButton:pressed { background: %4; }"
                       "QPushButton:disabled { color: gray; border-color: gray; }")
            .arg(theme.face.lighter(104).name(), theme.border.name(), theme.highlight.name(),
                 theme.highlight.darker(115).name()));
}

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    StyleButton(button);
    return button;
}

void StyleTabs(QTabWidget* tabs)
{
    const Theme& theme = CurrentTheme();
    if (theme.look != Look::Style2003) {
        tabs->setStyleSheet(QString());
        return;
    }
    tabs->setStyleSheet(
        QStringLiteral("QTabWidget::pane { border: 1px solid %1; background: %2; top: -1px; }"
                       "QTabBar::tab { background: %3; border: 1px solid %1; padding: 4px 10px; "
                       "margin-right: 1px; }"
                       "QTabBar::tab:selected { background: %2; border-bottom-color: %2; }"
                       "QTabBar::tab:!selected { margin-top: 2px; }"
                       "QTabBar::tab:hover { background: %4; }")
            .arg(theme.border.name(), theme.face.name(), theme.face.darker(108).name(),
                 theme.highlight.name()));
}

QHBoxLayout* MakeOkCancelRow(QDialog* dialog, const QString& okCaption,
                             const QString& cancelCaption)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    QPushButton* ok = MakeButton(
        okCaption.isEmpty() ? QCoreApplication::translate("editor", "&OK") : okCaption, dialog);
    QPushButton* cancel = MakeButton(
        cancelCaption.isEmpty() ? QCoreApplication::translate("editor", "&Cancel") : cancelCaption,
        dialog);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    ok->setDefault(true);
    row->addWidget(ok);
    row->addWidget(cancel);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return row;
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    return QMessageBox::question(parent, msg::Title(), question,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

int MoveTarget(int mark, int delta, int rowCount)
{
    const int target = mark + delta;
    return mark < 0 || target < 0 || target >= rowCount ? -1 : target;
}

} // namespace editor
