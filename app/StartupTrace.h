// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Time stamps of the start-up steps for the start-up benchmark. Nothing is
// recorded unless the environment variable QUORVIA_STARTUP_TRACE names a
// file; then every step appends one line "<step>\t<nanoseconds>" to it, the
// nanoseconds on the system's monotonic clock, so that a parent process can
// compare them with its own clock. The map reading thread stamps its own
// steps too (one write each, so lines never mix).
class QObject;

namespace startupTrace {

// Whether stamps are being written.
bool enabled();
// Appends the step with the current time.
void mark(const char *step);
// Stamps the first paint of each top-level window: "painted <object name>".
// Call once the QApplication exists.
void watchFirstPaints();

} // namespace startupTrace
