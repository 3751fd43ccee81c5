// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/bench/xwatch.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace bench {

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Memory memoryOf(qint64 pid)
{
    Memory memory;
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    const QStringList lines = QString::fromLatin1(status.readAll()).split(QLatin1Char('\n'));
    const auto kib = [](const QString &line) {
        return line.section(QLatin1Char(':'), 1).simplified().section(QLatin1Char(' '), 0, 0).toDouble() / 1024.0;
    };
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("VmRSS:")))
            memory.residentMiB = kib(line);
        else if (line.startsWith(QLatin1String("VmHWM:")))
            memory.peakMiB = kib(line);
    }
    return memory;
}

XWatch::XWatch()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        failure = QStringLiteral("no X display (DISPLAY is not set)");
        return;
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        failure = QStringLiteral("cannot connect to the X display");
        return;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(c, &xcb_damage_id);
    const xcb_query_extension_reply_t *test = xcb_get_extension_data(c, &xcb_test_id);
    if (!damage || !damage->present || !test || !test->present) {
        xcb_disconnect(c);
        failure = QStringLiteral("the X server lacks the DAMAGE or XTEST extension");
        return;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    damageEvent = damage->first_event;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;
    // Every window that a program puts on the root window from now on.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    connection = c;
}

XWatch::~XWatch()
{
    if (connection)
        xcb_disconnect(connection);
}

void XWatch::watch(uint32_t window)
{
    // A new window may have the id of one destroyed before (its damage object
    // went with it); a window framed by the window manager is no child of the
    // root window when destroyed, so that no notice of it came here.
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    // One event when the window goes from undamaged to damaged; rearm()
    // subtracts the damage so that the next paint is reported again.
    xcb_damage_create(connection, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    damages[window] = damage;
    xcb_flush(connection);
}

void XWatch::rearm(uint32_t window)
{
    const auto found = damages.find(window);
    if (found == damages.end())
        return;
    xcb_damage_subtract(connection, found->second, XCB_NONE, XCB_NONE);
    xcb_flush(connection);
}

void XWatch::handle(void *raw, Seen *damaged)
{
    auto *event = static_cast<xcb_generic_event_t *>(raw);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
        if (created->parent == root)
            watch(created->window);
    } else if (type == XCB_DESTROY_NOTIFY) {
        // The server frees a window's damage objects with it.
        damages.erase(reinterpret_cast<xcb_destroy_notify_event_t *>(event)->window);
    } else if (type == damageEvent + XCB_DAMAGE_NOTIFY) {
        auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
        if (damaged && !damaged->window) {
            damaged->window = notify->drawable;
            damaged->ns = nowNs();
        }
    }
}

bool XWatch::next(int ms, Seen *damaged)
{
    if (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        handle(event, damaged);
        free(event);
        return true;
    }
    pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (::poll(&fd, 1, ms) <= 0)
        return false;
    if (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        handle(event, damaged);
        free(event);
    }
    return true;
}

uint32_t XWatch::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const uint32_t value = reply ? reply->atom : XCB_NONE;
    free(reply);
    return value;
}

qint64 XWatch::pidOf(uint32_t window)
{
    static uint32_t pidAtom = atom("_NET_WM_PID");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    qint64 pid = -1;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    free(reply);
    return pid;
}

QByteArray XWatch::titleOf(uint32_t window)
{
    static uint32_t nameAtom = atom("_NET_WM_NAME");
    static uint32_t utf8Atom = atom("UTF8_STRING");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, nameAtom, utf8Atom, 0, 256), nullptr);
    QByteArray title;
    if (reply)
        title = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    free(reply);
    return title;
}

bool XWatch::waitFirstPaint(qint64 pid, const QByteArray &title, int timeoutMs, const std::function<bool()> &alive,
                            qint64 *seenNs, uint32_t *window)
{
    if (!connection)
        return false;
    const qint64 end = nowNs() + qint64(timeoutMs) * 1000000;
    while (nowNs() < end) {
        Seen damaged;
        if (!next(20, &damaged)) {
            if (alive && !alive())
                return false;
            continue;
        }
        if (!damaged.window)
            continue;
        // Another program's window, or another window of this one: its
        // watch stays spent, so it reports nothing more.
        if (pidOf(damaged.window) != pid || (!title.isEmpty() && titleOf(damaged.window) != title))
            continue;
        *seenNs = damaged.ns;
        *window = damaged.window;
        return true;
    }
    return false;
}

void XWatch::drain(int ms)
{
    const qint64 end = nowNs() + qint64(ms) * 1000000;
    while (connection && nowNs() < end)
        next(int(std::max<qint64>(1, (end - nowNs()) / 1000000)), nullptr);
}

qint64 XWatch::waitDamage(uint32_t window, int timeoutMs)
{
    const qint64 end = nowNs() + qint64(timeoutMs) * 1000000;
    while (connection && nowNs() < end) {
        Seen damaged;
        if (next(int(std::max<qint64>(1, (end - nowNs()) / 1000000)), &damaged) && damaged.window == window)
            return damaged.ns;
    }
    return 0;
}

bool XWatch::waitQuiet(uint32_t window, int quietMs, int timeoutMs)
{
    const qint64 end = nowNs() + qint64(timeoutMs) * 1000000;
    while (connection && nowNs() < end) {
        rearm(window);
        if (!waitDamage(window, quietMs))
            return true;
    }
    return false;
}

void XWatch::moveTo(int x, int y)
{
    xcb_test_fake_input(connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, int16_t(x), int16_t(y), 0);
    xcb_flush(connection);
}

qint64 XWatch::press(int button)
{
    xcb_test_fake_input(connection, XCB_BUTTON_PRESS, uint8_t(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
    return nowNs();
}

void XWatch::release(int button)
{
    xcb_test_fake_input(connection, XCB_BUTTON_RELEASE, uint8_t(button), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_flush(connection);
}

uint32_t XWatch::largestWindowOf(qint64 pid)
{
    uint32_t largest = 0;
    int largestArea = 0;
    for (const auto &entry : damages) {
        const uint32_t window = entry.first;
        if (pidOf(window) != pid)
            continue;
        xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        const int area = geometry ? geometry->width * geometry->height : 0;
        free(geometry);
        if (viewable && area > largestArea) {
            largest = window;
            largestArea = area;
        }
    }
    return largest;
}

bool XWatch::origin(uint32_t window, int *x, int *y)
{
    xcb_translate_coordinates_reply_t *reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!reply)
        return false;
    *x = reply->dst_x;
    *y = reply->dst_y;
    free(reply);
    return true;
}

QImage XWatch::grab(uint32_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return QImage();
    const int width = geometry->width, height = geometry->height;
    free(geometry);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(
        connection,
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, uint16_t(width), uint16_t(height), ~0u),
        nullptr);
    if (!reply)
        return QImage();
    QImage image;
    // Depth 24 in 32 bits a pixel, as Xvfb and every true-colour screen have it.
    if (reply->depth >= 24 && xcb_get_image_data_length(reply) >= width * height * 4)
        image = QImage(xcb_get_image_data(reply), width, height, width * 4, QImage::Format_RGB32).copy();
    free(reply);
    return image;
}

} // namespace bench
