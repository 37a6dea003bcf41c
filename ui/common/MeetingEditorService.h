// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <optional>
#include <string>

class QWidget;
namespace qul {
class MeetingStore;
}

// The meeting editor as the main frame reaches it.
class MeetingEditorService {
public:
    virtual ~MeetingEditorService() = default;
    // The wizard on a meeting just created; true when it ended with Finish.
    virtual bool RunAddEditor(QWidget* parent, qul::MeetingStore& store,
                              const std::string& key) = 0;
    // The tabbed editor; true when it ended with OK.
    virtual bool RunModifyEditor(QWidget* parent, qul::MeetingStore& store,
                                 const std::string& key) = 0;
    // The tabbed editor opened on its to-do page; true when it ended with OK.
    virtual bool RunModifyTodos(QWidget* parent, qul::MeetingStore& store, const std::string& key)
    {
        return RunModifyEditor(parent, store, key);
    }
    // The quick-add form; the key of the new meeting, nothing when cancelled.
    virtual std::optional<std::string> RunQuickAdd(QWidget* parent, qul::MeetingStore& store) = 0;
};
