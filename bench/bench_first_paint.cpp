// SPDX-License-Identifier: GPL-3.0-or-later
// The time from start to the window's first paint, and to the moment it holds every meeting,
// for one working folder; run offscreen.
#include "core/store/Clock.h"
#include "core/store/MeetingStore.h"
#include "ui/shell/Application.h"
#include "ui/shell/MainFrame.h"
#include "ui/shell/Settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <iostream>

namespace {
class PaintSpy : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: quillory-bench-paint DIR\n";
        return 1;
    }
    // A throwaway config folder, with the XDG config and data paths pointed into it, keeps the
    // settings written below away from the user's own; both are set before anything else starts so
    // every later read sees them.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", (config.path() + QStringLiteral("/data")).toUtf8());
    // The timer starts before QApplication is built, so both figures include building the
    // application.
    QElapsedTimer timer;
    timer.start();
    QApplication app(argc, argv);
    // DIR goes into the fresh settings before the program starts, so the run opens that folder.
    settings::WriteWorkingDirectory(argv[1]);
    PaintSpy spy;
    app.installEventFilter(&spy);
    qul::SystemClock clock;
    Application program(clock);
    // Exit code 2 marks a program that would not start, apart from the usage error's 1.
    if (!program.InitInstance())
        return 2;
    // WaitForMoreEvents blocks until events arrive instead of spinning, so polling does not load
    // the run.
    while (!spy.painted)
        app.processEvents(QEventLoop::WaitForMoreEvents);
    // The paint time is taken before WaitForStore, so the second figure adds the time to fill the
    // window.
    const qint64 painted = timer.elapsed();
    program.Frame()->WaitForStore();
    std::cout << "first paint " << painted << " ms, filled " << timer.elapsed() << " ms, "
              << program.Store().Size() << " meetings\n";
    return 0;
}
