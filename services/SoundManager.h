#pragma once
#include <QHash>
#include <QString>

class QSoundEffect;
class tApplication;
class tFileXs;

// The seven sound effects by number, played while the sound setting is on.
// Only one sound plays at a time: a sound that starts stops the one before.
class tSoundManager
{
public:
    explicit tSoundManager(tApplication *app);
    // Over a given file access instead of the application object's (tests, tools).
    tSoundManager(tApplication *app, tFileXs *fileXs);
    ~tSoundManager();
    tSoundManager(const tSoundManager &) = delete;
    tSoundManager &operator=(const tSoundManager &) = delete;

    enum { Count = 7 };

    void clearSounds();
    void reload();
    void loadSounds();
    // Loads one sound through the file access and enters it under the number;
    // null without a file access or when the file access yields none.
    QSoundEffect *addSound(int number, const QString &fileName);
    QSoundEffect *sound(int number) const;
    void play(int number);
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    tFileXs *fileXs() const;

    // The file name of a sound number; null outside 0..6.
    static QString fileName(int number);

    // What starting and stopping a sound does. The default drives the
    // QSoundEffect; tests install their own to record the calls, since there
    // may be no audio device. Returns the previous back end.
    using tPlayHook = void (*)(int number, QSoundEffect *effect, bool start);
    static tPlayHook setPlayHook(tPlayHook hook);

private:
    tApplication *app;        // not owned
    tFileXs *fileXsOverride;  // not owned
    bool enabled = true;
    int lastStarted = -1;
    QHash<int, QSoundEffect *> sounds; // owned
};
