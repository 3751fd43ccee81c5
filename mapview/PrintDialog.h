// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Worksheets of one map feature: the dialog that chooses the sheets, and the
// job that prints them from the map view (questions sheet: numbers only;
// solutions sheet: numbers and names).
#include <QDate>
#include <QDialog>
#include <QRectF>
#include <QSize>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPainter;
class QPaintDevice;
class QPushButton;
class QVBoxLayout;
class MapWidget;
class tApplication;
class tHButtLayout;
class tLevelMapFeature;

class PrintDialog : public QDialog
{
    Q_OBJECT
public:
    PrintDialog(const QString &title, tApplication *app, QWidget *parent = nullptr,
                const QString &name = QString());

    // Enables Print and runs the dialog; true when Print was pressed.
    bool run();
    bool printQuestions() const;
    bool printSolutions() const;

public slots:
    // Print stays enabled while at least one sheet is chosen.
    void slotCbToggled(bool on);

private:
    QCheckBox *cbSolutions = nullptr;
    QCheckBox *cbQuestions = nullptr;
    QPushButton *buttPrint = nullptr;
    QPushButton *buttCancel = nullptr;
    tHButtLayout *buttLayout = nullptr;
    QHBoxLayout *questionsLayout = nullptr;
    QHBoxLayout *solutionsLayout = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QLabel *ftrLab = nullptr;
    tApplication *app = nullptr; // not owned
};

// Where the sheets go. The system form asks for a printer in the system print
// dialog, one sheet at a time; tests put a form in its place that paints into
// images.
class tSheetPrinter
{
public:
    virtual ~tSheetPrinter();
    // The paint device of the next sheet, or null when the user cancels this
    // sheet. mapSize is the size of the map to be printed.
    virtual QPaintDevice *beginSheet(QWidget *parent, const QSize &mapSize) = 0;
    // The painter on the device has ended: the sheet is complete.
    virtual void endSheet() = 0;
    // The file the next sheet proposes when it is printed to a file.
    void setSheetFile(const QString &path) { sheetFile_ = path; }
    QString sheetFile() const { return sheetFile_; }
    // The file the current sheet is written to; empty when it goes to a
    // printer.
    virtual QString outputFile() const { return QString(); }

private:
    QString sheetFile_;
};

// The printing job of the map view.
class tWorkSheetPrinter
{
public:
    explicit tWorkSheetPrinter(MapWidget *mapWidget);

    // Shows the feature, asks for the sheets and prints them.
    void printWorkSheets(tLevelMapFeature *feature);
    // One sheet of the feature shown, with or without the names.
    void printSheet(tLevelMapFeature *feature, bool showNames);

    // "Map-Feature (Level)".
    static QString sheetTitle(const tLevelMapFeature *feature);
    // "<map>-<feature>-questions.pdf" or "...-solutions.pdf" in a folder
    // (null: the user's documents folder).
    static QString sheetFileName(const tLevelMapFeature *feature, bool solutions,
                                 const QString &folder = QString());
    static QString sheetFileName(const QString &mapName, const QString &featureName, bool solutions,
                                 const QString &folder);
    // The folder the sheets' files are proposed in: the documents folder
    // when it exists, else the home folder.
    static QString sheetFolder();
    // Why the file cannot be written, in words for the user; empty when
    // nothing is known against it.
    static QString unwritableReason(const QString &file);
    // The heading above the map: title and date, application name and credit.
    static QString headingText(const QString &title, const QDate &date);
    // Where the map goes on a page: centred at its own size, or scaled down
    // to fit with room for the heading above it when it is larger.
    static QRectF mapRect(const QRectF &page, const QSize &mapSize);
    // Room kept for the heading above the map.
    static int headingSpace() { return 40; }
    // Paints the map view's canvas and the heading on the painter's page.
    static void paintSheet(QPainter *painter, MapWidget *mapWidget, const QString &title);

    // Moves each shown number box off the shown names, as little as it can:
    // the box keeps its square's centre inside. restoreNumbers puts every
    // box back on its square's centre.
    static void layOutNumbers(MapWidget *mapWidget);
    static void restoreNumbers(MapWidget *mapWidget);
    // Tells the user that a sheet could not be printed, and why when it was
    // to be written to a file.
    static void showSheetFailure(QWidget *parent, const QString &file);
    // Replaces the system printer (tests); null puts it back. Returns the
    // one in use before.
    static tSheetPrinter *setSheetPrinter(tSheetPrinter *printer);

private:
    MapWidget *mapWidget; // not owned
};
