// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>
#include <QSet>
#include <QString>

class QSoundEffect;
class tApplication;
class tFileXs;

// The seven sound effects by number, played while the sound setting is on.
// Only one sound plays at a time: a sound that starts stops the one before.
class tSoundManager
{
public:
    // The program's: held until the main window releases it.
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
    // Enters the sound under the number and makes it ready through the file
    // access (which writes its file out), while held at release or when the
    // sound object is first asked for; the sound object is made when the
    // sound is first asked for. False without a file access or when the sound
    // cannot play (while held: only without a file access).
    bool addSound(int number, const QString &fileName);
    // The number's sound object, made on first use; null when it has none.
    QSoundEffect *sound(int number) const;
    // Starts the sound at once, or, while the sounds are held, when they are
    // released.
    void play(int number);
    // While held, a sound asked for waits (the last one asked for) and
    // starts at release, and the sounds are written out at release. The
    // main window holds the sounds until its first New Game dialog is on
    // the screen: neither loading the sound module nor writing the sounds
    // then holds the windows back.
    void hold();
    void release();
    bool isHeld() const { return held; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool on) { enabled = on; }
    tFileXs *fileXs() const;

    // The file name of a sound number; null outside 0..6.
    static QString fileName(int number);

    // What starting and stopping a sound does. The default drives the
    // QSoundEffect through the sound module; tests install their own to record the calls, since there
    // may be no audio device. Returns the previous back end.
    using tPlayHook = void (*)(int number, QSoundEffect *effect, bool start);
    static tPlayHook setPlayHook(tPlayHook hook);

private:
    tApplication *app;        // not owned
    tFileXs *fileXsOverride;  // not owned
    bool enabled = true;
    int lastStarted = -1;
    bool held = false;
    int pending = -1;                           // the sound waiting for release
    mutable QSet<int> unprepared;                   // entered while held, not yet written out
    QHash<int, QString> files;                  // the sounds entered, by number
    mutable QHash<int, QSoundEffect *> sounds;  // owned (made by the sound module); null once made and none came
};
