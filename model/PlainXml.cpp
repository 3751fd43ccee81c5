// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/PlainXml.h"

namespace {

bool isBlank(char16_t c)
{
    // Carriage returns are not blanks here, so a text with carriage-return line ends gives up
    // between elements and is left to the stream reader.
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isNameStart(char16_t c)
{
    // Only ASCII letters and the underscore start a name; as the colon is in neither set, prefixed
    // names give up.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(char16_t c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// The characters taken in values and comments: printable ones of the basic
// plane, without the C1 controls and the surrogates.
bool isPlainChar(uint c)
{
    // Tab and line feed lie below 0x20, so values reject them and readComment lets them through on
    // its own. Zero is never plain, which lets referenced use 0 as its failure value.
    return (c >= 0x20 && c < 0x7f) || (c >= 0xa0 && c < 0xd800) || (c >= 0xe000 && c <= 0xfffd);
}

// The XML declarations taken; any other one is read by the stream reader.
const char16_t *const declarations[] = {
    u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
    u"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>",
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
    u"<?xml version=\"1.0\" encoding=\"utf-8\"?>",
    u"<?xml version=\"1.0\"?>",
};

struct Entity {
    QStringView name;
    char16_t character;
};
// Names are compared whole and case-sensitively, so "AMP" is not taken.
const Entity entities[] = {
    {u"amp", u'&'}, {u"lt", u'<'}, {u"gt", u'>'}, {u"quot", u'"'}, {u"apos", u'\''},
};

// The character of a reference that starts after its "&" and ends before
// its ";"; 0 when it is not one of those taken.
char16_t referenced(QStringView reference)
{
    if (reference.startsWith(u'#')) {
        const bool hex = reference.startsWith(u"#x");
        const QStringView digits = reference.mid(hex ? 2 : 1);
        // The digit limits keep the sum within uint: four hex digits reach at most 0xffff, five
        // decimal ones at most 99999, which isPlainChar rejects as above 0xfffd. Longer digit
        // strings give 0, even with leading zeros.
        if (digits.isEmpty() || digits.size() > (hex ? 4 : 5))
            return 0;
        uint code = 0;
        for (const QChar digit : digits) {
            const char16_t c = digit.unicode();
            uint value;
            if (c >= u'0' && c <= u'9')
                value = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                value = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                value = c - u'A' + 10;
            else
                return 0;
            // For "#x41": 0*16+4 = 4, then 4*16+1 = 65.
            code = code * (hex ? 16 : 10) + value;
        }
        return isPlainChar(code) ? char16_t(code) : 0;
    }
    for (const Entity &entity : entities)
        if (reference == entity.name)
            return entity.character;
    return 0;
}

} // namespace

QString tPlainXml::Value::toString() const
{
    if (!references)
        return raw.toString();
    QString text;
    text.reserve(raw.size());
    qsizetype from = 0;
    // Each pass copies the plain run before the next "&" and then the one character its reference
    // stands for; "a&amp;b" gives "a", then "&", then "b", so "a&b".
    for (qsizetype amp = raw.indexOf(u'&'); amp >= 0; amp = raw.indexOf(u'&', from)) {
        // Checked when read: every "&" starts a reference that ends in ";".
        const qsizetype semicolon = raw.indexOf(u';', amp);
        text.append(raw.mid(from, amp - from));
        text.append(QChar(referenced(raw.mid(amp + 1, semicolon - amp - 1))));
        from = semicolon + 1;
    }
    text.append(raw.mid(from));
    return text;
}

// The cursor only moves forward through the text, and every name and value handed out is a view
// into it.
tPlainXml::tPlainXml(QStringView text)
    : at(text.utf16()), end(text.utf16() + text.size())
{
}

tPlainXml::TokenType tPlainXml::giveUp()
{
    // Because atEnd is now true, every later readNext returns Invalid without reading on.
    gaveUp = true;
    type = QXmlStreamReader::Invalid;
    return type;
}

bool tPlainXml::skipBlanks()
{
    const char16_t *start = at;
    while (at < end && isBlank(*at))
        ++at;
    // Tells whether anything was skipped, because readAttributes needs a blank before each
    // attribute name.
    return at != start;
}

bool tPlainXml::readName(QStringView *out)
{
    const char16_t *start = at;
    if (at == end || !isNameStart(*at))
        return false;
    ++at;
    while (at < end && isNameChar(*at))
        ++at;
    *out = QStringView(start, at);
    return true;
}

bool tPlainXml::readReference()
{
    // At the "&".
    const char16_t *start = ++at;
    // Stops after nine characters without ";": no accepted reference is longer than six, so
    // anything longer fails the check below.
    while (at < end && at - start <= 8 && *at != u';')
        ++at;
    if (at == end || *at != u';' || referenced(QStringView(start, at)) == 0)
        return false;
    ++at;
    return true;
}

bool tPlainXml::readValue(Value *out)
{
    if (at == end || (*at != u'"' && *at != u'\''))
        return false;
    // Either quote may open a value and only the same one closes it, so the other kind may stand
    // inside.
    const char16_t quote = *at++;
    const char16_t *start = at;
    bool references = false;
    while (at < end && *at != quote) {
        const char16_t c = *at;
        if (c == u'&') {
            if (!readReference())
                return false;
            references = true;
            continue;
        }
        if (c == u'<' || !isPlainChar(c))
            return false;
        // Kept out of values, as the stream reader may treat it as it does
        // in text.
        if (c == u']' && end - at >= 3 && at[1] == u']' && at[2] == u'>')
            return false;
        ++at;
    }
    if (at == end)
        return false;
    *out = Value(QStringView(start, at), references);
    // The stored view excludes both quotes; this steps past the closing one.
    ++at;
    return true;
}

bool tPlainXml::readAttributes(bool *empty)
{
    attrs.clear();
    for (;;) {
        const bool blank = skipBlanks();
        if (at == end)
            return false;
        if (*at == u'>') {
            ++at;
            *empty = false;
            return true;
        }
        if (*at == u'/') {
            if (end - at < 2 || at[1] != u'>')
                return false;
            at += 2;
            *empty = true;
            return true;
        }
        QStringView attribute;
        Value value;
        // The name must follow a blank, "=" must follow the name directly, and readValue wants the
        // quote right after "=", so blanks around "=" give up, and so does b="1"c="2".
        if (!blank || !readName(&attribute) || at == end || *at != u'=')
            return false;
        ++at;
        if (!readValue(&value))
            return false;
        // A repeated attribute name gives up here, so the stream reader reports that error.
        for (const Attribute &other : attrs)
            if (other.qualifiedName() == attribute)
                return false;
        attrs.append(Attribute(attribute, value));
    }
}

tPlainXml::TokenType tPlainXml::readComment()
{
    // At "<!--". No "--" inside, and no "-" next to the delimiters, so that
    // where the comment ends is never in doubt.
    at += 4;
    const char16_t *start = at;
    // Catches "<!---", a comment starting with "-".
    if (at < end && *at == u'-')
        return giveUp();
    for (; at < end; ++at) {
        const char16_t c = *at;
        if (c == u'-' && end - at >= 2 && at[1] == u'-') {
            // The first "--" must be the end: "a--->" gives up because its third "-" comes where
            // ">" is wanted.
            if (end - at < 3 || at[2] != u'>')
                return giveUp();
            comment = QStringView(start, at);
            at += 3;
            type = QXmlStreamReader::Comment;
            return type;
        }
        // Unlike values, comments may hold tabs and line feeds; carriage returns still give up.
        if (!isPlainChar(c) && c != u'\t' && c != u'\n')
            return giveUp();
    }
    return giveUp();
}

tPlainXml::TokenType tPlainXml::readStartTag()
{
    // At "<"; a second root element is not taken.
    ++at;
    // Once the root element has closed, any further start tag gives up.
    if (rootClosed || !readName(&name))
        return giveUp();
    bool empty = false;
    if (!readAttributes(&empty))
        return giveUp();
    open.append(name);
    // An empty-element tag gives StartElement now and its EndElement on the next readNext, the
    // order the stream reader uses.
    closePending = empty;
    type = QXmlStreamReader::StartElement;
    return type;
}

tPlainXml::TokenType tPlainXml::readEndTag()
{
    // At "</".
    at += 2;
    // The end tag must name the innermost open element exactly and have ">" right after the name,
    // so blanks in end tags give up.
    if (open.isEmpty() || !readName(&name) || name != open.last() || at == end || *at != u'>')
        return giveUp();
    ++at;
    return closeElement();
}

tPlainXml::TokenType tPlainXml::closeElement()
{
    // The name comes from the stack, so qualifiedName also holds for the end of an empty-element
    // tag.
    name = open.last();
    open.removeLast();
    // When the stack empties the root has closed, and only blanks and comments may follow.
    rootClosed = open.isEmpty();
    attrs.clear();
    type = QXmlStreamReader::EndElement;
    return type;
}

tPlainXml::TokenType tPlainXml::readNext()
{
    if (atEnd())
        return type;
    // The first call always returns StartDocument. It skips a declaration only when that matches
    // one of the list exactly; an unmatched one stays and gives up at "<?" on the next call.
    if (type == QXmlStreamReader::NoToken) {
        for (const char16_t *declaration : declarations) {
            const QStringView text(declaration);
            if (QStringView(at, end).startsWith(text)) {
                at += text.size();
                break;
            }
        }
        type = QXmlStreamReader::StartDocument;
        return type;
    }
    if (closePending) {
        closePending = false;
        return closeElement();
    }
    skipBlanks();
    if (at == end) {
        // A text with no element, or one that ends inside an open element, gives up instead of
        // ending.
        if (!rootClosed)
            return giveUp();
        type = QXmlStreamReader::EndDocument;
        return type;
    }
    // Anything but markup is text: not taken.
    if (*at != u'<' || end - at < 2)
        return giveUp();
    switch (at[1]) {
    case u'!':
        // Any other "<!", such as CDATA or a document type, gives up.
        if (end - at >= 4 && at[2] == u'-' && at[3] == u'-')
            return readComment();
        return giveUp();
    case u'?':
        return giveUp();
    case u'/':
        return readEndTag();
    default:
        // Any other character after "<" goes to readStartTag, whose readName rejects what cannot
        // start a name.
        return readStartTag();
    }
}
