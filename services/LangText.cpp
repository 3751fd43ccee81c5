// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/LangText.h"

#include "services/LanguageManager.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QVarLengthArray>

#include <algorithm>

tLangText::tLangText(tLanguageManager *manager)
    : manager(manager)
{
}

// Only the first matching element is read; with a null element or no such tag, the stored texts
// stay as they were. Each attribute goes through setText, so a code whose language is already
// stored replaces that language's text.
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

// Without a manager nothing is stored; a code that no language has gives -1, which insertText
// drops.
void tLangText::setText(const QString &code, const QString &text)
{
    if (manager)
        insertText(manager->localeNumberOfCode(code), text);
}

namespace {
// Each number of an entry takes two characters.
constexpr int entrySize = 6;

// Splits the value into a high and a low 16-bit half; for example, 70000 becomes the characters 1
// and 4464, and numberAt joins them back.
void putNumber(QChar *at, int value)
{
    at[0] = QChar(char16_t(quint32(value) >> 16));
    at[1] = QChar(char16_t(quint32(value) & 0xffff));
}

int numberAt(const QChar *at)
{
    return int((quint32(at[0].unicode()) << 16) | at[1].unicode());
}
} // namespace

// The first character holds the entry count, so at most 0xffff languages fit; a null block counts
// as 0.
int tLangText::count() const
{
    return packed_.isEmpty() ? 0 : packed_.at(0).unicode();
}

tLangText::Entry tLangText::entry(int index) const
{
    // Entries start after the count character, six characters each, holding the number, start and
    // length in that order.
    const QChar *at = packed_.constData() + 1 + index * entrySize;
    return {numberAt(at), numberAt(at + 2), numberAt(at + 4)};
}

const QChar *tLangText::chars() const
{
    return packed_.constData() + 1 + count() * entrySize;
}

// Matches only whole stored texts, never parts of them, so a new text shares characters only with
// an equal text.
int tLangText::findChars(QStringView text) const
{
    for (int i = 0; i < count(); ++i) {
        const Entry known = entry(i);
        if (known.length == text.size() && QStringView(chars() + known.start, known.length) == text)
            return known.start;
    }
    return -1;
}

void tLangText::insertText(int localeNumber, const QString &text)
{
    // Negative numbers, which are what unknown codes give, are dropped.
    if (localeNumber < 0)
        return;
    const int entries = count();
    for (int i = 0; i < entries; ++i) {
        if (entry(i).localeNumber != localeNumber)
            continue;
        // Rebuilt without the old text, so that no characters are left
        // that no language uses.
        QMap<int, QString> kept = texts();
        for (QString &other : kept)
            other = QString(other.constData(), other.size()); // own copies: the block is rebuilt
        kept.insert(localeNumber, QString(text.constData(), text.size()));
        packed_.clear();
        for (auto it = kept.cbegin(); it != kept.cend(); ++it)
            insertText(it.key(), it.value());
        return;
    }
    // The count character cannot hold another entry.
    if (entries == 0xffff)
        return;
    // The character part is the block size minus the count and the entries. For example, one entry
    // holding "Ja" makes a block of 1+6+2=9 characters, so oldChars is 2.
    const int oldChars = int(packed_.size()) - (entries ? 1 + entries * entrySize : 0);
    // Inserting number 7 with "Ja" into that block finds start 0, adds no characters and builds a
    // block of 1+12+2=15.
    int start = findChars(text);
    const bool added = start < 0;
    if (added)
        start = oldChars;
    // The block is made at its exact size: the texts are read once and
    // then only looked at.
    QString grown(1 + (entries + 1) * entrySize + oldChars + (added ? text.size() : 0), Qt::Uninitialized);
    QChar *out = grown.data();
    out[0] = QChar(char16_t(entries + 1));
    if (entries)
        std::copy(packed_.constData() + 1, packed_.constData() + 1 + entries * entrySize, out + 1);
    QChar *newEntry = out + 1 + entries * entrySize;
    putNumber(newEntry, localeNumber);
    putNumber(newEntry + 2, start);
    putNumber(newEntry + 4, int(text.size()));
    QChar *newChars = newEntry + entrySize;
    // chars() and count() still read the old block here, because packed_ is replaced only at the
    // end.
    if (entries)
        std::copy(chars(), chars() + oldChars, newChars);
    if (added)
        std::copy(text.cbegin(), text.cend(), newChars + oldChars);
    packed_ = grown;
}

void tLangText::insertTexts(const QList<std::pair<int, QString>> &texts)
{
    // The usual case, a first reading that gives each language once: the
    // block is made in one go, as the inserts one by one would make it.
    const qsizetype n = texts.size();
    // The one-go path needs an empty block, a count the count character can hold, and numbers that
    // are 0 or more and distinct (checked pairwise). Anything else goes through insertText one by
    // one.
    bool inOneGo = packed_.isEmpty() && n > 0 && n < 0xffff;
    for (qsizetype i = 0; inOneGo && i < n; ++i) {
        inOneGo = texts[i].first >= 0;
        for (qsizetype j = 0; inOneGo && j < i; ++j)
            inOneGo = texts[j].first != texts[i].first;
    }
    if (!inOneGo) {
        for (const auto &entry : texts)
            insertText(entry.first, entry.second);
        return;
    }
    // Each text once: an equal earlier text gives its characters.
    QVarLengthArray<int, 8> starts(n);
    QVarLengthArray<bool, 8> own(n);
    int length = 0;
    // For example, (5,"Ja"), (7,"Ja"), (9,"Oui") give starts 0, 0 and 2 and 5 characters in all,
    // so the block is 1+18+5=24.
    for (qsizetype i = 0; i < n; ++i) {
        starts[i] = -1;
        for (qsizetype j = 0; j < i && starts[i] < 0; ++j)
            if (texts[j].second == texts[i].second)
                starts[i] = starts[j];
        own[i] = starts[i] < 0;
        if (own[i]) {
            starts[i] = length;
            length += int(texts[i].second.size());
        }
    }
    QString block(1 + n * entrySize + length, Qt::Uninitialized);
    QChar *out = block.data();
    out[0] = QChar(char16_t(n));
    QChar *characters = out + 1 + n * entrySize;
    for (qsizetype i = 0; i < n; ++i) {
        QChar *entry = out + 1 + i * entrySize;
        putNumber(entry, texts[i].first);
        putNumber(entry + 2, starts[i]);
        putNumber(entry + 4, int(texts[i].second.size()));
        if (own[i])
            std::copy(texts[i].second.cbegin(), texts[i].second.cend(), characters + starts[i]);
    }
    packed_ = block;
}

QString tLangText::text() const
{
    // Without a manager or a current language (-1) nothing matches, since stored numbers are 0 or
    // more. The result is a copy, so it outlives later changes.
    if (!manager)
        return QString();
    const int number = manager->currentLocaleNumber();
    for (int i = 0; i < count(); ++i) {
        const Entry known = entry(i);
        if (known.localeNumber == number)
            return QString(chars() + known.start, known.length);
    }
    return QString();
}

QMap<int, QString> tLangText::texts() const
{
    QMap<int, QString> all;
    for (int i = 0; i < count(); ++i) {
        const Entry known = entry(i);
        // fromRawData makes no copy, which is why insertText's replacing path deep-copies these
        // strings before it clears the block.
        all.insert(known.localeNumber, QString::fromRawData(chars() + known.start, known.length));
    }
    return all;
}
