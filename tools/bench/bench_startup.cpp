// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole program against the plainest Qt program that shows
// the same (quorvia-bare-qt: a maximised window with a 1400 x 1100 picture
// and a window-modal dialog), both run as child processes on the X display,
// in paired rounds whose order alternates. Each run has a fresh HOME that
// one unmeasured run has used before (so it is the user's second start);
// its user database holds settings, so that the first-run chooser stays
// shut. A run is timed from exec to the first damage of its "New Game"
// dialog that the X server reports (DAMAGE), and its memory is read from
// /proc at that moment and again when the dialog has been idle for 3 s
// (Quorvia writes its sounds and plays the start sound meanwhile). The
// figures are medians with their spread:
//   - exec to the dialog's first paint, for both programs, and the ratio of
//     each round's pair,
//   - the resident memory and its peak at the paint and after 3 s idle,
//   - Quorvia's steps in start-up order, from the time stamps that it
//     appends to the file that QUORVIA_STARTUP_TRACE names.
// Needs an X display with a window manager: tools/bench/compare-startup.sh
// runs it under xdesk. Settings: QUORVIA_BENCH_RUNS (rounds, default 15).
#include "tools/bench/bench.h"
#include "tools/bench/startup.h"
#include "tools/bench/xwatch.h"

#include "app/MainWidget.h"
#include "app/application.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTextStream>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

using bench::Run;

// Quorvia's steps: name shown, stamp at the step's end (the step starts at
// the previous stamp).
struct Step {
    const char *label;
    const char *stamp;
};
const Step quorviaSteps[] = {
    {"exec to main()", "main"},
    {"QApplication", "QApplication"},
    {"file access (both databases)", "file access"},
    {"languages", "languages"},
    {"icons", "icons"},
    {"players, styles, level and map managers, scale, game control",
     "players, styles, level and map managers, scale, game control"},
    {"sounds", "sounds"},
    {"settings language", "settings language"},
    {"main window built (help window: built when first opened)", "main window built"},
    {"splash picture and show", "splash shown"},
    {"splash message", "splash message"},
    {"settings applied, start sound", "settings applied"},
    {"main window shown", "main window shown"},
    {"waiting for the map reading thread (events handled: the splash and main window paint), custom levels",
     "maps read"},
    {"main window and panel on the screen (window manager)", "main window on the screen"},
    {"splash finish", "splash closed"},
    {"New Game dialog to its first paint (as the program sees it)", "painted MapDlg"},
};

void report(const QString &what, const std::vector<Run> &runs, const Step *steps, int stepCount)
{
    for (int i = 0; i < stepCount; ++i) {
        std::vector<double> ms;
        for (const Run &run : runs) {
            const auto end = run.msFromExec.find(QLatin1String(steps[i].stamp));
            if (end == run.msFromExec.end())
                continue;
            double start = 0;
            for (int j = i - 1; j >= 0; --j) {
                const auto begin = run.msFromExec.find(QLatin1String(steps[j].stamp));
                if (begin != run.msFromExec.end()) {
                    start = begin->second;
                    break;
                }
            }
            ms.push_back(end->second - start);
        }
        if (!ms.empty())
            bench::figure(what + QStringLiteral(" step: ") + QLatin1String(steps[i].label),
                          bench::spreadOf(ms).median, QStringLiteral("ms"));
    }
}

std::vector<double> figuresOf(const std::vector<Run> &runs, const std::function<double(const Run &)> &of)
{
    std::vector<double> values;
    for (const Run &run : runs)
        values.push_back(of(run));
    return values;
}

void reportProgram(const QString &what, const std::vector<Run> &runs)
{
    bench::figure(what + QStringLiteral(" exec to the New Game dialog's first X damage"),
                  bench::spreadOf(figuresOf(runs, [](const Run &r) { return r.paintMs; })), QStringLiteral("ms"));
    bench::figure(what + QStringLiteral(" resident memory at that paint"),
                  bench::spreadOf(figuresOf(runs, [](const Run &r) { return r.atPaint.residentMiB; })),
                  QStringLiteral("MiB"));
    bench::figure(what + QStringLiteral(" peak memory at that paint"),
                  bench::spreadOf(figuresOf(runs, [](const Run &r) { return r.atPaint.peakMiB; })),
                  QStringLiteral("MiB"));
    // A run whose program ended while its dialog was idle has no idle
    // figures; it is told as an error of its own.
    std::vector<Run> idle;
    for (const Run &run : runs)
        if (!run.endedIdle)
            idle.push_back(run);
    if (idle.size() != runs.size())
        bench::figure(QStringLiteral("ERROR: %1 ended while its dialog was idle, in %2 of %3 runs")
                          .arg(what).arg(runs.size() - idle.size()).arg(runs.size()),
                      0, QString());
    if (idle.empty())
        return;
    bench::figure(what + QStringLiteral(" resident memory after 3 s idle"),
                  bench::spreadOf(figuresOf(idle, [](const Run &r) { return r.idle.residentMiB; })),
                  QStringLiteral("MiB"));
    bench::figure(what + QStringLiteral(" peak memory after 3 s idle"),
                  bench::spreadOf(figuresOf(idle, [](const Run &r) { return r.idle.peakMiB; })),
                  QStringLiteral("MiB"));
}

// Building and showing the help window when it is first opened, in this
// process over the built data database.
void helpWindowFigure()
{
    const QString dataDb = QCoreApplication::applicationDirPath() + QStringLiteral("/Daredo.sq");
    // The start-up's own debug lines would drown the figure.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    std::unique_ptr<tApplication> app;
    {
        bench::ModalRejecter rejecter;
        app = std::make_unique<tApplication>(qobject_cast<QApplication *>(qApp), dataDb,
                                             bench::scratchFolder() + QStringLiteral("/user-help.sq"));
    }
    if (!app->mainWidget()) {
        qInstallMessageHandler(previous);
        return;
    }
    const double ms = bench::timeMs([&] { app->mainWidget()->slotHelp(); });
    app.reset();
    qInstallMessageHandler(previous);
    bench::figure(QStringLiteral("help window built, home page loaded and shown at its first opening"), ms,
                  QStringLiteral("ms"));
}

void startupBench()
{
    bench::XSection section({QStringLiteral("quorvia"), QStringLiteral("quorvia-bare-qt")});
    if (!section.ready())
        return;
    const QString quorvia = section.program(QStringLiteral("quorvia"));
    const QString bare = section.program(QStringLiteral("quorvia-bare-qt"));
    bench::XWatch &x = section.x();
    const int rounds = bench::countSetting("QUORVIA_BENCH_RUNS", 15);
    const QString trace = bench::scratchFolder() + QStringLiteral("/startup-trace");
    const int idleMs = 3000;

    // One unmeasured start in the fresh HOME, then the measured second one.
    const auto secondStart = [&](const QString &program, const QString &name, Run *measured) {
        const QString home = bench::freshHome(name);
        const Run first = bench::runToDialog(x, program, {}, home, trace, 0);
        if (!first.reached) {
            *measured = first;
            return;
        }
        *measured = bench::runToDialog(x, program, {}, home, trace, idleMs);
    };
    std::vector<Run> quorviaRuns, bareRuns;
    std::vector<double> ratios;
    for (int i = 0; i < rounds; ++i) {
        Run q, b;
        // The order alternates, so that a drift of the machine's load
        // weighs on both programs alike.
        if (i % 2 == 0) {
            secondStart(bare, QStringLiteral("bare-%1").arg(i), &b);
            secondStart(quorvia, QStringLiteral("quorvia-%1").arg(i), &q);
        } else {
            secondStart(quorvia, QStringLiteral("quorvia-%1").arg(i), &q);
            secondStart(bare, QStringLiteral("bare-%1").arg(i), &b);
        }
        if (!b.reached || !q.reached) {
            bench::figure(QStringLiteral("ERROR: ") + (b.reached ? QStringLiteral("quorvia: ") + q.failure
                                                                  : QStringLiteral("bare Qt program: ") + b.failure),
                          0, QString());
            return;
        }
        quorviaRuns.push_back(q);
        bareRuns.push_back(b);
        ratios.push_back(q.paintMs / b.paintMs);
    }

    QTextStream out(stdout);
    out << "platform " << qEnvironmentVariable("QT_QPA_PLATFORM") << ", " << rounds
        << " paired rounds in alternating order; medians with quartiles and range" << Qt::endl;
    report(QStringLiteral("quorvia"), quorviaRuns, quorviaSteps, int(std::size(quorviaSteps)));
    // The maps are read on a thread of their own beside the steps from
    // "languages" to "maps read".
    std::vector<double> mapThread;
    for (const Run &run : quorviaRuns) {
        const auto begin = run.msFromExec.find(QStringLiteral("map thread started"));
        const auto end = run.msFromExec.find(QStringLiteral("map thread: maps and levels read"));
        if (begin != run.msFromExec.end() && end != run.msFromExec.end())
            mapThread.push_back(end->second - begin->second);
    }
    if (!mapThread.empty())
        bench::figure(QStringLiteral("quorvia map reading thread (beside the steps): maps read, levels built"),
                      bench::spreadOf(mapThread).median, QStringLiteral("ms"));
    // Every stamp, the thread's among them, as a time from exec: where the
    // critical path runs.
    std::map<double, QString> timeline;
    std::map<QString, std::vector<double>> stampTimes;
    for (const Run &run : quorviaRuns)
        for (const auto &[stamp, ms] : run.msFromExec)
            stampTimes[stamp].push_back(ms);
    for (const auto &[stamp, times] : stampTimes)
        timeline.emplace(bench::spreadOf(times).median, stamp);
    out << "quorvia timeline, medians from exec:";
    for (const auto &[ms, stamp] : timeline)
        out << "\n  " << QString::number(ms, 'f', 1) << " ms  " << stamp;
    out << Qt::endl;
    reportProgram(QStringLiteral("quorvia"), quorviaRuns);
    reportProgram(QStringLiteral("bare Qt"), bareRuns);
    out << "ratio quorvia / bare Qt of each round:";
    for (const double ratio : ratios)
        out << ' ' << QString::number(ratio, 'f', 3);
    out << Qt::endl;
    bench::figure(QStringLiteral("ratio quorvia / bare Qt, exec to the dialog's first X damage, paired"),
                  bench::spreadOf(ratios), QStringLiteral("x"));
    bench::figure(QStringLiteral("ratio of the medians"),
                  bench::spreadOf(figuresOf(quorviaRuns, [](const Run &r) { return r.paintMs; })).median
                      / bench::spreadOf(figuresOf(bareRuns, [](const Run &r) { return r.paintMs; })).median,
                  QStringLiteral("x"));
    helpWindowFigure();
}

bench::Register reg("startup", startupBench);

} // namespace
