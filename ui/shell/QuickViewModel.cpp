// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/QuickViewModel.h"

#include "core/store/MeetingStore.h"
#include "ui/shell/Settings.h"

// m_store is a reference, so the store must outlive the model; every record shown is a copy taken
// from it.
QuickViewModel::QuickViewModel(const qul::MeetingStore& store, QObject* parent)
    : QAbstractListModel(parent), m_store(store)
{
    setObjectName(QStringLiteral("quickViewList"));
}

void QuickViewModel::Load()
{
    // Load goes through Relist, so views see a single reset and the rows come out in key order.
    Relist([this] {
        m_list.clear();
        // A pin whose meeting was removed outside the program is dropped, not shown untitled.
        for (const std::string& key : settings::ReadQuickViewKeys())
            if (m_store.Contains(key))
                m_list.emplace(key, m_store.GetMeeting(key));
    });
}

void QuickViewModel::Save() const
{
    settings::WriteQuickViewKeys(Keys());
}

bool QuickViewModel::Add(const std::string& key)
{
    if (Contains(key))
        return false;
    // The new row goes at the end, not at its key's place. With "b" and "d" pinned, adding "a"
    // shows rows b, d, a, while Keys and Save give a, b, d until the next relist.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_list.emplace(key, m_store.GetMeeting(key));
    m_rows.push_back(key);
    endInsertRows();
    return true;
}

void QuickViewModel::Remove(const std::string& key)
{
    Relist([this, &key] { m_list.erase(key); });
}

void QuickViewModel::Reread()
{
    Relist([this] {
        // Entries the store no longer holds are erased first, so GetMeeting is asked only for keys
        // the store still has.
        std::erase_if(m_list, [this](const auto& entry) { return !m_store.Contains(entry.first); });
        for (auto& [key, meeting] : m_list)
            meeting = m_store.GetMeeting(key);
    });
}

void QuickViewModel::Clear()
{
    Relist([this] { m_list.clear(); });
}

void QuickViewModel::Relist(const std::function<void()>& change)
{
    // m_rows is rebuilt inside the reset, so attached views read the new rows only after the
    // change is complete.
    beginResetModel();
    change();
    m_rows = Keys();
    endResetModel();
}

qul::Meeting QuickViewModel::Record(const std::string& key) const
{
    const auto it = m_list.find(key);
    return it == m_list.end() ? qul::Meeting{} : it->second;
}

std::vector<std::string> QuickViewModel::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_list.size());
    for (const auto& entry : m_list)
        keys.push_back(entry.first);
    return keys;
}

std::string QuickViewModel::KeyOfRow(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[static_cast<size_t>(row)] : std::string();
}

int QuickViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant QuickViewModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, and KeyOfRow gives an empty key for it; the isValid test below
    // rejects it either way.
    const auto it = m_list.find(KeyOfRow(index.row()));
    if (!index.isValid() || it == m_list.end())
        return {};
    const auto& [key, meeting] = *it;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return QString::fromStdString(meeting.title);
    case KeyRole:
        return QString::fromStdString(key);
    case IconRole:
        // This is the raw icon number; QuickViewPicture adds the offset past the fixed-row
        // pictures.
        return meeting.icon;
    default:
        return {};
    }
}
