// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/HButtLayout.h"

namespace {
void setUp(QLayout *layout, int spacing, const char *name)
{
    if (spacing >= 0)
        layout->setSpacing(spacing);
    if (name)
        layout->setObjectName(QString::fromLatin1(name));
}
} // namespace

tHButtLayout::tHButtLayout(QWidget *parent, int margin, int spacing, const char *name)
    : QHBoxLayout(parent)
{
    setContentsMargins(margin, margin, margin, margin);
    setUp(this, spacing, name);
}

tHButtLayout::tHButtLayout(QLayout *parentLayout, int spacing, const char *name)
    : QHBoxLayout()
{
    setUp(this, spacing, name);
    if (auto *box = qobject_cast<QBoxLayout *>(parentLayout)) {
        box->addLayout(this);
    } else if (parentLayout) {
        parentLayout->addItem(this);
        setParent(parentLayout);
    }
}

tHButtLayout::tHButtLayout(int spacing, const char *name)
    : QHBoxLayout()
{
    setUp(this, spacing, name);
}
