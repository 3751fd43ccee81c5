// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module (quorvia-sound.so): plays the sound effects through
// QtMultimedia, which only this module links.
#include "services/SoundEffects.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

class tSoundEffectsModule : public QObject, public tSoundEffects
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID tSoundEffects_iid)
    Q_INTERFACES(tSoundEffects)

public:
    QSoundEffect *make(const QString &file) override
    {
        auto *effect = new QSoundEffect;
        if (!file.isEmpty())
            effect->setSource(QUrl::fromLocalFile(file));
        return effect;
    }
    void start(QSoundEffect *effect) override { effect->play(); }
    void stop(QSoundEffect *effect) override { effect->stop(); }
    void destroy(QSoundEffect *effect) override { delete effect; }
};

#include "SoundEffectsModule.moc"
