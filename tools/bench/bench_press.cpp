// SPDX-License-Identifier: GPL-3.0-or-later
// Press to repaint on the World map, end to end: the game is started on the
// X display (its second start, flashing off so that no timer paints between
// the clicks), a World game is chosen in the New Game dialog by keyboard,
// and then squares of the map, found in the window's pixels by their
// initial colour, are clicked through XTEST. Each figure runs from the
// button press sent to the X server to the first damage of the main window
// that the server reports (DAMAGE). Needs an X display with a window
// manager: tools/bench/compare-startup.sh runs it under xdesk.
// Settings: QUORVIA_BENCH_PRESSES (clicks, default 12).
#include "tools/bench/bench.h"
#include "tools/bench/startup.h"
#include "tools/bench/xwatch.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <vector>

namespace {

// The squares in their initial colour (cyan), largest first.
std::vector<QRect> squaresIn(const QImage &image)
{
    const QRgb cyan = qRgb(0, 255, 255);
    std::vector<QRect> squares;
    std::vector<bool> taken(size_t(image.width()) * size_t(image.height()), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (taken[size_t(y) * image.width() + x] || (image.pixel(x, y) & 0xffffff) != (cyan & 0xffffff))
                continue;
            // The run of cyan pixels from here right and down.
            int right = x;
            while (right + 1 < image.width() && (image.pixel(right + 1, y) & 0xffffff) == (cyan & 0xffffff))
                ++right;
            int bottom = y;
            while (bottom + 1 < image.height() && (image.pixel(x, bottom + 1) & 0xffffff) == (cyan & 0xffffff))
                ++bottom;
            for (int ty = y; ty <= bottom; ++ty)
                for (int tx = x; tx <= right; ++tx)
                    taken[size_t(ty) * image.width() + tx] = true;
            const QRect square(QPoint(x, y), QPoint(right, bottom));
            if (square.width() >= 4 && square.height() >= 4 && square.width() <= 40 && square.height() <= 40)
                squares.push_back(square);
        }
    }
    return squares;
}

void pressBench()
{
    bench::XSection section({QStringLiteral("quorvia")});
    if (!section.ready())
        return;
    const QString quorvia = section.program(QStringLiteral("quorvia"));
    bench::XWatch &x = section.x();
    const int presses = bench::countSetting("QUORVIA_BENCH_PRESSES", 12);
    const QString trace = bench::scratchFolder() + QStringLiteral("/press-trace");
    const QString home = bench::freshHome(QStringLiteral("press"), QStringLiteral("<Animation Use=\"0\"/>"));
    bench::runToDialog(x, quorvia, {}, home, trace, 0);

    std::vector<double> ms;
    QString failure;
    const bench::Run run = bench::runToDialog(x, quorvia, {}, home, trace, 0, [&](qint64 pid, uint32_t dialog) {
        // The region box is the third control of the dialog's focus chain
        // (level, edit levels, region): W chooses World, Return is Ok.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(dialog)});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                                                      QStringLiteral("Tab"), QStringLiteral("Tab"),
                                                      QStringLiteral("w"), QStringLiteral("Return")});
        x.drain(300);
        const uint32_t window = x.largestWindowOf(pid);
        if (!window) {
            failure = QStringLiteral("no main window");
            return;
        }
        x.waitQuiet(window, 1000, 20000);
        int left = 0, top = 0;
        x.origin(window, &left, &top);
        const std::vector<QRect> squares = squaresIn(x.grab(window));
        if (squares.empty()) {
            failure = QStringLiteral("no square of the map on the screen");
            return;
        }
        for (int i = 0; i < presses && i < int(squares.size()); ++i) {
            // Spread over the map rather than the first squares of one row.
            const QPoint centre = squares[size_t(i) * squares.size() / size_t(presses)].center();
            x.moveTo(left + centre.x(), top + centre.y());
            x.waitQuiet(window, 150, 3000);
            x.rearm(window);
            const qint64 pressed = x.press();
            const qint64 seen = x.waitDamage(window, 3000);
            x.release();
            if (!seen) {
                failure = QStringLiteral("a click on a square repainted nothing");
                return;
            }
            ms.push_back((seen - pressed) / 1e6);
            x.waitQuiet(window, 300, 5000);
        }
    });
    if (!run.reached)
        failure = run.failure;
    if (!failure.isEmpty()) {
        bench::figure(QStringLiteral("ERROR: press to repaint: ") + failure, 0, QString());
        return;
    }
    bench::figure(QStringLiteral("World map: click on a square to the main window's first X damage"),
                  bench::spreadOf(ms), QStringLiteral("ms"));
}

bench::Register reg("press", pressBench);

} // namespace
