// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <QIcon>
#include <QPixmap>
#include <QString>

class tApplication;
class tFileXs;

// The program's 40 images by number. They are loaded once from the "Icons"
// folder and handed out as pixmaps or icons; rich texts show them through
// image tags whose source is the number ("<img source=16>").
class tIconManager
{
public:
    explicit tIconManager(tApplication *app);
    // Over a given file access instead of the application object's (tests, tools).
    tIconManager(tApplication *app, tFileXs *fileXs);
    ~tIconManager();
    tIconManager(const tIconManager &) = delete;
    tIconManager &operator=(const tIconManager &) = delete;

    enum { Count = 40 };

    void clear();
    void reload();
    void loadAll();
    // Enters one image under the number; it is read and decoded when first
    // asked for. False (nothing stored) without a file access. A missing file
    // gives a null pixmap.
    bool loadPixmap(int number, const QString &fileName);

    // The number's image, decoded on first use; a shared null pixmap when it
    // has none. The reference stays valid while the manager lives.
    const QPixmap &pixmap(int number) const;
    // An icon made from the number's image (null when the image is null).
    QIcon iconSet(int number) const;
    tFileXs *fileXs() const;

    // The file name of an image number; null outside 0..39.
    static QString fileName(int number);

private:
    void installResourceProvider();
    void removeResourceProvider();

    tApplication *app;            // not owned
    tFileXs *fileXsOverride;      // not owned
    struct Entry {
        QString fileName;
        bool decoded = false;
        QPixmap pixmap;
    };
    // Fixed slots, so that handed-out references stay put when others decode.
    mutable std::array<Entry, Count> images;
    std::array<bool, Count> entered{};
};
