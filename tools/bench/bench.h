// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark program's figures: each section registers itself and prints
// its own lines; main runs them in name order.
#include <QElapsedTimer>
#include <QString>
#include <functional>

class QTimer;

namespace bench {

using Section = std::function<void()>;
struct Register {
    Register(const char *name, Section section);
};

// Prints "name: value unit".
void figure(const QString &name, double value, const QString &unit);
// Milliseconds a callable takes (best of `repeat` runs).
double timeMs(const std::function<void()> &work, int repeat = 1);
// The process's peak resident memory so far, in MiB.
double peakMemoryMiB();
// A folder for generated data, removed at the end of the run.
QString scratchFolder();

// Rejects every modal dialog that opens while it lives (the language chooser
// and the New Game dialog that the application object's start-up opens).
class ModalRejecter
{
public:
    ModalRejecter();
    ~ModalRejecter();

private:
    QTimer *timer;
};

} // namespace bench
