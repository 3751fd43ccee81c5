// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/StyleManager.h"
#include "look/Style.h"
#include "look/StyleMetal.h"
#include "look/StyleRound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace {


// The system's own styles, in the order a name is tested against them. A
// style is offered and installed once its class is built in: `make` then
// creates a fresh style object for the application object. Until then a
// stored key of such a style gives the start-up style.
struct tOwnStyle {
    const char *key;
    QStyle *(*make)(tApplication *app);
};

const tOwnStyle ownStyles[] = {
    {"Metal", [](tApplication *app) -> QStyle * { return new tStyleMetal(app); }},
    {"Celtic Wood", [](tApplication *app) -> QStyle * {
         return new tStyle(app, "Celtic Wood", QStringLiteral("Wood_Button.png"), QStringLiteral("Wood_Bgd.png"));
     }},
    {"Celtic Wood - Round", [](tApplication *app) -> QStyle * {
         return new tStyleRound(app, "Celtic Wood - Round", QStringLiteral("Wood_Button.png"),
                                QStringLiteral("Wood_Bgd.png"));
     }},
};

// The order in which the own styles are listed.
const int ownStyleListOrder[] = {1, 2, 0};

// Key to display name, tested in this order.
struct tStyleName {
    const char *key;
    const char *text;
};

const tStyleName styleNames[] = {
    {"Motif", QT_TRANSLATE_NOOP("Style", "Motif Plus")},
    {"MotifPlus", QT_TRANSLATE_NOOP("Style", "Motif Plus")},
    {"CDE", QT_TRANSLATE_NOOP("Style", "Midnight")},
    {"SGI", QT_TRANSLATE_NOOP("Style", "Silver")},
    {"Platinum", QT_TRANSLATE_NOOP("Style", "Platinum")},
    {"Windows", QT_TRANSLATE_NOOP("Style", "Windows")},
    {"Celtic Wood", QT_TRANSLATE_NOOP("Style", "Celtic Wood")},
    {"Celtic Wood - Round", QT_TRANSLATE_NOOP("Style", "Celtic Wood - Round")},
    {"Metal", QT_TRANSLATE_NOOP("Style", "Metal")},
};

const char *const macintoshName = QT_TRANSLATE_NOOP("Style", "Macintosh");

bool haveGui()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

// The start-up style, Fusion or Windows, as it is but for the arrows of the
// tool bars' extension buttons, which every QToolBar asks for while it is
// built (a later style change does not ask again). Qt reads their PNG files
// from its resources by a reader that first asks every image plug-in whether
// it reads "png", which loads them all with the libraries they link; here
// the same files make the same icon, read as the PNG files they are.
class tStartUpStyle : public QProxyStyle
{
public:
    explicit tStartUpStyle(QStyle *base)
        : QProxyStyle(base)
    {
    }

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton) {
            const QIcon icon = extensionIcon(standardIcon == SP_ToolBarVerticalExtensionButton, option);
            if (!icon.isNull())
                return icon;
        }
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }

private:
    // The files and sizes of Qt's common style, in its order; null when one
    // of them cannot be read.
    static QIcon extensionIcon(bool vertical, const QStyleOption *option)
    {
        const bool rightToLeft =
            option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
        const QString prefix = QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-")
            + (vertical ? QStringLiteral("v-") : rightToLeft ? QStringLiteral("h-rtl-") : QStringLiteral("h-"));
        const int verticalSizes[] = {5, 10, 20};
        const int horizontalSizes[] = {8, 16, 32};
        QIcon icon;
        for (const int size : vertical ? verticalSizes : horizontalSizes) {
            QImageReader reader(prefix + QString::number(size) + QStringLiteral(".png"), "png");
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (image.isNull())
                return QIcon();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }
};

// The style that Qt chose at start, or its stand-in above when it is one of
// Qt's own two.
void installStartUpStyle()
{
    QStyle *style = QApplication::style();
    if (!style || dynamic_cast<tStartUpStyle *>(style))
        return;
    const QByteArray className = style->metaObject()->className();
    if (className != "QFusionStyle" && className != "QWindowsStyle")
        return;
    QStyle *base = QStyleFactory::create(style->name());
    if (!base)
        return;
    auto *startUp = new tStartUpStyle(base);
    startUp->setObjectName(style->objectName());
    // Qt deletes the style it replaces.
    QApplication::setStyle(startUp);
}

} // namespace

tStyleManager::tStyleManager(tApplication *app)
    : app(app)
{
    // Before the first window, so that no widget is polished twice.
    if (haveGui())
        installStartUpStyle();
    saveDefaults();
    if (!haveGui())
        return;
    // The start-up style carries the factory's lower-case name; give it the
    // key spelling, so that the settings store and the list show one name.
    if (QStyle *style = QApplication::style()) {
        const QString key = factoryKey(style->objectName());
        if (!key.isEmpty())
            style->setObjectName(key);
        defaultKey = style->objectName();
    }
}

tStyleManager::~tStyleManager()
{
    delete savedPalette;
    delete savedFont;
}

void tStyleManager::saveDefaults()
{
    if (!haveGui())
        return;
    const QPalette start = tStyle::withReadableHighlight(QApplication::palette());
    if (savedPalette)
        *savedPalette = start;
    else
        savedPalette = new QPalette(start);
    if (start != QApplication::palette())
        QApplication::setPalette(start);
    if (savedFont)
        *savedFont = QApplication::font();
    else
        savedFont = new QFont(QApplication::font());
}

void tStyleManager::restoreDefaults()
{
    if (!haveGui())
        return;
    if (savedPalette)
        QApplication::setPalette(*savedPalette);
    if (savedFont)
        QApplication::setFont(*savedFont);
}

void tStyleManager::setStyle(const QString &name)
{
    if (!haveGui())
        return;
    restoreDefaults();

    for (const tOwnStyle &own : ownStyles) {
        if (!matches(name, QString::fromLatin1(own.key)))
            continue;
        if (own.make)
            QApplication::setStyle(own.make(app));
        else
            installDefaultStyle();
        return;
    }

    if (matches(name, QStringLiteral("Windows"))) {
        if (!installQtStyle(QStringLiteral("Windows")))
            installDefaultStyle();
        return;
    }

    for (const QString &legacy : legacyStyleKeys()) {
        if (matches(name, legacy)) {
            installDefaultStyle();
            return;
        }
    }

    // Any other Qt style, its key in any case; nothing happens for a name
    // the factory does not know.
    installQtStyle(name);
}

QString tStyleManager::displayName(const QString &key)
{
    for (const tStyleName &entry : styleNames)
        if (key == QLatin1String(entry.key))
            return QCoreApplication::translate("Style", entry.text);
    if (key.contains(QLatin1String("Aqua")))
        return QCoreApplication::translate("Style", macintoshName);
    return key;
}

bool tStyleManager::matches(const QString &name, const QString &key)
{
    return name == key || name == displayName(key);
}

QStringList tStyleManager::customStyleNames() const
{
    QStringList names;
    for (int index : ownStyleListOrder)
        if (ownStyles[index].make)
            names.append(displayName(QString::fromLatin1(ownStyles[index].key)));
    return names;
}

QStringList tStyleManager::qtStyleNames() const
{
    QStringList keys = QStyleFactory::keys();
    const QStringList legacy = legacyStyleKeys();
    keys.erase(std::remove_if(keys.begin(), keys.end(),
                              [&legacy](const QString &key) {
                                  return legacy.contains(key, Qt::CaseInsensitive);
                              }),
               keys.end());
    keys.sort();
    QStringList names;
    for (auto it = keys.crbegin(); it != keys.crend(); ++it)
        names.append(displayName(*it));
    return names;
}

QStringList tStyleManager::offeredStyles() const
{
    return qtStyleNames() + customStyleNames();
}

QString tStyleManager::currentStyleKey() const
{
    if (!haveGui())
        return QString();
    const QStyle *style = QApplication::style();
    return style ? style->objectName() : QString();
}

QString tStyleManager::currentDisplayName() const
{
    return displayName(currentStyleKey());
}

QStringList tStyleManager::legacyStyleKeys()
{
    return {QStringLiteral("Platinum"), QStringLiteral("CDE"), QStringLiteral("SGI"),
            QStringLiteral("MotifPlus"), QStringLiteral("Motif"), QStringLiteral("WindowsXP")};
}

QString tStyleManager::factoryKey(const QString &key)
{
    if (key.isEmpty())
        return QString();
    const QStringList keys = QStyleFactory::keys();
    for (const QString &known : keys)
        if (known.compare(key, Qt::CaseInsensitive) == 0)
            return known;
    return QString();
}

bool tStyleManager::installQtStyle(const QString &key)
{
    const QString known = factoryKey(key);
    if (known.isEmpty())
        return false;
    QStyle *style = QStyleFactory::create(known);
    if (!style)
        return false;
    style->setObjectName(known);
    // Qt deletes the style it replaces.
    QApplication::setStyle(style);
    return true;
}

void tStyleManager::installDefaultStyle()
{
    installQtStyle(defaultKey);
}
