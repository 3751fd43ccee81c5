// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/StatsDialog.h"

#include "game/Game.h"
#include "app/application.h"
#include "model/Map.h"
#include "model/Player.h"
#include "services/HButtLayout.h"
#include "services/HelpTexts.h"
#include "services/IconManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum { ColumnCount = 6, ItemMargin = 2 };

tIconManager *iconManager(tApplication *app)
{
    return app ? app->iconManager() : nullptr;
}

QIcon iconSet(tApplication *app, int number)
{
    tIconManager *icons = iconManager(app);
    return icons ? icons->iconSet(number) : QIcon();
}

// Leaves a margin of two pixels above and below every row's contents.
class ItemMarginDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.rheight() += 2 * ItemMargin;
        return size;
    }
};

void setExpandedBelow(QTreeWidgetItem *item, bool open)
{
    // Every row, hidden ones and rows inside closed parents included.
    for (int i = 0; i < item->childCount(); ++i)
        setExpandedBelow(item->child(i), open);
    item->setExpanded(open);
}

} // namespace

// ---------------------------------------------------------------- StatsLvi

StatsLvi::StatsLvi(QTreeWidget *view) : QTreeWidgetItem(view)
{
}

StatsLvi::StatsLvi(QTreeWidgetItem *parent) : QTreeWidgetItem(parent)
{
}

bool StatsLvi::operator<(const QTreeWidgetItem &other) const
{
    const QTreeWidget *view = treeWidget();
    const int columns = view ? view->columnCount() : ColumnCount;
    int sortColumn = view ? view->sortColumn() : 0;
    if (sortColumn < 0 || sortColumn >= columns)
        sortColumn = 0;
    for (int i = 0; i < columns; ++i) {
        const int column = (sortColumn + i) % columns;
        const int order = QString::localeAwareCompare(text(column), other.text(column));
        if (order != 0)
            return order < 0;
    }
    return false;
}

// ---------------------------------------------------------- StatsAnswerLvi

StatsAnswerLvi::StatsAnswerLvi(tApplication *app, tGameAnswer *answer, QTreeWidgetItem *parent)
    : StatsLvi(parent), answer_(answer), app(app)
{
}

QString StatsAnswerLvi::text(int column) const
{
    return data(column, Qt::DisplayRole).toString();
}

QPixmap StatsAnswerLvi::pixmap(int column) const
{
    return data(column, Qt::DecorationRole).value<QPixmap>();
}

QVariant StatsAnswerLvi::data(int column, int role) const
{
    if (answer_) {
        if (role == Qt::DisplayRole && column == ColAnswer)
            return answer_->attemptText(0);
        if (role == Qt::DisplayRole && column == ColQuestion) {
            const tMapItem *question = answer_->question();
            return question ? question->trimmedText() : QString();
        }
        if (role == Qt::DecorationRole && column == ColAnswer) {
            const int right = answer_->attemptRight(0);
            tIconManager *icons = iconManager(app);
            if (icons && (right == 1 || right == 0)) {
                const QPixmap &icon = icons->pixmap(right == 1 ? 4 : 5);
                if (!icon.isNull())
                    return icon;
            }
            return QVariant();
        }
    }
    return QTreeWidgetItem::data(column, role);
}

// ------------------------------------------------------------- StatsWidget

StatsWidget::StatsWidget(tApplication *app, QWidget *parent, const char *name, Qt::WindowFlags f)
    : QWidget(parent, f), app(app)
{
    setObjectName(QString::fromLatin1(name));

    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("Lv"));
    lv->setRootIsDecorated(true);
    lv->setAllColumnsShowFocus(true);
    lv->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    lv->setItemDelegate(new ItemMarginDelegate(lv));
    lv->setColumnCount(ColumnCount);
    lv->setHeaderLabels({
        QCoreApplication::translate("StatsWidget", "Player", "column header"),
        QCoreApplication::translate("StatsWidget", "Map", "column header"),
        QCoreApplication::translate("StatsWidget", "Level", "column header"),
        QCoreApplication::translate("StatsWidget", "Score", "column header"),
        QCoreApplication::translate("StatsWidget", "Answer", "column header"),
        QCoreApplication::translate("StatsWidget", "Question", "column header"),
    });
    lv->setSortingEnabled(true);
    lv->sortByColumn(0, Qt::AscendingOrder);

    buttExpand = new QPushButton(QCoreApplication::translate("QPushButton", "Expand"), this);
    buttExpand->setObjectName(QStringLiteral("ButtExpandAll"));
    buttExpand->setIcon(iconSet(app, 20));
    buttCollapse = new QPushButton(QCoreApplication::translate("QPushButton", "Collapse"), this);
    buttCollapse->setObjectName(QStringLiteral("ButtCloseAll"));
    buttCollapse->setIcon(iconSet(app, 19));
    connect(buttExpand, &QPushButton::clicked, this, &StatsWidget::slotExpandAll);
    connect(buttCollapse, &QPushButton::clicked, this, &StatsWidget::slotCloseAll);

    buttLayout = new QVBoxLayout;
    buttLayout->addStretch(3);
    buttLayout->addWidget(buttExpand);
    buttLayout->addStretch(1);
    buttLayout->addWidget(buttCollapse);
    buttLayout->addStretch(3);

    layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(10);
    layout->addWidget(lv);
    layout->addLayout(buttLayout);

    fill();

    setHelpTexts(lv, 38);
    setHelpTexts(buttExpand, 41);
    setHelpTexts(buttCollapse, 42);
}

void StatsWidget::fill()
{
    tPlayerManager *players = app ? app->playerManager() : nullptr;
    if (players) {
        for (tPlayerInfo *player : players->players()) {
            auto *playerRow = new StatsLvi(lv);
            playerRow->setText(0, player->name(0));
            for (tGame *game : player->games()) {
                if (!game)
                    continue;
                auto *gameRow = new StatsLvi(playerRow);
                gameRow->setText(1, game->title());
                gameRow->setText(2, game->levelName());
                gameRow->setText(3, game->scoreText());
                addAnswerRows(game, gameRow);
            }
        }
    }
    slotExpandAll();
    for (int column = 0; column < lv->columnCount(); ++column)
        lv->resizeColumnToContents(column);
}

void StatsWidget::addAnswerRows(tGame *game, QTreeWidgetItem *gameRow)
{
    if (!game || !gameRow)
        return;
    for (tGameAnswer *answer : game->history())
        new StatsAnswerLvi(app, answer, gameRow);
}

void StatsWidget::setAllExpanded(bool open)
{
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
        setExpandedBelow(lv->topLevelItem(i), open);
}

void StatsWidget::slotExpandAll()
{
    setAllExpanded(true);
    if (QTreeWidgetItem *current = lv->currentItem())
        lv->scrollToItem(current);
}

void StatsWidget::slotCloseAll()
{
    setAllExpanded(false);
}

// ------------------------------------------------------------- StatsDialog

StatsDialog::StatsDialog(tApplication *app, QWidget *parent, const char *name, bool modal,
                         Qt::WindowFlags f)
    : QDialog(parent, f), app(app)
{
    setObjectName(QString::fromLatin1(name));
    setModal(modal);
    if (parent)
        setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);

    setWindowTitle(QCoreApplication::translate("StatsWidget", "Statistics", "Caption"));
    setWindowIcon(iconSet(app, 18));

    statsWidg = new StatsWidget(app, this, "StatsWidg");
    statsWidg->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    buttOk = new QPushButton(QCoreApplication::translate("QPushButton", "Ok"), this);
    buttOk->setObjectName(QStringLiteral("ButtOk"));
    buttOk->setIcon(iconSet(app, 0));
    buttOk->setDefault(true);
    setHelpTexts(this, 37);
    setHelpTexts(buttOk, 39);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(0);
    mainLayout->addWidget(statsWidg);
    mainLayout->addSpacing(10);
    buttLayout = new tHButtLayout(-1);
    buttLayout->addWidget(buttOk);
    mainLayout->addLayout(buttLayout);

    connect(buttOk, &QPushButton::clicked, this, &QDialog::accept);

    resize(650, 400);
}
