// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/export/MeetingExport.h"

#include <QString>
#include <string>

class QWidget;
namespace qul {
class MeetingStore;
}

namespace mailing {

enum class MailKind { Invitation, Minutes };

// Send Invitation and Send Minutes: writes the meeting request or the meeting's PDF to a
// folder of its own under `folder` (the per-user cache when empty), asks before sending (naming
// the attendees without an address), then opens the desktop's mail composer addressed to the
// others with the file attached. An invitation names its organizer, asked for when none is kept.
// True when the composer was started.
bool SendMeetingMail(QWidget* parent, const qul::MeetingStore& store, const std::string& key,
                     MailKind kind, const exporting::OrganizerSetting& organizer = {},
                     const QString& folder = {});

} // namespace mailing
