// Start-up of the whole program: the wall time from starting the process to
// its first New Game dialog (marked by the start-up time line, written from
// inside that dialog's event loop), the program's own "Initialisation took"
// figure, and the program's peak memory at that point. The program runs as a
// child process on the offscreen platform with a HOME of its own, whose user
// database already holds settings so that the first-run chooser stays shut.
#include "tools/bench/bench.h"

#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

const int runs = 5;
const int timeoutMs = 120000;

struct StartUp {
    bool reached = false;
    double wallMs = 0;
    double ownMs = 0;
    double peakMiB = 0;
    QString failure;
};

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

// A HOME whose user database holds a settings document choosing English.
QString prepareHome()
{
    const QString home = bench::scratchFolder() + QStringLiteral("/startup-home");
    const QString userFolder = home + QStringLiteral("/.Quorvia3");
    QDir().mkpath(userFolder);
    tFileXsDb xs(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/Daredo.sq"),
                 userFolder + QStringLiteral("/Zevuze.sq"));
    xs.saveSettingsText(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                       "<PelqML Version=\"1\"><Settings><Lang Name=\"English\"/>"
                                       "</Settings></PelqML>\n"));
    return home;
}

StartUp runOnce(const QString &program, const QString &home)
{
    static const QRegularExpression figure(
        QStringLiteral("^MainWidget::timerEvent \\.\\.\\.Initialisation took  ([0-9]+)\\.([0-9]{3}) secs$"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_FORCE_STDERR_LOGGING"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_MESSAGE_PATTERN"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);

    StartUp result;
    QElapsedTimer clock;
    clock.start();
    process.start(program, QStringList());
    if (!process.waitForStarted(timeoutMs)) {
        result.failure = QStringLiteral("the program did not start");
        return result;
    }
    QByteArray pending;
    while (!result.reached && clock.elapsed() < timeoutMs) {
        if (!process.waitForReadyRead(int(timeoutMs - clock.elapsed()))) {
            if (process.state() == QProcess::NotRunning)
                break;
            continue;
        }
        pending += process.readAllStandardError();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            const QRegularExpressionMatch match = figure.match(line);
            if (match.hasMatch()) {
                result.wallMs = clock.nsecsElapsed() / 1e6;
                result.ownMs = match.captured(1).toDouble() * 1000 + match.captured(2).toDouble();
                result.peakMiB = peakMemoryOf(process.processId());
                result.reached = true;
                break;
            }
        }
    }
    if (!result.reached)
        result.failure = process.state() == QProcess::NotRunning
            ? QStringLiteral("the program ended before its first New Game dialog")
            : QStringLiteral("no New Game dialog within the time limit");

    // SIGTERM ends the program's loops; its shut-down then runs as usual.
    if (process.state() != QProcess::NotRunning) {
        process.terminate();
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
        }
    }
    return result;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void startupBench()
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvia");
    if (!QFileInfo(program).isExecutable()) {
        bench::figure(QStringLiteral("ERROR: no program at ") + program, 0, QString());
        return;
    }
    const QString home = prepareHome();
    std::vector<double> wall, own, peak;
    for (int i = 0; i < runs; ++i) {
        const StartUp run = runOnce(program, home);
        if (!run.reached) {
            bench::figure(QStringLiteral("ERROR: ") + run.failure, 0, QString());
            return;
        }
        wall.push_back(run.wallMs);
        own.push_back(run.ownMs);
        peak.push_back(run.peakMiB);
    }
    const QString of = QStringLiteral(" (median of %1 runs)").arg(runs);
    bench::figure(QStringLiteral("process start to first New Game dialog") + of, median(wall), QStringLiteral("ms"));
    bench::figure(QStringLiteral("program's own \"Initialisation took\"") + of, median(own), QStringLiteral("ms"));
    bench::figure(QStringLiteral("program's peak memory at the New Game dialog") + of, median(peak),
                  QStringLiteral("MiB"));
}

bench::Register reg("startup", startupBench);

} // namespace
