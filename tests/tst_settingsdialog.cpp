// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as the user runs it from the main window: every control
// changes its setting at once, Cancel (button or Escape) puts back every
// setting of the opening, Ok keeps them, and each opening shows the values in
// force.
#include "app/MainWidget.h"
#include "mapview/MapWidget.h"
#include "mapview/MapWidgetItem.h"
#include "app/application.h"
#include "dialogs/SettingsDialog.h"
#include "look/StyleManager.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "services/HelpTexts.h"
#include "services/LanguageManager.h"
#include "services/SoundManager.h"
#include "testsupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// Translates the dialog's caption and one check box as a German catalogue
// would, while German is the current language (the fixture has no catalogues).
class GermanWhileCurrent : public QTranslator
{
public:
    explicit GermanWhileCurrent(tLanguageManager *languages) : languages(languages) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (languages->currentCode() != QLatin1String("de") || qstrcmp(context, "SettingsDialog") != 0)
            return QString();
        if (qstrcmp(source, "Settings") == 0)
            return QStringLiteral("Einstellungen");
        if (qstrcmp(source, "Use Sound Effects") == 0)
            return QStringLiteral("Klangeffekte verwenden");
        return QString();
    }

private:
    tLanguageManager *languages;
};

// A snapshot of the six settings, as their owners hold them.
struct Settings {
    QString styleKey;
    QString language;
    QString buttSize;
    bool animation = false;
    bool sound = false;
    bool hideNonLev = false;
    bool operator==(const Settings &o) const
    {
        return styleKey == o.styleKey && language == o.language && buttSize == o.buttSize &&
               animation == o.animation && sound == o.sound && hideNonLev == o.hideNonLev;
    }
};

char *toString(const Settings &s)
{
    return QTest::toString(QStringLiteral("style %1, language %2, size %3, flash %4, sound %5, hide %6")
                               .arg(s.styleKey, s.language, s.buttSize)
                               .arg(s.animation)
                               .arg(s.sound)
                               .arg(s.hideNonLev));
}

// Picks the entry as the user does: opens the list and clicks the entry.
void pick(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->showPopup();
    QAbstractItemView *view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex modelIndex = view->model()->index(index, box->modelColumn(), view->rootIndex());
    view->scrollTo(modelIndex);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(modelIndex).center());
    QTRY_VERIFY(!view->window()->isVisible());
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<tApplication> app;
    MainWidget *main = nullptr;
    MapWidget *map = nullptr;
    SettingsDialog *dialog = nullptr;
    Settings initial;

    Settings current() const
    {
        Settings s;
        s.styleKey = app->styleManager()->currentStyleKey();
        s.language = app->languageManager()->currentName();
        s.buttSize = map->buttSizeName();
        s.animation = map->useButtAnimation();
        s.sound = app->soundManager()->isEnabled();
        s.hideNonLev = map->hideNonLev();
        return s;
    }

    template <typename T>
    T *control(const char *name) const
    {
        return dialog->findChild<T *>(QString::fromLatin1(name));
    }

    // Opens the dialog from the main window, runs `steps` while it is open,
    // then closes it with the button (or Escape when button is empty).
    // Returns whether the dialog was accepted.
    bool run(const std::function<void()> &steps, const QString &button)
    {
        bool ran = false;
        testsupport::onNextModal([&](QWidget *modal) {
            ran = modal == dialog;
            if (ran)
                steps();
            if (button.isEmpty())
                QTest::keyClick(modal, Qt::Key_Escape);
            else if (auto *b = modal->findChild<QPushButton *>(button))
                b->click();
        });
        const int result = dialog->execSettings();
        // Must not stay open whatever went wrong inside.
        [&] { QVERIFY(ran); }();
        return result == QDialog::Accepted;
    }

    tLevelMapFeature *towns() const
    {
        tLevel *level = app->levelManager()->findLevel(QStringLiteral("0"));
        if (!level)
            return nullptr;
        for (tLevelMap *m : level->mapList())
            for (tLevelMapFeature *f : m->featureList())
                if (f->levelMap()->idString() == QLatin1String("TL") && f->capIdString() == QLatin1String("TOWN"))
                    return f;
        return nullptr;
    }

    MapWidgetItem *outsideLevel() const
    {
        for (MapWidgetItem *item : map->items())
            if (!item->inLevel())
                return item;
        return nullptr;
    }

    QString otherStyleName() const
    {
        const QString shown = app->styleManager()->currentDisplayName();
        for (const QString &name : app->styleManager()->offeredStyles())
            if (name != shown)
                return name;
        return QString();
    }

private slots:
    void initTestCase()
    {
        const QString userDb = testsupport::freshHome() + "/Zevuze.sq";
        app = testsupport::startApplication(testsupport::fixtureDbPath(), userDb);
        QVERIFY(app && app->mainWidget() && app->styleManager() && app->languageManager() &&
                app->soundManager() && app->levelManager());
        main = app->mainWidget();
        map = main->mapWidget();
        QVERIFY(map);
        dialog = main->findChild<SettingsDialog *>(QStringLiteral("SettingsDlg"));
        QVERIFY(dialog);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        tLevelMapFeature *feature = towns();
        QVERIFY(feature);
        map->setMapFtr(feature);
        QVERIFY(outsideLevel());
        initial = current();
    }

    // Each test starts from the settings of start-up.
    void init()
    {
        app->languageManager()->setLanguageByName(initial.language);
        app->styleManager()->setStyle(initial.styleKey);
        map->setButtSizeName(initial.buttSize);
        map->slotUseButtAnimation(initial.animation);
        map->setHideNonLev(initial.hideNonLev);
        app->soundManager()->setEnabled(initial.sound);
        QCOMPARE(current(), initial);
    }

    void buildsTheNamedControls()
    {
        QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(main));
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QVERIFY(dialog->windowFlags() & Qt::WindowContextHelpButtonHint);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QVERIFY(control<SettingsWidget>("SettingsWidget"));
        for (const char *name : {"CBoxStyle", "CBoxLang", "CBoxButtSize"})
            QVERIFY2(control<QComboBox>(name), name);
        for (const char *name : {"AnimationCb", "SoundCb", "HideNonLevCb"})
            QVERIFY2(control<QCheckBox>(name), name);
        QCOMPARE(control<QLabel>("ButtSizeTxtLab")->text(), QStringLiteral("Size of Map Buttons"));
        QCOMPARE(control<QPushButton>("ButtOk")->text(), QStringLiteral("Ok"));
        QCOMPARE(control<QPushButton>("ButtCancel")->text(), QStringLiteral("Cancel"));
        QCOMPARE(control<QCheckBox>("AnimationCb")->text(), QStringLiteral("Flash Incorrect Answers"));
        QCOMPARE(control<QCheckBox>("SoundCb")->text(), QStringLiteral("Use Sound Effects"));
        QCOMPARE(control<QCheckBox>("HideNonLevCb")->text(),
                 QStringLiteral("Hide any map items not in current level"));
    }

    void offersTheChoicesOfTheOwners()
    {
        auto items = [](QComboBox *box) {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };
        QCOMPARE(items(control<QComboBox>("CBoxButtSize")), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(items(control<QComboBox>("CBoxLang")), app->languageManager()->languageNames());
        QCOMPARE(items(control<QComboBox>("CBoxStyle")), app->styleManager()->offeredStyles());
    }

    void helpTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        QTest::newRow("dialog") << "SettingsDlg" << 43;
        QTest::newRow("ok") << "ButtOk" << 44;
        QTest::newRow("cancel") << "ButtCancel" << 45;
        QTest::newRow("style") << "CBoxStyle" << 46;
        QTest::newRow("language") << "CBoxLang" << 47;
        QTest::newRow("flashing") << "AnimationCb" << 48;
        QTest::newRow("sound") << "SoundCb" << 49;
        QTest::newRow("hiding") << "HideNonLevCb" << 50;
    }
    void helpTexts()
    {
        QFETCH(QString, name);
        QFETCH(int, id);
        QWidget *w = name == dialog->objectName() ? dialog : dialog->findChild<QWidget *>(name);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), helpText(id, true));
        if (!helpText(id, false).isEmpty())
            QCOMPARE(w->whatsThis(), helpText(id, false));
    }

    // A check box applies each toggle at once; Ok keeps it, Cancel and Escape
    // put the value of the opening back.
    void checkBoxAppliesLive_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("button");
        for (const char *box : {"AnimationCb", "SoundCb", "HideNonLevCb"}) {
            QTest::newRow(qPrintable(QString("%1 ok").arg(box))) << box << "ButtOk";
            QTest::newRow(qPrintable(QString("%1 cancel").arg(box))) << box << "ButtCancel";
            QTest::newRow(qPrintable(QString("%1 escape").arg(box))) << box << "";
        }
    }
    void checkBoxAppliesLive()
    {
        QFETCH(QString, box);
        QFETCH(QString, button);
        auto value = [&] {
            if (box == "AnimationCb")
                return map->useButtAnimation();
            if (box == "SoundCb")
                return app->soundManager()->isEnabled();
            return map->hideNonLev();
        };
        const bool before = value();
        bool shownBefore = !before;
        bool live = before;
        bool outsideShown = false;
        const bool accepted = run([&] {
            auto *cb = dialog->findChild<QCheckBox *>(box);
            shownBefore = cb->isChecked();
            QTest::mouseClick(cb, Qt::LeftButton, Qt::NoModifier, QPoint(5, cb->height() / 2));
            live = value();
            outsideShown = outsideLevel()->isShown();
        }, button);
        QCOMPARE(accepted, button == "ButtOk");
        QCOMPARE(shownBefore, before);
        QCOMPARE(live, !before);
        if (box == "HideNonLevCb")
            QCOMPARE(outsideShown, before); // the items outside the level follow at once
        QCOMPARE(value(), accepted ? !before : before);
        if (box == "HideNonLevCb")
            QCOMPARE(outsideLevel()->isShown(), !value());
        Settings expected = initial;
        expected.animation = box == "AnimationCb" ? value() : initial.animation;
        expected.sound = box == "SoundCb" ? value() : initial.sound;
        expected.hideNonLev = box == "HideNonLevCb" ? value() : initial.hideNonLev;
        QCOMPARE(current(), expected);
    }

    void buttonSizeResizesTheSquares_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("button");
        QTest::newRow("1 ok") << "1" << 10 << "ButtOk";
        QTest::newRow("5 ok") << "5" << 18 << "ButtOk";
        QTest::newRow("2 cancel") << "2" << 12 << "ButtCancel";
        QTest::newRow("4 escape") << "4" << 16 << "";
    }
    void buttonSizeResizesTheSquares()
    {
        QFETCH(QString, size);
        QFETCH(int, pixels);
        QFETCH(QString, button);
        MapWidgetItem *item = map->items().first();
        const QSizeF before = item->rect()->rect().size();
        QSizeF live;
        QString shownFirst;
        const bool accepted = run([&] {
            auto *box = control<QComboBox>("CBoxButtSize");
            shownFirst = box->currentText();
            pick(box, size);
            live = item->rect()->rect().size();
        }, button);
        QCOMPARE(shownFirst, initial.buttSize);
        QCOMPARE(live, QSizeF(pixels, pixels));
        QCOMPARE(map->buttSizeName(), accepted ? size : initial.buttSize);
        QCOMPARE(item->rect()->rect().size(), accepted ? QSizeF(pixels, pixels) : before);

        // The next opening shows the size in force.
        QString shownNext;
        run([&] { shownNext = control<QComboBox>("CBoxButtSize")->currentText(); }, "ButtCancel");
        QCOMPARE(shownNext, map->buttSizeName());
    }

    void styleAppliesLive_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ok") << "ButtOk";
        QTest::newRow("cancel") << "ButtCancel";
    }
    void styleAppliesLive()
    {
        QFETCH(QString, button);
        const QString other = otherStyleName();
        if (other.isEmpty())
            QSKIP("only one style on offer");
        QString liveKey, liveName;
        const bool accepted = run([&] {
            pick(control<QComboBox>("CBoxStyle"), other);
            liveKey = app->styleManager()->currentStyleKey();
            liveName = app->styleManager()->currentDisplayName();
        }, button);
        QVERIFY(liveKey != initial.styleKey);
        QCOMPARE(liveName, other);
        QCOMPARE(app->styleManager()->currentStyleKey(), accepted ? liveKey : initial.styleKey);
        QString shownNext;
        run([&] { shownNext = control<QComboBox>("CBoxStyle")->currentText(); }, "ButtCancel");
        QCOMPARE(shownNext, app->styleManager()->currentDisplayName());
    }

    // A language change relabels the dialog while it is open; Cancel returns
    // to the old language and its texts.
    void languageAppliesLive_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ok") << "ButtOk";
        QTest::newRow("cancel") << "ButtCancel";
    }
    void languageAppliesLive()
    {
        QFETCH(QString, button);
        tLanguageManager *languages = app->languageManager();
        const QString german = languages->findLanguageByCode(QStringLiteral("de"))
                                   ? languages->findLanguageByCode(QStringLiteral("de"))->name()
                                   : QString();
        QVERIFY(!german.isEmpty());
        QVERIFY(initial.language != german);
        GermanWhileCurrent translator(languages);
        QCoreApplication::installTranslator(&translator);
        QString liveName, liveCaption, liveSound;
        const bool accepted = run([&] {
            pick(control<QComboBox>("CBoxLang"), german);
            liveName = languages->currentName();
            liveCaption = dialog->windowTitle();
            liveSound = control<QCheckBox>("SoundCb")->text();
        }, button);
        const QString caption = dialog->windowTitle();
        const QString name = languages->currentName();
        languages->setLanguageByName(initial.language);
        QCoreApplication::removeTranslator(&translator);

        QCOMPARE(liveName, german);
        QCOMPARE(liveCaption, QStringLiteral("Einstellungen"));
        QCOMPARE(liveSound, QStringLiteral("Klangeffekte verwenden"));
        QCOMPARE(name, accepted ? german : initial.language);
        QCOMPARE(caption, accepted ? QStringLiteral("Einstellungen") : QStringLiteral("Settings"));
    }

    // Every setting changed in one opening: Cancel puts all of them back, Ok
    // keeps all of them, and the next opening shows them.
    void allSettingsTogether_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("ok") << "ButtOk";
        QTest::newRow("cancel") << "ButtCancel";
        QTest::newRow("escape") << "";
    }
    void allSettingsTogether()
    {
        QFETCH(QString, button);
        const QString german = app->languageManager()->findLanguageByCode(QStringLiteral("de"))->name();
        const QString style = otherStyleName();
        Settings live;
        const bool accepted = run([&] {
            if (!style.isEmpty())
                pick(control<QComboBox>("CBoxStyle"), style);
            pick(control<QComboBox>("CBoxLang"), german);
            pick(control<QComboBox>("CBoxButtSize"), "1");
            for (const char *name : {"AnimationCb", "SoundCb", "HideNonLevCb"})
                control<QCheckBox>(name)->click();
            live = current();
        }, button);
        Settings changed = initial;
        changed.styleKey = style.isEmpty() ? initial.styleKey : live.styleKey;
        changed.language = german;
        changed.buttSize = "1";
        changed.animation = !initial.animation;
        changed.sound = !initial.sound;
        changed.hideNonLev = !initial.hideNonLev;
        QCOMPARE(live, changed);
        QCOMPARE(current(), accepted ? changed : initial);

        Settings shown;
        run([&] {
            shown.styleKey = control<QComboBox>("CBoxStyle")->currentText();
            shown.language = control<QComboBox>("CBoxLang")->currentText();
            shown.buttSize = control<QComboBox>("CBoxButtSize")->currentText();
            shown.animation = control<QCheckBox>("AnimationCb")->isChecked();
            shown.sound = control<QCheckBox>("SoundCb")->isChecked();
            shown.hideNonLev = control<QCheckBox>("HideNonLevCb")->isChecked();
        }, "ButtCancel");
        Settings expected = current();
        expected.styleKey = app->styleManager()->currentDisplayName();
        QCOMPARE(shown, expected);
    }

    // Without an application object there is nothing to set: the dialog
    // builds, shows its texts and does not open.
    void withoutApplicationOpensNothing()
    {
        QWidget parent;
        SettingsDialog alone(nullptr, &parent, "SettingsDlg", false);
        QCOMPARE(alone.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(alone.settingsWidget()->mapWidget(), static_cast<MapWidget *>(nullptr));
        testsupport::ModalDismisser dismisser;
        QCOMPARE(alone.execSettings(), int(QDialog::Rejected));
        QCOMPARE(dismisser.dismissed(), 0);
        QVERIFY(!alone.isVisible());
    }

    // Over the real data, with its German catalogue: the dialog relabels
    // itself and refills the style box in German, Cancel brings English back.
    void realCatalogueRelabels()
    {
        app.reset();
        const QString userDb = testsupport::freshHome() + "/Zevuze.sq";
        app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
        QVERIFY(app && app->mainWidget() && app->languageManager() && app->styleManager());
        main = app->mainWidget();
        map = main->mapWidget();
        dialog = main->findChild<SettingsDialog *>(QStringLiteral("SettingsDlg"));
        QVERIFY(dialog);
        tLanguageManager *languages = app->languageManager();
        languages->setLanguageByName(QStringLiteral("English"));
        tLanguage *german = languages->findLanguageByCode(QStringLiteral("de"));
        QVERIFY(german);
        QString caption, sound, ok;
        QStringList styles, germanStyles;
        run([&] {
            pick(control<QComboBox>("CBoxLang"), german->name());
            caption = dialog->windowTitle();
            sound = control<QCheckBox>("SoundCb")->text();
            ok = control<QPushButton>("ButtOk")->text();
            auto *box = control<QComboBox>("CBoxStyle");
            for (int i = 0; i < box->count(); ++i)
                styles << box->itemText(i);
            germanStyles = app->styleManager()->offeredStyles();
        }, "ButtCancel");
        QCOMPARE(caption, QStringLiteral("Einstellungen"));
        QCOMPARE(sound, QStringLiteral("Soundeffekte verwenden"));
        QCOMPARE(ok, QStringLiteral("OK"));
        QCOMPARE(styles, germanStyles);
        QCOMPARE(languages->currentName(), QStringLiteral("English"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(control<QCheckBox>("SoundCb")->text(), QStringLiteral("Use Sound Effects"));
    }

    void cleanupTestCase()
    {
        app.reset();
    }
};

QUORVIA_TEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
