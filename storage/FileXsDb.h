#pragma once
#include "storage/FileXs.h"

class tDataBase;

// The file access the program uses: data files from the read-only data
// database, the two user documents in the user database.
class tFileXsDb : public tFileXs
{
public:
    explicit tFileXsDb(tApplication *app);
    // Over given database files (tests, tools).
    tFileXsDb(tApplication *app, const QString &dataDbPath, const QString &userDbPath);
    ~tFileXsDb() override;

    QStringList mapFileNames() override;
    QSoundEffect *loadSound(const QString &fileName) override;
    QString loadMapText(const QString &fileName) override;
    QByteArray loadLangData(const QString &fileName) override;
    QPixmap loadMapPixmap(const QString &fileName) override;
    QPixmap loadIconPixmap(const QString &fileName) override;
    QPixmap loadStylePixmap(const QString &fileName) override;
    QImage loadDocImage(const QString &fileName) override;
    QString loadDocText(const QString &fileName) override;
    QString loadMiscText(const QString &fileName) override;
    QImage loadStyleImage(const QString &fileName) override;
    void saveCustomLevelsText(const QString &text) override;
    QString loadCustomLevelsText() override;
    void saveSettingsText(const QString &text) override;
    QString loadSettingsText() override;

    QSoundEffect *makeSound(const QString &dataPath);
    QString extractSoundFile(const QString &dataPath, const QByteArray &bytes);
    void putUserText(const QString &path, const QString &text);
    // Keeps a settings text that could not be read as "Settings.xml_bak"
    // beside the document; false when it could not be stored.
    bool backupSettingsText(const QString &text);

    tDataBase *dataStore() const { return roDb; }
    tDataBase *userStore() const { return rwDb; }

private:
    QString dataPath(int folderId, const QString &fileName) const;
    QString userPath(int fileId) const;
    QByteArray readData(int folderId, const QString &fileName);
    void openStores(const QString &dataDbPath, const QString &userDbPath);

    tDataBase *rwDb = nullptr;
    tDataBase *roDb = nullptr;
};

// 1 "Daredo.sq", 2 "Zevuze.sq"; null otherwise.
QString databaseName(int id);
// 1 beside the executable or in ../share/quorvia/, 2 in the user folder; null otherwise.
QString databasePath(int id);
QString soundExtFolder();
// Deletes the extracted sounds, their folder, the user database (with its
// SQLite side files) and the user folder when it is empty; nothing outside it.
void removeUserData();
