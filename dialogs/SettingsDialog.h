// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class MapWidget;
class tApplication;
class tHButtLayout;
class tLanguageManager;
class tSoundManager;
class tStyleManager;

// The controls of the six user settings. Each control applies its setting at
// once through the object that owns it (style, language, sound managers and
// the map view); the values in force when the dialog opened are remembered so
// that Cancel can put them back.
class SettingsWidget : public QWidget
{
    Q_OBJECT
public:
    SettingsWidget(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr,
                   Qt::WindowFlags flags = Qt::WindowFlags());

    // The controls show the settings in force.
    void fillControls();
    void rememberValues();
    // Applies the remembered values again.
    void restoreValues();
    void applyValues(const QString &style, bool animation, const QString &lang, bool hideNonLev,
                     const QString &buttSize, bool sound);
    void updateTexts();

    // The owners of the settings; null when the application object (or the
    // main window) is missing.
    tStyleManager *styleManager() const;
    tLanguageManager *languageManager() const;
    tSoundManager *soundManager() const;
    MapWidget *mapWidget() const;

public slots:
    void slotSetStyle(const QString &name);
    void slotSetLang(const QString &name);
    void slotSetButtSize(const QString &name);
    void slotSetAnimation(bool on);
    void slotSetSound(bool on);
    void slotSetHideNonLev(bool on);

private:
    void createConnections();

    tApplication *app; // not owned
    QComboBox *cBoxStyle;
    QComboBox *cBoxLang;
    QComboBox *cBoxButtSize;
    QCheckBox *animationCb;
    QCheckBox *soundCb;
    QCheckBox *hideNonLevCb;
    QLabel *styleTxtLab;
    QLabel *styleIconLab;
    QLabel *buttSizeTxtLab;
    QLabel *langTxtLab;
    QLabel *langIconLab;

    QString savedStyle;
    QString savedLang;
    QString savedButtSize;
    bool savedAnimation = true;
    bool savedHideNonLev = true;
    bool savedSound = true;

    QVBoxLayout *mainLayout;
    QVBoxLayout *frameLayout;
    QHBoxLayout *styleLayout;
    QHBoxLayout *langLayout;
    QHBoxLayout *buttSizeLayout;
    QFrame *frame;
};

// The settings dialog: the settings widget with Ok (keep the changes) and
// Cancel (put back the settings of the opening).
class SettingsDialog : public QDialog
{
    Q_OBJECT
public:
    SettingsDialog(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr,
                   bool modal = false, Qt::WindowFlags flags = Qt::WindowFlags());

    // Shows the settings in force, remembers them and runs the dialog.
    // Without an application object it opens nothing and gives Rejected.
    int execSettings();
    void updateTexts();
    SettingsWidget *settingsWidget() const { return settingsWidget_; }

public slots:
    void done(int result) override;

private:
    tApplication *app; // not owned
    SettingsWidget *settingsWidget_;
    QPushButton *buttOk;
    QPushButton *buttCancel;
    tHButtLayout *buttLayout;
    QVBoxLayout *mainLayout;
};
