// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QString>

// The head shared by the user's two documents (custom levels and settings):
// the "xml" processing instruction, the root "PelqML" and its "Head" with
// "Title", "Contact" and "LastModified". Appends them to the document, then
// an empty body element named bodyTag under the root, and returns that.
QDomElement appendDocumentHead(QDomDocument &doc, const QString &title, const QString &bodyTag);

// Serialises a document for the Latin-1 store: the DOM text with the given
// indentation, characters above U+00FF written as character references, and
// characters that XML 1.0 forbids left out, so the stored text parses back
// to the same names.
QString latin1SafeXml(const QDomDocument &doc, int indent = 1);

// The same for a text already serialised.
QString latin1SafeText(const QString &xml);

// The longest stored texts the readers take, in characters. The user's own
// documents stay far below: a settings text with 500 players is about 20 KB,
// twenty custom levels holding every item of every map about 2 MB. Larger
// texts are kept aside unread.
constexpr int maxSettingsTextLength = 1 << 20;
constexpr int maxCustomLevelsTextLength = 8 << 20;

// The user's message that a stored document was too large to read and is
// kept as fileName + "_bak" (translated).
QString oversizedDocumentMessage(const QString &fileName, int maxLength);
