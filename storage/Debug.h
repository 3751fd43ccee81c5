// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

// Writes one diagnostic line exactly as given (no quotes, no added blanks).
// Every fixed diagnostic text of the program goes through here.
void debugLine(const QString &line);

// The same for warnings.
void warningLine(const QString &line);
