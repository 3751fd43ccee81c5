// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QObject>
#include <QString>

// A value snapshot of one DOM node, taken when it is built. `node` is a deep
// copy (the node with all its descendants), not part of the document's tree.
// A snapshot of a null node has null names, child count 0, a null node,
// type 21 and the type name "BaseNode".
class tXmlNodeInfo
{
public:
    tXmlNodeInfo(); // the snapshot of a null node
    explicit tXmlNodeInfo(const QDomNode &source);

    // Whether the copied node is a comment.
    bool isComment() const;
    // Name of a QDomNode::NodeType number; a null string for any other number.
    static QString nodeTypeName(int type);

    QString name;                // node name (tag name for an element)
    QString nextSiblingName;     // null if there is no next sibling
    QString previousSiblingName; // null if there is no previous sibling
    QString parentName;          // null if there is no parent
    QString firstChildName;      // null if there are no children
    int childCount = 0;          // child nodes of every kind
    QDomNode node;               // deep copy of the node
    int nodeType = QDomNode::BaseNode;
    QString typeName;
};

// Walks one XML document: parses a text into a document of its own, or
// attaches to a node of a document another reader holds. Keeps one current
// node (null at first) and moves it by search and by single steps.
class XmlReader : public QObject
{
    Q_OBJECT
public:
    XmlReader();

    // Empties `document`, then parses the text into it (no namespace
    // processing). On a parse error writes the critical-error line and
    // returns false; the document keeps what was parsed before the error.
    // `current` is not touched. A text whose elements nest deeper than
    // maxNestingDepth(), or that has an element with more attributes than
    // maxAttributes(), counts as a parse error and is not parsed at all; the
    // second also writes a warning naming the document.
    bool initContentsReader(const QString &contents, const QString &documentName = QString());
    static int maxNestingDepth() { return 64; }
    // The program's own documents give an element at most seven attributes.
    static int maxAttributes() { return 256; }
    // Non-null: `document` becomes the node's owner document and `current`
    // the node, true. Null: empty document, null current node, false.
    bool initNodeReader(QDomNode *node);
    // Non-null: `current` becomes the node, true. Null: false, no change.
    bool setCurrentNode(QDomNode *node);

    // First element named tag in document order, searched from the root
    // element of the whole document; becomes `current` (null when none).
    QDomNode findElement(const QString &tag);
    // findElement, then the number of child nodes of `current` (0 when the
    // element is missing).
    int enterElement(const QString &tag);
    // Move `current` to its first child / next sibling when there is one;
    // the snapshot of that target either way (a null-node snapshot if none).
    tXmlNodeInfo goFirstChild();
    tXmlNodeInfo goNextSibling();
    // The same moves without a snapshot (which copies the whole subtree):
    // true when `current` moved.
    bool moveFirstChild();
    bool moveNextSibling();
    tXmlNodeInfo currentNodeInfo();
    // `current` as an element; a null element when null or not an element.
    QDomElement currentElement();
    // Value of an attribute of the current element; a null string when
    // `current` is null, not an element, or lacks the attribute.
    QString attribute(const QString &name);
    // Child nodes of `current` (all kinds); -1 when `current` is null.
    int childCount();

    QDomDocument document; // parsed document, or the owner of the attached node
    QDomNode current;      // current node
};

// True when the node is not null, is an element and its name equals tag
// exactly (case-sensitive).
bool isElementNamed(const QDomNode &node, const QString &tag);
// First element named tag in pre-order over the start node, its descendants
// and its following siblings with theirs; a null node when there is none.
QDomNode findNode(const QDomNode &start, const QString &tag);
// Whether a text keeps the limits above, checked in one linear scan before
// any XML parser sees it (the parsers check repeated attributes in quadratic
// time and recurse once per level of nesting).
enum class tXmlLimit { Kept, Nesting, Attributes };
tXmlLimit xmlLimitExceeded(const QString &contents);
// The warning for a document refused for too many attributes in an element.
void logTooManyAttributes(const QString &documentName);
// Writes "Quorvia Critical Error: " followed by the message as one line.
void logCriticalError(const QString &message);
