// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMainWindow>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <functional>

class QAction;
class QComboBox;
class QMenu;
class QPrinter;
class QToolBar;
class QSizeF;
class QTextDocument;
class tApplication;

// The manual's browser. Pages and pictures come from the "Doc" data folder of
// the current language, icon numbers from the icon manager; nothing is ever
// read from local files. Web and mail links go to the desktop.
class TextBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TextBrowser(tApplication *app, QWidget *parent = nullptr, const QString &name = QString());

    QVariant loadResource(int type, const QUrl &name) override;

    // Whether a link leaves the manual for the desktop program.
    static bool isExternalLink(const QUrl &url);
    // Shows a short note that the manual has no page of this name.
    void showPageNotFound(const QString &page);
    static QString missingPageCaption();
    // The page of the manual shown (or being shown); empty for the note on
    // a missing page.
    QUrl shownPage() const { return loadingPage; }

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;

private:
    tApplication *app; // not owned
    QUrl loadingPage;
};

// The top-level window of the HTML manual.
class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    HelpWindow(tApplication *app, QWidget *parent = nullptr, const QString &name = QString(),
               Qt::WindowFlags flags = Qt::WindowFlags());

    // Re-translates actions and menus and reloads the current page, so that
    // it shows in the new language.
    void languageChange();
    // Shows a page of the manual (links are filtered as in the browser).
    void setSource(const QString &page);

    TextBrowser *browser() const { return browser_; }
    QComboBox *pathCombo() const { return pathCombo_; }

    static QString homePage() { return QStringLiteral("1_GameManual.html"); }

    // Asks for the printer's settings before a page is printed; true prints.
    // The default runs the print dialog; tests replace it.
    using tPrintSetup = std::function<bool(QPrinter *printer)>;
    static tPrintSetup setPrintSetup(tPrintSetup setup);
    // A copy of the page shown, with its pictures, laid out in pages of the
    // given size (lines never cross a page's end); the caller owns it.
    QTextDocument *printDocument(const QSizeF &pageSize) const;

public slots:
    void slotBrBackwardAvailable(bool available);
    void slotBrForwardAvailable(bool available);
    void slotTextChanged();
    void slotAbout();
    void trStringsAction(QAction *action, const QString &menuText, const QString &toolTip);
    void slotHome();
    void slotRefresh();
    void slotClose();
    void slotPrint();
    void slotPathSelected(const QString &page);
    void slotTamselSite();
    bool wantDisableBackForward();

private:
    void setupUi(const QString &home);
    QAction *makeAction(const QKeySequence &key, const char *name, int icon, QToolBar *toolBar, QMenu *menu);
    void makeActions();
    void makeConnections();
    // The caption of a page in the current language: its title, else its
    // file name.
    QString pageCaption(const QString &page) const;
    // Gives every entry of the path combo its caption in the current language.
    void retitlePathCombo();

    QComboBox *pathCombo_ = nullptr;
    QString selectedCaption;
    QAction *ActPrint = nullptr;
    QAction *ActClose = nullptr;
    QAction *ActAbout = nullptr;
    QAction *ActBack = nullptr;
    QAction *ActForward = nullptr;
    QAction *ActHome = nullptr;
    QAction *ActTamselSite = nullptr;
    QMenu *PmFile = nullptr;
    QMenu *PmGo = nullptr;
    QMenu *PmHelp = nullptr;
    QToolBar *TbMain = nullptr;
    QToolBar *TbAddress = nullptr;
    tApplication *app; // not owned
    TextBrowser *browser_ = nullptr;
};
