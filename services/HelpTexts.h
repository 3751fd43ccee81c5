// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tool tips and What's This texts of the dialogs' controls. Each control is
// given a help id (0 to 52); its texts are English sources translated in the
// context "Help" at the moment of the call, so they follow the language in
// force when the widget installs them.
#include <QString>

class QWidget;

// The translated tool tip (toolTip true) or What's This text (toolTip false)
// of a help id, with its icon numbers filled into the image tags. A null
// string when the id has no such text (and for every id outside 0..52); an
// empty string for the dialogs' own, empty tool tips.
QString helpText(int id, bool toolTip);

// Installs the id's What's This text, then its tool tip, on the widget. An
// empty What's This text leaves the widget's current one in place; the tool
// tip is installed as it comes. A null widget is ignored.
void setHelpTexts(QWidget *widget, int id);
