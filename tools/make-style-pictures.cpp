// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the textures of the own styles: seamless wood grain for the wood
// styles, marble and stone for the metal style. Every picture is saved with
// a colour table, so the styles can recolour it into lighter and darker
// variants. Build and run with tools/make-style-pictures.sh.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <random>

namespace {

// Value noise on a lattice that wraps at `period`, so the picture tiles.
class TileNoise
{
public:
    TileNoise(int period, unsigned seed) : period(period), values(period * period)
    {
        std::mt19937 gen(seed);
        std::uniform_real_distribution<double> dist(0.0, 1.0);
        for (double &v : values)
            v = dist(gen);
    }
    // x, y in lattice units; wraps in both directions.
    double at(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = smooth(x - x0), fy = smooth(y - y0);
        const double a = cell(x0, y0), b = cell(x0 + 1, y0);
        const double c = cell(x0, y0 + 1), d = cell(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    double cell(int x, int y) const
    {
        x = ((x % period) + period) % period;
        y = ((y % period) + period) % period;
        return values[y * period + x];
    }
    int period;
    QVector<double> values;
};

// Fractal noise in [0, 1] at pixel (x, y) of a size-by-size tile.
double fbm(int size, double x, double y, int octaves, unsigned seed, int basePeriod)
{
    double sum = 0, amp = 1, norm = 0;
    int period = basePeriod;
    for (int o = 0; o < octaves; ++o) {
        TileNoise noise(period, seed + unsigned(o) * 7919u);
        sum += amp * noise.at(x * period / size, y * period / size);
        norm += amp;
        amp *= 0.5;
        period *= 2;
    }
    return sum / norm;
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// Wood grain: stripes running left to right, bent by noise; whole periods
// across the height so the tile wraps.
QImage wood(int size, const QColor &light, const QColor &dark, double strength, unsigned seed)
{
    QImage img(size, size, QImage::Format_RGB32);
    const double stripes = 9; // grain lines across the tile
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double warp = fbm(size, x, y, 4, seed, 4);
            const double fine = fbm(size, x, y, 3, seed + 101, 16);
            const double phase = 2 * M_PI * (stripes * y / size + 1.6 * warp);
            double ring = 0.5 + 0.5 * std::sin(phase);
            ring = std::pow(ring, 3.0);
            const double t = strength * (0.65 * ring + 0.35 * fine);
            img.setPixelColor(x, y, mix(light, dark, t));
        }
    return img;
}

// Marble: soft clouds with a few thin, winding veins.
QImage marble(int size, unsigned seed)
{
    QImage img(size, size, QImage::Format_RGB32);
    const QColor base(234, 232, 228), cloud(218, 215, 209), vein(184, 180, 174);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double n = fbm(size, x, y, 5, seed, 2);
            const double c = fbm(size, x, y, 4, seed + 53, 3);
            const double v = std::abs(std::sin(M_PI * (1.0 * x / size + 1.0 * y / size) + 3.0 * n));
            const double veinT = std::pow(1.0 - v, 14.0) * 0.7;
            const QColor bg = mix(base, cloud, c * 0.9);
            img.setPixelColor(x, y, mix(bg, vein, veinT));
        }
    return img;
}

// Stone: fine grey grain with a few darker flecks.
QImage stone(int size, unsigned seed)
{
    QImage img(size, size, QImage::Format_RGB32);
    const QColor light(178, 176, 170), dark(132, 130, 126);
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> dist(0.0, 1.0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double n = fbm(size, x, y, 5, seed, 8);
            const double fleck = dist(gen) < 0.04 ? 0.35 : 0.0;
            img.setPixelColor(x, y, mix(light, dark, n * 0.8 + fleck));
        }
    return img;
}

bool save(const QImage &img, const QString &folder, const char *name)
{
    const QImage indexed = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!indexed.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    ok &= save(wood(192, QColor(216, 152, 102), QColor(176, 112, 70), 0.7, 11), folder, "Wood_Bgd.png");
    ok &= save(wood(128, QColor(226, 170, 118), QColor(190, 128, 80), 0.8, 29), folder, "Wood_Button.png");
    ok &= save(marble(256, 71), folder, "Metal_Marble.png");
    ok &= save(stone(128, 97), folder, "Metal_Stone.png");
    return ok ? 0 : 1;
}
