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
    texts_.reserve(texts_.size() + attributes.count());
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
    if (localeNumber < 0)
        return;
    QString stored = text;
    for (const auto &entry : std::as_const(texts_)) {
        if (entry.second == text) {
            stored = entry.second;
            break;
        }
    }
    for (auto &entry : texts_) {
        if (entry.first == localeNumber) {
            entry.second = stored;
            return;
        }
    }
    texts_.append({localeNumber, stored});
}

QString tLangText::text() const
{
    if (!manager)
        return QString();
    const int number = manager->currentLocaleNumber();
    for (const auto &entry : texts_)
        if (entry.first == number)
            return entry.second;
    return QString();
}

QMap<int, QString> tLangText::texts() const
{
    QMap<int, QString> all;
    for (const auto &entry : texts_)
        all.insert(entry.first, entry.second);
    return all;
}
