/*
 * Plays local files through one QSoundEffect; stopping before the new source is set ends the
 * previous sound.
 */
#include "till/devices/soundeffectplayer.h"

#include <QString>
#include <QUrl>

namespace qem::till::devices {

void SoundEffectPlayer::play(const std::filesystem::path& file)
{
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    effect_.play();
}

void SoundEffectPlayer::stop() { effect_.stop(); }

}  // namespace qem::till::devices
