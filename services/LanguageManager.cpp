// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/LanguageManager.h"

#include "app/application.h"
#include "services/IconManager.h"
#include "storage/Debug.h"
#include "storage/FileXs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

// No parent object: each tLanguage deletes its own translators.
Translator::Translator()
    : QTranslator(nullptr)
{
}

// ---------------------------------------------------------------------------

tLanguage::tLanguage(tLanguageManager *owner, int localeLanguage, const QString &name,
                     const QString &code, const QString &appQmFile, const QString &qtQmFile)
    : localeLanguage_(localeLanguage)
    , name_(name)
    , code_(code)
    , appQmFile_(appQmFile)
    , qtQmFile_(qtQmFile)
    , appTranslator_(new Translator)
    , qtTranslator_(new Translator)
    , owner(owner)
{
}

// Uninstalling first takes the translators out of the application's list before they are deleted.
tLanguage::~tLanguage()
{
    install(false);
    delete appTranslator_;
    delete qtTranslator_;
}

tFileXs *tLanguage::fileXs() const
{
    return owner ? owner->fileXs() : nullptr;
}

// Both translators are uninstalled on every call, so install(true) on the installed language
// reloads its files from scratch.
bool tLanguage::install(bool on)
{
    // Never reload while installed: the live translators read the bytes that
    // a reload would replace.
    uninstallOne(appTranslator_, appData, appInstalled_);
    uninstallOne(qtTranslator_, qtData, qtInstalled_);
    if (!on)
        return true;

    // English has empty file names, so installing it leaves no translator in place and returns
    // false.
    appInstalled_ = installOne(appQmFile_, false, appTranslator_, appData);
    qtInstalled_ = installOne(qtQmFile_, qtQmFileOptional, qtTranslator_, qtData);
    return appInstalled_ || qtInstalled_;
}

bool tLanguage::installOne(const QString &fileName, bool optional, Translator *&translator,
                           QByteArray &data)
{
    // The old bytes are dropped first, so a failed load leaves none behind.
    data.clear();
    tFileXs *xs = fileXs();
    // Without file access or a file name nothing is loaded, and the built-in copy is not tried
    // either.
    if (!xs || fileName.isEmpty())
        return false;

    data = xs->loadLangData(fileName);
    // An empty result counts as missing. The warning is left out only for an optional catalogue,
    // but the built-in copy is tried in both cases.
    if (data.isEmpty()) {
        if (!optional)
            warningLine(QStringLiteral("Warning .. translation file %1 is missing, its texts stay in English")
                            .arg(fileName));
        // The program carries the messages about a missing or unusable data
        // file, so that those at least are in the user's language.
        QFile carried(QStringLiteral(":/lang/") + fileName);
        if (!carried.open(QIODevice::ReadOnly))
            return false;
        data = carried.readAll();
    }
    // load takes an int length, so data above INT_MAX is refused rather than passed on truncated.
    const bool loaded = data.size() <= INT_MAX
        && translator->load(reinterpret_cast<const uchar *>(data.constData()), int(data.size()));
    if (!loaded) {
        // A fresh translator, so that nothing can point into the bytes dropped here.
        delete translator;
        translator = new Translator;
        data.clear();
        warningLine(QStringLiteral("Warning .. translation file %1 cannot be loaded, its texts stay in English")
                        .arg(fileName));
        return false;
    }
    // Installed only after a successful load; the caller stores the result in its installed flag.
    QCoreApplication::installTranslator(translator);
    return true;
}

void tLanguage::uninstallOne(Translator *&translator, QByteArray &data, bool &installed)
{
    // Remove, then destroy (Qt 6 translators cannot be emptied), then drop the bytes.
    if (installed)
        QCoreApplication::removeTranslator(translator);
    installed = false;
    // A translator that never loaded anything and holds no bytes is kept as it is; any other is
    // replaced by a fresh one.
    if (!translator->isEmpty() || !data.isEmpty()) {
        delete translator;
        translator = new Translator;
    }
    data.clear();
}

// ---------------------------------------------------------------------------

tLanguageManager::tLanguageManager(tApplication *app)
    : tLanguageManager(app, SystemLanguageLater{})
{
    // The delegated constructor builds the languages; the system language is installed only here.
    selectSystemLanguage();
}

tLanguageManager::tLanguageManager(tApplication *app, tFileXs *fileXs)
    : tLanguageManager(app, SystemLanguageLater{})
{
    // Set before selecting, so the system language's files come through the given file access.
    fileXsOverride = fileXs;
    selectSystemLanguage();
}

tLanguageManager::tLanguageManager(tApplication *app, SystemLanguageLater)
    : app(app)
{
    setObjectName(QStringLiteral("tLanguageMan"));
    // Afterwards current is English with nothing installed, and no signal has been sent.
    buildLanguages();
}

void tLanguageManager::selectSystemLanguage()
{
    // No window exists yet, so the signal reaches nobody.
    if (tLanguage *system = findLanguage(systemLanguageName()))
        setLanguage(system);
}

tLanguageManager::~tLanguageManager()
{
    clearLanguages();
}

void tLanguageManager::buildLanguages()
{
    // Deletes any earlier languages (each destructor uninstalls its translators) and clears
    // current and default before adding the new ones.
    clearLanguages();
    // The locale numbers are only keys in memory; nothing stores them.
    defaultLanguage = addLanguage(QStringLiteral("English"), QStringLiteral("en"), QLocale::English,
                                  QString(), QString());
    tLanguage *irish = addLanguage(QStringLiteral("Gaeilge"), QStringLiteral("ga"), QLocale::Irish,
                                   QStringLiteral("Quorvia_ga.qm"), QStringLiteral("qt_ga.qm"));
    // Qt ships no Irish catalogue: Qt's own texts stay English in Irish.
    irish->setQtQmFileOptional(true);
    addLanguage(QStringLiteral("Deutsch"), QStringLiteral("de"), QLocale::German,
                QStringLiteral("Quorvia_de.qm"), QStringLiteral("qt_de.qm"));
    addLanguage(QStringLiteral("Français"), QStringLiteral("fr"), QLocale::French,
                QStringLiteral("Quorvia_fr.qm"), QStringLiteral("qt_fr.qm"));
    addLanguage(QStringLiteral("Español"), QStringLiteral("es"), QLocale::Spanish,
                QStringLiteral("Quorvia_es.qm"), QStringLiteral("qt_es.qm"));
    addLanguage(QStringLiteral("Português"), QStringLiteral("pt"), QLocale::Portuguese,
                QStringLiteral("Quorvia_pt.qm"), QStringLiteral("qt_pt.qm"));
    // Set without installing; English loads no files in any case.
    current = defaultLanguage;
}

tLanguage *tLanguageManager::addLanguage(const QString &name, const QString &code, int localeLanguage,
                                         const QString &appQmFile, const QString &qtQmFile)
{
    // A name already present is replaced. The pointers that name the old language are cleared
    // first, so they do not dangle once it is deleted.
    auto *language = new tLanguage(this, localeLanguage, name, code, appQmFile, qtQmFile);
    if (tLanguage *old = languages.value(name)) {
        if (current == old)
            current = nullptr;
        if (defaultLanguage == old)
            defaultLanguage = nullptr;
        delete old;
    }
    languages.insert(name, language);
    return language;
}

void tLanguageManager::clearLanguages()
{
    current = nullptr;
    defaultLanguage = nullptr;
    qDeleteAll(languages);
    languages.clear();
}

QStringList tLanguageManager::languageNames() const
{
    return languages.keys();
}

tLanguage *tLanguageManager::findLanguage(const QString &name) const
{
    return languages.value(name, nullptr);
}

tLanguage *tLanguageManager::findLanguageByCode(const QString &code) const
{
    // A linear scan in name order; if two languages share a code, the first by name wins.
    for (tLanguage *language : languages)
        if (language->code() == code)
            return language;
    return nullptr;
}

int tLanguageManager::localeNumberOfCode(const QString &code) const
{
    const tLanguage *language = findLanguageByCode(code);
    // Gives -1 for an unknown code, which tLangText treats as nothing to store.
    return language ? language->localeLanguage() : -1;
}

int tLanguageManager::currentLocaleNumber() const
{
    return current ? current->localeLanguage() : -1;
}

QString tLanguageManager::currentName() const
{
    return current ? current->name() : QString();
}

QString tLanguageManager::currentCode() const
{
    return current ? current->code() : QString();
}

QString tLanguageManager::defaultLanguageName() const
{
    return defaultLanguage ? defaultLanguage->name() : QStringLiteral("English");
}

QString tLanguageManager::systemLanguageName() const
{
    // Compared with each language's stored QLocale number. For example, an Irish system locale
    // gives "Gaeilge"; a locale with no matching language gives the default name, or "English"
    // when there is no default.
    const int system = QLocale::system().language();
    for (const tLanguage *language : languages)
        if (language->localeLanguage() == system)
            return language->name();
    return defaultLanguageName();
}

void tLanguageManager::setLanguage(tLanguage *language)
{
    // A null language changes nothing but still sends sigLanguageChanged. The old translators are
    // removed before the new ones load, and current moves even when the new install loads nothing.
    if (language) {
        if (current)
            current->install(false);
        language->install(true);
        current = language;
    }
    retranslate();
}

void tLanguageManager::setLanguageByName(const QString &name)
{
    setLanguage(findLanguage(name));
}

void tLanguageManager::slotCbSetLang(const QString &name)
{
    // Applies the pick at once, so the chooser's own texts change with it.
    setLanguageByName(name);
    updateChooserLabel();
}

void tLanguageManager::updateChooserLabel()
{
    // The pointers are set only while the chooser is open; at any other time nothing here happens.
    if (chooserLabel)
        chooserLabel->setText(QCoreApplication::translate("SettingsDialog", "Language") + QStringLiteral(":"));
    // The button and the caption follow the pick as the label does.
    if (chooserOk)
        chooserOk->setText(QCoreApplication::translate("QPushButton", "Ok"));
    if (chooserLabel && chooserLabel->window())
        chooserLabel->window()->setWindowTitle(QCoreApplication::translate("SettingsDialog", "Language"));
}

void tLanguageManager::retranslate()
{
    emit sigLanguageChanged();
}

tFileXs *tLanguageManager::fileXs() const
{
    if (fileXsOverride)
        return fileXsOverride;
    return app ? app->fileXs() : nullptr;
}

void tLanguageManager::chooseLanguage()
{
    const QStringList names = languageNames();
    const QString systemName = systemLanguageName();

    QDialog dialog(nullptr);
    dialog.resize(200, 100);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(10);

    auto *row = new QHBoxLayout;
    auto *iconLabel = new QLabel(&dialog);
    if (app && app->iconManager())
        iconLabel->setPixmap(app->iconManager()->pixmap(25));
    row->addWidget(iconLabel);
    auto *textLabel = new QLabel(&dialog);
    row->addWidget(textLabel);
    row->addStretch();
    layout->addLayout(row);

    auto *combo = new QComboBox(&dialog);
    combo->setObjectName(QStringLiteral("CbLangMan"));
    combo->setEditable(false);
    // Entries follow the map's name order, whatever the system language is.
    combo->addItems(names);
    layout->addWidget(combo);

    auto *ok = new QPushButton(QCoreApplication::translate("QPushButton", "Ok"), &dialog);
    ok->setObjectName(QStringLiteral("ButtOk"));
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    chooserLabel = textLabel;
    chooserOk = ok;
    updateChooserLabel();

    connect(combo, &QComboBox::textActivated, this, &tLanguageManager::slotCbSetLang);
    // textActivated fires only on user choices, so the preselection applies the system language
    // itself, and the chooser opens in that language.
    const int systemIndex = combo->findText(systemName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (systemIndex >= 0) {
        combo->setCurrentIndex(systemIndex);
        slotCbSetLang(systemName);
    }

    // The start-up wait cursor would hide that the dialog wants an answer.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    const int result = dialog.exec();
    QGuiApplication::restoreOverrideCursor();

    // Without a Cancel button, a rejection (Escape, close box) means the
    // system's language, whatever was picked meanwhile.
    const QString name = result == QDialog::Accepted ? combo->currentText() : systemName;
    // The widgets are forgotten before the choice is applied, so a later updateChooserLabel never
    // touches them once the dialog is destroyed.
    chooserLabel = nullptr;
    chooserOk = nullptr;
    // The name is applied again even when the combo already applied it, so the language is
    // reinstalled and the signal is sent once more. An unknown name falls back to the system
    // language; if that is missing too, only the signal is sent.
    if (tLanguage *language = findLanguage(name))
        setLanguage(language);
    else
        setLanguageByName(systemName);
}
