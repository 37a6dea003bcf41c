// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/Theme.h"

#include <QToolBox>

class CommandTable;
class QToolButton;

// The navigation bar: four folders of picture buttons, each triggering a shared command and
// enabled with it.
class NavigationBar : public QToolBox {
    Q_OBJECT
public:
    explicit NavigationBar(const CommandTable& commands, QWidget* parent = nullptr);

    // Gives the folders and buttons the colours of the look.
    void SetStyle(Look look);
    // The button with the English caption, for keyboard access and tests.
    QToolButton* Button(const QString& caption) const;
    // Whether the buttons stand with their pictures beside the captions, as they do when the
    // bar is too low for pictures above the captions.
    bool Compact() const { return m_compact; }
    // The width the widest folder heading needs whole, in the language shown.
    int HeadingsWidth() const;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetCompact(bool compact);
    // The height the fullest folder takes with its pictures above the captions.
    int FullFolderHeight() const;

    bool m_compact = false;
    mutable int m_fullHeight = 0;
};
