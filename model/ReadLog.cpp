// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ReadLog.h"

#include "storage/Debug.h"

#include <QDebug>
#include <QMessageLogger>
#include <atomic>

namespace {
// The log the current thread collects into; null on every other thread.
thread_local tDeferredLog *collectingLog = nullptr;
// The handler that was in place before install(); only one log installs at a time.
std::atomic<QtMessageHandler> previousHandler{nullptr};
} // namespace

void debugLineLater(const std::function<QString()> &make)
{
    if (tDeferredLog *log = collectingLog) {
        tDeferredLog::Entry entry;
        entry.make = make;
        log->entries.append(std::move(entry));
        return;
    }
    debugLine(make());
}

tDeferredLog::~tDeferredLog()
{
    uninstall();
}

void tDeferredLog::install()
{
    if (installed)
        return;
    installed = true;
    previousHandler.store(qInstallMessageHandler(&tDeferredLog::handler));
}

void tDeferredLog::uninstall()
{
    if (!installed)
        return;
    installed = false;
    // The earlier handler stays known: a message of another thread that is
    // in this handler still reaches it.
    qInstallMessageHandler(previousHandler.load());
}

void tDeferredLog::handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A fatal message ends the program at once: it is written now.
    if (tDeferredLog *log = collectingLog; log && type != QtFatalMsg) {
        Entry entry;
        entry.type = type;
        entry.category = context.category;
        entry.text = message;
        log->entries.append(std::move(entry));
        return;
    }
    if (const QtMessageHandler previous = previousHandler.load())
        previous(type, context, message);
}

tDeferredLog::Collecting::Collecting(tDeferredLog *log)
{
    collectingLog = log;
}

tDeferredLog::Collecting::~Collecting()
{
    collectingLog = nullptr;
}

void tDeferredLog::replay()
{
    uninstall();
    const QList<Entry> lines = std::move(entries);
    entries.clear();
    for (const Entry &entry : lines) {
        if (entry.make) {
            debugLine(entry.make());
            continue;
        }
        const char *category = entry.category.isEmpty() ? "default" : entry.category.constData();
        const QMessageLogger logger(nullptr, 0, nullptr, category);
        switch (entry.type) {
        case QtDebugMsg: logger.debug().noquote() << entry.text; break;
        case QtInfoMsg: logger.info().noquote() << entry.text; break;
        case QtWarningMsg: logger.warning().noquote() << entry.text; break;
        case QtCriticalMsg:
        case QtFatalMsg: logger.critical().noquote() << entry.text; break;
        }
    }
}

void tDeferredLog::discard()
{
    uninstall();
    entries.clear();
}
