// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <utility>

class QDomElement;
class tLanguageManager;

// A text of the map data in several languages (locale language number to
// text), read from an element whose attributes map language codes to texts.
// It yields the text of the language current at the moment it is asked.
class tLangText
{
public:
    explicit tLangText(tLanguageManager *manager);

    // Takes the first element named tag below the element (any depth, in
    // document order); each of its attributes is one code and its text.
    void read(const QDomElement *element, const QString &tag);
    // Stores the text under the code's language; unknown codes are dropped.
    void setText(const QString &code, const QString &text);
    // Stores the text under the number (0 or more), replacing an earlier one.
    void insertText(int localeNumber, const QString &text);
    // The current language's text; null when it has none (no fallback).
    QString text() const;

    // Every stored text by language number.
    QMap<int, QString> texts() const;

private:
    // A short list rather than a map: the map data hold two of these per
    // item, thousands in all, and a map costs a node for every text. Texts
    // equal to another of the same list share its characters.
    QList<std::pair<int, QString>> texts_;
    tLanguageManager *manager; // not owned
};
