// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

class QFont;
class QPalette;
class QStyle;
class tApplication;

// The only place that changes the application style. Remembers the palette
// and font of start-up and puts them back before every change, lists the
// styles on offer and reports the key of the style in use (what the settings
// store) and its translated display name.
//
// A style's key is the object name of the style object. Qt 6's factory names
// its styles in lower case; the keys are kept in the spelling of
// QStyleFactory::keys() ("Windows", "Fusion").
class tStyleManager
{
public:
    explicit tStyleManager(tApplication *app);
    ~tStyleManager();
    tStyleManager(const tStyleManager &) = delete;
    tStyleManager &operator=(const tStyleManager &) = delete;

    void saveDefaults();
    void restoreDefaults();
    // Installs the style whose key or display name is `name`. A style this
    // build lacks (the former Qt styles, an own style not built in) gives
    // the start-up style; a name that matches nothing leaves the style in
    // use. The start-up palette and font come back first in every case.
    void setStyle(const QString &name);

    static QString displayName(const QString &key);
    static bool matches(const QString &name, const QString &key);
    // Display names of the system's own styles that can be installed.
    QStringList customStyleNames() const;
    // Display names of Qt's styles, by key descending.
    QStringList qtStyleNames() const;
    QStringList offeredStyles() const;
    QString currentStyleKey() const;
    QString currentDisplayName() const;
    // The key of the style in use at construction; the fallback style.
    QString defaultStyleKey() const { return defaultKey; }

    // Keys of styles Qt no longer has. Never offered, never installed.
    static QStringList legacyStyleKeys();
    // The spelling of QStyleFactory::keys() for a key in any case; null when
    // the factory has no such style.
    static QString factoryKey(const QString &key);

private:
    bool installQtStyle(const QString &key);
    void installDefaultStyle();

    tApplication *app;               // not owned
    QPalette *savedPalette = nullptr; // owned
    QFont *savedFont = nullptr;       // owned
    QString defaultKey;
};
