// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

class QLabel;
class QPushButton;
class tApplication;
class tFileXs;
class tLanguageManager;

// A translator loaded from bytes in memory. It changes nothing of Qt's lookup.
class Translator : public QTranslator
{
    Q_OBJECT
public:
    Translator();
};

// One interface language with its two translators: one for the program's own
// texts, one for Qt's built-in texts. The translators read the bytes they were
// loaded from in place, so the bytes live as long as the translators hold them.
class tLanguage
{
public:
    tLanguage(tLanguageManager *owner, int localeLanguage, const QString &name, const QString &code,
              const QString &appQmFile, const QString &qtQmFile);
    ~tLanguage();
    tLanguage(const tLanguage &) = delete;
    tLanguage &operator=(const tLanguage &) = delete;

    // on: loads and installs both translators (uninstalling any earlier ones
    // first); true when at least one was installed. off: removes and empties
    // both; true.
    bool install(bool on);

    int localeLanguage() const { return localeLanguage_; }
    QString name() const { return name_; }
    QString code() const { return code_; }
    QString appQmFile() const { return appQmFile_; }
    QString qtQmFile() const { return qtQmFile_; }
    Translator *appTranslator() const { return appTranslator_; }
    Translator *qtTranslator() const { return qtTranslator_; }
    // Whether the translator of each kind is in the application's list.
    bool appInstalled() const { return appInstalled_; }
    bool qtInstalled() const { return qtInstalled_; }

    // A Qt catalogue that does not exist for this language (Irish): its
    // absence is expected and not reported.
    void setQtQmFileOptional(bool optional) { qtQmFileOptional = optional; }

    tFileXs *fileXs() const;

private:
    bool installOne(const QString &fileName, bool optional, Translator *&translator, QByteArray &data);
    void uninstallOne(Translator *&translator, QByteArray &data, bool &installed);

    int localeLanguage_;
    QString name_;
    QString code_;
    QString appQmFile_;
    QString qtQmFile_;
    Translator *appTranslator_; // owned
    Translator *qtTranslator_;  // owned
    tLanguageManager *owner;    // not owned
    QByteArray appData;         // the bytes appTranslator_ reads
    QByteArray qtData;          // the bytes qtTranslator_ reads
    bool appInstalled_ = false;
    bool qtInstalled_ = false;
    bool qtQmFileOptional = false;
};

// The six interface languages and the current one. A language change removes
// the old language's translators, installs the new one's and tells the
// windows to set their texts again (sigLanguageChanged).
class tLanguageManager : public QObject
{
    Q_OBJECT
public:
    explicit tLanguageManager(tApplication *app);
    // Over a given file access instead of the application object's (tests, tools).
    tLanguageManager(tApplication *app, tFileXs *fileXs);
    // The languages only: the system language is selected (and its
    // translators loaded) by selectSystemLanguage, once the file access
    // exists. The start-up makes the manager this way, so that the map
    // reading thread can start before the databases are open.
    struct SystemLanguageLater {};
    tLanguageManager(tApplication *app, SystemLanguageLater);
    void selectSystemLanguage();
    ~tLanguageManager() override;
    tLanguageManager(const tLanguageManager &) = delete;
    tLanguageManager &operator=(const tLanguageManager &) = delete;

    void buildLanguages();
    tLanguage *addLanguage(const QString &name, const QString &code, int localeLanguage,
                           const QString &appQmFile, const QString &qtQmFile);
    void clearLanguages();

    // Display names in map order (character codes): Deutsch, English, ...
    QStringList languageNames() const;
    tLanguage *findLanguage(const QString &name) const;
    tLanguage *findLanguageByCode(const QString &code) const;
    int localeNumberOfCode(const QString &code) const;

    tLanguage *currentLanguage() const { return current; }
    int currentLocaleNumber() const;
    QString currentName() const;
    // The current language's two-letter code; the help folder follows it.
    QString currentCode() const;
    QString defaultLanguageName() const;
    QString systemLanguageName() const;

    void setLanguage(tLanguage *language);
    void setLanguageByName(const QString &name);
    // The first-run language chooser (modal).
    void chooseLanguage();
    void updateChooserLabel();
    void retranslate();

    tFileXs *fileXs() const;

public slots:
    void slotCbSetLang(const QString &name);

signals:
    // After every language change: windows connect their set-texts step here.
    void sigLanguageChanged();

private:
    tApplication *app;                  // not owned
    tFileXs *fileXsOverride = nullptr;  // not owned
    QMap<QString, tLanguage *> languages; // owned, by display name
    tLanguage *current = nullptr;
    tLanguage *defaultLanguage = nullptr;
    QLabel *chooserLabel = nullptr;     // only while the chooser is open
    QPushButton *chooserOk = nullptr;   // only while the chooser is open
};
