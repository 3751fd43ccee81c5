// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

enum class tXmlLimit; // storage/XmlReader.h

// One map document as taken from its text in a single pass of an XML
// reader (the quick reader of plain XML, else the stream reader), before
// anything of it reaches the map model: only the elements and attributes
// the model reads, each where the document format places it. The map model then applies it in document order with its
// checks and warnings (model/MapReader.cpp).

// The language codes the map texts may use, with their locale numbers
// (the language manager's); codes not listed are dropped when read.
class tLocaleCodes
{
public:
    void add(const QString &code, int localeNumber) { codes.append({code, localeNumber}); }
    // The locale number of a code; -1 when it is not listed.
    int number(QStringView code) const
    {
        for (const auto &entry : codes)
            if (entry.first == code)
                return entry.second;
        return -1;
    }
    bool isEmpty() const { return codes.isEmpty(); }

private:
    QList<std::pair<QString, int>> codes;
};

// The attributes of a text element (Tr_Name, Tr_Text, ...) whose code is
// known, as locale number and text, in attribute order.
using tLangTextRecord = QList<std::pair<int, QString>>;

struct tMapItemRecord {
    QString text;
    QString id;
    QString textPosn;
    QString btn;
    QString ptr;
    QString textPtr;
    QString mkr;
    tLangTextRecord trText;
    tLangTextRecord trAbrText;
};

struct tMapLevelRecord {
    QString id;
    QList<tMapItemRecord> items;
};

struct tMapBackgroundRecord {
    QString id;
    QString name;
    QString exportPix;
    tLangTextRecord trName;
};

struct tMapFeatureRecord {
    QString name;
    QString id;
    // Number of child nodes of the first Backgrounds / Levels child, or -1
    // when there is none.
    int backgroundNodes = -1;
    int levelNodes = -1;
    QList<tMapBackgroundRecord> backgrounds;
    QList<tMapLevelRecord> levels; // those with an Id only
};

struct tMapDocument {
    // Parses the text; false (with the critical-error line of the XML
    // reader) when it is not well-formed XML or nests too deeply; then
    // nothing of it is kept. Texts of codes that `codes` does not list are
    // dropped. The document's name is for the warnings.
    bool parse(const QString &contents, const tLocaleCodes &codes, const QString &documentName = QString());
    // The same with the stream reader alone, which parse() falls back to
    // where the quick reader of plain XML gives up; both give the same
    // document.
    bool parseWithStreamReader(const QString &contents, const tLocaleCodes &codes,
                               const QString &documentName = QString());

    QString name; // the document's name, for the warnings
    bool hasMap = false; // the first Head holds a Map element
    QString displayName;
    QString id;
    QString aiFileId;
    tLangTextRecord trDisplayName;
    bool hasFeatures = false; // the first Features element has child nodes
    QList<tMapFeatureRecord> features;

private:
    // The stream reader's reading, the limits' check already made.
    bool streamRead(const QString &contents, const tLocaleCodes &codes, const QString &documentName,
                    tXmlLimit limit);
    // One pass over the tokens of the quick reader or the stream reader;
    // false when the text is not taken.
    template <class Reader>
    bool readTokens(Reader &xml, const tLocaleCodes &codes);
};

// Field by field: two readings of one text give equal documents.
inline bool operator==(const tMapItemRecord &a, const tMapItemRecord &b)
{
    return a.text == b.text && a.id == b.id && a.textPosn == b.textPosn && a.btn == b.btn && a.ptr == b.ptr
        && a.textPtr == b.textPtr && a.mkr == b.mkr && a.trText == b.trText && a.trAbrText == b.trAbrText;
}

inline bool operator==(const tMapLevelRecord &a, const tMapLevelRecord &b)
{
    return a.id == b.id && a.items == b.items;
}

inline bool operator==(const tMapBackgroundRecord &a, const tMapBackgroundRecord &b)
{
    return a.id == b.id && a.name == b.name && a.exportPix == b.exportPix && a.trName == b.trName;
}

inline bool operator==(const tMapFeatureRecord &a, const tMapFeatureRecord &b)
{
    return a.name == b.name && a.id == b.id && a.backgroundNodes == b.backgroundNodes
        && a.levelNodes == b.levelNodes && a.backgrounds == b.backgrounds && a.levels == b.levels;
}

inline bool operator==(const tMapDocument &a, const tMapDocument &b)
{
    return a.name == b.name && a.hasMap == b.hasMap && a.displayName == b.displayName && a.id == b.id
        && a.aiFileId == b.aiFileId && a.trDisplayName == b.trDisplayName && a.hasFeatures == b.hasFeatures
        && a.features == b.features;
}
