// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/LangText.h"

#include "services/LanguageManager.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>

#include <algorithm>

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

int tLangText::findChars(QStringView text) const
{
    for (const Entry &entry : entries_)
        if (entry.length == text.size() && QStringView(chars_).mid(entry.start, entry.length) == text)
            return entry.start;
    return -1;
}

void tLangText::insertText(int localeNumber, const QString &text)
{
    if (localeNumber < 0)
        return;
    qsizetype replaced = -1;
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_.at(i).localeNumber == localeNumber)
            replaced = i;
    if (replaced >= 0) {
        // Rebuilt without the old text, so that no characters are left
        // that no language uses.
        QMap<int, QString> kept = texts();
        for (QString &other : kept)
            other = QString(other.constData(), other.size()); // own copies: chars_ is rebuilt
        entries_.clear();
        chars_.clear();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            insertText(it.key(), it.key() == localeNumber ? text : it.value());
        return;
    }
    int start = findChars(text);
    if (start < 0) {
        // Each block is allocated at its exact size: the texts are read once
        // and then only looked at.
        QString grown(chars_.size() + text.size(), Qt::Uninitialized);
        std::copy(chars_.cbegin(), chars_.cend(), grown.begin());
        std::copy(text.cbegin(), text.cend(), grown.begin() + chars_.size());
        start = int(chars_.size());
        chars_ = grown;
    }
    entries_.reserve(entries_.size() + 1);
    entries_.append({localeNumber, start, int(text.size())});
}

QString tLangText::text() const
{
    if (!manager)
        return QString();
    const int number = manager->currentLocaleNumber();
    for (const Entry &entry : entries_)
        if (entry.localeNumber == number)
            return QString(chars_.constData() + entry.start, entry.length);
    return QString();
}

QMap<int, QString> tLangText::texts() const
{
    QMap<int, QString> all;
    for (const Entry &entry : entries_)
        all.insert(entry.localeNumber, QString::fromRawData(chars_.constData() + entry.start, entry.length));
    return all;
}
