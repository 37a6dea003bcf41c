// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Settings.h"

#include "core/store/FileIo.h"
#include "core/store/SettingsFile.h"
#include "ui/common/Feedback.h"
#include "ui/common/Messages.h"
#include "ui/shell/PaneLayout.h"

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace settings {

namespace {
const char* const kStyle = "VIEW/Style";
const char* const kPath = "Directory/Path";
const char* const kQuickView = "Value/Item";
const char* const kFirst = "Size/First";
const char* const kSecond = "Size/Second";
const char* const kSearchOptions = "Structure/Adv.Search";
const char* const kSynchronize = "Synchronize/Program";
const char* const kSyncArguments = "Synchronize/Arguments";
const char* const kSyncServer = "Synchronize/Server";
const char* const kSyncUser = "Synchronize/User";
const char* const kSyncPublish = "Synchronize/Publish";
const char* const kCalendarStore = "Outlook/Store";
const char* const kGeometry = "Window/Geometry";
const char* const kNormalRect = "Window/Rect";
const char* const kWindowState = "Window/State";
const char* const kView = "Window/View";
const char* const kDate = "Window/Date";
const char* const kResultsBar = "Size/ResultsBar";
const char* const kUserName = "User/Name";
const char* const kUserAddress = "User/Address";
const QString kKeySeparator = QStringLiteral("\r\n");

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

// A settings file the program cannot read safely (a pipe would hang the start, a huge file
// exhaust the memory) is left as it is: the program runs on its defaults, kept until it ends
// in a private file of its own, and says so once.
class SessionSettings {
public:
    QString FileFor(const QString& path)
    {
        if (path == m_unusable)
            return m_session->filePath(QStringLiteral("Quillory.ini"));
        const std::string name = QFile::encodeName(path).toStdString();
        const qul::FileState state = qul::InspectFile(name, qul::kSettingsFileLimit);
        // A folder reads as no settings, and every write to it is told as failed.
        if (state == qul::FileState::Readable || state == qul::FileState::Absent ||
            qul::IsDirectory(name))
            return path;
        const QString reason = feedback::WhyNotReadable(path, qul::kSettingsFileLimit);
        m_session = std::make_unique<QTemporaryDir>();
        m_unusable = path;
        msg::Failure(QApplication::activeWindow(),
                     QCoreApplication::translate(
                         "settings", "The settings could not be read. The program uses its "
                                     "default settings and keeps changes to them only until it "
                                     "ends."),
                     path, reason);
        return FileFor(path);
    }

private:
    QString m_unusable;
    std::unique_ptr<QTemporaryDir> m_session;
};
} // namespace

std::unique_ptr<QSettings> Open()
{
    static SessionSettings session;
    return std::make_unique<QSettings>(session.FileFor(Q(qul::SettingsFilePath())),
                                       QSettings::IniFormat);
}

namespace {
// A file that cannot be written is reported once, not at every write (closing the window
// writes four times), until a write succeeds again.
bool g_failureShown = false;

// Writes the changes out now, while the user can still be told that they are lost.
void Commit(QSettings& s)
{
    s.sync();
    QString reason;
    switch (s.status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        // QSettings says only that the file could not be written; the trial says why.
        reason = feedback::WhyNotWritable(s.fileName());
        if (reason.isEmpty())
            reason = QCoreApplication::translate("settings", "The file could not be written.");
        break;
    case QSettings::FormatError:
        // The status keeps its first error: a malformed file read before hides whether the
        // write failed.
        reason = feedback::WhyNotWritable(s.fileName());
        break;
    }
    if (reason.isEmpty()) {
        g_failureShown = false;
        return;
    }
    if (std::exchange(g_failureShown, true))
        return;
    msg::Failure(QApplication::activeWindow(),
                 QCoreApplication::translate("settings", "The settings could not be saved."),
                 s.fileName(), reason);
}

// Every write of the program goes through here, so that none goes unchecked.
void Write(std::initializer_list<std::pair<const char*, QVariant>> values)
{
    const auto s = Open();
    for (const auto& [key, value] : values)
        s->setValue(key, value);
    Commit(*s);
}
} // namespace

Look ReadStyle()
{
    const QVariant stored = Open()->value(kStyle);
    if (!stored.isValid())
        return Look::System; // a new user sees the desktop's own colours
    switch (stored.toInt()) {
    case int(Look::Style2003):
        return Look::Style2003;
    case int(Look::System):
        return Look::System;
    default:
        return Look::StyleXP;
    }
}

void WriteStyle(Look look)
{
    Write({{kStyle, static_cast<int>(look)}});
}

std::string ReadWorkingDirectory()
{
    return Open()->value(kPath).toString().toStdString();
}

void WriteWorkingDirectory(const std::string& dir)
{
    Write({{kPath, Q(dir)}});
}

void WriteWorkingDirectoryWithResets(const std::string& dir)
{
    Write({{kPath, Q(dir)},
           {kFirst, pane::kDefaultFirst},
           {kSecond, pane::kDefaultSecond},
           {kQuickView, QString()}});
}

qul::SearchOptions ReadSearchOptions(const qul::DateTime& now)
{
    const std::string text = Open()->value(kSearchOptions).toString().toStdString();
    return qul::SearchOptions::FromProfileString(text, now);
}

void WriteSearchOptions(const qul::SearchOptions& options)
{
    Write({{kSearchOptions, Q(options.ToProfileString())}});
}

std::vector<std::string> ReadQuickViewKeys()
{
    std::vector<std::string> keys;
    const QString joined = Open()->value(kQuickView).toString();
    if (!joined.isEmpty())
        for (const QString& key : joined.split(kKeySeparator))
            keys.push_back(key.toStdString());
    return keys;
}

void WriteQuickViewKeys(const std::vector<std::string>& keys)
{
    QStringList joined;
    for (const std::string& key : keys)
        joined << Q(key);
    Write({{kQuickView, joined.join(kKeySeparator)}});
}

PaneSizes ReadPaneSizes()
{
    auto s = Open();
    return {s->value(kFirst, pane::kDefaultFirst).toInt(),
            s->value(kSecond, pane::kDefaultSecond).toInt()};
}

void WritePaneSizes(const PaneSizes& sizes)
{
    Write({{kFirst, sizes.first}, {kSecond, sizes.second}});
}

WindowSettings ReadWindowSettings()
{
    auto s = Open();
    WindowSettings w;
    w.geometry = s->value(kGeometry).toByteArray();
    w.normalRect = s->value(kNormalRect).toRect();
    w.state = s->value(kWindowState).toByteArray();
    w.view = s->value(kView, -1).toInt();
    w.date = QDate::fromString(s->value(kDate).toString(), Qt::ISODate);
    w.resultsBarHeight = s->value(kResultsBar, 0).toInt();
    return w;
}

void WriteWindowSettings(const WindowSettings& window)
{
    Write({{kGeometry, window.geometry},
           {kNormalRect, window.normalRect},
           {kWindowState, window.state},
           {kView, window.view},
           {kDate, window.date.toString(Qt::ISODate)},
           {kResultsBar, window.resultsBarHeight}});
}

SyncSettings ReadSyncSettings()
{
    auto s = Open();
    return {s->value(kSynchronize).toString(), s->value(kSyncArguments).toString(),
            s->value(kSyncServer).toString(), s->value(kSyncUser).toString(),
            s->value(kSyncPublish, false).toBool()};
}

void WriteSyncSettings(const SyncSettings& sync)
{
    Write({{kSynchronize, sync.program},
           {kSyncArguments, sync.arguments},
           {kSyncServer, sync.server},
           {kSyncUser, sync.user},
           {kSyncPublish, sync.publish}});
}

qul::CalendarPerson ReadOrganizer()
{
    auto s = Open();
    return {s->value(kUserName).toString().toStdString(),
            s->value(kUserAddress).toString().toStdString()};
}

void WriteOrganizer(const qul::CalendarPerson& person)
{
    Write({{kUserName, Q(person.name)}, {kUserAddress, Q(person.address)}});
}

std::string ReadCalendarStore()
{
    return Open()->value(kCalendarStore).toString().toStdString();
}

} // namespace settings
