// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class QWidget;
namespace qul {
class MeetingStore;
class TemplateLibrary;
} // namespace qul

// The Meeting menu's template commands.
namespace templating {

// Asks a name and saves the meeting's title, venue, chair, attendees and agenda under it; a
// name taken is replaced only when the user says so. True when a template was written.
bool SaveAsTemplate(QWidget* parent, qul::MeetingStore& store, qul::TemplateLibrary& library,
                    const std::string& key);
// The dialog that renames and deletes templates.
void ManageTemplates(QWidget* parent, qul::TemplateLibrary& library);

} // namespace templating
