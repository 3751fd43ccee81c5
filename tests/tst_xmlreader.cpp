// SPDX-License-Identifier: GPL-3.0-or-later
// The XML document reader: parsing, element search, stepping, snapshots and
// the critical-error line.
#include "storage/XmlReader.h"
#include "app/SettingsFile.h"
#include "model/LevelManager.h"
#include "model/Map.h"
#include "model/MapManager.h"
#include "model/Player.h"
#include "testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <sys/inotify.h>
#include <unistd.h>

#include <QDomComment>
#include <QtTest>

using testsupport::MessageCapture;

namespace {

// The exact line the reader is expected to log on any parse failure; several tests compare
// captured output against it word for word, so a change to the logged message must be made here
// too.
const QString parseErrorLine =
    QStringLiteral("Quorvia Critical Error: initContentsReader() ... error parsing contents");

// Features with two features and a comment between them.
const QString featuresDoc = QStringLiteral(
    "<Map><Head id=\"h\"/>"
    "<Features><Feature Name=\"Rivers\"/><!-- later --><Feature Name=\"Towns\"/></Features>"
    "</Map>");

// Two elements named B: the first in the text is nested deeper.
const QString nestedDoc = QStringLiteral(
    "<R><A><A1><B id=\"deep\"/></A1></A><B id=\"shallow\"><C id=\"c1\"/></B><C id=\"c2\"/></R>");

} // namespace

// Each private slot is one QtTest case; a slot with a _data twin runs once per row added there,
// and QFETCH reads the columns by the same names and types.
class XmlReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void nodeTypeNames_data();
    void nodeTypeNames();
    void nullSnapshot();
    void snapshotOfElement();
    void snapshotOfComment();

    void elementNameMatch_data();
    void elementNameMatch();

    void enterElementCounts_data();
    void enterElementCounts();
    void missingElement();

    void findElementOrder_data();
    void findElementOrder();
    void findNodeCoversStartAndFollowingSiblingsOnly_data();
    void findNodeCoversStartAndFollowingSiblingsOnly();

    void readerLoopSkipsComments();
    void steppingStopsAtTheEnds();
    void movesWithoutSnapshots();

    void attributeValues_data();
    void attributeValues();

    void nodeReaderSearchesWholeDocument();
    void nodeReaderSharesTree();
    void nullNodeReaderResets();
    void setCurrentNode();

    void parseFailureKeepsPartialTree_data();
    void parseFailureKeepsPartialTree();
    void parseEmptiesDocumentFirst();
    void parseLeavesCurrentNode();
    void criticalErrorLine();

    void longSiblingList();
    void deepNestingIsRefused();
    void nestingGuardCountsOnlyTags_data();
    void nestingGuardCountsOnlyTags();
    void attributesPerElementAreCapped_data();
    void attributesPerElementAreCapped();
    void externalEntitiesOpenNoLocalFile();
};

// Rows map raw node type numbers to names: 1 to 12 follow QDomNode::NodeType, 21 and 22 are its
// BaseNode and CharacterDataNode values, and the other numbers tried here, including 0, 13, 20, 23
// and -1, must give a null string.
void XmlReaderTest::nodeTypeNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("1") << 1 << "ElementNode";
    QTest::newRow("2") << 2 << "AttributeNode";
    QTest::newRow("3") << 3 << "TextNode";
    QTest::newRow("4") << 4 << "CDATASectionNode";
    QTest::newRow("5") << 5 << "EntityReferenceNode";
    QTest::newRow("6") << 6 << "EntityNode";
    QTest::newRow("7") << 7 << "ProcessingInstructionNode";
    QTest::newRow("8") << 8 << "CommentNode";
    QTest::newRow("9") << 9 << "DocumentNode";
    QTest::newRow("10") << 10 << "DocumentTypeNode";
    QTest::newRow("11") << 11 << "DocumentFragmentNode";
    QTest::newRow("12") << 12 << "NotationNode";
    QTest::newRow("21") << 21 << "BaseNode";
    QTest::newRow("22") << 22 << "CharacterDataNode";
    QTest::newRow("0") << 0 << QString();
    QTest::newRow("13") << 13 << QString();
    QTest::newRow("20") << 20 << QString();
    QTest::newRow("23") << 23 << QString();
    QTest::newRow("-1") << -1 << QString();
}

// QCOMPARE counts a null and an empty QString as equal, so the isNull check is what proves unknown
// types give a null string and not "".
void XmlReaderTest::nodeTypeNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    const QString got = tXmlNodeInfo::nodeTypeName(type);
    QCOMPARE(got, name);
    QCOMPARE(got.isNull(), name.isNull());
}

// A default-built snapshot and one built from a null QDomNode must look the same: every name null,
// no children, node type 21 (BaseNode) with its name, and not a comment, so callers can test
// either form the same way.
void XmlReaderTest::nullSnapshot()
{
    const tXmlNodeInfo made;
    const tXmlNodeInfo fromNull{QDomNode()};
    for (const tXmlNodeInfo &info : {made, fromNull}) {
        QVERIFY(info.name.isNull());
        QVERIFY(info.nextSiblingName.isNull());
        QVERIFY(info.previousSiblingName.isNull());
        QVERIFY(info.parentName.isNull());
        QVERIFY(info.firstChildName.isNull());
        QCOMPARE(info.childCount, 0);
        QVERIFY(info.node.isNull());
        QCOMPARE(info.nodeType, 21);
        QCOMPARE(info.typeName, QStringLiteral("BaseNode"));
        QVERIFY(!info.isComment());
    }
}

// In nestedDoc, findElement("A") lands on the only A, and its next sibling is the shallow B, so
// the snapshot sees A before it, C after it, R as its parent and one child, c1.
void XmlReaderTest::snapshotOfElement()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(nestedDoc));
    reader.findElement(QStringLiteral("A"));
    QVERIFY(reader.goNextSibling().name == QStringLiteral("B")); // onto the shallow B

    tXmlNodeInfo info = reader.currentNodeInfo();
    QCOMPARE(info.name, QStringLiteral("B"));
    QCOMPARE(info.nextSiblingName, QStringLiteral("C"));
    QCOMPARE(info.previousSiblingName, QStringLiteral("A"));
    QCOMPARE(info.parentName, QStringLiteral("R"));
    QCOMPARE(info.firstChildName, QStringLiteral("C"));
    QCOMPARE(info.childCount, 1);
    QCOMPARE(info.nodeType, int(QDomNode::ElementNode));
    QCOMPARE(info.typeName, QStringLiteral("ElementNode"));

    // The copy is deep and detached: it has its own children, no parent,
    // and changing it leaves the document alone.
    QVERIFY(info.node.parentNode().isNull());
    // The copied node still holds c1, so the snapshot copies the whole subtree and not only the
    // element.
    QCOMPARE(info.node.firstChild().toElement().attribute(QStringLiteral("id")), QStringLiteral("c1"));
    info.node.toElement().setAttribute(QStringLiteral("id"), QStringLiteral("changed"));
    info.node.removeChild(info.node.firstChild());
    // The reader's current B still reads "shallow" and still has one child, so the attribute
    // change and the child removal just made touched only the snapshot's copy.
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("shallow"));
    QCOMPARE(reader.childCount(), 1);

    // A copy of the snapshot is a value like any other.
    const tXmlNodeInfo copy = info;
    QCOMPARE(copy.name, info.name);
    QCOMPARE(copy.childCount, info.childCount);
}

// After entering Features, the first child is the Rivers feature and its next sibling is the
// comment, so goNextSibling returns the comment's snapshot; its neighbours on both sides are
// Feature elements.
void XmlReaderTest::snapshotOfComment()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    reader.enterElement(QStringLiteral("Features"));
    reader.goFirstChild();
    const tXmlNodeInfo info = reader.goNextSibling();
    QVERIFY(info.isComment());
    QCOMPARE(info.nodeType, int(QDomNode::CommentNode));
    QCOMPARE(info.typeName, QStringLiteral("CommentNode"));
    QCOMPARE(info.previousSiblingName, QStringLiteral("Feature"));
    QCOMPARE(info.nextSiblingName, QStringLiteral("Feature"));
    QVERIFY(info.firstChildName.isNull());
    QCOMPARE(info.childCount, 0);
    // QDomComment::data keeps the spaces inside the comment markers, so the expected text is "
    // later " with both spaces.
    QCOMPARE(info.node.toComment().data(), QStringLiteral(" later "));
}

// The path column picks which node of the fixture the row tests; "null" matches no branch in
// elementNameMatch and leaves the node null.
void XmlReaderTest::elementNameMatch_data()
{
    QTest::addColumn<QString>("path"); // which node of the fixture
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("expected");
    QTest::newRow("null node") << "null" << "Features" << false;
    QTest::newRow("exact name") << "element" << "Features" << true;
    QTest::newRow("other case") << "element" << "features" << false;
    QTest::newRow("prefix only") << "element" << "Feature" << false;
    QTest::newRow("longer tag") << "element" << "FeaturesX" << false;
    QTest::newRow("empty tag") << "element" << "" << false;
    QTest::newRow("comment") << "comment" << "#comment" << false;
    QTest::newRow("text") << "text" << "#text" << false;
}

// isElementNamed needs an element whose tag equals the given one exactly, case included; a comment
// or text node fails even when the tag given is its DOM name, "#comment" or "#text".
void XmlReaderTest::elementNameMatch()
{
    QFETCH(QString, path);
    QFETCH(QString, tag);
    QFETCH(bool, expected);
    QDomDocument doc;
    // Namespace processing is off, so tag names are compared as written, with no prefix handling.
    QVERIFY(doc.setContent(QStringLiteral("<Features><!--c-->words</Features>"), false));
    QDomNode node;
    if (path == QLatin1String("element"))
        node = doc.documentElement();
    else if (path == QLatin1String("comment"))
        node = doc.documentElement().firstChild();
    else if (path == QLatin1String("text"))
        node = doc.documentElement().lastChild();
    QCOMPARE(isElementNamed(node, tag), expected);
}

// enterElement returns the number of child nodes of the element it lands on. Comments, processing
// instructions and non-blank text count, while the whitespace-only text between tags is dropped by
// QDomDocument's default parse and does not. A missing tag or a childless element gives 0.
// Example: Map holds Head and Features, so 2.
void XmlReaderTest::enterElementCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("count");
    QTest::newRow("two features and a comment") << featuresDoc << "Features" << 3;
    QTest::newRow("element without children") << featuresDoc << "Head" << 0;
    QTest::newRow("tag found nowhere") << featuresDoc << "Items" << 0;
    QTest::newRow("root element") << featuresDoc << "Map" << 2;
    QTest::newRow("blank text is no child")
        << "<R>\n  <A/>\n\t<!--c-->\n  <B/>\n</R>" << "R" << 3;
    QTest::newRow("same on one line") << "<R><A/><!--c--><B/></R>" << "R" << 3;
    // "one", A, "two" and the instruction make four children.
    QTest::newRow("non-blank text and instruction")
        << "<R>one<A/>two<?pi data?></R>" << "R" << 4;
    QTest::newRow("indented features")
        << "<Map>\n  <Head id=\"h\"/>\n  <Features>\n    <Feature Name=\"Rivers\"/>\n"
           "    <!-- later -->\n    <Feature Name=\"Towns\"/>\n  </Features>\n</Map>\n"
        << "Features" << 3;
}

// The parse must succeed first; otherwise the count would come from an empty document and say
// nothing about enterElement.
void XmlReaderTest::enterElementCounts()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(int, count);
    XmlReader reader;
    QVERIFY(reader.initContentsReader(text));
    QCOMPARE(reader.enterElement(tag), count);
}

// After a successful enterElement, a failing one clears current, and from then on every query
// reports absence instead of keeping the old position: null attribute, child count -1 (not 0,
// which means a childless element), null element, and BaseNode snapshots from both step calls. The
// capture shows none of this logs a line.
void XmlReaderTest::missingElement()
{
    MessageCapture capture;
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    QCOMPARE(reader.enterElement(QStringLiteral("Features")), 3);
    QCOMPARE(reader.enterElement(QStringLiteral("Missing")), 0);
    QVERIFY(reader.current.isNull());
    QVERIFY(reader.findElement(QStringLiteral("Missing")).isNull());
    QVERIFY(reader.attribute(QStringLiteral("Name")).isNull());
    QCOMPARE(reader.childCount(), -1);
    QVERIFY(reader.currentElement().isNull());
    QCOMPARE(reader.goFirstChild().typeName, QStringLiteral("BaseNode"));
    QCOMPARE(reader.goNextSibling().typeName, QStringLiteral("BaseNode"));
    QCOMPARE(reader.currentNodeInfo().nodeType, 21);
    QVERIFY(reader.current.isNull());
    QVERIFY(capture.lines().isEmpty()); // a missing element is no error
}

// findElement searches in document order, depth first: an element is tested before its children
// and its children before its following siblings, so the first B in the text wins though it is
// deeper. The root itself is a candidate, matching is case-exact, and only elements count.
void XmlReaderTest::findElementOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("id"); // null: nothing found
    QTest::newRow("first in text though deeper") << nestedDoc << "B" << "deep";
    QTest::newRow("descendant before following sibling") << nestedDoc << "C" << "c1";
    QTest::newRow("root itself") << "<R id=\"r\"><R id=\"inner\"/></R>" << "R" << "r";
    QTest::newRow("exact case") << "<R><features id=\"lower\"/><Features id=\"upper\"/></R>"
                                << "Features" << "upper";
    QTest::newRow("case differs only") << "<R><Features/></R>" << "features" << QString();
    // A comment holding B, a text node B and an attribute named B are all passed over; only the B
    // element inside X matches.
    QTest::newRow("comment, text and attribute never match")
        << "<R B=\"x\"><!--B-->B<X><B id=\"element\"/></X></R>" << "B" << "element";
    QTest::newRow("empty tag finds nothing") << nestedDoc << "" << QString();
    // From D the search has to climb three levels back out of the A branch to reach E before it
    // can find F.
    QTest::newRow("after a long way up")
        << "<R><A><B><C><D/></C></B></A><E><F id=\"f\"/></E></R>" << "F" << "f";
}

// Whatever findElement returns is also stored as current, including the null result when nothing
// matches, so the two are compared before the id is checked.
void XmlReaderTest::findElementOrder()
{
    QFETCH(QString, text);
    QFETCH(QString, tag);
    QFETCH(QString, id);
    XmlReader reader;
    QVERIFY(reader.initContentsReader(text));
    const QDomNode found = reader.findElement(tag);
    QVERIFY(found == reader.current);
    if (id.isNull()) {
        QVERIFY(found.isNull());
    } else {
        QVERIFY(isElementNamed(found, tag));
        QCOMPARE(reader.attribute(QStringLiteral("id")), id);
    }
}

// Unlike findElement, findNode searches only the start node, its descendants, and its following
// siblings with their descendants, never climbing to the parent: from x2 the T beyond S is out of
// reach, and from t neither the earlier S nor the ancestor R is searched.
void XmlReaderTest::findNodeCoversStartAndFollowingSiblingsOnly_data()
{
    QTest::addColumn<QString>("startId");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("id"); // null: nothing found
    // <R><P id=p><X id=x1/><S id=s><X id=x2/></S><T id=t/><X id=x3/></P><X id=x4/></R>
    QTest::newRow("start itself") << "s" << "S" << "s";
    QTest::newRow("inside start") << "s" << "X" << "x2";
    QTest::newRow("following sibling") << "t" << "X" << "x3";
    QTest::newRow("earlier sibling not searched") << "t" << "S" << QString();
    QTest::newRow("parent's sibling not searched") << "x2" << "T" << QString();
    QTest::newRow("nothing after the last sibling") << "t" << "R" << QString();
}

void XmlReaderTest::findNodeCoversStartAndFollowingSiblingsOnly()
{
    QFETCH(QString, startId);
    QFETCH(QString, tag);
    QFETCH(QString, id);
    XmlReader reader;
    QVERIFY(reader.initContentsReader(QStringLiteral(
        "<R><P id=\"p\"><X id=\"x1\"/><S id=\"s\"><X id=\"x2\"/></S><T id=\"t\"/><X id=\"x3\"/></P>"
        "<X id=\"x4\"/></R>")));
    // Find the start node by its id.
    QDomElement start;
    // Pre-order walk over the whole document that uses neither findElement nor findNode, so
    // locating the start does not depend on the code under test. It goes into the first child when
    // there is one; otherwise it climbs until some node has a next sibling and moves to it.
    // Climbing past the document node yields a null node, which ends the loop.
    for (QDomNode n = reader.document.documentElement(); !n.isNull();) {
        if (n.toElement().attribute(QStringLiteral("id")) == startId) {
            start = n.toElement();
            break;
        }
        if (!n.firstChild().isNull()) {
            n = n.firstChild();
            continue;
        }
        while (!n.isNull() && n.nextSibling().isNull())
            n = n.parentNode();
        if (!n.isNull())
            n = n.nextSibling();
    }
    QVERIFY(!start.isNull());
    const QDomNode found = findNode(start, tag);
    if (id.isNull())
        QVERIFY(found.isNull());
    else
        QCOMPARE(found.toElement().attribute(QStringLiteral("id")), id);
}

void XmlReaderTest::readerLoopSkipsComments()
{
    // The loop every document reader runs over a section.
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    // n is read once up front and bounds the loop, so the walk visits exactly the three children
    // of Features.
    const int n = reader.enterElement(QStringLiteral("Features"));
    QCOMPARE(n, 3);
    QStringList names;
    reader.goFirstChild();
    for (int i = 0; i < n; ++i) {
        const tXmlNodeInfo info = reader.currentNodeInfo();
        // The comment is one of the n children, so it is skipped by type and not by count; names
        // ends up holding only the two Feature names, in document order.
        if (!info.isComment())
            names << info.node.toElement().attribute(QStringLiteral("Name"));
        reader.goNextSibling();
    }
    QCOMPARE(names, QStringList({QStringLiteral("Rivers"), QStringLiteral("Towns")}));
}

// A failed goFirstChild or goNextSibling returns a BaseNode snapshot and leaves current on the
// node it was on, as the attribute checks after each failure show.
void XmlReaderTest::steppingStopsAtTheEnds()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    reader.enterElement(QStringLiteral("Features"));

    const tXmlNodeInfo first = reader.goFirstChild();
    QCOMPARE(first.name, QStringLiteral("Feature"));
    QVERIFY(first.previousSiblingName.isNull());
    QCOMPARE(first.parentName, QStringLiteral("Features"));
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Rivers"));

    // A feature has no children: no move.
    const tXmlNodeInfo none = reader.goFirstChild();
    QVERIFY(none.node.isNull());
    QCOMPARE(none.typeName, QStringLiteral("BaseNode"));
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Rivers"));

    QVERIFY(reader.goNextSibling().isComment());
    QVERIFY(reader.attribute(QStringLiteral("Name")).isNull()); // a comment is no element
    QCOMPARE(reader.goNextSibling().name, QStringLiteral("Feature"));
    // The Towns feature is the last child, so its snapshot's nextSiblingName is null before any
    // attempt to step past it.
    QVERIFY(reader.currentNodeInfo().nextSiblingName.isNull());

    // Past the last child: null snapshot, current stays on the last child.
    const tXmlNodeInfo past = reader.goNextSibling();
    QVERIFY(past.node.isNull());
    QCOMPARE(past.nodeType, 21);
    QCOMPARE(past.typeName, QStringLiteral("BaseNode"));
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Towns"));
    // childCount is 0 here, not -1, because current is still the Towns feature, a real node
    // without children.
    QCOMPARE(reader.childCount(), 0);
}

// A null value in the column means the attribute must be absent; an empty string means present but
// empty, and the isNull compare in attributeValues keeps the two apart.
void XmlReaderTest::attributeValues_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value"); // null: null expected
    QTest::newRow("present") << "Name" << "Rivers";
    QTest::newRow("present but empty") << "Empty" << "";
    QTest::newRow("missing") << "Other" << QString();
    // Attribute names are case-sensitive, so "name" misses "Name".
    QTest::newRow("other case") << "name" << QString();
    QTest::newRow("with reference") << "Ref" << "A & B \u00e9";
}

void XmlReaderTest::attributeValues()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    XmlReader reader;
    QVERIFY(reader.initContentsReader(QStringLiteral(
        "<R><F Name=\"Rivers\" Empty=\"\" Ref=\"A &amp; B &#233;\"/></R>")));
    reader.findElement(QStringLiteral("F"));
    const QString got = reader.attribute(name);
    QCOMPARE(got, value);
    QCOMPARE(got.isNull(), value.isNull());
}

// initNodeReader takes a node of another reader's document: the new reader's document compares
// equal to the owner's, and its current starts on the given node. findElement still searches the
// whole document, so it finds the deep B, which comes before and lies outside the attached shallow
// B.
void XmlReaderTest::nodeReaderSearchesWholeDocument()
{
    XmlReader owner;
    QVERIFY(owner.initContentsReader(nestedDoc));
    QDomNode inner = owner.findElement(QStringLiteral("C")); // c1, inside the shallow B
    QCOMPARE(owner.attribute(QStringLiteral("id")), QStringLiteral("c1"));
    QDomNode shallowB = inner.parentNode();

    XmlReader reader;
    QVERIFY(reader.initNodeReader(&shallowB));
    QVERIFY(reader.document == owner.document);
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("shallow"));
    QCOMPARE(reader.childCount(), 1);
    // The earlier B, outside the attached element, is the one found.
    reader.findElement(QStringLiteral("B"));
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("deep"));
}

// QDomNode and QDomDocument are handles onto shared data, so an attribute set through the second
// reader's currentElement shows up at once through the owner: both readers work on one tree.
void XmlReaderTest::nodeReaderSharesTree()
{
    XmlReader owner;
    QVERIFY(owner.initContentsReader(featuresDoc));
    QDomNode head = owner.findElement(QStringLiteral("Head"));

    XmlReader reader;
    QVERIFY(reader.initNodeReader(&head));
    reader.currentElement().setAttribute(QStringLiteral("id"), QStringLiteral("set by reader"));
    QCOMPARE(owner.attribute(QStringLiteral("id")), QStringLiteral("set by reader"));
}

// initNodeReader with nullptr returns false and resets the reader: current is null and the
// document has no root, so later searches find nothing and childCount gives -1, even for names the
// earlier document held.
void XmlReaderTest::nullNodeReaderResets()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    reader.findElement(QStringLiteral("Features"));
    QVERIFY(!reader.initNodeReader(nullptr));
    QVERIFY(reader.current.isNull());
    QVERIFY(reader.document.documentElement().isNull());
    QVERIFY(reader.findElement(QStringLiteral("Features")).isNull());
    QCOMPARE(reader.enterElement(QStringLiteral("Map")), 0);
    QCOMPARE(reader.childCount(), -1);
}

// setCurrentNode with nullptr returns false and leaves current on Head, which still reads id "h";
// a real node becomes current. Map's last child is Features, whose three children include the
// comment.
void XmlReaderTest::setCurrentNode()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    reader.findElement(QStringLiteral("Head"));
    QVERIFY(!reader.setCurrentNode(nullptr));
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("h"));

    QDomNode features = reader.document.documentElement().lastChild();
    QVERIFY(reader.setCurrentNode(&features));
    QCOMPARE(reader.currentNodeInfo().name, QStringLiteral("Features"));
    QCOMPARE(reader.childCount(), 3);
}

// The columns list tags that must and must not be findable after a failed parse. Elements built
// before the error stay in the document; an element cut inside its tag or attribute is missing,
// and empty or markup-free text leaves nothing.
void XmlReaderTest::parseFailureKeepsPartialTree_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("cut in a tag")
        << "<R><A/><B><C/></B><D" << QStringList{"R", "A", "B", "C"} << QStringList{"D"};
    QTest::newRow("cut in an attribute")
        << "<Map><Head/><Features><Feature Name=\"Riv"
        << QStringList{"Map", "Head", "Features"} << QStringList{"Feature"};
    QTest::newRow("empty text") << "" << QStringList{} << QStringList{"R"};
    QTest::newRow("no markup") << "just words" << QStringList{} << QStringList{"R"};
    QTest::newRow("mismatched end tag")
        << "<R><A></B></R>" << QStringList{"R", "A"} << QStringList{"B"};
    // The parse fails at the second root S, yet R, already complete, is kept.
    QTest::newRow("second root") << "<R/><S/>" << QStringList{"R"} << QStringList{"S"};
}

// Exactly one line is captured, the parse-failure line, and the capture filtered to QtDebugMsg
// holds that same single line.
void XmlReaderTest::parseFailureKeepsPartialTree()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QFETCH(QStringList, missing);
    MessageCapture capture;
    XmlReader reader;
    // Each row's text is malformed, so initContentsReader must return false before the partial
    // tree is searched.
    QVERIFY(!reader.initContentsReader(text));
    QCOMPARE(capture.lines(), QStringList{parseErrorLine});
    QCOMPARE(capture.lines(QtDebugMsg), QStringList{parseErrorLine});
    // The reader stays usable on what was parsed before the error.
    for (const QString &tag : found)
        QVERIFY2(!reader.findElement(tag).isNull(), qPrintable(tag));
    for (const QString &tag : missing)
        QVERIFY2(reader.findElement(tag).isNull(), qPrintable(tag));
}

// A new parse replaces the old document entirely: after parsing <Other/>, Features is gone. A
// failing parse also leaves no trace of the earlier document, even when it fails at once, as "<<"
// does. The inner scope limits the capture to that failing call.
void XmlReaderTest::parseEmptiesDocumentFirst()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    QVERIFY(reader.initContentsReader(QStringLiteral("<Other/>")));
    QVERIFY(reader.findElement(QStringLiteral("Features")).isNull());
    QVERIFY(!reader.findElement(QStringLiteral("Other")).isNull());

    QVERIFY(reader.initContentsReader(featuresDoc));
    {
        MessageCapture capture;
        QVERIFY(!reader.initContentsReader(QStringLiteral("<<")));
    }
    QVERIFY(reader.findElement(QStringLiteral("Features")).isNull());
}

// initContentsReader leaves current alone: after nestedDoc is parsed, current is still the Head
// node of the earlier tree and still reads id "h". Callers must move current themselves after a
// fresh parse.
void XmlReaderTest::parseLeavesCurrentNode()
{
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    const QDomNode head = reader.findElement(QStringLiteral("Head"));
    QVERIFY(reader.initContentsReader(nestedDoc));
    QVERIFY(reader.current == head);
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("h"));
}

// logCriticalError puts a fixed prefix ending in "Critical Error: " before the message and passes
// quotes through unchanged; a null message still gives the prefix with nothing after it.
void XmlReaderTest::criticalErrorLine()
{
    MessageCapture capture;
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc)); // success logs nothing
    QVERIFY(capture.lines().isEmpty());
    logCriticalError(QStringLiteral("some \"quoted\" message"));
    logCriticalError(QString());
    QCOMPARE(capture.lines(QtDebugMsg),
             QStringList({QStringLiteral("Quorvia Critical Error: some \"quoted\" message"),
                          QStringLiteral("Quorvia Critical Error: ")}));
}

void XmlReaderTest::longSiblingList()
{
    // One parent with 100000 children, the wanted one last: a search that
    // recursed once per sibling would run out of stack here.
    const int count = 100000;
    QString text;
    // About 12 characters per item plus the wrapping tags; reserving once avoids repeated
    // reallocation while 100000 items are appended.
    text.reserve(count * 12 + 64);
    text += QStringLiteral("<Levels><Level>");
    for (int i = 0; i < count; ++i)
        text += (i % 1000 == 999) ? QStringLiteral("<!--c-->") : QStringLiteral("<Item/>");
    text += QStringLiteral("<Last id=\"end\"/></Level><After id=\"after\"/></Levels>");

    XmlReader reader;
    QVERIFY(reader.initContentsReader(text));
    QCOMPARE(reader.enterElement(QStringLiteral("Level")), count + 1);
    QVERIFY(!reader.findElement(QStringLiteral("Last")).isNull());
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("end"));
    // This search starts over from the start of the document and must pass every child of Level to
    // reach the After sibling.
    QCOMPARE(reader.findElement(QStringLiteral("After")).toElement().attribute(QStringLiteral("id")),
             QStringLiteral("after"));
    // A miss walks the entire document, the longest search in this test.
    QVERIFY(reader.findElement(QStringLiteral("Missing")).isNull());

    // Walk the whole list the way the readers do.
    const int n = reader.enterElement(QStringLiteral("Level"));
    int items = 0;
    int comments = 0;
    reader.goFirstChild();
    for (int i = 0; i < n; ++i) {
        const tXmlNodeInfo info = reader.currentNodeInfo();
        if (info.isComment())
            ++comments;
        else if (info.name == QLatin1String("Item"))
            ++items;
        reader.goNextSibling();
    }
    // 100000 / 1000 = 100 comments and 99900 items. After the loop, current sits on Last, because
    // the final goNextSibling from Last fails and leaves it there.
    QCOMPARE(comments, count / 1000);
    QCOMPARE(items, count - count / 1000);
    QCOMPARE(reader.attribute(QStringLiteral("id")), QStringLiteral("end"));
}

void XmlReaderTest::deepNestingIsRefused()
{
    // Far deeper than any document of the program: refused before the DOM
    // parser can run out of stack, with the ordinary parse-failure line.
    const QString deep = "<R>" + QString("<d>").repeated(100000) + QString("</d>").repeated(100000) + "</R>";
    XmlReader reader;
    testsupport::MessageCapture capture;
    QVERIFY(!reader.initContentsReader(deep));
    QCOMPARE(capture.lines(), QStringList{"Quorvia Critical Error: initContentsReader() ... error parsing contents"});

    // Up to the limit a document parses; one level more and it does not.
    const int limit = XmlReader::maxNestingDepth();
    const QString atLimit = "<R>" + QString("<d>").repeated(limit - 1) + QString("</d>").repeated(limit - 1) + "</R>";
    QVERIFY(reader.initContentsReader(atLimit));
    const QString over = "<R>" + QString("<d>").repeated(limit) + QString("</d>").repeated(limit) + "</R>";
    QVERIFY(!reader.initContentsReader(over));
}

void XmlReaderTest::movesWithoutSnapshots()
{
    // The same walk as the snapshot steps: true when the current node moved,
    // and the current node stays put at the ends.
    XmlReader reader;
    QVERIFY(reader.initContentsReader(featuresDoc));
    reader.enterElement(QStringLiteral("Features"));
    QVERIFY(reader.moveFirstChild());
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Rivers"));
    QVERIFY(!reader.moveFirstChild());
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Rivers"));
    QVERIFY(reader.moveNextSibling());
    // The second move lands on the comment between the features; moveNextSibling steps onto any
    // node type.
    QVERIFY(reader.current.isComment());
    QVERIFY(reader.moveNextSibling());
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Towns"));
    QVERIFY(!reader.moveNextSibling());
    QCOMPARE(reader.attribute(QStringLiteral("Name")), QStringLiteral("Towns"));
    // The current node is the document's own: its parent is there.
    QCOMPARE(reader.current.parentNode().nodeName(), QStringLiteral("Features"));

    // A fresh reader has no current node to move from, so both moves return false.
    XmlReader empty;
    QVERIFY(!empty.moveFirstChild());
    QVERIFY(!empty.moveNextSibling());
}

void XmlReaderTest::nestingGuardCountsOnlyTags_data()
{
    // The guard finds the depth of the elements only: markup inside
    // comments, CDATA sections, processing instructions and attribute values
    // is no nesting, while entities that hold markup are.
    const int limit = XmlReader::maxNestingDepth();
    // open and close are each limit levels deep, which together with R is over the limit; rows
    // that put them where they are not element tags must still parse.
    const QString open = QString("<d>").repeated(limit);
    const QString close = QString("</d>").repeated(limit);
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::newRow("tags in a comment") << "<R><!-- " + open + " --></R>" << true;
    QTest::newRow("tags in CDATA") << "<R><![CDATA[" + open + "]]></R>" << true;
    QTest::newRow("tags in a processing instruction") << "<R><?pi " + open + "?></R>" << true;
    // Each d carries the values "/>" and '>', which the guard must not take as the end of the tag;
    // R plus limit - 1 d elements is exactly at the limit, so the row parses.
    QTest::newRow("'>' and '/>' in attribute values")
        << "<R>" + QString("<d a=\"/>\" b='>'>").repeated(limit - 1) + QString("</d>").repeated(limit - 1) + "</R>" << true;
    // 10 * limit repeats give 20 * limit empty elements, all siblings under R, so the depth stays
    // at two.
    QTest::newRow("empty elements do not nest") << "<R>" + QString("<d/><e />").repeated(10 * limit) + "</R>" << true;
    QTest::newRow("attribute values end no tag")
        << "<R>" + QString("<d a=\"/\">").repeated(limit) + close + "</R>" << false;
    // The comment before the deep run must not reset or hide the depth count.
    QTest::newRow("deep inside a comment's neighbour") << "<R><!-- x -->" + open + close + "</R>" << false;
    QTest::newRow("entity with nested markup")
        << "<!DOCTYPE R [<!ENTITY e \"" + open + close + "\">]><R>&e;</R>" << false;
    // Two uses of a two-level entity sit side by side under R, three levels at most, so the
    // document parses.
    QTest::newRow("entity with shallow markup") << "<!DOCTYPE R [<!ENTITY e \"<a><b/></a>\">]><R>&e;&e;</R>" << true;
}

void XmlReaderTest::nestingGuardCountsOnlyTags()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    XmlReader reader;
    testsupport::MessageCapture capture;
    // Only the parse result is compared; the capture just keeps the failure lines out of the test
    // output.
    QCOMPARE(reader.initContentsReader(text), parses);
}

void XmlReaderTest::attributesPerElementAreCapped_data()
{
    // The parser checks repeated attributes in quadratic time: an element
    // with more attributes than any document needs is refused before it
    // runs, with a warning naming the document. Only the '=' of attributes
    // count, not those in values, comments or other markup.
    const int limit = XmlReader::maxAttributes();
    // Builds count attributes named a0, a1, ... with the given value; for example, attributes(2)
    // gives ' a0="v" a1="v"'.
    auto attributes = [](int count, const QString &value = QString("v")) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QString(" a%1=\"%2\"").arg(i).arg(value);
        return text;
    };
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parses");
    QTest::newRow("at the limit") << "<R><e" + attributes(limit) + "/></R>" << true;
    QTest::newRow("one more") << "<R><e" + attributes(limit + 1) + "/></R>" << false;
    // The root element is held to the same cap as inner elements.
    QTest::newRow("one more on the root") << "<R" + attributes(limit + 1) + "></R>" << false;
    QTest::newRow("far more") << "<R><e" + attributes(100000) + "></e></R>" << false;
    // The cap applies to each element separately: twenty elements, each exactly at the limit,
    // still parse.
    QTest::newRow("the limit on each of many elements")
        << "<R>" + ("<e" + attributes(limit) + "/>").repeated(20) + "</R>" << true;
    // Each value holds two '=' signs, yet only the limit attributes count, so the row parses.
    QTest::newRow("'=' in values") << "<R><e" + attributes(limit, "a=b=c") + "/></R>" << true;
    QTest::newRow("'=' in a comment") << "<R><!-- " + attributes(limit + 1) + " --><e/></R>" << true;
    QTest::newRow("'=' in a processing instruction") << "<R><?pi " + attributes(limit + 1) + "?></R>" << true;
    QTest::newRow("'=' in text") << "<R>" + QString("a=b ").repeated(limit + 1) + "</R>" << true;
    QTest::newRow("after a document type declaration")
        << "<!DOCTYPE R [<!ENTITY e \"x\">]><R><e" + attributes(limit + 1) + "/></R>" << false;
    // Declared defaults are given to every element of their name (a few
    // kilobytes of them stalled the parser for a minute), and an entity's
    // markup is parsed wherever it is used.
    QString defaults;
    // i runs from 0 to limit, so limit + 1 defaults are declared for e, one over the cap, and each
    // of the 1000 e elements would receive them all.
    for (int i = 0; i <= limit; ++i)
        defaults += QString("<!ATTLIST e d%1 CDATA \"v\">").arg(i);
    QTest::newRow("declared defaults") << "<!DOCTYPE R [" + defaults + "]><R>" + QString("<e/>").repeated(1000) + "</R>" << false;
    QTest::newRow("a few declared defaults")
        << "<!DOCTYPE R [<!ATTLIST e d CDATA 'v' f CDATA \"w\">]><R><e" + attributes(limit - 2) + "/></R>" << true;
    QTest::newRow("an entity of many attributes")
        << "<!DOCTYPE R [<!ENTITY w \"<e" + attributes(limit + 1).replace("\"", "'") + "/>\">]><R>" + QString("&w;").repeated(1000)
               + "</R>" << false;
}

void XmlReaderTest::attributesPerElementAreCapped()
{
    QFETCH(QString, text);
    QFETCH(bool, parses);
    XmlReader reader;
    testsupport::MessageCapture capture;
    // The second argument names the document, and that name appears in the warning.
    QCOMPARE(reader.initContentsReader(text, QStringLiteral("Some.xml")), parses);
    // On refusal, the expected lines are the warning and then the generic parse-failure line, in
    // that order; the document is then left without a root, unlike the partial tree kept after an
    // ordinary parse error.
    const QStringList expected = parses ? QStringList()
        : QStringList{QString("Warning .. an element of Some.xml has more than %1 attributes: the document is not read")
                          .arg(XmlReader::maxAttributes()),
                      "Quorvia Critical Error: initContentsReader() ... error parsing contents"};
    QCOMPARE(capture.lines(), expected);
    if (!parses)
        QVERIFY(reader.document.documentElement().isNull()); // not parsed in part
}

void XmlReaderTest::externalEntitiesOpenNoLocalFile()
{
    // Documents that name local files through external entities, a DTD or
    // a parameter entity, fed to every reader of the program: no reader ever
    // opens the file (the kernel reports every open) or shows its text.
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    QFile file(secret);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("SECRET-TEXT");
    file.close();
    const QString home = QDir::currentPath();
    // Changing into the temporary directory makes the bare name "secret.txt" resolve to the file;
    // the original directory is restored before the final checks.
    QVERIFY(QDir::setCurrent(dir.path())); // for relative names
    // Non-blocking, so the later read returns -1 at once when no event is queued instead of
    // waiting.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // IN_OPEN and IN_ACCESS on the directory report any open or read of a file inside it. The file
    // was written before the watch was added, so its creation leaves no event.
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(dir.path()).constData(), IN_OPEN | IN_ACCESS) >= 0);

    // Three ways of naming the file: its absolute path, a file URL, and a name relative to the
    // current directory.
    const QStringList names{secret, "file://" + secret, "secret.txt"};
    QStringList documents;
    for (const QString &name : names) {
        const QString entity = QString("<!DOCTYPE PelqML [<!ENTITY s SYSTEM \"%1\">]>").arg(name);
        // Each name gives five documents: the entity in attributes and content of each section
        // these readers handle, the entity as the root's only content, external DTDs named by
        // SYSTEM and by PUBLIC identifiers, and a parameter-entity form.
        documents << entity + "<PelqML><Head><Map DisplayName=\"&s;\" Id=\"M\"/></Head><Features>&s;</Features>"
                              "<CustomLevels><Level Name=\"&s;\"/></CustomLevels><Settings><Players Current=\"&s;\">"
                              "<Player Name=\"&s;\"/></Players></Settings></PelqML>"
                  << entity + "<PelqML>&s;</PelqML>"
                  << QString("<!DOCTYPE PelqML SYSTEM \"%1\"><PelqML><Head><Map Id=\"M\" DisplayName=\"x\"/></Head></PelqML>").arg(name)
                  << QString("<!DOCTYPE PelqML PUBLIC \"-//x//y\" \"%1\"><PelqML/>").arg(name)
                  << QString("<!DOCTYPE PelqML [<!ENTITY %% p SYSTEM \"%1\"> %%p;]><PelqML/>").arg(name);
    }

    QStringList seen;
    // Each document goes through the plain reader and through the map, level and settings readers.
    // Their return values are ignored; every text they expose is gathered into seen for the final
    // check.
    for (const QString &text : documents) {
        XmlReader reader;
        reader.initContentsReader(text);
        seen << reader.document.toString();

        tLevelManager levels(nullptr, nullptr, nullptr);
        tMapManager maps(nullptr, nullptr, &levels, nullptr);
        maps.readDocument("entity.xml", text);
        for (const tMap *map : maps.maps())
            seen << map->displayName() << map->id();
        // custom is given maps, and maps was given levels, so each manager is built after the one
        // it receives.
        tLevelManager custom(nullptr, &maps, nullptr);
        custom.parseCustomLevels(text);
        seen << custom.customLevelNames() << custom.customLevelsXml();

        tPlayerManager players(nullptr);
        tSettingsOwners owners;
        owners.playerManager = &players;
        tSettingsFile settings(nullptr, owners);
        settings.readLanguageFrom(text);
        settings.fromXml(text);
        seen << players.playerNames() << settings.toXml();
    }
    // 4096 bytes leave room for several inotify events; only whether any arrived matters.
    char events[4096];
    const ssize_t got = read(watch, events, sizeof events);
    close(watch);
    QDir::setCurrent(home);
    // On the non-blocking descriptor, -1 means no event was queued, so nothing in the directory
    // was opened or read during the loop.
    QCOMPARE(got, ssize_t(-1)); // no event: the file was never opened
    // Besides no access, none of the gathered text may contain the file's contents.
    QVERIFY(!seen.join(' ').contains("SECRET-TEXT"));
}

QUORVIA_TEST_MAIN(XmlReaderTest)
#include "tst_xmlreader.moc"
