// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/LangText.h"

#include "services/LanguageManager.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>

tLangText::tLangText(tLanguageManager *manager)
    : manager(manager)
{
}

void tLangText::read(const QDomElement *element, const QString &tag)
{
    if (!element)
        return;
    const QDomNodeList found = element->elementsByTagName(tag);
    if (found.isEmpty())
        return;
    const QDomNamedNodeMap attributes = found.item(0).attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        setText(attribute.name(), attribute.value());
    }
}

void tLangText::setText(const QString &code, const QString &text)
{
    if (manager)
        insertText(manager->localeNumberOfCode(code), text);
}

void tLangText::insertText(int localeNumber, const QString &text)
{
    if (localeNumber >= 0)
        texts_.insert(localeNumber, text);
}

QString tLangText::text() const
{
    if (!manager)
        return QString();
    return texts_.value(manager->currentLocaleNumber(), QString());
}
