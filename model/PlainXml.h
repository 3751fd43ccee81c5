// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QXmlStreamReader>

// A quick reader for the plain XML that the map documents are written in:
// an optional XML declaration of version 1.0, elements with attributes,
// blanks between them and comments. In attribute values it takes the five
// predefined entities and character references. It gives the tokens the
// stream reader gives for such a text, in the same order, less the blank
// text between elements, and through the same calls.
//
// It reads a stricter language than XML: at anything else (text in an
// element, CDATA, processing instructions, a document type, other
// entities, carriage returns, tabs or line feeds in attribute values,
// blanks around "=" or in end tags, names outside ASCII or with a colon,
// control characters, a comment that starts or ends with "-") it gives up,
// whether the text is well-formed or not: hasError() is then true. The
// caller reads such a text again with the stream reader, which knows the
// whole language and tells the errors.
class tPlainXml
{
public:
    using TokenType = QXmlStreamReader::TokenType;

    // An attribute value as it stands between its quotes; its references
    // are replaced when it is taken as a string.
    class Value
    {
    public:
        Value() = default;
        Value(QStringView raw, bool references) : raw(raw), references(references) {}
        // A reference always stands for a character: only "" is empty.
        bool isEmpty() const { return raw.isEmpty(); }
        QString toString() const;

    private:
        QStringView raw;
        bool references = false;
    };

    class Attribute
    {
    public:
        Attribute() = default;
        Attribute(QStringView name, Value value) : name(name), val(value) {}
        QStringView qualifiedName() const { return name; }
        Value value() const { return val; }

    private:
        QStringView name;
        Value val;
    };
    using Attributes = QVarLengthArray<Attribute, 16>;

    // The text must outlive the reader: names and values point into it.
    explicit tPlainXml(QStringView text);

    TokenType readNext();
    TokenType tokenType() const { return type; }
    bool atEnd() const { return type == QXmlStreamReader::EndDocument || gaveUp; }
    // Gave up: the text is outside what this reader reads.
    bool hasError() const { return gaveUp; }
    // Of a start or end tag.
    QStringView qualifiedName() const { return name; }
    // Of a start tag.
    const Attributes &attributes() const { return attrs; }
    // Of a comment.
    QStringView text() const { return comment; }

private:
    TokenType giveUp();
    bool skipBlanks();
    bool readName(QStringView *out);
    bool readAttributes(bool *empty);
    bool readValue(Value *out);
    bool readReference();
    TokenType readComment();
    TokenType readStartTag();
    TokenType readEndTag();
    // The end of the innermost open element.
    TokenType closeElement();

    const char16_t *at;
    const char16_t *end;
    TokenType type = QXmlStreamReader::NoToken;
    bool gaveUp = false;
    bool rootClosed = false;
    bool closePending = false; // an empty-element tag: its end comes next
    QStringView name;
    QStringView comment;
    Attributes attrs;
    QVarLengthArray<QStringView, 32> open;
};
