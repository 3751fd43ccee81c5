// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class tApplication;
class tHButtLayout;

// Asks for a new name of something (a player, a level), in a line edit or an
// editable combo box holding the names that exist. Empty names are refused,
// and so are taken ones; checkName decides, and subclasses may extend it.
class GetNameDialog : public QDialog
{
    Q_OBJECT
public:
    GetNameDialog(const QString &kind, bool useCombo, tApplication *app, QWidget *parent = nullptr,
                  const QString &name = QString(), bool modal = true);

    // Runs the dialog. The accepted name without leading and trailing white
    // space, or a null string when cancelled.
    QString getName(const QStringList &existing, const QString &proposal);
    QString currentName() const;
    QWidget *activeInput() const;
    QWidget *inactiveInput() const;
    // Whether the name may be taken; shows the reason when it may not.
    virtual bool checkName(const QString &name);

public slots:
    void slotDummy() {}
    void slotOk();

protected:
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QLineEdit *lineEdit = nullptr;
    QComboBox *comboBox = nullptr;
    QLabel *label = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    tHButtLayout *buttLayout = nullptr;
    QStringList existingNames;
    tApplication *app; // not owned
    bool useCombo;
    QString kind;
};

// The name without the characters that XML 1.0 does not allow (control
// characters other than tab, line feed and carriage return, unpaired
// surrogates, U+FFFE and U+FFFF); every other character is kept.
QString removeXmlForbiddenChars(const QString &name);
