// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/XmlReader.h"
#include "storage/Debug.h"

#include <QDomNodeList>
#include <QXmlStreamReader>

// ---------------------------------------------------------------- tXmlNodeInfo

tXmlNodeInfo::tXmlNodeInfo()
    : typeName(nodeTypeName(QDomNode::BaseNode))
{
}

tXmlNodeInfo::tXmlNodeInfo(const QDomNode &source)
    : tXmlNodeInfo()
{
    if (source.isNull())
        return;
    name = source.nodeName();
    const QDomNode next = source.nextSibling();
    if (!next.isNull())
        nextSiblingName = next.nodeName();
    const QDomNode previous = source.previousSibling();
    if (!previous.isNull())
        previousSiblingName = previous.nodeName();
    const QDomNode parent = source.parentNode();
    if (!parent.isNull())
        parentName = parent.nodeName();
    const QDomNode first = source.firstChild();
    if (!first.isNull())
        firstChildName = first.nodeName();
    childCount = source.childNodes().count();
    node = source.cloneNode(true);
    nodeType = source.nodeType();
    typeName = nodeTypeName(nodeType);
}

bool tXmlNodeInfo::isComment() const
{
    return node.isComment();
}

QString tXmlNodeInfo::nodeTypeName(int type)
{
    switch (type) {
    case QDomNode::ElementNode: return QStringLiteral("ElementNode");
    case QDomNode::AttributeNode: return QStringLiteral("AttributeNode");
    case QDomNode::TextNode: return QStringLiteral("TextNode");
    case QDomNode::CDATASectionNode: return QStringLiteral("CDATASectionNode");
    case QDomNode::EntityReferenceNode: return QStringLiteral("EntityReferenceNode");
    case QDomNode::EntityNode: return QStringLiteral("EntityNode");
    case QDomNode::ProcessingInstructionNode: return QStringLiteral("ProcessingInstructionNode");
    case QDomNode::CommentNode: return QStringLiteral("CommentNode");
    case QDomNode::DocumentNode: return QStringLiteral("DocumentNode");
    case QDomNode::DocumentTypeNode: return QStringLiteral("DocumentTypeNode");
    case QDomNode::DocumentFragmentNode: return QStringLiteral("DocumentFragmentNode");
    case QDomNode::NotationNode: return QStringLiteral("NotationNode");
    case QDomNode::BaseNode: return QStringLiteral("BaseNode");
    case QDomNode::CharacterDataNode: return QStringLiteral("CharacterDataNode");
    default: return QString();
    }
}

// ------------------------------------------------------------------- XmlReader

XmlReader::XmlReader() = default;

namespace {
// The DOM parser recurses once per level of nesting and slows down steeply
// with depth, so a hostile text nested thousands deep would overflow the
// stack or stall the start-up. The program's own documents nest about eight
// levels deep.

// The exact depth through a full tokenising pass, entity expansion included.
bool nestedTooDeepTokenised(const QString &contents)
{
    QXmlStreamReader reader(contents);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > XmlReader::maxNestingDepth())
            return true;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    return false;
}

// One scan over the characters, counting start and end tags and the
// attributes of each start tag, while skipping comments, CDATA sections,
// processing instructions, declarations and quoted attribute values. On a
// well-formed prefix it sees the tags the parser sees, and the parser stops
// at the first fault, so the depth and counts it finds are never below the
// parser's. Only a document type declaration (whose entities may hold
// markup) needs the full pass for the depth, once the attributes are known
// to keep their limit.
tXmlLimit limitExceeded(const QString &contents)
{
    const QChar *p = contents.constData();
    const QChar *const end = p + contents.size();
    int depth = 0;
    bool declarations = false;
    int declared = 0; // attribute defaults and '=' in entity values
    auto skipPast = [&](const char *terminator) {
        const int length = int(qstrlen(terminator));
        for (; p + length <= end; ++p) {
            int k = 0;
            while (k < length && p[k] == QLatin1Char(terminator[k]))
                ++k;
            if (k == length) {
                p += length;
                return;
            }
        }
        p = end;
    };
    // Up to the '>' that ends a start tag, outside quotes; returns
    // the character before it and counts the '=' signs outside quotes,
    // which in a well-formed start tag are its attributes.
    auto skipTag = [&](int &equals) {
        QChar quote;
        QChar last;
        for (; p < end; ++p) {
            const QChar ch = *p;
            if (!quote.isNull()) {
                if (ch == quote)
                    quote = QChar();
            } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                quote = ch;
            } else if (ch == QLatin1Char('>')) {
                break;
            } else if (ch == QLatin1Char('=')) {
                ++equals;
            }
            last = ch;
        }
        if (p < end)
            ++p;
        return last;
    };
    while (p < end) {
        if (*p != QLatin1Char('<')) {
            ++p;
            continue;
        }
        ++p;
        if (p >= end)
            break;
        const QChar c = *p;
        if (c == QLatin1Char('/')) {
            --depth;
            skipPast(">");
        } else if (c == QLatin1Char('?')) {
            skipPast("?>");
        } else if (c == QLatin1Char('!')) {
            if (end - p >= 3 && p[1] == QLatin1Char('-') && p[2] == QLatin1Char('-')) {
                p += 3;
                skipPast("-->");
            } else if (end - p >= 8 && QStringView(p, 8) == QLatin1String("![CDATA[")) {
                p += 8;
                skipPast("]]>");
            } else {
                // A declaration (the document type or one of its subset).
                // Attribute defaults are added to every element of their
                // name, and an entity's markup is parsed wherever it is
                // used: both count towards every element's attributes.
                declarations = true;
                const bool attributeList = end - p >= 8 && QStringView(p, 8) == QLatin1String("!ATTLIST");
                const bool entity = end - p >= 7 && QStringView(p, 7) == QLatin1String("!ENTITY");
                const bool doctype = end - p >= 8 && QStringView(p, 8) == QLatin1String("!DOCTYPE");
                QChar quote;
                for (; p < end; ++p) {
                    const QChar ch = *p;
                    if (!quote.isNull()) {
                        if (ch == quote)
                            quote = QChar();
                        else if (entity && ch == QLatin1Char('='))
                            ++declared;
                    } else if (ch == QLatin1Char('"') || ch == QLatin1Char('\'')) {
                        quote = ch;
                        if (attributeList)
                            ++declared;
                    } else if (ch == QLatin1Char('>') || (doctype && ch == QLatin1Char('['))) {
                        // The internal subset's declarations are scanned
                        // one by one.
                        break;
                    }
                }
                if (p < end)
                    ++p;
            }
        } else {
            // A start tag; "/>" closes it.
            int attributes = 0;
            const QChar last = skipTag(attributes);
            if (attributes + declared > XmlReader::maxAttributes())
                return tXmlLimit::Attributes;
            if (last != QLatin1Char('/') && ++depth > XmlReader::maxNestingDepth())
                return tXmlLimit::Nesting;
        }
    }
    if (declarations && nestedTooDeepTokenised(contents))
        return tXmlLimit::Nesting;
    return tXmlLimit::Kept;
}
} // namespace

bool XmlReader::initContentsReader(const QString &contents, const QString &documentName)
{
    document = QDomDocument();
    // Qt strips whitespace-only text between markup, so child counts cover
    // elements, comments, processing instructions and non-blank text only.
    // A text beyond the limits counts as not parsed, with the same message.
    const tXmlLimit limit = xmlLimitExceeded(contents);
    if (limit == tXmlLimit::Attributes)
        logTooManyAttributes(documentName);
    if (limit != tXmlLimit::Kept || !document.setContent(contents, false)) {
        logCriticalError(QStringLiteral("initContentsReader() ... error parsing contents"));
        return false;
    }
    return true;
}

bool XmlReader::initNodeReader(QDomNode *node)
{
    if (!node) {
        document = QDomDocument();
        current = QDomNode();
        return false;
    }
    document = node->ownerDocument();
    current = *node;
    return true;
}

bool XmlReader::setCurrentNode(QDomNode *node)
{
    if (!node)
        return false;
    current = *node;
    return true;
}

QDomNode XmlReader::findElement(const QString &tag)
{
    // Always the whole document, also for a reader attached to an inner node.
    current = findNode(document.documentElement(), tag);
    return current;
}

int XmlReader::enterElement(const QString &tag)
{
    findElement(tag);
    return current.isNull() ? 0 : childCount();
}

tXmlNodeInfo XmlReader::goFirstChild()
{
    const QDomNode target = current.firstChild();
    if (!target.isNull())
        current = target;
    return tXmlNodeInfo(target);
}

tXmlNodeInfo XmlReader::goNextSibling()
{
    const QDomNode target = current.nextSibling();
    if (!target.isNull())
        current = target;
    return tXmlNodeInfo(target);
}

bool XmlReader::moveFirstChild()
{
    const QDomNode target = current.firstChild();
    if (target.isNull())
        return false;
    current = target;
    return true;
}

bool XmlReader::moveNextSibling()
{
    const QDomNode target = current.nextSibling();
    if (target.isNull())
        return false;
    current = target;
    return true;
}

tXmlNodeInfo XmlReader::currentNodeInfo()
{
    return tXmlNodeInfo(current);
}

QDomElement XmlReader::currentElement()
{
    return current.toElement();
}

QString XmlReader::attribute(const QString &name)
{
    const QDomElement element = currentElement();
    if (element.isNull() || !element.hasAttribute(name))
        return QString();
    const QString value = element.attribute(name);
    // A present but empty attribute stays an empty, non-null text.
    return value.isNull() ? QStringLiteral("") : value;
}

int XmlReader::childCount()
{
    if (current.isNull())
        return -1;
    return current.childNodes().count();
}

// -------------------------------------------------------------- free functions

bool isElementNamed(const QDomNode &node, const QString &tag)
{
    return !node.isNull() && node.isElement() && node.nodeName() == tag;
}

QDomNode findNode(const QDomNode &start, const QString &tag)
{
    // Pre-order walk over the start node, its descendants and its following
    // siblings with theirs. Iterative, so neither long sibling lists nor deep
    // nesting grow the stack.
    if (start.isNull())
        return QDomNode();
    const QDomNode stop = start.parentNode(); // the walk never climbs to it
    QDomNode n = start;
    while (!n.isNull()) {
        if (isElementNamed(n, tag))
            return n;
        const QDomNode child = n.firstChild();
        if (!child.isNull()) {
            n = child;
            continue;
        }
        // No children: the next sibling of this node or of the nearest
        // ancestor below the stop node that has one.
        while (true) {
            const QDomNode next = n.nextSibling();
            if (!next.isNull()) {
                n = next;
                break;
            }
            n = n.parentNode();
            if (n.isNull() || n == stop)
                return QDomNode();
        }
    }
    return QDomNode();
}

tXmlLimit xmlLimitExceeded(const QString &contents)
{
    return limitExceeded(contents);
}

void logTooManyAttributes(const QString &documentName)
{
    debugLine(QStringLiteral("Warning .. an element of %1 has more than %2 attributes: the document is not read")
                  .arg(documentName.isEmpty() ? QStringLiteral("a document") : documentName)
                  .arg(XmlReader::maxAttributes()));
}

void logCriticalError(const QString &message)
{
    debugLine(QStringLiteral("Quorvia Critical Error: ") + message);
}
