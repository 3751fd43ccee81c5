// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DocumentHead.h"

#include <QCoreApplication>

#include "app/application.h"

#include <QDate>
#include <QDomProcessingInstruction>
#include <QDomText>

namespace {
// Builds an element named tag whose only child is a text node holding text, and appends it as the
// last child of parent, so successive calls keep their order under the same parent.
void appendTextElement(QDomDocument &doc, QDomElement &parent, const QString &tag, const QString &text)
{
    QDomElement element = doc.createElement(tag);
    element.appendChild(doc.createTextNode(text));
    parent.appendChild(element);
}

// Characters XML 1.0 allows: tab, line feed, carriage return, U+0020..U+D7FF,
// U+E000..U+FFFD and U+10000..U+10FFFF.
bool isXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}
} // namespace

QDomElement appendDocumentHead(QDomDocument &doc, const QString &title, const QString &bodyTag)
{
    // The declaration names ISO-8859-1, so the text written from this document is passed through
    // latin1SafeXml before it is stored; plain toString output could hold characters that encoding
    // cannot carry.
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version = \"1.0\" encoding = \"ISO-8859-1\" ")));

    QDomElement root = doc.createElement(QStringLiteral("PelqML"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    doc.appendChild(root);

    QDomElement head = doc.createElement(QStringLiteral("Head"));
    root.appendChild(head);
    appendTextElement(doc, head, QStringLiteral("Title"), title);
    // Contact and LastModified both carry one space on each side of their value.
    appendTextElement(doc, head, QStringLiteral("Contact"),
                      QStringLiteral(" ") + webAddress(false) + QStringLiteral(" "));
    // %1 and %3 are single spaces, so the text is the local current date in Qt's TextDate form
    // with a space before and after it.
    appendTextElement(doc, head, QStringLiteral("LastModified"),
                      QStringLiteral("%1 %2 %3")
                          .arg(QStringLiteral(" "),
                               QDate::currentDate().toString(Qt::TextDate),
                               QStringLiteral(" ")));

    QDomElement body = doc.createElement(bodyTag);
    root.appendChild(body);
    return body;
}

// Walks the UTF-16 text one code point at a time. Bytes up to U+00FF are copied as they are,
// higher code points become hexadecimal character references, and anything XML 1.0 forbids is
// dropped. For example, "é" (U+00E9) stays, while U+20AC becomes "&#x20AC;".
QString latin1SafeText(const QString &xml)
{
    QString out;
    out.reserve(xml.size());
    const int n = int(xml.size());
    for (int i = 0; i < n; ++i) {
        const QChar ch = xml.at(i);
        char32_t c = ch.unicode();
        // A valid pair is joined into one code point and both halves are consumed: U+1F600, stored
        // as D83D DE00, becomes "&#x1F600;".
        if (ch.isHighSurrogate() && i + 1 < n && xml.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(ch, xml.at(i + 1));
            ++i;
        } else if (ch.isSurrogate()) {
            continue; // a lone half of a pair is no character at all
        }
        // Control characters such as U+0001 and the values U+FFFE and U+FFFF are left out, since a
        // parser would reject them even as references.
        if (!isXmlChar(c))
            continue;
        if (c <= 0xFF)
            out.append(QChar(char16_t(c)));
        else
            out.append(QStringLiteral("&#x") + QString::number(quint32(c), 16).toUpper() + QLatin1Char(';'));
    }
    return out;
}

QString latin1SafeXml(const QDomDocument &doc, int indent)
{
    return latin1SafeText(doc.toString(indent));
}

// maxLength is in characters and is shown in MB by shifting right 20 bits:
// maxCustomLevelsTextLength (8 << 20) shows as 8, and maxSettingsTextLength (1 << 20) as 1. Both
// %1 places are filled with the same file name.
QString oversizedDocumentMessage(const QString &fileName, int maxLength)
{
    return QCoreApplication::translate("tSettingsFile",
                                       "The stored document %1 is larger than %2 MB and was not read. "
                                       "It is kept as %1_bak in your user database; Quorvia goes on without it.",
                                       "message box at start-up; %1 is a file name, %2 a number")
        .arg(fileName)
        .arg(maxLength >> 20);
}
