// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Encoding.h"
#include "storage/Debug.h"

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

    const unsigned char *s = reinterpret_cast<const unsigned char *>(in.constData());
    const int e = s[0];
    // At most one output byte per input byte after the offset: decode into a
    // buffer of that size and cut it to the length reached.
    QByteArray out(k - 1, Qt::Uninitialized);
    char *o = out.data();
    qsizetype i = 1;
    while (i < k) {
        int c = s[i++];
        if (c == 0x01) {
            if (i >= k)
                return malformed("escape at the end");
            // Any byte after an escape is accepted, as the original decoder does.
            c = s[i++] - 1;
        }
        *o++ = static_cast<char>((c + e) & 0xFF);
    }
    out.truncate(o - out.constData());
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
    // first decoded zero byte, in one pass from character to character: the
    // stored texts are large (the map documents).
    const char16_t *s = reinterpret_cast<const char16_t *>(encoded.constData());
    const qsizetype k = encoded.size();
    bool zero = false;
    for (qsizetype i = 0; i < k; ++i) {
        if (s[i] > 0xFF) {
            warningLine(QStringLiteral("Malformed encoded value: character above U+00FF"));
            return QString();
        }
        zero |= s[i] == 0;
    }
    if (zero) {
        warningLine(QStringLiteral("Malformed encoded value: zero byte"));
        return QString();
    }
    const int e = s[0];
    QString out(k - 1, Qt::Uninitialized);
    char16_t *o = reinterpret_cast<char16_t *>(out.data());
    char16_t *const first = o;
    char16_t *cut = nullptr;
    qsizetype i = 1;
    while (i < k) {
        int c = s[i++];
        if (c == 0x01) {
            if (i >= k) {
                warningLine(QStringLiteral("Malformed encoded value: escape at the end"));
                return QString();
            }
            c = s[i++] - 1;
        }
        *o = char16_t((c + e) & 0xFF);
        if (*o == 0 && !cut)
            cut = o;
        ++o;
    }
    const qsizetype length = (cut ? cut : o) - first;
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
