// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/common/MeetingEditorService.h"

namespace qul {
class NotesStore;
class ContactsStore;
class TemplateLibrary;
} // namespace qul

// The meeting editor as the frame runs it. The calendar store serves the notes and contacts
// buttons; without one they find the store unavailable. The wizard offers the templates.
class MeetingEditor : public MeetingEditorService {
public:
    MeetingEditor(qul::NotesStore* notes = nullptr, qul::ContactsStore* contacts = nullptr,
                  qul::TemplateLibrary* templates = nullptr);
    bool RunAddEditor(QWidget* parent, qul::MeetingStore& store, const std::string& key) override;
    bool RunModifyEditor(QWidget* parent, qul::MeetingStore& store,
                         const std::string& key) override;
    bool RunModifyTodos(QWidget* parent, qul::MeetingStore& store, const std::string& key) override;
    std::optional<std::string> RunQuickAdd(QWidget* parent, qul::MeetingStore& store) override;

private:
    bool RunModify(QWidget* parent, qul::MeetingStore& store, const std::string& key, int page);

    qul::NotesStore* m_notes;
    qul::ContactsStore* m_contacts;
    qul::TemplateLibrary* m_templates;
};
