// SPDX-License-Identifier: GPL-3.0-or-later
// The game details panel: its frames and labels, the status record shown
// text for text, the caption per game state, the close button's minimal
// view, Escape, the textured backgrounds and the texts of another language.
#include "tests/testsupport.h"

#include "game/GameControl.h"
#include "app/MainWidget.h"
#include "game/ScoreWidget.h"
#include "app/application.h"
#include "model/Level.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "services/IconManager.h"
#include "services/LanguageManager.h"
#include "storage/FileXsDb.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <memory>

namespace {

// The label in a row and column of the upper frame's grid.
QLabel *topLabel(ScoreWidget &w, int row, int column)
{
    auto *frame = w.findChild<QFrame *>(QStringLiteral("TopFrame"));
    auto *grid = frame ? qobject_cast<QGridLayout *>(frame->layout()) : nullptr;
    QLayoutItem *item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// The question's caption (index 0) or the question itself (index 1).
QLabel *bottomLabel(ScoreWidget &w, int index)
{
    auto *frame = w.findChild<QFrame *>(QStringLiteral("BotFrame"));
    QLayoutItem *item = frame && frame->layout() ? frame->layout()->itemAt(index) : nullptr;
    return item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
}

// Value rows of the upper frame.
enum { RowPlayer = 0, RowLevel = 2, RowMap = 3, RowFeature = 4, RowScore = 6, RowAnswer = 7 };

QString text(QLabel *label)
{
    return label ? label->text() : QStringLiteral("<no label>");
}

} // namespace

class ScoreWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void framesAndLabels();
    void captionLabelsInEnglish();
    void beforeAnyGame();
    void showsStatusRecord_data();
    void showsStatusRecord();
    void nullRecordChangesNothing();
    void closeButtonSwitchesMinimalView();
    void escapeDoesNothing();
    void texturedBackgrounds_data();
    void texturedBackgrounds();
    void textsFollowLanguage();
    void keepsItsSize_data();
    void keepsItsSize();
    void cleanupTestCase() { app.reset(); }

private:
    std::unique_ptr<tApplication> app;
};

void ScoreWidgetTest::framesAndLabels()
{
    QWidget parent;
    ScoreWidget w(nullptr, &parent, QStringLiteral("ScoreWidg"));
    QCOMPARE(w.objectName(), QString("ScoreWidg"));
    QVERIFY(!w.isModal());
    QVERIFY(w.isWindow());
    QCOMPARE(w.parentWidget(), &parent);

    auto *frame = w.findChild<QFrame *>(QStringLiteral("Frame"), Qt::FindDirectChildrenOnly);
    QVERIFY(frame);
    QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
    QCOMPARE(frame->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
    for (const char *name : {"TopFrame", "BotFrame"}) {
        auto *f = frame->findChild<QFrame *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        QVERIFY2(f, name);
        QCOMPARE(f->frameShape(), QFrame::WinPanel);
        QCOMPARE(f->frameShadow(), QFrame::Sunken);
    }
    for (const char *name : {"SepFrameTop", "SepFrameBot"}) {
        auto *f = w.findChild<QFrame *>(QString::fromLatin1(name));
        QVERIFY2(f, name);
        QCOMPARE(f->frameShape(), QFrame::HLine);
        QCOMPARE(f->frameShadow(), QFrame::Raised);
    }
    // The separators span the grid between player and level, and feature and score.
    auto *grid = qobject_cast<QGridLayout *>(w.findChild<QFrame *>("TopFrame")->layout());
    QVERIFY(grid);
    QCOMPARE(grid->itemAtPosition(1, 0)->widget()->objectName(), QString("SepFrameTop"));
    QCOMPARE(grid->itemAtPosition(1, 2)->widget()->objectName(), QString("SepFrameTop"));
    QCOMPARE(grid->itemAtPosition(5, 0)->widget()->objectName(), QString("SepFrameBot"));
    QCOMPARE(grid->columnMinimumWidth(2), 100);

    const QList<QLabel *> labels = w.findChildren<QLabel *>();
    QCOMPARE(labels.size(), 14);
    for (QLabel *label : labels)
        QVERIFY(label->objectName().isEmpty());
    QVERIFY(bottomLabel(w, 1)->font().bold());
    QVERIFY(!bottomLabel(w, 0)->font().bold());
    QCOMPARE(w.layout()->sizeConstraint(), QLayout::SetFixedSize);
}

void ScoreWidgetTest::captionLabelsInEnglish()
{
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    QCOMPARE(text(topLabel(w, RowPlayer, 0)), QString("Player"));
    QCOMPARE(text(topLabel(w, RowLevel, 0)), QString("Level"));
    QCOMPARE(text(topLabel(w, RowMap, 0)), QString("Map"));
    QCOMPARE(text(topLabel(w, RowFeature, 0)), QString("Feature"));
    QCOMPARE(text(topLabel(w, RowScore, 0)), QString("Score"));
    QCOMPARE(text(topLabel(w, RowAnswer, 0)), QString("Previous Answer"));
    // With its blank, so that the question follows at a distance.
    QCOMPARE(text(bottomLabel(w, 0)), QString("Find "));
    QCOMPARE(w.toolTip(), QString("Details of the current state of the game"));
}

void ScoreWidgetTest::beforeAnyGame()
{
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    for (int row : {RowLevel, RowMap, RowFeature, RowScore})
        QCOMPARE(text(topLabel(w, row, 2)), QString());
    QVERIFY(topLabel(w, RowAnswer, 2)->pixmap().isNull());
    QCOMPARE(text(bottomLabel(w, 1)), QString());
    QCOMPARE(w.windowTitle(), QString("Game in Progress"));
    QVERIFY(!w.isMinimal());
}

void ScoreWidgetTest::showsStatusRecord_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("caption");
    QTest::newRow("playing, no answer yet") << 0 << false << "Game in Progress";
    QTest::newRow("playing after an answer") << 0 << true << "Game in Progress";
    QTest::newRow("over") << 1 << true << "Game Over";
    QTest::newRow("over after study") << 2 << false << "Game Over (studied map)";
    QTest::newRow("unknown state") << 7 << false << "Game ";
}

void ScoreWidgetTest::showsStatusRecord()
{
    QFETCH(int, state);
    QFETCH(bool, withIcon);
    QFETCH(QString, caption);

    QPixmap tick(16, 16);
    tick.fill(Qt::green);
    tGameStatus status;
    status.player = QStringLiteral("Órla");
    status.gameType = QStringLiteral("Single Map");
    status.question = QStringLiteral("Lough Neagh");
    status.level = QStringLiteral("Easy");
    status.map = QStringLiteral("Ireland");
    status.feature = QStringLiteral("Lakes");
    status.score = QStringLiteral(" 2/3 (10) ");
    status.state = state;
    status.answerIcon = withIcon ? &tick : nullptr;

    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    w.setGameState(&status, nullptr);

    QCOMPARE(text(topLabel(w, RowPlayer, 2)), QString("Órla"));
    QCOMPARE(text(topLabel(w, RowLevel, 2)), QString("Easy"));
    QCOMPARE(text(topLabel(w, RowMap, 2)), QString("Ireland"));
    QCOMPARE(text(topLabel(w, RowFeature, 2)), QString("Lakes"));
    QCOMPARE(text(topLabel(w, RowScore, 2)), QString(" 2/3 (10) "));
    QCOMPARE(text(bottomLabel(w, 1)), QString("Lough Neagh"));
    QCOMPARE(topLabel(w, RowAnswer, 2)->pixmap().isNull(), !withIcon);
    QCOMPARE(w.gameState(), state);
    QCOMPARE(w.windowTitle(), caption);
    // The game type is not shown anywhere.
    for (QLabel *label : w.findChildren<QLabel *>())
        QVERIFY(label->text() != status.gameType);

    // A later record without an icon clears the previous one.
    status.answerIcon = nullptr;
    w.setGameState(&status, nullptr);
    QVERIFY(topLabel(w, RowAnswer, 2)->pixmap().isNull());
}

void ScoreWidgetTest::nullRecordChangesNothing()
{
    tGameStatus status;
    status.question = QStringLiteral("Shannon");
    status.state = 1;
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    w.setGameState(&status, nullptr);
    w.setGameState(nullptr, nullptr);
    QCOMPARE(text(bottomLabel(w, 1)), QString("Shannon"));
    QCOMPARE(w.windowTitle(), QString("Game Over"));
}

void ScoreWidgetTest::closeButtonSwitchesMinimalView()
{
    tGameStatus status;
    status.question = QStringLiteral("Shannon");
    status.state = 2;
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    w.setGameState(&status, nullptr);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto *top = w.findChild<QFrame *>(QStringLiteral("TopFrame"));
    w.layout()->activate();
    const QSize fullSize = w.size();

    // The close button shows only the question; the panel stays open.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(w.isMinimal());
    QVERIFY(top->isHidden());
    QCOMPARE(w.windowTitle(), QString("Game Over (studied map)"));
    QCOMPARE(text(bottomLabel(w, 1)), QString("Shannon"));
    // The fixed-size layout shrinks the panel to the question frame.
    QTRY_VERIFY(w.height() < fullSize.height());

    // Pressed again it gives the full view with the caption back.
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimal());
    QVERIFY(!top->isHidden());
    QCOMPARE(w.windowTitle(), QString("Game Over (studied map)"));
    QTRY_COMPARE(w.size(), fullSize);
}

void ScoreWidgetTest::escapeDoesNothing()
{
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(w.isVisible());
    QVERIFY(!w.isMinimal());
    QCOMPARE(w.windowTitle(), QString("Game in Progress"));
    w.reject();
    QVERIFY(w.isVisible());
}

void ScoreWidgetTest::texturedBackgrounds_data()
{
    QTest::addColumn<bool>("textured");
    QTest::addColumn<int>("role");
    QTest::newRow("textured") << true << int(QPalette::Button);
    QTest::newRow("plain") << false << int(QPalette::Window);
}

void ScoreWidgetTest::texturedBackgrounds()
{
    QFETCH(bool, textured);
    QFETCH(int, role);
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));
    w.setTextured(!textured);
    w.setTextured(textured);
    QList<QWidget *> filled{&w};
    for (const char *name : {"Frame", "TopFrame", "BotFrame"})
        filled << w.findChild<QFrame *>(QString::fromLatin1(name));
    for (QWidget *widget : filled) {
        QCOMPARE(int(widget->backgroundRole()), role);
        QVERIFY(widget->autoFillBackground());
    }
    // The labels take the role but let the frames' brush show through.
    for (QLabel *label : w.findChildren<QLabel *>()) {
        QCOMPARE(int(label->backgroundRole()), role);
        QVERIFY(!label->autoFillBackground());
    }
    // The separators keep theirs.
    auto *sep = w.findChild<QFrame *>(QStringLiteral("SepFrameTop"));
    QVERIFY(!sep->autoFillBackground());
}

void ScoreWidgetTest::textsFollowLanguage()
{
    const QString userDb = testsupport::freshHome() + QStringLiteral("/Zevuze.sq");
    tFileXsDb xs(nullptr, testsupport::dataDbPath(), userDb);
    tLanguageManager languages(nullptr, &xs);
    ScoreWidget w(nullptr, nullptr, QStringLiteral("ScoreWidg"));

    languages.setLanguageByName(QStringLiteral("Deutsch"));
    w.updateTexts();
    QCOMPARE(text(topLabel(w, RowPlayer, 0)), QString("Spieler"));
    QCOMPARE(text(topLabel(w, RowFeature, 0)), QString("Merkmal"));
    QCOMPARE(text(bottomLabel(w, 0)), QString("Gesucht: "));
    QCOMPARE(w.windowTitle(), QString("Spiel läuft"));

    languages.setLanguageByName(QStringLiteral("English"));
    w.updateTexts();
    QCOMPARE(text(topLabel(w, RowPlayer, 0)), QString("Player"));
    QCOMPARE(w.windowTitle(), QString("Game in Progress"));
}

void ScoreWidgetTest::keepsItsSize_data()
{
    QTest::addColumn<QString>("language");
    for (const char *name : {"English", "Deutsch", "Français", "Español", "Português", "Gaeilge"})
        QTest::newRow(name) << QString::fromUtf8(name);
}

void ScoreWidgetTest::keepsItsSize()
{
    QFETCH(QString, language);
    // The program's own panel, with its icons and languages.
    if (!app) {
        const QString userDb = testsupport::freshHome() + QStringLiteral("/Zevuze.sq");
        testsupport::seedSettings(userDb);
        app = testsupport::startApplication(testsupport::dataDbPath(), userDb);
    }
    QVERIFY(app->mainWidget() && app->languageManager() && app->iconManager());
    app->languageManager()->setLanguageByName(language);
    if (app->languageManager()->currentName() != language)
        QSKIP("language not offered");
    ScoreWidget *w = app->mainWidget()->scoreWidget();
    if (!w) {
        app->mainWidget()->polish();
        w = app->mainWidget()->scoreWidget();
    }
    QVERIFY(w);
    w->setMinimal(false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    tGameStatus status;
    status.player = QStringLiteral("Anonymous");
    status.state = 0;
    w->setGameState(&status, nullptr);
    auto settle = [w] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            w->layout()->activate();
        }
    };
    settle();
    const QSize start = w->size();
    // The longest names of the data in this language.
    QString longestMap, longestFeature;
    for (tMap *map : app->mapManager()->maps()) {
        if (map->displayName().size() > longestMap.size())
            longestMap = map->displayName();
        for (tMapFeature *feature : map->allFeatures())
            if (feature->displayName().size() > longestFeature.size())
                longestFeature = feature->displayName();
    }

    // Long names, the first answer icon, the end of the game after study.
    const QStringList questions{QStringLiteral("Democratic Republic of the Congo"),
                                QStringLiteral("Saint Vincent and the Grenadines"), QStringLiteral("Chad")};
    for (int state : {0, 1, 2}) {
        for (const QString &question : questions) {
            status.state = state;
            status.question = question;
            status.map = longestMap;
            status.feature = longestFeature;
            status.level = tLevel::stdLevelName(4);
            status.score = QStringLiteral(" 120/120 (100) ");
            status.answerIcon = &app->iconManager()->pixmap(state == 1 ? 1 : 0);
            w->setGameState(&status, nullptr);
            settle();
            QCOMPARE(w->size(), start);
        }
        // The caption fits beside the window manager's buttons.
        QFont titleFont = w->font();
        titleFont.setBold(true);
        const int caption = QFontMetrics(titleFont).horizontalAdvance(w->windowTitle());
        QVERIFY2(caption + 60 <= w->width(), qPrintable(w->windowTitle()));
    }
    // A long question wraps inside the panel.
    QLabel *question = bottomLabel(*w, 1);
    QVERIFY(question->wordWrap());
    QVERIFY2(question->geometry().right() <= question->parentWidget()->width(), qPrintable(QStringLiteral("%1 %2 %3").arg(question->geometry().right()).arg(question->parentWidget()->width()).arg(w->width())));
    app->languageManager()->setLanguageByName(QStringLiteral("English"));
}

QUORVIA_TEST_MAIN(ScoreWidgetTest)
#include "tst_scorewidget.moc"
