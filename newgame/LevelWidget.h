// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QComboBox>
#include <QPixmap>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QWidget>
#include <functional>
#include <list>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class tApplication;
class tGame;
class tLevel;
class tLevelManager;
class tLevelMap;
class tLevelMapFeature;
class tMapItem;
class tPlayerInfo;

// One entry of a picture combo's list: a picture (possibly null) beside a text.
class ListBoxPixmap : public QStandardItem
{
public:
    ListBoxPixmap(const QPixmap &pixmap, const QString &text);
    QPixmap pixmap() const { return pixmap_; }

private:
    QPixmap pixmap_;
};

// The signal part of the chooser's combo boxes (templates cannot carry
// signals). The entries are texts; which object an entry stands for is the
// business of the typed subclasses.
class LevelWidgetCBoxBase : public QComboBox
{
    Q_OBJECT
public:
    LevelWidgetCBoxBase(tApplication *app, QWidget *parent, const char *name);

    // Makes current the last entry with this text, else the last entry (none
    // in an empty combo), then emits sigActivated with the current text.
    // True when an entry had the text.
    virtual bool selectText(const QString &text);
    // Selects the remembered text again.
    virtual bool reselect();
    void rememberText() { remembered = currentText(); }
    QString rememberedText() const { return remembered; }
    // The last entry becomes current, without a signal.
    void selectLast();

signals:
    // A choice was made, by the user or by a fill; the next combo refills.
    void sigActivated(const QString &text);

protected:
    // The current entry's text elided to the room the closed combo has.
    void initStyleOption(QStyleOptionComboBox *option) const override;

    tApplication *app; // not owned
    QString remembered;
};

// A combo whose entries stand for the items of an owner's list.
template<class Owner, class Item>
class LevelWidgetCBox : public LevelWidgetCBoxBase
{
public:
    using ListFunction = std::list<Item *> (Owner::*)() const;

    LevelWidgetCBox(tApplication *app, ListFunction listFunction, QWidget *parent, const char *name)
        : LevelWidgetCBoxBase(app, parent, name), listFunction(listFunction)
    {
    }

    // Removes every entry and takes the owner's list as the item list. Without
    // an owner the item list is emptied as well, so that nothing stale stays
    // behind in it. Subclasses add the entries.
    virtual void setOwner(Owner *owner)
    {
        clear();
        if (owner)
            items = (owner->*listFunction)();
        else
            items.clear();
    }

    // The first item whose entry text is the current text; null when nothing
    // is current.
    Item *currentItem() const
    {
        if (currentIndex() < 0)
            return nullptr;
        const QString text = currentText();
        for (Item *item : items)
            if (item && entryText(item) == text)
                return item;
        return nullptr;
    }

    void selectItem(Item *item)
    {
        if (item)
            selectText(entryText(item));
    }

    const std::list<Item *> &itemList() const { return items; }

protected:
    virtual QString entryText(Item *item) const = 0;

    std::list<Item *> items; // not owned
    ListFunction listFunction;
};

// A combo that shows each item as a ListBoxPixmap entry, and chooses the
// first entry at its first fill.
template<class Owner, class Item>
class LevelWidgetCBoxPtr : public LevelWidgetCBox<Owner, Item>
{
    using Base = LevelWidgetCBox<Owner, Item>;

public:
    using TextFunction = QString (Item::*)() const;

    LevelWidgetCBoxPtr(tApplication *app, typename Base::ListFunction listFunction, TextFunction textFunction,
                       QWidget *parent, const char *name)
        : Base(app, listFunction, parent, name), textFunction(textFunction)
    {
    }

    void setOwner(Owner *owner) override
    {
        if (!firstFill) {
            this->rememberText();
            // By the entry's own record: its text may be in the old language.
            rememberedItem = this->currentIndex() >= 0 ? itemOfEntry(this->currentIndex()) : nullptr;
        }
        Base::setOwner(owner);
        if (!owner) {
            // Nothing to choose: the combos below are emptied as well, so
            // that none of them keeps the entries of an earlier choice.
            emit this->sigActivated(QString());
            return;
        }
        QSize iconSize;
        for (Item *item : this->items) {
            const QString text = item ? entryText(item) : QString();
            if (text.isEmpty())
                continue;
            const QPixmap picture = entryPixmap(item);
            if (!picture.isNull())
                iconSize = iconSize.expandedTo(picture.size());
            auto *entry = new ListBoxPixmap(picture, text);
            entry->setData(QVariant::fromValue(reinterpret_cast<quintptr>(item)), ItemRole);
            appendEntry(entry);
        }
        if (iconSize.isValid())
            this->setIconSize(iconSize);
        if (firstFill) {
            firstFill = false;
            this->setCurrentIndex(this->count() > 0 ? 0 : -1);
            emit this->sigActivated(this->currentText());
        } else {
            this->reselect();
        }
    }

    // The object chosen before when it is still offered (its name may have
    // changed with the language), else the last entry of the text chosen
    // before, else the first entry.
    bool reselect() override
    {
        int index = -1;
        if (rememberedItem) {
            for (int i = 0; i < this->count(); ++i) {
                if (itemOfEntry(i) == rememberedItem) {
                    index = i;
                    break;
                }
            }
        }
        if (index < 0) {
            for (int i = this->count() - 1; i >= 0; --i) {
                if (this->itemText(i) == this->rememberedText()) {
                    index = i;
                    break;
                }
            }
        }
        const bool found = index >= 0;
        this->setCurrentIndex(found ? index : (this->count() > 0 ? 0 : -1));
        emit this->sigActivated(this->currentText());
        return found;
    }

protected:
    QString entryText(Item *item) const override { return (item->*textFunction)(); }
    virtual QPixmap entryPixmap(Item *) const { return QPixmap(); }

    // The item an entry was made for, while it is in the item list.
    Item *itemOfEntry(int index) const
    {
        const quintptr raw = this->itemData(index, ItemRole).template value<quintptr>();
        for (Item *item : this->items)
            if (reinterpret_cast<quintptr>(item) == raw)
                return item;
        return nullptr;
    }
    enum { ItemRole = Qt::UserRole };

private:
    void appendEntry(ListBoxPixmap *entry)
    {
        // The list may be narrower than a long name: the tool tip is whole.
        entry->setToolTip(entry->text());
        if (auto *entries = qobject_cast<QStandardItemModel *>(this->model())) {
            entries->appendRow(entry);
        } else {
            this->addItem(entry->icon(), entry->text(), entry->data(ItemRole));
            delete entry;
        }
    }

    TextFunction textFunction;
    bool firstFill = true;
    // Compared only with the items of the new list, never used otherwise.
    Item *rememberedItem = nullptr;
};

// The levels of the level manager, with the picture of each level's kind.
class LevelWidgetCBoxLevel : public LevelWidgetCBoxPtr<tLevelManager, tLevel>
{
public:
    LevelWidgetCBoxLevel(tApplication *app, QWidget *parent, const char *name);

protected:
    QPixmap entryPixmap(tLevel *level) const override;
};

// The maps of a level.
class LevelWidgetCBoxRegion : public LevelWidgetCBoxPtr<tLevel, tLevelMap>
{
public:
    LevelWidgetCBoxRegion(tApplication *app, QWidget *parent, const char *name);
};

// The numbers of questions "1".."N" for the items of an owner.
template<class Owner, class Item>
class LevelWidgetCBoxNum : public LevelWidgetCBox<Owner, Item>
{
    using Base = LevelWidgetCBox<Owner, Item>;

public:
    LevelWidgetCBoxNum(tApplication *app, typename Base::ListFunction listFunction, QWidget *parent,
                       const char *name)
        : Base(app, listFunction, parent, name)
    {
    }

    // Without an owner, or for an owner without items, the one entry "0":
    // nothing can be asked.
    void setOwner(Owner *owner) override
    {
        if (number() > 0)
            this->rememberText();
        Base::setOwner(owner);
        const int n = int(this->items.size());
        if (n == 0)
            this->addItem(QStringLiteral("0"));
        for (int i = 1; i <= n; ++i)
            this->addItem(QString::number(i));
        reselect();
    }

    // With "use Maximum" the largest number is chosen, silently; otherwise
    // the remembered number, or the largest when it is no longer offered.
    bool reselect() override
    {
        if (useMaximum_) {
            this->selectLast();
            return true;
        }
        return this->selectText(this->rememberedText());
    }

    void setUseMaximum(bool on)
    {
        useMaximum_ = on;
        if (on)
            this->selectLast();
    }
    bool useMaximum() const { return useMaximum_; }

    // The current number; -1 when there is none.
    int number() const
    {
        bool ok = false;
        const int n = this->currentText().toInt(&ok, 10);
        return ok ? n : -1;
    }

protected:
    QString entryText(Item *) const override { return QString(); }

private:
    bool useMaximum_ = false;
};

using LevelWidgetCBoxFeature = LevelWidgetCBoxPtr<tLevelMap, tLevelMapFeature>;
using LevelWidgetCBoxNumQ = LevelWidgetCBoxNum<tLevelMapFeature, tMapItem>;

// The New Game dialog's chooser of level, region (map), feature and number
// of questions. Each choice refills the combos below it; a refill chooses
// again the text chosen before when it is still offered.
class LevelWidget : public QWidget
{
    Q_OBJECT
public:
    LevelWidget(tApplication *app, QWidget *parent = nullptr, const char *name = nullptr,
                Qt::WindowFlags flags = Qt::WindowFlags());

    // False for null; otherwise fills the level combo, which refills the chain.
    bool setLevelManager(tLevelManager *levelManager);
    // Type 1 a Single Map game of the chosen feature and number, type 0 a
    // Grand Slam game of the chosen level, handed to the game controller.
    // Null when nothing is chosen, and for any other type.
    tGame *createGame(int type, tPlayerInfo *player);
    tLevel *currentLevel() const;
    tLevelMap *currentLevelMap() const;
    tLevelMapFeature *currentFeature() const;
    int numberOfQuestions() const;
    // Whether the choices make a game: a feature with at least one question.
    bool canCreateGame() const;
    void selectLevel(tLevel *level);
    void languageChange();

    // The Level Editor behind "Edit Levels": runs it with the chosen level
    // and returns the level to choose afterwards (null: keep the choice).
    // Without one the button does nothing.
    using EditLevelsHook = std::function<tLevel *(tApplication *app, QWidget *parent, tLevel *current)>;
    static void setEditLevelsHook(EditLevelsHook hook);

    LevelWidgetCBoxLevel *levelCombo() const { return cbLevel; }
    LevelWidgetCBoxRegion *regionCombo() const { return cbRegion; }
    LevelWidgetCBoxFeature *featureCombo() const { return cbFeature; }
    LevelWidgetCBoxNumQ *numberCombo() const { return cbNumQ; }

signals:
    // Whether a game can be made from the current choices, after every change.
    void sigPlayableChanged(bool playable);

public slots:
    void slotDummy() {}
    void slotCbActivatedLevel(const QString &text);
    void slotCbActivatedRegion(const QString &text);
    void slotCbActivatedFeature(const QString &text);
    void slotCbActivatedNumQ(const QString &text);
    void slotCbMaxToggled(bool on);
    void slotEditLevels();
    void slotWorkSheets();

private:
    tApplication *app; // not owned
    QVBoxLayout *mainLayout = nullptr;
    QGroupBox *gbMap = nullptr;
    QGridLayout *grid = nullptr;
    QLabel *labLevel = nullptr;
    LevelWidgetCBoxLevel *cbLevel = nullptr;
    QPushButton *editLevelsButt = nullptr;
    QLabel *labRegion = nullptr;
    LevelWidgetCBoxRegion *cbRegion = nullptr;
    QLabel *labFeature = nullptr;
    LevelWidgetCBoxFeature *cbFeature = nullptr;
    QPushButton *workSheetsButt = nullptr;
    QLabel *labNumQ = nullptr;
    LevelWidgetCBoxNumQ *cbNumQ = nullptr;
    QCheckBox *cbMax = nullptr;
};
