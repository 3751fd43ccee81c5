// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs of the game (or the bare Qt program) as child processes on the X
// display, for the start-up and press figures.
#include "tools/bench/xwatch.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace bench {

// The common set-up of the sections that run programs on the X display:
// the programs of the benchmark's own folder, each checked to be
// executable, and the X watch, checked to be open. When one is missing it
// prints the section's ERROR line, and ready() is false.
class XSection
{
public:
    explicit XSection(const QStringList &programNames);
    XSection(const XSection &) = delete;
    XSection &operator=(const XSection &) = delete;

    bool ready() const { return ready_; }
    // The full path of the program of that name.
    QString program(const QString &name) const;
    // Only when ready.
    XWatch &x() { return *x_; }

private:
    std::unique_ptr<XWatch> x_; // connected once the programs are there
    bool ready_ = false;
};

// The environment variable's number when it is above 0, else the fallback.
int countSetting(const char *name, int fallback);

struct Run {
    bool reached = false;
    QString failure;
    std::map<QString, double> msFromExec; // start-up trace: step -> ms after exec
    double paintMs = 0;                   // exec to the dialog's first damage
    Memory atPaint;                       // when that damage was seen
    Memory idle;                          // after the dialog has been idle
    bool endedIdle = false;               // the program was gone by then
};

// A fresh HOME whose user database holds a settings document choosing
// English, with `moreSettings` (elements of the settings) after it.
QString freshHome(const QString &name, const QString &moreSettings = QString());

// Runs the program in HOME until its "New Game" dialog has first painted,
// reads its memory, waits idleMs and reads it again, runs `then` (given the
// process id and the dialog's window) and ends the program with SIGTERM.
// QUORVIA_STARTUP_TRACE names tracePath, whose stamps the run keeps.
Run runToDialog(XWatch &x, const QString &program, const QStringList &args, const QString &home,
                const QString &tracePath, int idleMs,
                const std::function<void(qint64 pid, uint32_t dialog)> &then = {});

// Median, quartiles and range of a set of figures.
struct Spread {
    int count = 0;
    double median = 0, lowQuartile = 0, highQuartile = 0, min = 0, max = 0;
};
Spread spreadOf(std::vector<double> values);
// Prints "name: median unit (quartiles a-b, range c-d, n runs)".
void figure(const QString &name, const Spread &spread, const QString &unit);

} // namespace bench
