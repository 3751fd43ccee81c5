// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/GetNameDialog.h"

#include "app/application.h"
#include "services/HButtLayout.h"
#include "services/IconManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

bool xmlAllowed(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Removes what XML cannot store from the edit field as soon as it is entered
// (typed or pasted), keeping the cursor where it was among the kept characters.
void keepXmlSafe(QLineEdit *edit)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString &text) {
        const QString clean = removeXmlForbiddenChars(text);
        if (clean == text)
            return;
        const int cursor = removeXmlForbiddenChars(text.left(edit->cursorPosition())).size();
        edit->setText(clean);
        edit->setCursorPosition(cursor);
    });
}

QIcon buttonIcon(tApplication *app, int number)
{
    tIconManager *icons = app ? app->iconManager() : nullptr;
    return icons ? icons->iconSet(number) : QIcon();
}

} // namespace

QString removeXmlForbiddenChars(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            out += c;
            out += name.at(++i);
        } else if (!c.isSurrogate() && xmlAllowed(c.unicode())) {
            out += c;
        }
    }
    // A name that had nothing to remove stays the same object (null stays null).
    return out.size() == name.size() ? name : out;
}

GetNameDialog::GetNameDialog(const QString &kind, bool useCombo, tApplication *app,
                             QWidget *parent, const QString &name, bool modal)
    : QDialog(parent), app(app), useCombo(useCombo), kind(kind)
{
    setObjectName(name);
    setModal(modal);
    // Window-modal over its window; no What's This texts, so no help button.
    if (modal && parent)
        setWindowModality(Qt::WindowModal);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    setWindowTitle(tr("New %1", "eg New 'Player', in Dialog Title").arg(kind));

    okButton = new QPushButton(QCoreApplication::translate("QPushButton", "Ok"), this);
    okButton->setObjectName(QStringLiteral("ButtOk"));
    okButton->setIcon(buttonIcon(app, 0));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QCoreApplication::translate("QPushButton", "Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("ButtCancel"));
    cancelButton->setIcon(buttonIcon(app, 1));

    label = new QLabel(tr("Enter %1 Name", "eg Enter 'Player' Name").arg(kind) + ":", this);
    label->setObjectName(QStringLiteral("DlgLab"));

    comboBox = new QComboBox(this);
    comboBox->setObjectName(QStringLiteral("CBox"));
    comboBox->setEditable(true);
    // A typed name is a new name, not an entry to append to the list.
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    // A long existing name must not widen the dialog over the screen.
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox->setMinimumContentsLength(24);
    lineEdit = new QLineEdit(this);
    lineEdit->setObjectName(QStringLiteral("Ed"));
    keepXmlSafe(lineEdit);
    keepXmlSafe(comboBox->lineEdit());
    inactiveInput()->hide();
    activeInput()->setFocus();
    label->setBuddy(activeInput());

    buttLayout = new tHButtLayout(-1);
    buttLayout->addWidget(okButton);
    buttLayout->addWidget(cancelButton);

    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(10);
    mainLayout->addStretch();
    mainLayout->addWidget(label);
    mainLayout->addWidget(activeInput());
    mainLayout->addStretch();
    mainLayout->addLayout(buttLayout);
    mainLayout->addStretch();

    connect(okButton, &QPushButton::clicked, this, &GetNameDialog::slotOk);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString GetNameDialog::getName(const QStringList &existing, const QString &proposal)
{
    existingNames = existing;
    lineEdit->setText(proposal);
    comboBox->clear();
    comboBox->addItems(existing);
    // An equal entry becomes current; otherwise the proposal (or nothing)
    // stands in the edit field, never the first entry by chance.
    const int index = proposal.isEmpty() ? -1 : comboBox->findText(proposal);
    comboBox->setCurrentIndex(index);
    if (index < 0)
        comboBox->setEditText(proposal);
    activeInput()->setFocus();

    if (exec() != QDialog::Accepted)
        return QString();
    return currentName().trimmed();
}

QString GetNameDialog::currentName() const
{
    return removeXmlForbiddenChars(useCombo ? comboBox->currentText() : lineEdit->text());
}

QWidget *GetNameDialog::activeInput() const
{
    return useCombo ? static_cast<QWidget *>(comboBox) : static_cast<QWidget *>(lineEdit);
}

QWidget *GetNameDialog::inactiveInput() const
{
    return useCombo ? static_cast<QWidget *>(lineEdit) : static_cast<QWidget *>(comboBox);
}

bool GetNameDialog::checkName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        QMessageBox::critical(this, tr("Invalid Name"), tr("Please enter a non-empty name"));
        return false;
    }
    if (existingNames.contains(trimmed, Qt::CaseSensitive)) {
        const QString first = tr("%1 with this name already exists", "eg 'Player'").arg(kind) + "..";
        if (useCombo) {
            return QMessageBox::warning(this, tr("Name already exists"),
                                        first + tr("are you sure you want to replace it?"),
                                        QMessageBox::Yes | QMessageBox::No)
                == QMessageBox::Yes;
        }
        QMessageBox::critical(this, tr("Invalid Name"), first + tr("please enter a new/unique name"));
        return false;
    }
    return true;
}

void GetNameDialog::slotOk()
{
    if (checkName(currentName()))
        accept();
}
