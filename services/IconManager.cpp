// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/IconManager.h"

#include "app/application.h"
#include "storage/FileXs.h"

#include <QTextDocument>
#include <QUrl>
#include <QVariant>

namespace {

// Indexed by icon number, the same numbers the help texts put into their image tags. fileName()
// hands these names to tFileXs::loadIconPixmap, and the array size is fixed to Count.
const char *const iconFiles[tIconManager::Count] = {
    "Pelq_Ok.png",         "Pelq_Cancel.png",    "Pelq_Add.png",        "Pelq_Remove.png",
    "Pelq_Right.png",      "Pelq_Wrong.png",     "Pelq_User.png",       "Pelq_System.png",
    "Pelq_SystemAll.png",  "Pelq_New.png",       "Pelq_Delete.png",     "Pelq_Save.png",
    "Pelq_SaveAs.png",     "Pelq_Player.bmp",    "Pelq_Levels.png",     "Pelq_Worksheets.png",
    "Pelq_Map.png",        "Pelq_Study.png",     "Pelq_Stats.png",      "Pelq_Collapse.png",
    "Pelq_Expand.png",     "Pelq_Check.png",     "Pelq_UnCheck.png",    "Pelq_ScoreBoard.png",
    "Pelq_Styles.png",     "Pelq_Lang.png",      "Pelq_FullScreen.png", "Pelq_Settings.png",
    "Pelq_Splash.png",     "Pelq_About.png",     "Pelq_Help.png",       "Pelq_WhatsThis.png",
    "Pelq_Exit.png",       "Pelq_ZoomIn.png",    "Pelq_ZoomOut.png",    "Pelq_HvPrint.png",
    "Pelq_HvBack.png",     "Pelq_HvForward.png", "Pelq_HvHome.xpm",     "Pelq_HvAbout.png",
};

// The manager whose images rich texts see; the provider below reads it, so it
// is reset before that manager dies.
const tIconManager *providerOwner = nullptr;

// Icon number of a resource name such as "16" (or a path ending in it, as a
// text browser resolves names against its page); -1 for anything else.
int iconNumber(const QUrl &url)
{
    // The whole URL is tried first, then its file name, so both "16" and a path ending in "/16"
    // give 16; names longer than two characters, or starting with a sign such as "+5", give -1.
    for (const QString &name : {url.toString(), url.fileName()}) {
        if (name.isEmpty() || name.size() > 2)
            continue;
        bool ok = false;
        const int n = name.toInt(&ok);
        if (ok && name.at(0).isDigit() && n >= 0 && n < tIconManager::Count)
            return n;
    }
    return -1;
}

QVariant provideIcon(const QUrl &url)
{
    if (!providerOwner)
        return QVariant();
    const int n = iconNumber(url);
    if (n < 0)
        return QVariant();
    // Decodes the image on its first request; a missing or undecodable image yields an invalid
    // QVariant.
    const QPixmap &pm = providerOwner->pixmap(n);
    return pm.isNull() ? QVariant() : QVariant(pm);
}

} // namespace

tIconManager::tIconManager(tApplication *app)
    : tIconManager(app, nullptr)
{
}

tIconManager::tIconManager(tApplication *app, tFileXs *fileXs)
    : app(app), fileXsOverride(fileXs)
{
    // Installing makes this manager the one that every QTextDocument without its own provider asks
    // for images; a manager constructed later takes that role over.
    reload();
    installResourceProvider();
}

tIconManager::~tIconManager()
{
    removeResourceProvider();
    clear();
}

void tIconManager::clear()
{
    images.fill(Entry());
    entered.fill(false);
}

void tIconManager::reload()
{
    clear();
    loadAll();
}

void tIconManager::loadAll()
{
    for (int n = 0; n < Count; ++n)
        loadPixmap(n, fileName(n));
}

bool tIconManager::loadPixmap(int number, const QString &fileName)
{
    // Without file access the number stays unentered, and pixmap() returns the shared empty pixmap
    // for it until a later reload() succeeds.
    if (!fileXs() || number < 0 || number >= Count)
        return false;
    // Decoding waits for the first use: a start shows only some of the icons.
    images[number] = Entry{fileName, false, QPixmap()};
    entered[number] = true;
    return true;
}

const QPixmap &tIconManager::pixmap(int number) const
{
    static const QPixmap empty;
    // Out-of-range and never-entered numbers all get one shared null pixmap.
    if (number < 0 || number >= Count || !entered[number])
        return empty;
    Entry &entry = images[number];
    if (!entry.decoded) {
        tFileXs *xs = fileXs();
        if (!xs)
            return empty; // the file access is gone (shut-down): nothing to decode from
        entry.pixmap = xs->loadIconPixmap(entry.fileName);
        // Set even when loading failed, so a missing file is tried only once and its null pixmap
        // is returned from then on.
        entry.decoded = true;
    }
    return entry.pixmap;
}

QIcon tIconManager::iconSet(int number) const
{
    const QPixmap &pm = pixmap(number);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

tFileXs *tIconManager::fileXs() const
{
    if (fileXsOverride)
        return fileXsOverride;
    return app ? app->fileXs() : nullptr;
}

QString tIconManager::fileName(int number)
{
    if (number < 0 || number >= Count)
        return QString();
    return QString::fromLatin1(iconFiles[number]);
}

void tIconManager::installResourceProvider()
{
    providerOwner = this;
    QTextDocument::setDefaultResourceProvider(provideIcon);
}

void tIconManager::removeResourceProvider()
{
    // A manager that no longer owns the provider leaves it alone, so destroying an older manager
    // does not switch off a newer one's images.
    if (providerOwner != this)
        return;
    providerOwner = nullptr;
    // An empty function removes the default provider, so later rich texts find no images by
    // number.
    QTextDocument::setDefaultResourceProvider({});
}
