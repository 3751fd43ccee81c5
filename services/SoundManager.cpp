// SPDX-License-Identifier: GPL-3.0-or-later
#include "services/SoundManager.h"

#include "app/application.h"
#include "storage/FileXs.h"

#include "services/SoundEffects.h"

namespace {

const char *const soundFiles[tSoundManager::Count] = {
    "Pelq_Start.wav", "Pelq_Right.wav", "Pelq_Wrong.wav", "Pelq_Help.wav",
    "Pelq_Study.wav", "Pelq_Stats.wav", "Pelq_NewMap.wav",
};

void effectBackEnd(int, QSoundEffect *effect, bool start)
{
    tSoundEffects *module = soundModule::effects();
    if (!module)
        return;
    if (start)
        module->start(effect);
    else
        module->stop(effect);
}

tSoundManager::tPlayHook playHook = effectBackEnd;

} // namespace

tSoundManager::tSoundManager(tApplication *app)
    : app(app), fileXsOverride(nullptr), held(true)
{
    // The program's own starts held: its sounds are written out and started
    // once the main window releases them, when its first New Game dialog is
    // up, so that neither holds the windows back.
    reload();
}

tSoundManager::tSoundManager(tApplication *app, tFileXs *fileXs)
    : app(app), fileXsOverride(fileXs)
{
    reload();
}

tSoundManager::~tSoundManager()
{
    clearSounds();
}

void tSoundManager::clearSounds()
{
    for (QSoundEffect *effect : std::as_const(sounds))
        soundModule::destroy(effect);
    sounds.clear();
    files.clear();
    unprepared.clear();
    lastStarted = -1;
    pending = -1;
}

void tSoundManager::reload()
{
    clearSounds();
    loadSounds();
}

void tSoundManager::loadSounds()
{
    for (int n = 0; n < Count; ++n)
        addSound(n, fileName(n));
}

bool tSoundManager::addSound(int number, const QString &fileName)
{
    tFileXs *xs = fileXs();
    if (!xs)
        return false;
    if (QSoundEffect *old = sounds.take(number)) {
        if (lastStarted == number)
            lastStarted = -1;
        soundModule::destroy(old);
    }
    files.insert(number, fileName);
    if (held) {
        unprepared.insert(number);
        return true;
    }
    unprepared.remove(number);
    return xs->prepareSound(fileName);
}

QSoundEffect *tSoundManager::sound(int number) const
{
    const auto made = sounds.constFind(number);
    if (made != sounds.constEnd())
        return made.value();
    const auto entered = files.constFind(number);
    if (entered == files.constEnd())
        return nullptr;
    // Sound objects are made at first use: most sounds of a run never play,
    // and each object costs QtMultimedia set-up.
    tFileXs *xs = fileXs();
    if (xs && unprepared.remove(number))
        xs->prepareSound(entered.value());
    QSoundEffect *effect = xs ? xs->loadSound(entered.value()) : nullptr;
    sounds.insert(number, effect);
    return effect;
}

void tSoundManager::play(int number)
{
    if (!enabled)
        return;
    if (held) {
        // The last one asked for wins, as it would cut the others off.
        if (files.contains(number))
            pending = number;
        return;
    }
    QSoundEffect *effect = sound(number);
    if (!effect)
        return;
    // Separate effects would overlap: cut the one started last off first.
    if (QSoundEffect *previous = sound(lastStarted))
        playHook(lastStarted, previous, false);
    lastStarted = number;
    playHook(number, effect, true);
}

void tSoundManager::hold()
{
    held = true;
}

void tSoundManager::release()
{
    if (!held)
        return;
    held = false;
    // In number order, as at start.
    if (tFileXs *xs = fileXs()) {
        for (int n = 0; n < Count; ++n)
            if (unprepared.remove(n))
                xs->prepareSound(files.value(n));
    }
    const int number = pending;
    pending = -1;
    if (number >= 0)
        play(number);
}

tFileXs *tSoundManager::fileXs() const
{
    if (fileXsOverride)
        return fileXsOverride;
    return app ? app->fileXs() : nullptr;
}

QString tSoundManager::fileName(int number)
{
    if (number < 0 || number >= Count)
        return QString();
    return QString::fromLatin1(soundFiles[number]);
}

tSoundManager::tPlayHook tSoundManager::setPlayHook(tPlayHook hook)
{
    const tPlayHook previous = playHook;
    playHook = hook ? hook : effectBackEnd;
    return previous;
}
