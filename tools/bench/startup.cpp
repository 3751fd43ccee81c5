// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bench/startup.h"
#include "tools/bench/bench.h"

#include "storage/FileXsDb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <algorithm>

namespace bench {

namespace {

const int timeoutMs = 60000;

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

double quantile(const std::vector<double> &sorted, double p)
{
    const double at = p * double(sorted.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= sorted.size())
        return sorted.back();
    return sorted[below] + (at - double(below)) * (sorted[below + 1] - sorted[below]);
}

} // namespace

XSection::XSection(const QStringList &programNames)
{
    QStringList missing;
    for (const QString &name : programNames)
        if (!QFileInfo(program(name)).isExecutable())
            missing << program(name);
    // Every program is named when one of them is missing.
    if (!missing.isEmpty()) {
        QStringList all;
        for (const QString &name : programNames)
            all << program(name);
        figure(QStringLiteral("ERROR: no program at ") + all.join(QStringLiteral(" or ")), 0, QString());
        return;
    }
    x_ = std::make_unique<XWatch>();
    if (!x_->isOpen()) {
        figure(QStringLiteral("ERROR: ") + x_->error() + QStringLiteral("; run tools/bench/compare-startup.sh"), 0,
               QString());
        return;
    }
    ready_ = true;
}

QString XSection::program(const QString &name) const
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

int countSetting(const char *name, int fallback)
{
    const int value = qEnvironmentVariableIntValue(name);
    return value > 0 ? value : fallback;
}

QString freshHome(const QString &name, const QString &moreSettings)
{
    const QString home = scratchFolder() + QStringLiteral("/home-") + name;
    const QString userFolder = home + QStringLiteral("/.Quorvia3");
    QDir(home).removeRecursively();
    QDir().mkpath(userFolder);
    tFileXsDb xs(nullptr, QCoreApplication::applicationDirPath() + QStringLiteral("/Daredo.sq"),
                 userFolder + QStringLiteral("/Zevuze.sq"));
    xs.saveSettingsText(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                       "<PelqML Version=\"1\"><Settings><Lang Name=\"English\"/>%1"
                                       "</Settings></PelqML>\n")
                            .arg(moreSettings));
    return home;
}

Run runToDialog(XWatch &x, const QString &program, const QStringList &args, const QString &home,
                const QString &tracePath, int idleMs, const std::function<void(qint64, uint32_t)> &then)
{
    Run run;
    if (!x.isOpen()) {
        run.failure = x.error();
        return run;
    }
    QFile::remove(tracePath);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QUORVIA_STARTUP_TRACE"), tracePath);
    env.remove(QStringLiteral("QT_LOGGING_RULES"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    x.drain(0);
    const qint64 t0 = nowNs();
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        run.failure = QStringLiteral("the program did not start");
        return run;
    }
    const qint64 pid = process.processId();
    qint64 seen = 0;
    uint32_t dialog = 0;
    run.reached = x.waitFirstPaint(pid, QByteArrayLiteral("New Game"), timeoutMs,
                                   [&] { return process.state() != QProcess::NotRunning; }, &seen, &dialog);
    if (run.reached) {
        run.atPaint = memoryOf(pid);
        run.paintMs = (seen - t0) / 1e6;
        if (idleMs > 0) {
            QThread::msleep(idleMs);
            run.idle = memoryOf(pid);
            // A process that ended meanwhile (not yet reaped, so its status
            // has no memory lines) is told, not counted as using none.
            run.endedIdle = run.idle.residentMiB <= 0;
        }
        if (then)
            then(pid, dialog);
    } else {
        run.failure = process.state() == QProcess::NotRunning
            ? QStringLiteral("the program ended before its dialog painted")
            : QStringLiteral("no dialog within the time limit");
    }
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

Spread spreadOf(std::vector<double> values)
{
    Spread spread;
    if (values.empty())
        return spread;
    std::sort(values.begin(), values.end());
    spread.count = int(values.size());
    spread.median = quantile(values, 0.5);
    spread.lowQuartile = quantile(values, 0.25);
    spread.highQuartile = quantile(values, 0.75);
    spread.min = values.front();
    spread.max = values.back();
    return spread;
}

void figure(const QString &name, const Spread &spread, const QString &unit)
{
    const int digits = unit == QLatin1String("x") ? 3 : 1;
    QTextStream(stdout) << name << ": " << QString::number(spread.median, 'f', digits) << ' ' << unit
                        << " (quartiles " << QString::number(spread.lowQuartile, 'f', digits) << '-'
                        << QString::number(spread.highQuartile, 'f', digits) << ", range "
                        << QString::number(spread.min, 'f', digits) << '-' << QString::number(spread.max, 'f', digits)
                        << ", " << spread.count << " runs)" << Qt::endl;
}

} // namespace bench
