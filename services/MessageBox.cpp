// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/MessageBox.h"

#include "services/HButtLayout.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog lives on the stack and exec runs its own event loop. Only the OK button accepts, so
// the second button, Escape and the close box all reject.
int messageBox(QWidget *parent, const QString &caption, const QString &text,
               const QString &okText, const QString &cancelText)
{
    QDialog dialog(parent);
    // Only the context-help button is removed from the title bar.
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog.setWindowTitle(caption);
    // Over a window it blocks only that window (and its parents).
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    auto *mainLayout = new QVBoxLayout(&dialog);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(15);

    // The text stands centred between two stretches.
    auto *textRow = new QHBoxLayout;
    auto *label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("DlgLab"));
    // AutoText lets the label decide whether the text is rich, so tags in it are rendered.
    label->setTextFormat(Qt::AutoText);
    textRow->addStretch();
    textRow->addWidget(label);
    textRow->addStretch();
    mainLayout->addLayout(textRow);

    auto *buttLayout = new tHButtLayout(-1);
    mainLayout->addLayout(buttLayout);

    auto *okButton = new QPushButton(
        okText.isEmpty() ? QCoreApplication::translate("QPushButton", "Ok") : okText, &dialog);
    okButton->setObjectName(QStringLiteral("ButtOk"));
    // As the default button, OK answers the Enter key.
    okButton->setDefault(true);
    buttLayout->addWidget(okButton);
    QObject::connect(okButton, &QPushButton::clicked, &dialog, &QDialog::accept);

    // With an empty cancelText there is a single button, and only Escape or the close box give 0.
    if (!cancelText.isEmpty()) {
        auto *cancelButton = new QPushButton(cancelText, &dialog);
        cancelButton->setObjectName(QStringLiteral("ButtCancel"));
        buttLayout->addWidget(cancelButton);
        QObject::connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);
    }

    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}
