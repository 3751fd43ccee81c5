// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server sees of the benchmarked programs: a connection of its
// own that puts a DAMAGE watch on every top-level window created while it
// lives, so that a window's first paint is timed when the server has it, not
// when the program thinks it painted; and XTEST input, sent as a user's.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <map>

struct xcb_connection_t;

namespace bench {

// Nanoseconds on the monotonic clock.
qint64 nowNs();

// Resident memory of a running process from /proc, in MiB: now (VmRSS) and
// its high-water mark (VmHWM); 0 when unknown.
struct Memory {
    double residentMiB = 0;
    double peakMiB = 0;
};
Memory memoryOf(qint64 pid);

class XWatch
{
public:
    XWatch();
    ~XWatch();
    XWatch(const XWatch &) = delete;
    XWatch &operator=(const XWatch &) = delete;

    // Connected to $DISPLAY with DAMAGE and XTEST; otherwise error() says why.
    bool isOpen() const { return connection != nullptr; }
    QString error() const { return failure; }

    // Waits for the first damage of a window of process pid whose title is
    // `title` (any top-level window of pid when empty); true with the time it
    // was seen and the window. Gives up after timeoutMs or when `alive`
    // returns false.
    bool waitFirstPaint(qint64 pid, const QByteArray &title, int timeoutMs, const std::function<bool()> &alive,
                        qint64 *seenNs, uint32_t *window);

    // Re-arms the watch on the window: its next damage is reported again.
    void rearm(uint32_t window);
    // Handles what has come in for up to ms milliseconds, dropping damage.
    void drain(int ms);
    // Waits until window is damaged; the time it was seen, 0 on timeout.
    qint64 waitDamage(uint32_t window, int timeoutMs);
    // Waits until window has had no damage for quietMs (at most timeoutMs).
    bool waitQuiet(uint32_t window, int quietMs, int timeoutMs);

    // Input through XTEST, at root coordinates.
    void moveTo(int x, int y);
    // Sends the button press and flushes; the time it left, in ns.
    qint64 press(int button = 1);
    void release(int button = 1);

    // The largest window of process pid that is on the screen; 0 if none.
    uint32_t largestWindowOf(qint64 pid);
    // The window's position on the root window and its contents.
    bool origin(uint32_t window, int *x, int *y);
    QImage grab(uint32_t window);

private:
    struct Seen {
        uint32_t window = 0;
        qint64 ns = 0;
    };
    // Handles one event; a damage seen goes to `damaged`.
    void handle(void *event, Seen *damaged);
    // Waits up to ms for one event; false on timeout.
    bool next(int ms, Seen *damaged);
    void watch(uint32_t window);
    qint64 pidOf(uint32_t window);
    QByteArray titleOf(uint32_t window);
    uint32_t atom(const char *name);

    xcb_connection_t *connection = nullptr;
    QString failure;
    uint32_t root = 0;
    uint8_t damageEvent = 0;
    std::map<uint32_t, uint32_t> damages; // window -> damage object
};

} // namespace bench
