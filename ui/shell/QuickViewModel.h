// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QAbstractListModel>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qul {
class MeetingStore;
}

// The quick view list: the meetings pinned to the quick view pane, each key with a copy of
// its record, in key order, kept in the settings. Its rows are the list as last relisted, then
// the meetings pinned since, each at the end.
class QuickViewModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { KeyRole = Qt::UserRole + 1, IconRole };

    explicit QuickViewModel(const qul::MeetingStore& store, QObject* parent = nullptr);

    // Reads the keys from the settings, takes the store's record of each, and relists; keys
    // the store does not hold are left out.
    void Load();
    // Writes the keys, in the list's order, to the settings.
    void Save() const;

    // Pins the meeting with the store's record as a row at the end; a pinned key stays as it
    // is (false).
    bool Add(const std::string& key);
    // Unpins the meeting and relists.
    void Remove(const std::string& key);
    // Takes the store's current record of every pinned meeting, unpins those the store no
    // longer holds, and relists.
    void Reread();
    void Clear();

    bool Contains(const std::string& key) const { return m_list.count(key) != 0; }
    // The pinned copy of the record; an empty one for a key not pinned.
    qul::Meeting Record(const std::string& key) const;
    std::vector<std::string> Keys() const;
    std::string KeyOfRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Makes the change, then lists the rows anew in the list's order.
    void Relist(const std::function<void()>& change);

    const qul::MeetingStore& m_store;
    std::map<std::string, qul::Meeting> m_list;
    std::vector<std::string> m_rows;
};
