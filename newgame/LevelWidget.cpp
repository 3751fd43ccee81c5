// SPDX-License-Identifier: GPL-3.0-or-later
#include "newgame/LevelWidget.h"

#include "game/Game.h"
#include "game/GameControl.h"
#include "app/MainWidget.h"
#include "app/application.h"
#include "model/Level.h"
#include "model/LevelManager.h"
#include "services/HelpTexts.h"
#include "services/IconManager.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

LevelWidget::EditLevelsHook &editLevelsHook()
{
    static LevelWidget::EditLevelsHook hook;
    return hook;
}

QIcon iconSet(tApplication *app, int number)
{
    tIconManager *icons = app ? app->iconManager() : nullptr;
    return icons ? icons->iconSet(number) : QIcon();
}

} // namespace

ListBoxPixmap::ListBoxPixmap(const QPixmap &pixmap, const QString &text)
    : QStandardItem(text), pixmap_(pixmap)
{
    if (!pixmap.isNull())
        setIcon(QIcon(pixmap));
    setEditable(false);
}

LevelWidgetCBoxBase::LevelWidgetCBoxBase(tApplication *app, QWidget *parent, const char *name)
    : QComboBox(parent), app(app)
{
    setObjectName(QString::fromLatin1(name));
    // A long name (levels are named by the user) must not stretch the
    // dialog over the screen: the combo asks for room for a few words and
    // elides what does not fit; the list shows the names in full.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(28);
    // A choice by the user continues the chain as a fill does.
    connect(this, &QComboBox::textActivated, this, &LevelWidgetCBoxBase::sigActivated);
}

void LevelWidgetCBoxBase::initStyleOption(QStyleOptionComboBox *option) const
{
    QComboBox::initStyleOption(option);
    if (!option || option->currentText.isEmpty())
        return;
    QRect room = style()->subControlRect(QStyle::CC_ComboBox, option, QStyle::SC_ComboBoxEditField, this);
    if (!option->currentIcon.isNull())
        room.setLeft(room.left() + option->iconSize.width() + 4);
    option->currentText = fontMetrics().elidedText(option->currentText, Qt::ElideRight, qMax(0, room.width() - 2));
}

bool LevelWidgetCBoxBase::selectText(const QString &text)
{
    int index = -1;
    for (int i = count() - 1; i >= 0; --i) {
        if (itemText(i) == text) {
            index = i;
            break;
        }
    }
    const bool found = index >= 0;
    setCurrentIndex(found ? index : count() - 1);
    emit sigActivated(currentText());
    return found;
}

bool LevelWidgetCBoxBase::reselect()
{
    return selectText(remembered);
}

void LevelWidgetCBoxBase::selectLast()
{
    setCurrentIndex(count() - 1);
}

LevelWidgetCBoxLevel::LevelWidgetCBoxLevel(tApplication *app, QWidget *parent, const char *name)
    : LevelWidgetCBoxPtr<tLevelManager, tLevel>(app, &tLevelManager::levels, &tLevel::name, parent, name)
{
}

QPixmap LevelWidgetCBoxLevel::entryPixmap(tLevel *level) const
{
    const QPixmap *picture = level ? level->pixmap() : nullptr;
    return picture ? *picture : QPixmap();
}

LevelWidgetCBoxRegion::LevelWidgetCBoxRegion(tApplication *app, QWidget *parent, const char *name)
    : LevelWidgetCBoxPtr<tLevel, tLevelMap>(app, &tLevel::mapList, &tLevelMap::name, parent, name)
{
}

LevelWidget::LevelWidget(tApplication *app, QWidget *parent, const char *name, Qt::WindowFlags flags)
    : QWidget(parent, flags), app(app)
{
    setObjectName(QString::fromLatin1(name));

    gbMap = new QGroupBox(this);
    gbMap->setObjectName(QStringLiteral("GbMap"));
    labLevel = new QLabel(gbMap);
    labLevel->setObjectName(QStringLiteral("LabLevel"));
    cbLevel = new LevelWidgetCBoxLevel(app, gbMap, "CbLevel");
    editLevelsButt = new QPushButton(gbMap);
    editLevelsButt->setObjectName(QStringLiteral("EditLevelsButt"));
    editLevelsButt->setIcon(iconSet(app, 14));
    labRegion = new QLabel(gbMap);
    labRegion->setObjectName(QStringLiteral("LabRegion"));
    labRegion->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    cbRegion = new LevelWidgetCBoxRegion(app, gbMap, "CbRegion");
    cbRegion->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    labFeature = new QLabel(gbMap);
    labFeature->setObjectName(QStringLiteral("LabFeature"));
    cbFeature = new LevelWidgetCBoxFeature(app, &tLevelMap::featureList, &tLevelMapFeature::featureName, gbMap,
                                           "CbFeature");
    workSheetsButt = new QPushButton(gbMap);
    workSheetsButt->setObjectName(QStringLiteral("WorkSheetsButt"));
    workSheetsButt->setIcon(iconSet(app, 15));
    labNumQ = new QLabel(gbMap);
    labNumQ->setObjectName(QStringLiteral("LabNumQ"));
    cbNumQ = new LevelWidgetCBoxNumQ(app, &tLevelMapFeature::itemList, gbMap, "CbNumQ");
    cbMax = new QCheckBox(gbMap);
    cbMax->setObjectName(QStringLiteral("CbMax"));

    // "use Maximum" is on until the user turns it off.
    cbNumQ->setUseMaximum(true);
    cbMax->setChecked(true);
    slotCbMaxToggled(true);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(gbMap);
    grid = new QGridLayout(gbMap);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setSpacing(5);
    grid->setColumnStretch(1, 2);
    grid->addWidget(labLevel, 0, 0);
    grid->addWidget(cbLevel, 0, 1);
    grid->addWidget(editLevelsButt, 0, 2);
    grid->addWidget(labRegion, 1, 0);
    grid->addWidget(cbRegion, 1, 1);
    grid->addWidget(labFeature, 2, 0);
    grid->addWidget(cbFeature, 2, 1);
    grid->addWidget(workSheetsButt, 2, 2);
    grid->addWidget(labNumQ, 3, 0);
    grid->addWidget(cbNumQ, 3, 1);
    grid->addWidget(cbMax, 3, 2);

    connect(cbLevel, &LevelWidgetCBoxBase::sigActivated, this, &LevelWidget::slotCbActivatedLevel);
    connect(cbRegion, &LevelWidgetCBoxBase::sigActivated, this, &LevelWidget::slotCbActivatedRegion);
    connect(cbFeature, &LevelWidgetCBoxBase::sigActivated, this, &LevelWidget::slotCbActivatedFeature);
    connect(cbNumQ, &LevelWidgetCBoxBase::sigActivated, this, &LevelWidget::slotCbActivatedNumQ);
    connect(editLevelsButt, &QPushButton::clicked, this, &LevelWidget::slotEditLevels);
    connect(workSheetsButt, &QPushButton::clicked, this, &LevelWidget::slotWorkSheets);
    connect(cbMax, &QCheckBox::toggled, this, &LevelWidget::slotCbMaxToggled);
    for (QComboBox *combo : {static_cast<QComboBox *>(cbFeature), static_cast<QComboBox *>(cbNumQ)})
        connect(combo, &QComboBox::currentTextChanged, this,
                [this] { emit sigPlayableChanged(canCreateGame()); });

    languageChange();
}

void LevelWidget::languageChange()
{
    gbMap->setTitle(QCoreApplication::translate("NewGameDialog", "Map", "QGroupBox"));
    labLevel->setText(QCoreApplication::translate("NewGameDialog", "Level", "QLabel"));
    editLevelsButt->setText(QCoreApplication::translate("NewGameDialog", "Edit Levels", "QPushButton"));
    labRegion->setText(QCoreApplication::translate("NewGameDialog", "Region", "QLabel"));
    labFeature->setText(QCoreApplication::translate("NewGameDialog", "Feature", "QLabel"));
    workSheetsButt->setText(QCoreApplication::translate("NewGameDialog", "Worksheet", "QPushButton"));
    labNumQ->setText(QCoreApplication::translate("NewGameDialog", "Num Questions", "QLabel"));
    cbMax->setText(QCoreApplication::translate("NewGameDialog", "use Maximum", "QCheckBox"));

    setHelpTexts(labLevel, 1);
    setHelpTexts(cbLevel, 1);
    setHelpTexts(labRegion, 2);
    setHelpTexts(cbRegion, 2);
    setHelpTexts(labFeature, 3);
    setHelpTexts(cbFeature, 3);
    setHelpTexts(labNumQ, 4);
    setHelpTexts(cbNumQ, 4);
    setHelpTexts(cbMax, 5);
    setHelpTexts(editLevelsButt, 6);
    setHelpTexts(workSheetsButt, 7);
}

bool LevelWidget::setLevelManager(tLevelManager *levelManager)
{
    if (!levelManager)
        return false;
    cbLevel->setOwner(levelManager);
    return true;
}

tGame *LevelWidget::createGame(int type, tPlayerInfo *player)
{
    const int number = cbNumQ->number();
    tLevelMapFeature *feature = cbFeature->currentItem();
    tLevel *level = cbLevel->currentItem();
    tGameControl *controller = app ? app->gameControl() : nullptr;

    tGame *game = nullptr;
    if (type == 1) {
        if (!feature)
            return nullptr;
        game = new tGameSm(controller, player, feature, number);
    } else if (type == 0) {
        if (!level)
            return nullptr;
        game = new tGameGs(controller, player, level);
    } else {
        return nullptr;
    }
    if (controller)
        controller->addGame(game);
    return game;
}

tLevel *LevelWidget::currentLevel() const
{
    return cbLevel->currentItem();
}

tLevelMap *LevelWidget::currentLevelMap() const
{
    return cbRegion->currentItem();
}

tLevelMapFeature *LevelWidget::currentFeature() const
{
    return cbFeature->currentItem();
}

int LevelWidget::numberOfQuestions() const
{
    return cbNumQ->number();
}

bool LevelWidget::canCreateGame() const
{
    return cbFeature->currentItem() && cbNumQ->number() > 0;
}

void LevelWidget::selectLevel(tLevel *level)
{
    cbLevel->selectItem(level);
}

void LevelWidget::setEditLevelsHook(EditLevelsHook hook)
{
    editLevelsHook() = std::move(hook);
}

void LevelWidget::slotCbActivatedLevel(const QString &)
{
    cbRegion->setOwner(cbLevel->currentItem());
    cbLevel->setFocus();
}

void LevelWidget::slotCbActivatedRegion(const QString &)
{
    cbFeature->setOwner(cbRegion->currentItem());
    cbRegion->setFocus();
}

void LevelWidget::slotCbActivatedFeature(const QString &)
{
    cbNumQ->setOwner(cbFeature->currentItem());
    cbFeature->setFocus();
}

void LevelWidget::slotCbActivatedNumQ(const QString &)
{
    cbNumQ->setFocus();
    cbMax->setChecked(false);
}

void LevelWidget::slotCbMaxToggled(bool on)
{
    cbNumQ->setUseMaximum(on);
    cbNumQ->setEnabled(!on);
}

void LevelWidget::slotEditLevels()
{
    const EditLevelsHook hook = editLevelsHook();
    if (!hook)
        return;
    tLevel *chosen = hook(app, this, currentLevel());
    setLevelManager(app ? app->levelManager() : nullptr);
    if (chosen)
        selectLevel(chosen);
}

void LevelWidget::slotWorkSheets()
{
    MainWidget *main = app ? app->mainWidget() : nullptr;
    if (main)
        main->slotWorkSheets(cbFeature->currentItem());
}
