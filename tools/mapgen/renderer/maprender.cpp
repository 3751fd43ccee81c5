// SPDX-License-Identifier: GPL-3.0-or-later
// Draws map pictures from drawing jobs that the generator writes: one job
// file per picture, one command a line, coordinates in picture pixels.
//
//   size W H                      start a new picture (white)
//   clear RRGGBB                  fill the whole picture
//   aa 0|1                        antialiasing off / on (default on)
//   area RRGGBB x,y x,y ... | x,y ...
//                                 fill rings (non-zero winding: exteriors
//                                 and holes come oriented oppositely)
//   line RRGGBB WIDTH x,y x,y ... stroke a polyline
//   ring RRGGBB WIDTH x,y x,y ... stroke a closed ring
//   rect RRGGBB X Y W H           fill a rectangle
//   frame RRGGBB WIDTH X Y W H    outline a rectangle
//   text RRGGBB X Y TEXT          write a text with its top-left corner at
//                                 X Y (debug overlays)
//   clip X Y W H | noclip         restrict drawing to a rectangle
//   save FILE                     write an 8-bit palette PNG (at most 256
//                                 colours: exact when the picture has no
//                                 more, else the most frequent ones)
//   savemask FILE                 write an 8-bit palette PNG whose pixel
//                                 index is the red value drawn (id masks)
//
// Usage: quorvia-maprender JOB...
#include <QColor>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

QColor colourOf(const QString &hex)
{
    bool ok = false;
    const uint v = hex.toUInt(&ok, 16);
    return ok ? QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)) : QColor(Qt::magenta);
}

QPolygonF pointsOf(const QStringList &parts, int from, int to)
{
    QPolygonF poly;
    poly.reserve(to - from);
    for (int i = from; i < to; ++i) {
        const int comma = parts[i].indexOf(',');
        if (comma < 0)
            continue;
        poly << QPointF(parts[i].left(comma).toDouble(), parts[i].mid(comma + 1).toDouble());
    }
    return poly;
}

// Up to 256 colours: the picture's own when it has no more, otherwise the
// most frequent ones with every other pixel mapped to its nearest.
QImage toPalette(const QImage &rgb)
{
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++counts[line[x] | 0xFF000000u];
    }
    QList<QPair<qint64, QRgb>> byCount;
    byCount.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> table;
    QHash<QRgb, int> index;
    for (int i = 0; i < byCount.size() && i < 256; ++i) {
        index.insert(byCount[i].second, i);
        table.append(byCount[i].second);
    }
    auto nearest = [&](QRgb c) {
        int best = 0;
        long bestD = -1;
        for (int i = 0; i < table.size(); ++i) {
            const long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                       db = qBlue(c) - qBlue(table[i]);
            const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
            if (bestD < 0 || d < bestD) {
                bestD = d;
                best = i;
            }
        }
        return best;
    };
    QImage out(rgb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = line[x] | 0xFF000000u;
            auto it = index.constFind(c);
            if (it == index.cend())
                it = index.insert(c, nearest(c));
            dst[x] = uchar(it.value());
        }
    }
    return out;
}

QImage toMask(const QImage &rgb)
{
    QImage out(rgb.size(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        // A viewable table: index 0 (sea) light blue, 1 (other land) gray,
        // 255 (lakes) blue, every other index a colour of its own.
        if (i == 0)
            table.append(qRgb(200, 225, 255));
        else if (i == 1)
            table.append(qRgb(160, 160, 160));
        else if (i == 255)
            table.append(qRgb(60, 110, 220));
        else
            table.append(QColor::fromHsv((i * 47) % 360, 140 + (i * 13) % 100, 150 + (i * 29) % 100).rgb());
    }
    out.setColorTable(table);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            dst[x] = uchar(qRed(line[x]));
    }
    return out;
}

bool runJob(const QString &jobPath)
{
    QFile file(jobPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(jobPath));
        return false;
    }
    QTextStream in(&file);
    QImage image;
    std::unique_ptr<QPainter> painter;
    bool antialias = true;
    int lineNo = 0;
    auto fail = [&](const char *what) {
        std::fprintf(stderr, "%s:%d: %s\n", qPrintable(jobPath), lineNo, what);
        return false;
    };
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        const QStringList parts = line.split(' ', Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts[0].startsWith('#'))
            continue;
        const QString &cmd = parts[0];
        if (cmd == "size" && parts.size() == 3) {
            painter.reset();
            image = QImage(parts[1].toInt(), parts[2].toInt(), QImage::Format_RGB32);
            image.fill(Qt::white);
            painter = std::make_unique<QPainter>(&image);
            painter->setRenderHint(QPainter::Antialiasing, antialias);
            continue;
        }
        if (!painter)
            return fail("no size given");
        if (cmd == "aa" && parts.size() == 2) {
            antialias = parts[1] == "1";
            painter->setRenderHint(QPainter::Antialiasing, antialias);
        } else if (cmd == "clear" && parts.size() == 2) {
            painter->save();
            painter->setClipping(false);
            painter->fillRect(image.rect(), colourOf(parts[1]));
            painter->restore();
        } else if (cmd == "area" && parts.size() >= 2) {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            int start = 2;
            for (int i = 2; i <= parts.size(); ++i) {
                if (i == parts.size() || parts[i] == "|") {
                    const QPolygonF ring = pointsOf(parts, start, i);
                    if (ring.size() >= 3) {
                        path.addPolygon(ring);
                        path.closeSubpath();
                    }
                    start = i + 1;
                }
            }
            painter->fillPath(path, colourOf(parts[1]));
        } else if ((cmd == "line" || cmd == "ring") && parts.size() >= 3) {
            QPen pen(colourOf(parts[1]), parts[2].toDouble());
            pen.setJoinStyle(Qt::RoundJoin);
            pen.setCapStyle(Qt::RoundCap);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            const QPolygonF poly = pointsOf(parts, 3, int(parts.size()));
            if (cmd == "ring")
                painter->drawPolygon(poly);
            else
                painter->drawPolyline(poly);
        } else if (cmd == "rect" && parts.size() == 6) {
            painter->fillRect(QRectF(parts[2].toDouble(), parts[3].toDouble(), parts[4].toDouble(),
                                     parts[5].toDouble()),
                              colourOf(parts[1]));
        } else if (cmd == "frame" && parts.size() == 7) {
            painter->setPen(QPen(colourOf(parts[1]), parts[2].toDouble()));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(parts[3].toDouble(), parts[4].toDouble(), parts[5].toDouble(),
                                     parts[6].toDouble()));
        } else if (cmd == "text" && parts.size() >= 5) {
            // Debug overlays only: the game writes its own labels.
            QFont font;
            font.setBold(true);
            painter->setFont(font);
            painter->setPen(colourOf(parts[1]));
            const QString text = QStringList(parts.mid(4)).join(' ');
            painter->drawText(QPointF(parts[2].toDouble(), parts[3].toDouble() + QFontMetricsF(font).ascent()), text);
        } else if (cmd == "clip" && parts.size() == 5) {
            painter->setClipRect(QRectF(parts[1].toDouble(), parts[2].toDouble(), parts[3].toDouble(),
                                        parts[4].toDouble()));
        } else if (cmd == "noclip") {
            painter->setClipping(false);
        } else if ((cmd == "save" || cmd == "savemask") && parts.size() == 2) {
            painter->end();
            const QImage out = cmd == "save" ? toPalette(image) : toMask(image);
            if (!out.save(parts[1], "PNG", -1))
                return fail("cannot write the picture");
            painter->begin(&image);
            painter->setRenderHint(QPainter::Antialiasing, antialias);
        } else {
            return fail("unknown command");
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int failures = 0;
    for (int i = 1; i < argc; ++i)
        if (!runJob(QString::fromLocal8Bit(argv[i])))
            ++failures;
    return failures == 0 ? 0 : 1;
}
