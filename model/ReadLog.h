// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <functional>

// Diagnostic lines of reading the maps and building the levels.
//
// A line whose text names something in the current language is made only
// when it is written (debugLineLater). Normally that is at once. While the
// maps are read on a thread of their own, a tDeferredLog collects every
// line of that thread instead (these and any other debug output), and the
// GUI thread writes them later, in their order and in the language current
// then, exactly as a reading on the GUI thread would have written them.

// Writes the line made by `make` through debugLine: at once, or into the
// log collecting on this thread.
void debugLineLater(const std::function<QString()> &make);

class tDeferredLog
{
public:
    tDeferredLog() = default;
    ~tDeferredLog();
    tDeferredLog(const tDeferredLog &) = delete;
    tDeferredLog &operator=(const tDeferredLog &) = delete;

    // Installs the message handler that sends the output of collecting
    // threads to their logs and passes every other message on to the
    // handler installed before. Call on the GUI thread before any thread
    // collects; ended by replay() or the destructor.
    void install();
    // While alive, the thread that made it collects into the log.
    class Collecting
    {
    public:
        explicit Collecting(tDeferredLog *log);
        ~Collecting();
        Collecting(const Collecting &) = delete;
        Collecting &operator=(const Collecting &) = delete;
    };
    // Restores the earlier message handler and writes the collected lines
    // through it, in order. Call on the GUI thread once the collecting
    // thread has finished.
    void replay();
    // Restores the earlier message handler and drops the collected lines.
    void discard();
    int size() const { return int(entries.size()); }

private:
    friend void debugLineLater(const std::function<QString()> &make);
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void uninstall();

    struct Entry {
        QtMsgType type = QtDebugMsg;
        QByteArray category;
        QString text;
        std::function<QString()> make; // set for a line made when written
    };
    QList<Entry> entries;
    bool installed = false;
};
