// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QString>
#include <QStringView>
#include <utility>

// One map document as taken from its text in a single pass of the XML
// stream reader, before anything of it reaches the map model: only the
// elements and attributes the model reads, each where the document format
// places it. The map model then applies it in document order with its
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

    QString name; // the document's name, for the warnings
    bool hasMap = false; // the first Head holds a Map element
    QString displayName;
    QString id;
    QString aiFileId;
    tLangTextRecord trDisplayName;
    bool hasFeatures = false; // the first Features element has child nodes
    QList<tMapFeatureRecord> features;
};
