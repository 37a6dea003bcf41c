// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/SheetPage.h"

#include "ui/common/CommandGuard.h"

SheetPage::SheetPage(const EditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
}

void SheetPage::EnsureLoaded()
{
    // Load runs once, on the first show or the first explicit call, whichever comes first.
    if (m_loaded)
        return;
    // The flag is set before Load, so a show triggered during Load does not load again.
    m_loaded = true;
    Load();
}

bool SheetPage::Confirm()
{
    // A page never loaded has nothing to write and counts as confirmed.
    if (!m_loaded)
        return true;
    return guard::Run(this, tr("The meeting could not be saved."), [this] { Save(); });
}

void SheetPage::showEvent(QShowEvent* event)
{
    EnsureLoaded();
    QWidget::showEvent(event);
}
