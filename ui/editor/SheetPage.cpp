// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/SheetPage.h"

#include "ui/common/CommandGuard.h"

CSheetPage::CSheetPage(const EditorContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
}

void CSheetPage::EnsureLoaded()
{
    if (m_loaded)
        return;
    m_loaded = true;
    Load();
}

bool CSheetPage::Confirm()
{
    if (!m_loaded)
        return true;
    return guard::Run(this, tr("The meeting could not be saved."), [this] { Save(); });
}

void CSheetPage::showEvent(QShowEvent* event)
{
    EnsureLoaded();
    QWidget::showEvent(event);
}
