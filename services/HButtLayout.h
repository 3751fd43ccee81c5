// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHBoxLayout>

// The horizontal layout of a dialog's row of buttons. It adds nothing to
// QHBoxLayout but the three ways of building one that the dialogs use.
class tHButtLayout : public QHBoxLayout
{
public:
    // On a widget, with the given margin and spacing (-1: the style's default).
    tHButtLayout(QWidget *parent, int margin, int spacing = -1, const char *name = nullptr);
    // Inside a parent layout (appended to it).
    explicit tHButtLayout(QLayout *parentLayout, int spacing = -1, const char *name = nullptr);
    // Free-standing; the caller adds it to a layout.
    explicit tHButtLayout(int spacing = -1, const char *name = nullptr);
};
