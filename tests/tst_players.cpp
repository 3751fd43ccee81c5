// SPDX-License-Identifier: GPL-3.0-or-later
// Players: the default player and its translated name, adding, finding and
// removing with commit and rollback, the current player, and the games each
// player collects.
#include "model/Player.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QtTest>

namespace {

class FakeTranslator : public QTranslator
{
public:
    explicit FakeTranslator(const QString &anonymous) : anonymous(anonymous) {}
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *comment, int) const override
    {
        if (qstrcmp(context, "EditPlayersDialog") == 0 && qstrcmp(source, "Anonymous") == 0
            && qstrcmp(comment, "Default name for Player") == 0)
            return anonymous;
        return QString();
    }
    QString anonymous;
};

// Installed for the life of the object.
struct Language {
    FakeTranslator translator;
    explicit Language(const QString &anonymous) : translator(anonymous) { QCoreApplication::installTranslator(&translator); }
    ~Language() { QCoreApplication::removeTranslator(&translator); }
};

QStringList names(const std::list<tPlayerInfo *> &players)
{
    QStringList out;
    for (tPlayerInfo *p : players)
        out << p->name(0);
    return out;
}

} // namespace

class PlayersTest : public QObject
{
    Q_OBJECT

private slots:
    void newManager();
    void addAndFind();
    void removeAndCommit();
    void lookupFollowsEveryChange();
    void rollbackUndoesTheDialog();
    void defaultPlayerSurvivesEverything();
    void defaultNameFollowsLanguage();
    void currentPlayer();
    void currentPlayerGoesWithItsEntry_data();
    void currentPlayerGoesWithItsEntry();
    void gamesInOrder();
};

void PlayersTest::newManager()
{
    tPlayerManager players(nullptr);
    QCOMPARE(names(players.players()), QStringList({"Anonymous"}));
    QCOMPARE(players.count(), 1);
    tPlayerInfo *anonymous = players.players().front();
    QVERIFY(anonymous->isDefault());
    QVERIFY(players.isDefault(anonymous));
    QVERIFY(!players.isDefault(nullptr));
    QVERIFY(!players.currentPlayer());
    QVERIFY(players.currentPlayerName().isNull());
    QVERIFY(players.playerNames().isEmpty());
    QVERIFY(anonymous->name(1).isNull());
    QVERIFY(anonymous->name(-1).isNull());
    QVERIFY(anonymous->games().empty());
}

void PlayersTest::addAndFind()
{
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    QVERIFY(ann);
    QVERIFY(!ann->isDefault());
    QVERIFY(!players.addPlayer("Ann"));
    QCOMPARE(players.count(), 2);
    QCOMPARE(players.findPlayer("Ann"), ann);
    QVERIFY(!players.findPlayer("ann"));
    QVERIFY(!players.findPlayer(" Ann"));
    tPlayerInfo *empty = players.addPlayer(""); // not checked otherwise
    QVERIFY(empty);
    QCOMPARE(players.findPlayer(""), empty);
    QCOMPARE(names(players.players()), QStringList({"Anonymous", "Ann", ""}));
    QCOMPARE(players.playerNames(), QStringList({"Ann", ""}));
    // The default player's name is taken.
    QVERIFY(!players.addPlayer("Anonymous"));
}

void PlayersTest::lookupFollowsEveryChange()
{
    // The first live player of a name is found after every change of the
    // list; the default player by its name in the current language.
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    players.commit();
    players.removePlayer(ann);
    QVERIFY(!players.findPlayer("Ann"));
    tPlayerInfo *again = players.addPlayer("Ann"); // the removed one does not count
    QVERIFY(again && again != ann);
    QCOMPARE(players.findPlayer("Ann"), again);
    players.rollback(); // the new one goes, the removed one is back
    QCOMPARE(players.findPlayer("Ann"), ann);
    players.removePlayer(ann);
    players.commit();
    QVERIFY(!players.findPlayer("Ann"));
    QVERIFY(players.addPlayer("Ann"));

    tPlayerInfo *anonymous = players.findPlayer("Anonymous");
    QVERIFY(anonymous && anonymous->isDefault());
    {
        Language irish("Gan Ainm");
        QCOMPARE(players.findPlayer("Gan Ainm"), anonymous);
        QVERIFY(!players.addPlayer("Gan Ainm"));
    }
    players.clear();
    QVERIFY(!players.findPlayer("Ann"));
    QVERIFY(!players.findPlayer("Anonymous"));
}

void PlayersTest::removeAndCommit()
{
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    players.addPlayer("Bob");
    players.commit();
    players.removePlayer(ann);
    QCOMPARE(names(players.players()), QStringList({"Anonymous", "Bob"}));
    QCOMPARE(players.playerNames(), QStringList({"Bob"}));
    QCOMPARE(players.count(), 3); // counted until the next commit
    QVERIFY(!players.findPlayer("Ann"));
    // A removed player's name is free again: a second player of that name.
    tPlayerInfo *ann2 = players.addPlayer("Ann");
    QVERIFY(ann2 && ann2 != ann);
    QCOMPARE(players.count(), 4);
    players.commit();
    QCOMPARE(players.count(), 3);
    QCOMPARE(names(players.players()), QStringList({"Anonymous", "Bob", "Ann"}));
    players.removePlayer(nullptr);
    QCOMPARE(players.count(), 3);
}

void PlayersTest::rollbackUndoesTheDialog()
{
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    players.commit(); // the player editor opens
    players.removePlayer(ann);
    tPlayerInfo *cid = players.addPlayer("Cid");
    players.removePlayer(cid);
    players.addPlayer("Dee");
    players.rollback(); // Cancel
    QCOMPARE(names(players.players()), QStringList({"Anonymous", "Ann"}));
    QCOMPARE(players.count(), 2);
}

void PlayersTest::defaultPlayerSurvivesEverything()
{
    tPlayerManager players(nullptr);
    tPlayerInfo *anonymous = players.players().front();
    players.rollback(); // before any commit
    QCOMPARE(players.players().front(), anonymous);
    players.removePlayer(anonymous);
    players.commit();
    QCOMPARE(names(players.players()), QStringList({"Anonymous"}));
    players.clear();
    QVERIFY(players.players().empty());
    QCOMPARE(players.count(), 0);
}

void PlayersTest::defaultNameFollowsLanguage()
{
    std::unique_ptr<tPlayerManager> players;
    {
        Language german(QString::fromUtf8("Anonym"));
        QCOMPARE(defaultPlayerName(), QString("Anonym"));
        players.reset(new tPlayerManager(nullptr)); // stored in the start-up language
        players->setCurrentPlayer("Anonym");
        QCOMPARE(players->currentPlayerName(), QString("Anonym"));
    }
    tPlayerInfo *anonymous = players->players().front();
    QCOMPARE(anonymous->storedName(), QString("Anonym"));
    QCOMPARE(anonymous->name(0), QString("Anonymous"));
    QCOMPARE(players->currentPlayerName(), QString("Anonymous"));
    {
        Language portuguese(QString::fromUtf8("Anónimo"));
        QCOMPARE(anonymous->name(0), QString::fromUtf8("Anónimo"));
        // Found by the stored and by the shown name; neither can be added.
        QCOMPARE(players->findPlayer("Anonym"), anonymous);
        QCOMPARE(players->findPlayer(QString::fromUtf8("Anónimo")), anonymous);
        QVERIFY(!players->addPlayer(QString::fromUtf8("Anónimo")));
        QVERIFY(!players->addPlayer("Anonym"));
        QVERIFY(players->addPlayer("Anonymous")); // an ordinary name in this language
        QCOMPARE(players->playerNames(), QStringList({"Anonymous"}));
    }
}

void PlayersTest::currentPlayer()
{
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    players.setCurrentPlayer("Nobody");
    QVERIFY(!players.currentPlayer());
    players.setCurrentPlayer("Ann");
    QCOMPARE(players.currentPlayer(), ann);
    QCOMPARE(players.currentPlayerName(), QString("Ann"));
    players.setCurrentPlayer("Nobody"); // unchanged
    QCOMPARE(players.currentPlayer(), ann);
    players.setCurrent(players.players().front());
    QCOMPARE(players.currentPlayerName(), QString("Anonymous"));
    players.setCurrent(nullptr);
    QVERIFY(players.currentPlayerName().isNull());
}

void PlayersTest::currentPlayerGoesWithItsEntry_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("removed and committed") << "commit";
    QTest::newRow("added, then cancelled") << "rollback";
    QTest::newRow("cleared") << "clear";
}

void PlayersTest::currentPlayerGoesWithItsEntry()
{
    QFETCH(QString, how);
    tPlayerManager players(nullptr);
    players.commit();
    tPlayerInfo *ann = players.addPlayer("Ann");
    players.setCurrent(ann);
    if (how == "commit") {
        players.commit();
        players.removePlayer(ann);
        QCOMPARE(players.currentPlayer(), ann); // alive until the next commit
        players.commit();
    } else if (how == "rollback") {
        players.rollback();
    } else {
        players.clear();
    }
    QVERIFY(!players.currentPlayer());
    QVERIFY(players.currentPlayerName().isNull());
}

void PlayersTest::gamesInOrder()
{
    // Games belong to the game controller; here they are only listed.
    int storage[3] = {0, 0, 0};
    tGame *g1 = reinterpret_cast<tGame *>(&storage[0]);
    tGame *g2 = reinterpret_cast<tGame *>(&storage[1]);
    tGame *g3 = reinterpret_cast<tGame *>(&storage[2]);
    tPlayerManager players(nullptr);
    tPlayerInfo *ann = players.addPlayer("Ann");
    ann->appendGame(g2);
    ann->appendGame(g1);
    players.players().front()->appendGame(g3);
    QCOMPARE(ann->games(), (std::list<tGame *>{g2, g1}));
    QCOMPARE(players.players().front()->games(), std::list<tGame *>{g3});
    QCOMPARE(ann->owner(), &players);
}

QUORVIA_TEST_MAIN(PlayersTest)
#include "tst_players.moc"
