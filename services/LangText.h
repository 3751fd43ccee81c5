// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>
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
    // The same for each number and text in order.
    void insertTexts(const QList<std::pair<int, QString>> &texts);
    // The current language's text; null when it has none (no fallback).
    QString text() const;

    // Every stored text by language number. The strings show this text's
    // own characters (equal texts the same ones): they are valid while it
    // is neither changed nor destroyed.
    QMap<int, QString> texts() const;

private:
    struct Entry {
        int localeNumber;
        int start; // in the characters after the entries
        int length;
    };
    int count() const;
    Entry entry(int index) const;
    const QChar *chars() const;
    // The start of a text equal to `text`, or -1.
    int findChars(QStringView text) const;

    // The map data hold two of these per item, thousands in all, so each is
    // one block: the number of languages, then per language its number and
    // where its text lies (two characters for each of the three), then the
    // characters of the texts, each text once however many languages give
    // it. Null while there is no text.
    QString packed_;
    tLanguageManager *manager; // not owned
};
