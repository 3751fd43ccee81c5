// SPDX-License-Identifier: GPL-3.0-or-later
#include "look/StyleManager.h"
#include "look/Style.h"
#include "look/StyleMetal.h"
#include "look/StyleRound.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The key under which QPixmap(fileName) keeps a picture it read from a file
// in QPixmapCache: "qt_pixmap", the absolute path, then the modification time
// in seconds, the size and the pixel type (a pixmap, 0), each as the hex
// digits of its bytes in memory order, low digit first.
QString pixmapFileCacheKey(const QString &fileName)
{
    const QFileInfo info(fileName);
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    const auto appendHex = [&key](const auto value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        for (const unsigned char byte : bytes) {
            key += QLatin1Char("0123456789abcdef"[byte & 0xf]);
            key += QLatin1Char("0123456789abcdef"[byte >> 4]);
        }
    };
    appendHex(uint(info.lastModified().toSecsSinceEpoch()));
    appendHex(quint64(info.size()));
    appendHex(uint(0));
    return key;
}

// Qt's Fusion or Windows style as it is, but for two pictures that it reads
// from PNG files of its resources by a reader that first asks every image
// plug-in whether it reads "png", which loads them all with the libraries
// they link. Here the same files are read as the PNG files they are:
// - the arrows of the tool bars' extension buttons, which every QToolBar asks
//   for while it is built (a later style change does not ask again);
// - Fusion's group box frame, read at every paint through QPixmapCache: it
//   is put there under the key QPixmap gives it, before Fusion looks for it.
//   Should that key ever differ, Fusion reads the file itself as before.
class tQtStyle : public QProxyStyle
{
public:
    explicit tQtStyle(QStyle *base)
        : QProxyStyle(base)
        , fusion(qstrcmp(base->metaObject()->className(), "QFusionStyle") == 0)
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

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameGroupBox && fusion)
            cacheGroupBoxFrame();
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Qt's style class, for the styles this stands in for.
    static bool standsInFor(const QStyle *style)
    {
        const char *className = style->metaObject()->className();
        return qstrcmp(className, "QFusionStyle") == 0 || qstrcmp(className, "QWindowsStyle") == 0;
    }

private:
    static QImage pngImage(const QString &fileName)
    {
        QImageReader reader(fileName, "png");
        reader.setAutoDetectImageFormat(false);
        return reader.read();
    }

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
            const QImage image = pngImage(prefix + QString::number(size) + QStringLiteral(".png"));
            if (image.isNull())
                return QIcon();
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }

    // Only the GUI thread paints widgets; QPixmap keeps no cache elsewhere.
    static void cacheGroupBoxFrame()
    {
        static const QString file = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
        static const QString key = pixmapFileCacheKey(file);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            return;
        const QImage image = pngImage(file);
        if (!image.isNull())
            QPixmapCache::insert(key, QPixmap::fromImage(image));
    }

    const bool fusion;
};

// A style of Qt's factory, in the stand-in above when it is one of Qt's own
// two; null when the factory has no such style.
QStyle *createQtStyle(const QString &key)
{
    QStyle *style = QStyleFactory::create(key);
    if (style && tQtStyle::standsInFor(style))
        return new tQtStyle(style);
    return style;
}

// The style that Qt chose at start, or its stand-in.
void installStartUpStyle()
{
    QStyle *style = QApplication::style();
    if (!style || dynamic_cast<tQtStyle *>(style) || !tQtStyle::standsInFor(style))
        return;
    QStyle *startUp = createQtStyle(style->name());
    if (!startUp)
        return;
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
    QStyle *style = createQtStyle(known);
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
