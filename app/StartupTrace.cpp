// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartupTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace startupTrace {

namespace {

int traceFile()
{
    static const int fd = [] {
        const char *path = std::getenv("QUORVIA_STARTUP_TRACE");
        if (!path || !*path)
            return -1;
        return ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    }();
    return fd;
}

class PaintWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && !seen.contains(widget)) {
                seen.insert(widget);
                const QByteArray name = widget->objectName().isEmpty()
                    ? QByteArray(widget->metaObject()->className())
                    : widget->objectName().toLatin1();
                mark(("painted " + name).constData());
            }
        }
        return false;
    }

private:
    QSet<const QObject *> seen;
};

} // namespace

bool enabled()
{
    return traceFile() >= 0;
}

void mark(const char *step)
{
    const int fd = traceFile();
    if (fd < 0)
        return;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    char line[256];
    const int n = std::snprintf(line, sizeof line, "%s\t%lld\n", step, static_cast<long long>(ns));
    if (n > 0) {
        [[maybe_unused]] const ssize_t written =
            ::write(fd, line, size_t(n) < sizeof line ? size_t(n) : sizeof line - 1);
    }
}

void watchFirstPaints()
{
    if (!enabled() || !QCoreApplication::instance())
        return;
    QCoreApplication::instance()->installEventFilter(new PaintWatcher(QCoreApplication::instance()));
}

} // namespace startupTrace
