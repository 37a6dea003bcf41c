// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Commands.h"

// Modify, Delete and Export Meeting need a meeting at hand: either an agenda selection or the
// detail mode. View and Add to Quick View need an agenda selection. Every other id is always
// enabled.
bool CommandEnabled(int id, const CommandState& state)
{
    const bool agendaSelection = state.viewMode == ModeAgenda && state.agendaSelection;
    const bool detail = state.viewMode == ModeDetail;
    switch (id) {
    case cmd::Modify:
    case cmd::Delete:
    case cmd::ExportMeeting:
        return agendaSelection || detail;
    case cmd::View:
    case cmd::AddToQuickView:
        return agendaSelection;
    default:
        return true;
    }
}
