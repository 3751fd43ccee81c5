// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Encoding.h"
#include "storage/Debug.h"

#include <algorithm>
#include <array>

namespace {

// True when every character of the text fits into one Latin-1 byte.
bool isLatin1(const QString &text)
{
    for (const QChar ch : text)
        if (ch.unicode() > 0xFF)
            return false;
    return true;
}

// The decoding of the SQLite binary encoding over code units of a byte each
// (bytes, or Latin-1 characters): s[0] is the offset, out has room for k - 1
// units. The number of units written, or -1 for an escape at the end.
template <typename In, typename Out>
qsizetype decodeUnits(const In *s, qsizetype k, Out *out)
{
    const int e = s[0];
    Out *o = out;
    qsizetype i = 1;
    while (i < k) {
        int c = s[i++];
        if (c == 0x01) {
            if (i >= k)
                return -1;
            // Any byte after an escape is accepted, as the original decoder does.
            c = s[i++] - 1;
        }
        *o++ = static_cast<Out>((c + e) & 0xFF);
    }
    return o - out;
}

} // namespace

QString rot13(const QString &text)
{
    QString out = text;
    for (QChar &ch : out) {
        const char16_t c = ch.unicode();
        if ((c >= u'A' && c <= u'M') || (c >= u'a' && c <= u'm'))
            ch = QChar(char16_t(c + 13));
        else if ((c >= u'N' && c <= u'Z') || (c >= u'n' && c <= u'z'))
            ch = QChar(char16_t(c - 13));
    }
    return out;
}

QString scrambleText(const QString &text)
{
    return useNameScrambling() ? rot13(text) : text;
}

QString unscrambleText(const QString &text)
{
    return useNameScrambling() ? rot13(text) : text;
}

QByteArray sqliteEncodeBinary(const QByteArray &in)
{
    const qsizetype n = in.size();
    if (n == 0)
        return QByteArrayLiteral("x");

    std::array<qsizetype, 256> cnt{};
    for (const char b : in)
        ++cnt[static_cast<unsigned char>(b)];

    // The offset that needs the fewest escapes; the smallest one among equals.
    qsizetype m = n;
    int e = 0;
    for (int i = 1; i < 256; ++i) {
        if (i == 0x27)
            continue;
        const qsizetype s = cnt[i] + cnt[(i + 1) & 0xFF] + cnt[(i + 0x27) & 0xFF];
        if (s < m) {
            m = s;
            e = i;
            if (m == 0)
                break;
        }
    }

    m = cnt[e] + cnt[(e + 1) & 0xFF] + cnt[(e + 0x27) & 0xFF];
    // The exact size is known: one byte for the offset, one per input byte,
    // one more per escape. Written through a pointer, not appended.
    QByteArray out(n + m + 1, Qt::Uninitialized);
    char *o = out.data();
    *o++ = static_cast<char>(e);
    for (const char b : in) {
        const int c = (static_cast<unsigned char>(b) - e) & 0xFF;
        if (c == 0x00 || c == 0x01 || c == 0x27) {
            *o++ = '\x01';
            *o++ = static_cast<char>(c + 1);
        } else {
            *o++ = static_cast<char>(c);
        }
    }
    return out;
}

QByteArray sqliteDecodeBinary(const QByteArray &in, bool *ok)
{
    if (ok)
        *ok = true;
    const qsizetype k = in.size();
    if (k == 0)
        return QByteArray();

    auto malformed = [ok](const char *why) {
        warningLine(QStringLiteral("Malformed encoded value: %1").arg(QLatin1String(why)));
        if (ok)
            *ok = false;
        return QByteArray();
    };

    // The encoder never writes a zero byte, so one here means damaged data.
    if (in.contains('\0'))
        return malformed("zero byte");

    // At most one output byte per input byte after the offset: decode into a
    // buffer of that size and cut it to the length reached.
    QByteArray out(k - 1, Qt::Uninitialized);
    const qsizetype length =
        decodeUnits(reinterpret_cast<const unsigned char *>(in.constData()), k, out.data());
    if (length < 0)
        return malformed("escape at the end");
    out.truncate(length);
    return out;
}

QByteArray encodeBytes(const QByteArray &bytes)
{
    return sqliteEncodeBinary(bytes);
}

QByteArray decodeBytes(const QByteArray &encoded)
{
    if (encoded.isEmpty())
        return QByteArray();
    return sqliteDecodeBinary(encoded);
}

QString encodeText(const QString &text)
{
    if (!useTextEncoding())
        return text;
    return QString::fromLatin1(encodeBytes(text.toLatin1()));
}

QString decodeText(const QString &encoded)
{
    if (!useTextEncoding())
        return encoded;
    if (encoded.isEmpty())
        return QString();
    // What decodeBytes() does with the text's Latin-1 bytes, cut at the
    // first decoded zero byte, from character to character without the
    // copies to bytes and back: the stored texts are large (the map
    // documents).
    if (!isLatin1(encoded)) {
        warningLine(QStringLiteral("Malformed encoded value: character above U+00FF"));
        return QString();
    }
    // The encoder never writes a zero byte, so one here means damaged data.
    if (encoded.contains(QChar(0))) {
        warningLine(QStringLiteral("Malformed encoded value: zero byte"));
        return QString();
    }
    const char16_t *s = reinterpret_cast<const char16_t *>(encoded.constData());
    const qsizetype k = encoded.size();
    QString out(k - 1, Qt::Uninitialized);
    char16_t *first = reinterpret_cast<char16_t *>(out.data());
    const qsizetype decoded = decodeUnits(s, k, first);
    if (decoded < 0) {
        warningLine(QStringLiteral("Malformed encoded value: escape at the end"));
        return QString();
    }
    const qsizetype length = std::find(first, first + decoded, u'\0') - first;
    if (length == 0)
        return QString();
    out.truncate(length);
    return out;
}

QString bytesToEncodedText(const QByteArray &bytes)
{
    if (!useBinaryEncoding())
        return QString::fromLatin1(bytes);
    return QString::fromLatin1(encodeBytes(bytes));
}

QByteArray encodedTextToBytes(const QString &encoded)
{
    if (!useBinaryEncoding())
        return encoded.toLatin1();
    if (encoded.isEmpty())
        return QByteArray();
    if (!isLatin1(encoded)) {
        warningLine(QStringLiteral("Malformed encoded value: character above U+00FF"));
        return QByteArray();
    }
    return decodeBytes(encoded.toLatin1());
}
