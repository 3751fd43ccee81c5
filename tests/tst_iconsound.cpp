// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered icons (pixmaps, icons, images in rich text) and the numbered
// sounds (extraction, playing through the hook, one sound at a time).
#include "tests/testsupport.h"

#include "services/IconManager.h"
#include "services/SoundEffects.h"
#include "services/SoundManager.h"
#include "storage/DataBase.h"
#include "storage/FileXsDb.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSoundEffect>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>
#include <memory>

namespace {

// A file access serving plain coloured squares as icons (none for the names
// in `missing`) and sound objects without a file (none for `noSounds`).
class FakeFileXs : public testsupport::EmptyFileXs
{
public:
    FakeFileXs() = default;

    QStringList missing;
    QStringList noSounds;
    QStringList soundsAsked;     // sound objects made
    QStringList soundsPrepared;  // sounds made ready at start
    // Every icon file name passed to loadIconPixmap, in call order and with repeats, so a test can
    // see when an icon is decoded and how often.
    mutable QStringList iconsRead;

    // The colour of an icon file: one per number, so that images can be told apart.
    static QColor colourOf(const QString &fileName)
    {
        // A linear search for the number whose file name matches, giving that number a hue of n*9
        // at full saturation and value: number 16 gets hue 144, and the numbers 0 to 39 get hues 0
        // to 351, all below 360 and all different.
        for (int n = 0; n < tIconManager::Count; ++n)
            if (tIconManager::fileName(n) == fileName)
                return QColor::fromHsv(n * 9, 255, 255);
        // A name that matches no number comes out black.
        return Qt::black;
    }

    // The name is recorded before the missing check, so an icon absent from the data still counts
    // as read.
    QPixmap loadIconPixmap(const QString &fileName) override
    {
        iconsRead << fileName;
        if (missing.contains(fileName))
            return QPixmap();
        // Each icon is a 24x24 square of one colour; this is why the rich-text tests expect
        // exactly 24*24 pixels of the icon's colour.
        QPixmap pm(24, 24);
        pm.fill(colourOf(fileName));
        return pm;
    }
    // Records every name made ready and reports failure only for names in noSounds.
    bool prepareSound(const QString &fileName) override
    {
        soundsPrepared << fileName;
        return !noSounds.contains(fileName);
    }
    // The object has no parent and no source; soundsDieWithTheManager expects the manager to
    // delete it.
    QSoundEffect *loadSound(const QString &fileName) override
    {
        soundsAsked << fileName;
        return noSounds.contains(fileName) ? nullptr : new QSoundEffect;
    }
};

// Plays recorded by the test hook: (number, started) in order.
QList<QPair<int, bool>> played;
// Installed as the play hook by init. A failing QVERIFY here only returns from this function, but
// it still marks the running test as failed.
void recordPlay(int number, QSoundEffect *effect, bool start)
{
    QVERIFY(effect);
    played.append({number, start});
}

// Lays a rich text out and paints it; counts the pixels of the colour.
int countColour(const QImage &image, const QColor &colour)
{
    // QColor::rgb() is always opaque, so alpha is left out of the comparison and only red, green
    // and blue must match.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
    return n;
}

QImage renderRichText(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    // expandedTo(1,1) keeps the image valid when the laid-out document has no size. The white fill
    // means that only drawn icon pixels can match a saturated icon colour.
    QImage image(doc.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.drawContents(&painter);
    return image;
}

// Pairs the given data database with a user database in the folder returned by
// testsupport::freshHome.
std::unique_ptr<tFileXsDb> dbFileXs(const QString &dataDb)
{
    const QString userDb = testsupport::freshHome() + "/Zevuze.sq";
    return std::make_unique<tFileXsDb>(nullptr, dataDb, userDb);
}

} // namespace

class TestIconSound : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with no plays recorded, and plays go to recordPlay instead of the real back
    // end. Tests that need the real back end clear the hook themselves, and cleanup clears it for
    // all of them.
    void init()
    {
        played.clear();
        tSoundManager::setPlayHook(recordPlay);
    }
    void cleanup()
    {
        tSoundManager::setPlayHook(nullptr);
    }

    // --- icons ------------------------------------------------------------

    void everyIconInDataDatabase()
    {
        // Skips rather than fails when no icon decodes, so the test passes on a data database
        // built without icon art. Once any icon loads, every number must give both a pixmap and an
        // icon.
        auto xs = dbFileXs(testsupport::dataDbPath());
        tIconManager icons(nullptr, xs.get());
        int loaded = 0;
        for (int n = 0; n < tIconManager::Count; ++n)
            loaded += icons.pixmap(n).isNull() ? 0 : 1;
        if (loaded == 0)
            QSKIP("bin/Daredo.sq holds no icons yet (the icon art is not in the data database)");
        for (int n = 0; n < tIconManager::Count; ++n) {
            QVERIFY2(!icons.pixmap(n).isNull(), qPrintable(tIconManager::fileName(n)));
            QVERIFY2(!icons.iconSet(n).isNull(), qPrintable(tIconManager::fileName(n)));
        }
    }

    // Construction reads nothing, and the first pixmap(16) reads only its own file.
    void iconsDecodedOnFirstUse()
    {
        FakeFileXs xs;
        tIconManager icons(nullptr, &xs);
        QCOMPARE(xs.iconsRead, QStringList());
        // This reference is kept while every other number is decoded and is read at the end, so
        // the manager must keep each decoded pixmap at a fixed address.
        const QPixmap &first = icons.pixmap(16);
        QCOMPARE(xs.iconsRead, QStringList{"Pelq_Map.png"});
        // Decoding the others moves nothing: the first reference still holds its image.
        for (int n = 0; n < tIconManager::Count; ++n)
            icons.pixmap(n);
        icons.iconSet(16);
        // Exactly Count reads in total, although number 16 was asked for three times: each file is
        // read once and then reused.
        QCOMPARE(xs.iconsRead.size(), tIconManager::Count);
        QCOMPARE(first.toImage().pixelColor(5, 5).rgb(), FakeFileXs::colourOf("Pelq_Map.png").rgb());
    }

    void iconsAreTheNumbersFiles()
    {
        FakeFileXs xs;
        tIconManager icons(nullptr, &xs);
        // Spot checks at both ends and around 16. Matching colours show that each number gets its
        // own file, both through pixmap and through iconSet.
        for (int n : {0, 13, 16, 38, 39}) {
            const QImage image = icons.pixmap(n).toImage();
            QCOMPARE(image.pixelColor(5, 5).rgb(), FakeFileXs::colourOf(tIconManager::fileName(n)).rgb());
            // Asking for the icon at its source size of 24x24 avoids scaling, which could blend
            // the colour at the sampled pixel.
            const QImage fromIcon = icons.iconSet(n).pixmap(24, 24).toImage();
            QCOMPARE(fromIcon.pixelColor(5, 5).rgb(), FakeFileXs::colourOf(tIconManager::fileName(n)).rgb());
        }
    }

    void numberWithoutImage_data()
    {
        QTest::addColumn<int>("number");
        // One past the last number, a negative number and a far one.
        QTest::newRow("40") << 40;
        QTest::newRow("-1") << -1;
        QTest::newRow("1000") << 1000;
    }
    void numberWithoutImage()
    {
        QFETCH(int, number);
        FakeFileXs xs;
        tIconManager icons(nullptr, &xs);
        // Every number without an image returns the same null pixmap object, shared even with 41,
        // so a caller may keep the reference.
        const QPixmap &a = icons.pixmap(number);
        const QPixmap &b = icons.pixmap(number);
        QVERIFY(a.isNull());
        QCOMPARE(&a, &b);
        QCOMPARE(&a, &icons.pixmap(41));
        QVERIFY(icons.iconSet(number).isNull());
    }

    void missingIcons()
    {
        // An icon missing from the data: a null image, no icon, no picture
        // in rich text, and the other icons unaffected.
        FakeFileXs xs;
        xs.missing << "Pelq_Map.png";
        tIconManager icons(nullptr, &xs);
        QVERIFY(icons.pixmap(16).isNull());
        QVERIFY(icons.iconSet(16).isNull());
        QVERIFY(!icons.pixmap(17).isNull());
        QTextDocument doc;
        // A fresh document not tied to the manager still asks it for image resource "16"; when the
        // icon is missing, no resource comes back at all.
        QVERIFY(!doc.resource(QTextDocument::ImageResource, QUrl("16")).isValid());

        // A database without icons (the fixture) and no file access at all.
        auto db = dbFileXs(testsupport::fixtureDbPath());
        tIconManager fromFixture(nullptr, db.get());
        // A manager with no file access gives null for every number.
        tIconManager without(nullptr);
        for (int n = 0; n < tIconManager::Count; ++n) {
            QVERIFY(fromFixture.pixmap(n).isNull());
            QVERIFY(without.pixmap(n).isNull());
            QVERIFY(without.iconSet(n).isNull());
        }
        // With no file access, loadPixmap itself reports failure.
        QVERIFY(!without.loadPixmap(3, tIconManager::fileName(3)));
    }

    void resourceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::newRow("bare") << "16" << 16;
        QTest::newRow("first") << "0" << 0;
        QTest::newRow("last") << "39" << 39;
        QTest::newRow("beside a page") << "Doc/en/16" << 16;
        QTest::newRow("out of range") << "40" << -1;
        QTest::newRow("leading zero") << "016" << -1;
        QTest::newRow("sign") << "+1" << -1;
        QTest::newRow("file name") << "16.png" << -1;
        QTest::newRow("word") << "Pelq_Map.png" << -1;
    }
    void resourceNames()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        FakeFileXs xs;
        tIconManager icons(nullptr, &xs);
        QTextDocument doc;
        // The document is not given the manager: the image comes from a lookup that the manager
        // provides to every document while it exists.
        const QVariant res = doc.resource(QTextDocument::ImageResource, QUrl(name));
        if (number < 0) {
            QVERIFY(!res.isValid());
        } else {
            const QImage image = res.value<QPixmap>().toImage();
            QCOMPARE(image.pixelColor(5, 5).rgb(), FakeFileXs::colourOf(tIconManager::fileName(number)).rgb());
        }
    }

    // The tag uses the source attribute as the program's texts write it. The full 24x24 square
    // must appear in a document, a label and a tool tip.
    void imageTagsShowIcons()
    {
        FakeFileXs xs;
        tIconManager icons(nullptr, &xs);
        const QColor map = FakeFileXs::colourOf("Pelq_Map.png");

        // A document, a label and a tool tip with the tag as the texts write it.
        const QImage doc = renderRichText("<p><img source=16> New game</p>");
        // The icon's colour occurs nowhere else in the page and the icon is drawn unscaled, so the
        // count is exactly 24*24.
        QCOMPARE(countColour(doc, map), 24 * 24);

        QLabel label("<img source=16><b>Map</b>");
        label.adjustSize();
        QCOMPARE(countColour(label.grab().toImage(), map), 24 * 24);

        // The tool tip needs a shown widget to anchor to. QToolTip gives no handle to its window,
        // so the tip is found among the top-level widgets by Qt's internal class name QTipLabel.
        QWidget owner;
        owner.resize(100, 100);
        owner.show();
        QToolTip::showText(owner.mapToGlobal(QPoint(10, 10)), "<img source=16> Start", &owner);
        QLabel *tip = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                tip = qobject_cast<QLabel *>(w);
        QVERIFY(tip);
        QCOMPARE(countColour(tip->grab().toImage(), map), 24 * 24);
        // Hiding the tip keeps it from showing up among the top-level widgets of later tests.
        QToolTip::hideText();
    }

    // Two managers share one file access. Ending the older one must leave the lookup of the newer
    // one in place; once both have ended, a number resolves to nothing and paints no icon pixels.
    void providerGoesWithTheManager()
    {
        FakeFileXs xs;
        const QColor map = FakeFileXs::colourOf("Pelq_Map.png");
        auto first = std::make_unique<tIconManager>(nullptr, &xs);
        auto second = std::make_unique<tIconManager>(nullptr, &xs);
        // The older manager's end leaves the newer one's images in place.
        first.reset();
        QCOMPARE(countColour(renderRichText("<img source=16>"), map), 24 * 24);
        second.reset();
        QTextDocument doc;
        QVERIFY(!doc.resource(QTextDocument::ImageResource, QUrl("16")).isValid());
        QCOMPARE(countColour(renderRichText("<img source=16>"), map), 0);
    }

    // --- sounds -----------------------------------------------------------

    void soundsExtractedFromDataDatabase()
    {
        // The test expects construction to write the sound files into soundExtFolder(). It skips
        // when none of them has any bytes, as with a data database that has no sounds.
        auto xs = dbFileXs(testsupport::dataDbPath());
        tSoundManager sounds(nullptr, xs.get());
        const QString folder = soundExtFolder();
        bool any = false;
        for (int n = 0; n < tSoundManager::Count; ++n)
            any = any || QFileInfo(folder + "/" + tSoundManager::fileName(n)).size() > 0;
        if (!any)
            QSKIP("bin/Daredo.sq holds no sounds yet (the sound files are not in the data database)");
        for (int n = 0; n < tSoundManager::Count; ++n) {
            const QString file = folder + "/" + tSoundManager::fileName(n);
            QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
            QVERIFY(sounds.sound(n));
            // Each sound object plays its extracted file through a local-file URL.
            QCOMPARE(sounds.sound(n)->source(), QUrl::fromLocalFile(file));
        }
        // With the hook installed, playing records a start and makes no sound.
        sounds.play(0);
        QCOMPARE(played, (QList<QPair<int, bool>>{{0, true}}));
    }

    void allSevenLoaded()
    {
        // All seven are made ready at start; each sound object is made when
        // its sound is first used, once.
        FakeFileXs xs;
        tSoundManager sounds(nullptr, &xs);
        // In the order of the numbers 0 to 6: number 2 is Pelq_Wrong.wav, as the check below
        // shows.
        const QStringList seven{"Pelq_Start.wav", "Pelq_Right.wav", "Pelq_Wrong.wav", "Pelq_Help.wav",
                                "Pelq_Study.wav", "Pelq_Stats.wav", "Pelq_NewMap.wav"};
        QCOMPARE(xs.soundsPrepared, seven);
        QCOMPARE(xs.soundsAsked, QStringList());
        // Playing the same sound twice makes its object only once.
        sounds.play(2);
        sounds.play(2);
        QCOMPARE(xs.soundsAsked, QStringList{"Pelq_Wrong.wav"});
        for (int n = 0; n < tSoundManager::Count; ++n)
            QVERIFY(sounds.sound(n));
        // The objects for all seven numbers were made, each only once.
        QCOMPARE(xs.soundsAsked.size(), 7);
        // Numbers out of range return null without asking the file access.
        QVERIFY(!sounds.sound(7));
        QVERIFY(!sounds.sound(-1));
        QCOMPARE(xs.soundsAsked.size(), 7);
    }

    void brokenSoundInTheDataIsLeftOut()
    {
        // A copy of the data database whose new-map sound is cut to 16 KiB:
        // it stays silent with one warning, the others play, and the
        // manager ends at once whatever state its sounds are in.
        QTemporaryDir dir;
        const QString copy = dir.path() + "/Daredo.sq";
        QVERIFY(QFile::copy(testsupport::dataDbPath(), copy));
        QByteArray wav;
        {
            // The inner block ends the store before the file access opens the same copy.
            tDataBase store(copy);
            wav = store.readBinary("ReadOnly/Sounds/Pelq_NewMap.wav");
            // A sound of 16 KiB or less would not be shortened by the cut, so the test cannot
            // break it.
            if (wav.size() <= 16 * 1024)
                QSKIP("the data database holds no new-map sound longer than 16 KiB");
            QVERIFY(store.putBinary("ReadOnly/Sounds/Pelq_NewMap.wav", wav.left(16 * 1024)));
        }
        // Without the hook the real back end reads the cut file, so the broken sound is found.
        tSoundManager::setPlayHook(nullptr);
        testsupport::MessageCapture capture;
        auto xs = dbFileXs(copy);
        {
            tSoundManager sounds(nullptr, xs.get());
            for (int n = 0; n < tSoundManager::Count; ++n)
                sounds.play(n);
            QVERIFY(sounds.sound(6));
            // The broken sound keeps an object but gets no source, while the others keep theirs.
            QVERIFY(sounds.sound(6)->source().isEmpty());
            QVERIFY(!sounds.sound(5)->source().isEmpty());
            // The block is left right after a sound starts, so the manager must end while a sound
            // may still be playing.
            sounds.play(0);
        }
        // Exactly one warning names the broken file, even though it was played and then destroyed.
        QCOMPARE(capture.lines(QtWarningMsg).filter("Pelq_NewMap.wav").size(), 1);
    }

    void oneSoundAtATime()
    {
        using Plays = QList<QPair<int, bool>>;
        FakeFileXs xs;
        tSoundManager sounds(nullptr, &xs);
        sounds.play(1);
        QCOMPARE(played, (Plays{{1, true}}));
        sounds.play(2);
        // Starting another sound first reports that the playing one stopped, then the start of the
        // new one.
        QCOMPARE(played, (Plays{{1, true}, {1, false}, {2, true}}));
        played.clear();
        sounds.play(2); // the same sound starts again from its beginning
        QCOMPARE(played, (Plays{{2, false}, {2, true}}));
        played.clear();
        // A number without a sound records nothing, so the sound already playing is neither
        // stopped nor restarted.
        sounds.play(7); // no such sound: the playing one goes on
        sounds.play(-1);
        QCOMPARE(played, Plays{});
    }

    void soundSetting()
    {
        FakeFileXs xs;
        tSoundManager sounds(nullptr, &xs);
        QVERIFY(sounds.isEnabled());
        QSoundEffect *right = sounds.sound(1);
        // While sounds are off, play does not reach the hook at all.
        sounds.setEnabled(false);
        sounds.play(1);
        sounds.play(6);
        QVERIFY(played.isEmpty());
        sounds.setEnabled(true);
        sounds.play(1);
        QCOMPARE(played, (QList<QPair<int, bool>>{{1, true}}));
        // Turning sounds off and on again keeps the same sound object.
        QCOMPARE(sounds.sound(1), right);
    }

    void missingSounds()
    {
        // A file access that yields no sound object for one name.
        FakeFileXs xs;
        xs.noSounds << "Pelq_Wrong.wav";
        tSoundManager sounds(nullptr, &xs);
        // Without an object, number 2 stays silent and records nothing, while number 1 plays as
        // usual.
        QVERIFY(!sounds.sound(2));
        sounds.play(1);
        sounds.play(2);
        QCOMPARE(played, (QList<QPair<int, bool>>{{1, true}}));

        // No file access: nothing loaded, nothing played.
        played.clear();
        tSoundManager without(nullptr);
        // With no file access, addSound fails and no number gets an object.
        QVERIFY(!without.addSound(0, "Pelq_Start.wav"));
        for (int n = 0; n < tSoundManager::Count; ++n)
            QVERIFY(!without.sound(n));
        without.play(0);
        QVERIFY(played.isEmpty());

        // A database without sounds: silent objects that play through the
        // real back end without harm.
        tSoundManager::setPlayHook(nullptr);
        auto db = dbFileXs(testsupport::fixtureDbPath());
        tSoundManager silent(nullptr, db.get());
        for (int n = 0; n < tSoundManager::Count; ++n) {
            QVERIFY(silent.sound(n));
            QVERIFY(silent.sound(n)->source().isEmpty());
        }
        silent.play(0);
        silent.play(1);
        QVERIFY(!silent.sound(1)->isPlaying());
    }

    void heldSoundsStartAtRelease_data()
    {
        // The number 9 stands for no such sound.
        QTest::addColumn<QList<int>>("asked");   // while held; 9: no such sound
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QList<int>>("started"); // at release
        QTest::newRow("one") << QList<int>{0} << true << QList<int>{0};
        QTest::newRow("the last wins") << QList<int>{0, 6, 1} << true << QList<int>{1};
        QTest::newRow("no such sound keeps the last") << QList<int>{0, 9} << true << QList<int>{0};
        QTest::newRow("none") << QList<int>{} << true << QList<int>{};
        QTest::newRow("sound setting off") << QList<int>{0} << false << QList<int>{};
    }

    void heldSoundsStartAtRelease()
    {
        QFETCH(QList<int>, asked);
        QFETCH(bool, enabled);
        QFETCH(QList<int>, started);
        FakeFileXs xs;
        tSoundManager sounds(nullptr, &xs);
        sounds.setEnabled(enabled);
        // While held, play requests are kept back; release starts only the last one that named an
        // existing sound, and only if sounds are enabled.
        sounds.hold();
        QVERIFY(sounds.isHeld());
        for (int n : asked)
            sounds.play(n);
        QVERIFY(played.isEmpty());
        sounds.release();
        // Only starts are counted, so stop reports made at release do not affect the result.
        QList<int> got;
        for (const auto &p : std::as_const(played))
            if (p.second)
                got << p.first;
        QCOMPARE(got, started);
        // Released, sounds start at once again.
        played.clear();
        sounds.setEnabled(true);
        // A second release with nothing pending starts nothing, even with sounds now enabled.
        sounds.release();
        QVERIFY(played.isEmpty());
        sounds.play(2);
        // After release, play starts at once. Only the last entry is checked, because a stop
        // report may come before it.
        QCOMPARE(played.size() >= 1 && played.last() == qMakePair(2, true), true);
    }

    void soundsThroughTheModule()
    {
        // The real back end: the module is loaded by the first sound made.
        tSoundManager::setPlayHook(nullptr);
        testsupport::MessageCapture capture;
        auto db = dbFileXs(testsupport::dataDbPath());
        tSoundManager sounds(nullptr, db.get());
        QSoundEffect *start = sounds.sound(0);
        QVERIFY(start);
        QVERIFY(soundModule::loaded());
        QVERIFY(start->source().isLocalFile());
        sounds.play(0);
        sounds.play(1);
        // No warning mentions the sound module when it is found.
        QVERIFY(capture.lines(QtWarningMsg).filter("sound module").isEmpty());
    }

    void missingModuleMeansSilence()
    {
        // Without the module every sound is silent, and one line says so.
        QTemporaryDir empty;
        // Pointing the module search at an empty folder means the module is not found.
        soundModule::setFolders({empty.path()});
        testsupport::MessageCapture capture;
        {
            auto db = dbFileXs(testsupport::dataDbPath());
            tSoundManager sounds(nullptr, db.get());
            for (int n = 0; n < tSoundManager::Count; ++n) {
                sounds.play(n);
                // Without the module, no number gets a sound object, and play records nothing.
                QVERIFY(!sounds.sound(n));
            }
            sounds.play(0);
            QVERIFY(played.isEmpty());
        }
        // An empty folder list brings back the default search, and effects() then finds the module
        // again.
        soundModule::setFolders({});
        const QStringList lines = capture.lines(QtWarningMsg).filter("sound module");
        // One warning for the whole manager, naming the module file and the folder that was
        // searched.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().contains(soundModule::fileName()));
        QVERIFY(lines.first().contains(empty.path()));
        // Found again in its own place.
        QVERIFY(soundModule::effects());
    }

    void soundsDieWithTheManager()
    {
        FakeFileXs xs;
        // QPointer turns null when its object is deleted, which shows whether the sound objects
        // died.
        QPointer<QSoundEffect> start;
        QPointer<QSoundEffect> replaced;
        {
            tSoundManager sounds(nullptr, &xs);
            replaced = sounds.sound(4);
            sounds.play(4);
            // Adding a sound to a number that already has one deletes the old object, even while
            // it is playing.
            sounds.addSound(4, "Pelq_Study.wav");
            QVERIFY(replaced.isNull());
            // The replaced sound was the playing one: it is not stopped after its end.
            played.clear();
            // Playing 5 records only its start: no stop is sent to the deleted object.
            sounds.play(5);
            QCOMPARE(played, (QList<QPair<int, bool>>{{5, true}}));
            start = sounds.sound(0);
            QVERIFY(start);
        }
        // The manager's end deleted the sound objects it made.
        QVERIFY(start.isNull());
    }
};

QUORVIA_TEST_MAIN(TestIconSound)
#include "tst_iconsound.moc"
