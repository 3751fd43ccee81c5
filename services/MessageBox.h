// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QWidget;

// A modal message with a caption, a (rich) text, an OK button and, when
// cancelText is not empty, a second button after it. An empty okText gives
// the translated "Ok". Returns 1 for OK, 0 for the second button, Escape or
// the close box.
int messageBox(QWidget *parent, const QString &caption, const QString &text,
               const QString &okText = QString(), const QString &cancelText = QString());
