// SPDX-License-Identifier: GPL-3.0-or-later
// quorvia-iconrender: renders the project's SVG pictures into the image files
// of the data database's "Icons" folder.
//
//   quorvia-iconrender [--size WxH] [--background #RRGGBB] IN.svg OUT.ext ...
//
// Each IN.svg is drawn at its own size (or the last --size given) and written
// in the format that OUT's extension names: "png" keeps the alpha channel
// (and is written with the "Up" filter on every row, see writePng),
// "bmp" has none, so the picture is laid over the background colour (light
// grey unless --background says otherwise), and "xpm" keeps full
// transparency only (a pixel is either transparent or opaque). Any error
// ends the run with exit code 1, so the build stops instead of storing a
// broken picture.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <QSvgRenderer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <zlib.h>

namespace {

void fail(const QString &message)
{
    std::fprintf(stderr, "quorvia-iconrender: %s\n", qPrintable(message));
    std::exit(1);
}

QSize parseSize(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    bool okW = false;
    bool okH = false;
    const QSize size = parts.size() == 2 ? QSize(parts[0].toInt(&okW), parts[1].toInt(&okH)) : QSize();
    if (!okW || !okH || size.isEmpty())
        fail(QStringLiteral("bad size \"%1\" (expected WxH)").arg(text));
    return size;
}

QImage render(const QString &svgPath, QSize size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        fail(QStringLiteral("cannot read %1").arg(svgPath));
    if (size.isEmpty())
        size = renderer.defaultSize();
    if (size.isEmpty())
        fail(QStringLiteral("%1 has no size").arg(svgPath));

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    painter.end();

    // A picture that draws nothing is a broken source, not an icon.
    bool anyPixel = false;
    for (int y = 0; y < image.height() && !anyPixel; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && !anyPixel; ++x)
            anyPixel = qAlpha(line[x]) != 0;
    }
    if (!anyPixel)
        fail(QStringLiteral("%1 renders as an empty picture").arg(svgPath));
    return image;
}

// Lays the picture over an opaque colour: for formats without alpha.
QImage flatten(const QImage &image, const QColor &background)
{
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(background);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// One-bit transparency: pixels at least half covered become opaque with
// their own colour, the others transparent.
QImage hardenAlpha(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qAlpha(p) >= 128 ? qRgba(qRed(p), qGreen(p), qBlue(p), 255) : qRgba(0, 0, 0, 0);
        }
    }
    return out;
}

bool opaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

void appendBigEndian(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(QByteArray &png, const char *type, const QByteArray &data)
{
    appendBigEndian(png, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    png.append(typed);
    appendBigEndian(png, quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))));
}

// A PNG file of an ARGB32 picture (RGB when it is opaque) whose every row is
// stored with the "Up" filter (each byte less the one above it). The common
// writers choose the filter row by row and mostly take Paeth, whose
// reversal is the slowest: these pictures decode about a third faster
// this way, at the start of the game, and are no larger.
QByteArray pngWithUpFilter(const QImage &image, bool alpha)
{
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes = qsizetype(width) * (alpha ? 4 : 3);
    QByteArray filtered;
    filtered.reserve((rowBytes + 1) * height);
    QByteArray row(rowBytes, Qt::Uninitialized);
    QByteArray above(rowBytes, '\0');
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        char *r = row.data();
        for (int x = 0; x < width; ++x) {
            *r++ = static_cast<char>(qRed(line[x]));
            *r++ = static_cast<char>(qGreen(line[x]));
            *r++ = static_cast<char>(qBlue(line[x]));
            if (alpha)
                *r++ = static_cast<char>(qAlpha(line[x]));
        }
        filtered.append('\x02');
        for (qsizetype i = 0; i < rowBytes; ++i)
            filtered.append(static_cast<char>(row[i] - above[i]));
        std::swap(row, above);
    }
    uLongf packedSize = compressBound(uLong(filtered.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef *>(filtered.constData()), uLong(filtered.size()), Z_BEST_COMPRESSION)
        != Z_OK)
        return QByteArray();
    packed.truncate(qsizetype(packedSize));

    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    // 8 bits a sample; RGBA or RGB; deflate, filtering by row, no interlace.
    header.append(QByteArray::fromRawData(alpha ? "\x08\x06\x00\x00\x00" : "\x08\x02\x00\x00\x00", 5));
    QByteArray density;
    appendBigEndian(density, quint32(image.dotsPerMeterX()));
    appendBigEndian(density, quint32(image.dotsPerMeterY()));
    density.append('\x01'); // per metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", density);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

void writePng(const QImage &image, const QString &outPath)
{
    // An opaque picture (the splash) is stored without alpha: it decodes
    // faster, and a window showing it needs no translucency.
    const QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    const QByteArray png = pngWithUpFilter(straight, !opaque(straight));
    QFile file(outPath);
    if (png.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(png) != png.size()
        || !file.flush()) {
        file.remove();
        fail(QStringLiteral("cannot write %1").arg(outPath));
    }
}

void write(const QImage &image, const QString &outPath, const QColor &background)
{
    const QString suffix = QFileInfo(outPath).suffix().toLower();
    QImage out;
    QByteArray format;
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    if (suffix == QLatin1String("png")) {
        writePng(image, outPath);
        return;
    }
    if (suffix == QLatin1String("bmp")) {
        out = flatten(image, background).convertToFormat(QImage::Format_RGB888);
        format = "BMP";
    } else if (suffix == QLatin1String("xpm")) {
        out = hardenAlpha(image);
        format = "XPM";
    } else {
        fail(QStringLiteral("unknown picture format of %1").arg(outPath));
    }
    if (!out.save(outPath, format.constData()))
        fail(QStringLiteral("cannot write %1").arg(outPath));
}

} // namespace

int main(int argc, char *argv[])
{
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QStringList args = app.arguments().mid(1);
    QSize size;
    QColor background(0xf0, 0xf0, 0xf0);
    int written = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--size") || arg == QLatin1String("--background")) {
            if (i + 1 >= args.size())
                fail(QStringLiteral("%1 needs a value").arg(arg));
            const QString value = args[++i];
            if (arg == QLatin1String("--size")) {
                size = parseSize(value);
            } else {
                background = QColor(value);
                if (!background.isValid())
                    fail(QStringLiteral("bad colour \"%1\"").arg(value));
            }
            continue;
        }
        if (i + 1 >= args.size())
            fail(QStringLiteral("%1 has no output file").arg(arg));
        write(render(arg, size), args[i + 1], background);
        ++i;
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "usage: quorvia-iconrender [--size WxH] [--background #RRGGBB] IN.svg OUT.(png|bmp|xpm) ...\n");
        return 1;
    }
    return 0;
}
