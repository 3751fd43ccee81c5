// SPDX-License-Identifier: GPL-3.0-or-later
// The undoable owning list: membership edits kept by commit, undone by
// rollback, and every object destroyed exactly once.
#include "model/ObjectManager.h"
#include "testsupport.h"

#include <QtTest>
#include <map>
#include <set>

namespace {

// An object that records its destruction by name.
struct Thing {
    Thing(char name, std::multiset<char> *graveyard) : name(name), graveyard(graveyard) {}
    ~Thing() { graveyard->insert(name); }
    char name;
    std::multiset<char> *graveyard;
};

struct Harness {
    std::multiset<char> graveyard;
    std::map<char, Thing *> things;
    tObjectManager<Thing> list;

    Thing *thing(char name)
    {
        auto it = things.find(name);
        if (it == things.end())
            it = things.emplace(name, new Thing(name, &graveyard)).first;
        return it->second;
    }

    // "+A" add, "-A" remove, "c" commit, "r" rollback, "x" clear; blank-separated.
    void run(const QString &script)
    {
        for (const QString &op : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const char kind = op.at(0).toLatin1();
            if (kind == '+')
                list.add(thing(op.at(1).toLatin1()));
            else if (kind == '-')
                list.remove(thing(op.at(1).toLatin1()));
            else if (kind == 'c')
                list.commit();
            else if (kind == 'r')
                list.rollback();
            else if (kind == 'x')
                list.clear();
        }
    }

    QString listed() const
    {
        QString out;
        for (Thing *t : list.objects())
            out += QLatin1Char(t->name);
        return out;
    }

    QString destroyed() const
    {
        QString out;
        for (char c : graveyard)
            out += QLatin1Char(c);
        return out;
    }

    // Frees what the script left unlisted and never destroyed (so the test
    // itself leaks nothing).
    ~Harness()
    {
        list.clear();
        for (auto &entry : things)
            if (!graveyard.count(entry.first))
                delete entry.second;
    }
};

} // namespace

class ObjectManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void editScripts_data();
    void editScripts();
    void statesOfEntries();
    void removeOfUnlistedObject();
    void destructionDestroysEveryEntry();
    void disposerReplacesDelete();
};

void ObjectManagerTest::editScripts_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("destroyed");

    QTest::newRow("add, remove, commit destroys") << "+A -A c" << "" << 0 << "A";
    // Cancel restores the list as it was before the dialog: an object added
    // and removed again since the last commit does not come back.
    QTest::newRow("add, remove, rollback destroys") << "+A -A r" << "" << 0 << "A";
    QTest::newRow("add, rollback destroys") << "+A +B r" << "" << 0 << "AB";
    QTest::newRow("committed entry removed, rollback relists in place")
        << "+A +B +C c -B r" << "ABC" << 3 << "";
    QTest::newRow("removed twice is one entry") << "+A c -A -A" << "" << 1 << "";
    QTest::newRow("removed is hidden but counted") << "+A +B c -A" << "B" << 2 << "";
    QTest::newRow("commit keeps added") << "+A c r" << "A" << 1 << "";
    QTest::newRow("commit of removed destroys") << "+A +B c -A c" << "B" << 1 << "A";
    QTest::newRow("rollback after commit keeps committed, drops new")
        << "+A c +B -A r" << "A" << 1 << "B";
    QTest::newRow("commit on empty list") << "c r c" << "" << 0 << "";
    QTest::newRow("commit with unchanged entries only") << "+A +B c c c" << "AB" << 2 << "";
    QTest::newRow("clear destroys every state") << "+A +B +C c -B +D x" << "" << 0 << "ABCD";
    QTest::newRow("removal of a committed entry kept over two dialogs")
        << "+A +B c -A r -A c" << "B" << 1 << "A";
}

void ObjectManagerTest::editScripts()
{
    QFETCH(QString, script);
    QFETCH(QString, listed);
    QFETCH(int, size);
    QFETCH(QString, destroyed);

    Harness h;
    h.run(script);
    QCOMPARE(h.listed(), listed);
    QCOMPARE(h.list.size(), size);
    QCOMPARE(h.destroyed(), destroyed);
}

void ObjectManagerTest::statesOfEntries()
{
    Harness h;
    Thing *a = h.thing('A');
    h.list.add(a);
    auto *cap = h.list.findCap(a);
    QVERIFY(cap);
    QCOMPARE(cap->object(), a);
    QCOMPARE(cap->state(), 1);
    h.list.commit();
    QCOMPARE(cap->state(), 0);
    QCOMPARE(h.list.remove(a), cap);
    QCOMPARE(cap->state(), 2);
    QVERIFY(cap->isRemoved());
    QCOMPARE(h.list.findCap(a), cap); // found in any state
    h.list.rollback();
    QCOMPARE(cap->state(), 0);
    QVERIFY(!cap->isRemoved());
}

void ObjectManagerTest::removeOfUnlistedObject()
{
    Harness h;
    h.run("+A c");
    QVERIFY(!h.list.remove(h.thing('Z')));
    QVERIFY(!h.list.remove(nullptr));
    QVERIFY(!h.list.findCap(nullptr));
    h.list.add(nullptr); // a null object is never listed
    QCOMPARE(h.listed(), QString("A"));
    QCOMPARE(h.list.size(), 1);
}

void ObjectManagerTest::destructionDestroysEveryEntry()
{
    std::multiset<char> graveyard;
    {
        tObjectManager<Thing> list;
        auto *a = new Thing('A', &graveyard);
        auto *b = new Thing('B', &graveyard);
        auto *c = new Thing('C', &graveyard);
        list.add(a);
        list.add(b);
        list.commit();
        list.remove(a);
        list.add(c);
    }
    QCOMPARE(graveyard, (std::multiset<char>{'A', 'B', 'C'}));
}

void ObjectManagerTest::disposerReplacesDelete()
{
    std::multiset<char> graveyard;
    std::list<Thing *> kept;
    {
        tObjectManager<Thing> list;
        list.setDisposer([&kept](Thing *t) { kept.push_back(t); });
        auto *a = new Thing('A', &graveyard);
        auto *b = new Thing('B', &graveyard);
        list.add(a);
        list.add(b);
        list.commit();
        list.remove(a);
        list.commit();
        QCOMPARE(kept, std::list<Thing *>{a});
        QVERIFY(graveyard.empty());
    }
    QCOMPARE(kept.size(), size_t(2));
    QVERIFY(graveyard.empty());
    for (Thing *t : kept)
        delete t;
    QCOMPARE(graveyard.size(), size_t(2));
}

QUORVIA_TEST_MAIN(ObjectManagerTest)
#include "tst_objectmanager.moc"
