// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Settings.h"

#include "core/store/SettingsFile.h"
#include "ui/shell/PaneLayout.h"

#include <QSettings>

namespace settings {

namespace {
const char* const kStyle = "VIEW/Style";
const char* const kPath = "Directory/Path";
const char* const kQuickView = "Value/Item";
const char* const kFirst = "Size/First";
const char* const kSecond = "Size/Second";
const char* const kSearchOptions = "Structure/Adv.Search";
const char* const kSynchronize = "Synchronize/Program";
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
} // namespace

std::unique_ptr<QSettings> Open()
{
    return std::make_unique<QSettings>(Q(qul::SettingsFilePath()), QSettings::IniFormat);
}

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
    Open()->setValue(kStyle, static_cast<int>(look));
}

std::string ReadWorkingDirectory()
{
    return Open()->value(kPath).toString().toStdString();
}

void WriteWorkingDirectory(const std::string& dir)
{
    Open()->setValue(kPath, Q(dir));
}

void WriteWorkingDirectoryWithResets(const std::string& dir)
{
    auto s = Open();
    s->setValue(kPath, Q(dir));
    s->setValue(kFirst, pane::kDefaultFirst);
    s->setValue(kSecond, pane::kDefaultSecond);
    s->setValue(kQuickView, QString());
}

qul::SearchOptions ReadSearchOptions(const qul::DateTime& now)
{
    const std::string text = Open()->value(kSearchOptions).toString().toStdString();
    return qul::SearchOptions::FromProfileString(text, now);
}

void WriteSearchOptions(const qul::SearchOptions& options)
{
    Open()->setValue(kSearchOptions, Q(options.ToProfileString()));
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
    Open()->setValue(kQuickView, joined.join(kKeySeparator));
}

PaneSizes ReadPaneSizes()
{
    auto s = Open();
    return {s->value(kFirst, pane::kDefaultFirst).toInt(),
            s->value(kSecond, pane::kDefaultSecond).toInt()};
}

void WritePaneSizes(const PaneSizes& sizes)
{
    auto s = Open();
    s->setValue(kFirst, sizes.first);
    s->setValue(kSecond, sizes.second);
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
    auto s = Open();
    s->setValue(kGeometry, window.geometry);
    s->setValue(kNormalRect, window.normalRect);
    s->setValue(kWindowState, window.state);
    s->setValue(kView, window.view);
    s->setValue(kDate, window.date.toString(Qt::ISODate));
    s->setValue(kResultsBar, window.resultsBarHeight);
}

std::string ReadSynchronizeProgram()
{
    return Open()->value(kSynchronize).toString().toStdString();
}

qul::CalendarPerson ReadOrganizer()
{
    auto s = Open();
    return {s->value(kUserName).toString().toStdString(),
            s->value(kUserAddress).toString().toStdString()};
}

void WriteOrganizer(const qul::CalendarPerson& person)
{
    auto s = Open();
    s->setValue(kUserName, Q(person.name));
    s->setValue(kUserAddress, Q(person.address));
}

std::string ReadCalendarStore()
{
    return Open()->value(kCalendarStore).toString().toStdString();
}

} // namespace settings
