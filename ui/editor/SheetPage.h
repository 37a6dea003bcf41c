// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"

#include <QWidget>
#include <string>

namespace qul {
class NotesStore;
class ContactsStore;
class TemplateLibrary;
} // namespace qul

// What every page of one editor run shares: the store, the meeting key, the mode and the
// calendar store of the notes and contacts buttons, the templates a new meeting may start from.
struct EditorContext {
    qul::MeetingStore* store = nullptr;
    std::string key;
    bool addMode = false;
    qul::NotesStore* notes = nullptr;
    qul::ContactsStore* contacts = nullptr;
    // What a new meeting's first page offers to start from; none without.
    qul::TemplateLibrary* templates = nullptr;
};

// One page of the meeting editor. A page loads its data by key the first time it is shown and
// writes them only when the user confirms; a page never shown reads and writes nothing.
class SheetPage : public QWidget {
    Q_OBJECT
public:
    SheetPage(const EditorContext& context, QWidget* parent);

    virtual QString TabCaption() const = 0;
    // The wizard header; a page without a subtitle shows the watermark instead.
    virtual QString HeaderTitle() const { return {}; }
    virtual QString HeaderSubtitle() const { return {}; }

    bool IsLoaded() const { return m_loaded; }
    // Whether the user changed anything since the page was loaded.
    virtual bool Edited() const = 0;
    void EnsureLoaded();
    // Writes the page if it was loaded. A write that fails is shown to the user and gives
    // false; the edits stay in memory for another try.
    bool Confirm();

protected:
    virtual void Load() = 0;
    // Throws qul::FileError.
    virtual void Save() = 0;
    void showEvent(QShowEvent* event) override;

    const EditorContext& Context() const { return m_context; }
    qul::MeetingStore& Store() const { return *m_context.store; }

    template <class Format> std::vector<typename Format::Item> ReadItems() const
    {
        return qul::ReadItemFile<Format>(Store().WorkingDirectory(), m_context.key);
    }
    template <class Format> void WriteItems(const std::vector<typename Format::Item>& items) const
    {
        qul::WriteItemFile<Format>(Store().WorkingDirectory(), m_context.key, items,
                                   Store().Sink());
    }

private:
    EditorContext m_context;
    bool m_loaded = false;
};
