// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole program against a bare Qt program (quorvia-bare-qt:
// a maximised window with a 1400 x 1100 picture and a window-modal dialog),
// both run as child processes, alternately. Each run has a fresh HOME that
// one unmeasured run has used before (so it is the user's second start);
// its user database holds settings, so that the first-run chooser stays
// shut. The programs append time stamps to the file that
// QUORVIA_STARTUP_TRACE names; the figures are the medians over the runs of
//   - exec to the dialog's first paint, for both programs, and their ratio,
//   - Quorvia's steps in start-up order,
//   - the peak memory when the dialog has painted.
// The children run on the bench's own platform: offscreen by default, the
// real display under xdesk (tools/bench/compare-startup.sh). Settings:
// QUORVIA_BENCH_RUNS (default 5).
#include "tools/bench/bench.h"

#include "app/MainWidget.h"
#include "app/application.h"
#include "storage/FileXsDb.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

namespace {

const int timeoutMs = 60000;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The resident high-water mark of a running process, in MiB; 0 when unknown.
double peakMemoryOf(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QStringList lines = QString::fromLatin1(status.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(QLatin1String("VmHWM:")))
            return line.section(QLatin1Char(':'), 1).simplified().section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
    return 0;
}

// A fresh HOME whose user database holds a settings document choosing English.
QString freshHome(int run, const QString &program)
{
    const QString home = bench::scratchFolder() + QStringLiteral("/startup-home-%1-%2").arg(program).arg(run);
    const QString userFolder = home + QStringLiteral("/.Quorvia3");
    QDir().mkpath(userFolder);
    tFileXsDb xs(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/Daredo.sq"),
                 userFolder + QStringLiteral("/Zevuze.sq"));
    xs.saveSettingsText(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                       "<PelqML Version=\"1\"><Settings><Lang Name=\"English\"/>"
                                       "</Settings></PelqML>\n"));
    return home;
}

struct Run {
    bool reached = false;
    QString failure;
    std::map<QString, double> msFromExec; // step -> ms after exec
    double peakMiB = 0;
};

// The stamps written so far, in ms after t0.
std::map<QString, double> readTrace(const QString &path, qint64 t0)
{
    std::map<QString, double> steps;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return steps;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const int tab = line.lastIndexOf('\t');
        if (tab <= 0)
            continue;
        const QString step = QString::fromLatin1(line.left(tab));
        if (steps.count(step) == 0)
            steps[step] = (line.mid(tab + 1).toLongLong() - t0) / 1e6;
    }
    return steps;
}

Run runOnce(const QString &program, const QStringList &args, const QString &home, const QString &tracePath)
{
    QFile::remove(tracePath);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen")));
    env.insert(QStringLiteral("QUORVIA_STARTUP_TRACE"), tracePath);
    env.remove(QStringLiteral("QT_LOGGING_RULES"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    Run run;
    const qint64 t0 = nowNs();
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        run.failure = QStringLiteral("the program did not start");
        return run;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs && process.state() != QProcess::NotRunning) {
        QFile trace(tracePath);
        if (trace.open(QIODevice::ReadOnly) && trace.readAll().contains("painted MapDlg\t")) {
            run.peakMiB = peakMemoryOf(process.processId());
            run.reached = true;
            break;
        }
        QThread::usleep(500);
    }
    if (!run.reached)
        run.failure = process.state() == QProcess::NotRunning
            ? QStringLiteral("the program ended before its dialog painted")
            : QStringLiteral("no dialog within the time limit");
    // SIGTERM ends Quorvia's loops (its shut-down then runs as usual) and
    // the bare program at once.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
        }
    }
    run.msFromExec = readTrace(tracePath, t0);
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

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
    {"splash on the screen (window manager)", "splash on the screen"},
    {"waiting for the map reading thread, custom levels", "maps read"},
    {"settings applied, start sound", "settings applied"},
    {"main window shown", "main window shown"},
    {"splash finish", "splash closed"},
    {"main window and panel on the screen (window manager)", "main window on the screen"},
    {"New Game dialog to its first paint", "painted MapDlg"},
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
            bench::figure(what + QStringLiteral(" step: ") + QLatin1String(steps[i].label), median(ms),
                          QStringLiteral("ms"));
    }
}

double medianOf(const std::vector<Run> &runs, const char *stamp)
{
    std::vector<double> ms;
    for (const Run &run : runs) {
        const auto at = run.msFromExec.find(QLatin1String(stamp));
        if (at != run.msFromExec.end())
            ms.push_back(at->second);
    }
    return median(ms);
}

double medianPeak(const std::vector<Run> &runs)
{
    std::vector<double> peaks;
    for (const Run &run : runs)
        peaks.push_back(run.peakMiB);
    return median(peaks);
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
    const QString dir = QCoreApplication::applicationDirPath();
    const QString quorvia = dir + QStringLiteral("/quorvia");
    const QString bare = dir + QStringLiteral("/quorvia-bare-qt");
    if (!QFileInfo(quorvia).isExecutable()) {
        bench::figure(QStringLiteral("ERROR: no program at ") + quorvia, 0, QString());
        return;
    }
    const bool withBare = QFileInfo(bare).isExecutable();
    const QString picture = bench::scratchFolder() + QStringLiteral("/bare-picture.png");
    if (withBare)
        QProcess::execute(bare, {QStringLiteral("--make-picture"), picture});
    const int runs = std::max(1, qEnvironmentVariableIntValue("QUORVIA_BENCH_RUNS") > 0
                                     ? qEnvironmentVariableIntValue("QUORVIA_BENCH_RUNS")
                                     : 5);
    const QString trace = bench::scratchFolder() + QStringLiteral("/startup-trace");

    std::vector<Run> quorviaRuns, bareRuns;
    for (int i = 0; i < runs; ++i) {
        if (withBare) {
            const QString home = freshHome(i, QStringLiteral("bare"));
            runOnce(bare, {picture}, home, trace);
            const Run run = runOnce(bare, {picture}, home, trace);
            if (!run.reached) {
                bench::figure(QStringLiteral("ERROR: bare Qt program: ") + run.failure, 0, QString());
                return;
            }
            bareRuns.push_back(run);
        }
        const QString home = freshHome(i, QStringLiteral("quorvia"));
        runOnce(quorvia, {}, home, trace);
        const Run run = runOnce(quorvia, {}, home, trace);
        if (!run.reached) {
            bench::figure(QStringLiteral("ERROR: quorvia: ") + run.failure, 0, QString());
            return;
        }
        quorviaRuns.push_back(run);
    }

    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
    QTextStream(stdout) << "platform " << platform << ", medians of " << runs << " alternating runs"
                        << Qt::endl;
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
                      median(mapThread), QStringLiteral("ms"));
    const double quorviaMs = medianOf(quorviaRuns, "painted MapDlg");
    bench::figure(QStringLiteral("quorvia exec to the New Game dialog painted"), quorviaMs, QStringLiteral("ms"));
    bench::figure(QStringLiteral("quorvia peak memory at the New Game dialog"), medianPeak(quorviaRuns),
                  QStringLiteral("MiB"));
    if (withBare) {
        const double bareMs = medianOf(bareRuns, "painted MapDlg");
        bench::figure(QStringLiteral("bare Qt exec to main()"), medianOf(bareRuns, "main"), QStringLiteral("ms"));
        bench::figure(QStringLiteral("bare Qt exec to the dialog painted"), bareMs, QStringLiteral("ms"));
        bench::figure(QStringLiteral("bare Qt peak memory at the dialog"), medianPeak(bareRuns),
                      QStringLiteral("MiB"));
        bench::figure(QStringLiteral("ratio quorvia / bare Qt, exec to the dialog painted"),
                      bareMs > 0 ? quorviaMs / bareMs : 0, QStringLiteral("x"));
    }
    helpWindowFigure();
}

bench::Register reg("startup", startupBench);

} // namespace
