// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>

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

    // Every stored text by language number. The strings show this text's
    // own characters (equal texts the same ones): they are valid while it
    // is neither changed nor destroyed.
    QMap<int, QString> texts() const;

private:
    // Where one language's text lies in chars_.
    struct Entry {
        int localeNumber;
        int start;
        int length;
    };
    // The start of a text equal to `text` in chars_, or -1.
    int findChars(QStringView text) const;

    // The map data hold two of these per item, thousands in all: the texts
    // of all languages lie in one block of characters, each text once
    // however many languages give it, and a short list says where, so that
    // a text costs two allocations rather than one per language and list.
    QList<Entry> entries_;
    QString chars_;
    tLanguageManager *manager; // not owned
};
