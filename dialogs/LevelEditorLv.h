// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QSizePolicy>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <list>
#include <map>

class QKeyEvent;
class LevelEditorLv;
class LevelEditorLviFeature;
class LevelEditorLviMap;
class LevelEditorLviMapItem;
class LevelEditorWidget;
class tApplication;
class tLevel;
class tLevelManager;
class tLevelMap;
class tLevelMapFeature;
class tMap;
class tMapFeature;
class tMapItem;

// One check box entry of the Level Editor's tree. The box always sits in
// column 0; the subclasses put their text in their own column. Checking or
// unchecking an entry never touches its parent or children; a change that
// would leave the entry's list of siblings without a checked entry is refused.
class LevelEditorLvi : public QTreeWidgetItem
{
public:
    LevelEditorLvi(LevelEditorWidget *owner, QTreeWidget *parent, const QString &text, int column);
    LevelEditorLvi(LevelEditorWidget *owner, QTreeWidgetItem *parent, const QString &text, int column);

    // -1, 0 or 1 against another entry in one column (the sibling order).
    virtual int compare(const QTreeWidgetItem *other, int column) const;
    bool operator<(const QTreeWidgetItem &other) const override;
    void setData(int column, int role, const QVariant &value) override;

    // A user's toggle: the box flips, unless the rule refuses it (message).
    void activate();
    // Whether the entry or one of its siblings is checked (true for none).
    virtual bool hasCheckedSibling(bool newState = false, bool oldState = false) const;
    // A programmatic change under the rule; false (state kept) when refused.
    bool trySetState(bool on);
    void onStateChanged(bool newState, bool oldState);
    void notifyOwner();
    bool isOn() const { return checkState(0) == Qt::Checked; }
    // Sets the mark without the rule and without telling the editor.
    void setOn(bool on);
    bool isOnAndEnabled() const { return isOn() && !isDisabled(); }
    // The mark the sort order uses: taken when the tree is sorted on
    // purpose (loading a level, a header click), so that a change of a mark
    // never moves rows under the mouse.
    bool sortedOn() const { return sortOn; }
    void takeSortMark() { sortOn = isOn(); }
    // Whether every entry above this one is open (the entry can be seen).
    bool isShownInTree() const;

protected:
    // The text comparison of the toolkit's own lists, locale-aware.
    int compareTexts(const QTreeWidgetItem *other, int column) const;
    // Compares in `ownColumn` with another entry of the same class only.
    int compareOwn(const QTreeWidgetItem *other, int column, int ownColumn, bool sameClass) const;

    LevelEditorWidget *owner; // not owned

private:
    void init(const QString &text, int column);
    bool quiet = false; // a change the rule must not look at
    bool sortOn = false;
};

// The table of the entries under one parent: model object -> entry for the
// lookups, and the entries in the data's order, which is the order they are
// written in. The entries belong to the tree widget.
template<class Model, class Entry, class Parent>
class LevelEditorLviChildren
{
public:
    LevelEditorLviChildren(Parent *parent, LevelEditorWidget *owner, const QList<Model *> &models)
        : parent(parent), owner(owner)
    {
        fill(models);
    }

    void fill(const QList<Model *> &models)
    {
        for (Model *model : models) {
            if (!model || table.count(model))
                continue;
            Entry *entry = new Entry(model, owner, parent);
            entry->setOn(true);
            table[model] = entry;
            ordered.push_back(entry);
        }
    }
    Entry *find(Model *model) const
    {
        auto it = table.find(model);
        return it == table.end() ? nullptr : it->second;
    }
    void uncheckAll()
    {
        for (auto &entry : table)
            entry.second->setOn(false);
    }
    // In the order of the data (maps as the map manager lists them,
    // features and items as their documents give them).
    std::list<Entry *> entries() const { return ordered; }

private:
    std::map<Model *, Entry *> table;
    std::list<Entry *> ordered;
    Parent *parent;
    LevelEditorWidget *owner;
};

using LevelEditorLviItems = LevelEditorLviChildren<tMapItem, LevelEditorLviMapItem, QTreeWidgetItem>;
using LevelEditorLviFeatures = LevelEditorLviChildren<tMapFeature, LevelEditorLviFeature, QTreeWidgetItem>;
using LevelEditorLviMaps = LevelEditorLviChildren<tMap, LevelEditorLviMap, QTreeWidget>;

class LevelEditorLviMapItem : public LevelEditorLvi
{
public:
    LevelEditorLviMapItem(tMapItem *item, LevelEditorWidget *owner, QTreeWidgetItem *parent);
    int compare(const QTreeWidgetItem *other, int column) const override;
    tMapItem *mapItem() const { return item; }

private:
    tMapItem *item; // not owned
};

class LevelEditorLviFeature : public LevelEditorLvi
{
public:
    LevelEditorLviFeature(tMapFeature *feature, LevelEditorWidget *owner, QTreeWidgetItem *parent);
    ~LevelEditorLviFeature() override;
    int compare(const QTreeWidgetItem *other, int column) const override;
    // Checks the entry and marks exactly the items of the level feature.
    void loadFrom(tLevelMapFeature *levelFeature);
    tMapFeature *feature() const { return feature_; }
    LevelEditorLviItems *children() const { return items; }

private:
    tMapFeature *feature_;      // not owned
    LevelEditorLviItems *items; // owned
};

class LevelEditorLviMap : public LevelEditorLvi
{
public:
    LevelEditorLviMap(tMap *map, LevelEditorWidget *owner, QTreeWidget *parent);
    ~LevelEditorLviMap() override;
    int compare(const QTreeWidgetItem *other, int column) const override;
    // Checks the entry and loads the features of the level map.
    void loadFrom(tLevelMap *levelMap);
    tMap *map() const { return map_; }
    LevelEditorLviFeatures *children() const { return features; }

private:
    tMap *map_;                       // not owned
    LevelEditorLviFeatures *features; // owned
};

// The Level Editor's tree of every map, feature and item with check boxes.
class LevelEditorLv : public QTreeWidget
{
    Q_OBJECT
public:
    LevelEditorLv(tApplication *app, LevelEditorWidget *owner, QWidget *parent = nullptr,
                  const char *name = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~LevelEditorLv() override;

    // Checks what the level holds (only below the maps and features it holds).
    void loadLevel(tLevel *level);
    // Writes the checked entries into a custom level; other levels are left alone.
    void saveInto(tLevel *level);
    tLevel *saveAs(const QString &name);
    tLevel *newLevel(const QString &name);
    void expandAll();
    void collapseAll();
    void setAllOpen(bool open);
    void setSelectionState(bool on);
    void deselectHiddenChildren();
    QSizePolicy sizePolicy() const;
    // Sorts again by the current sort column with the marks as they are now.
    void resort();
    // Columns as wide as the texts of all their entries, never below their
    // first widths.
    void fitColumns();
    QList<int> contentWidths() const;
    QSize sizeHint() const override;

    LevelEditorLviMaps *mapEntries() const { return maps; }
    LevelEditorWidget *owningEditor() const { return owner; }
    tLevelManager *levelManager() const;

public slots:
    void slotDummy() {}
    void slotHeaderClicked(int column);
    void slotCheckSeln();
    void slotUncheckSeln();
    void slotSelnChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void slotCollapsed(QTreeWidgetItem *item);

    LevelEditorWidget *owner;           // not owned
    LevelEditorLviMaps *maps = nullptr; // owned
    tApplication *app;                  // not owned
    bool deselecting = false;
};
