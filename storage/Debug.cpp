// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Debug.h"
#include <QDebug>

void debugLine(const QString &line)
{
    qDebug().noquote() << line;
}

void warningLine(const QString &line)
{
    qWarning().noquote() << line;
}
