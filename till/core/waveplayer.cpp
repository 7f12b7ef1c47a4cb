/*
 * Plays one local file at a time through a single QSoundEffect, stopping it before the source is
 * changed.
 */
#include "till/core/waveplayer.h"

#include <QString>
#include <QUrl>

namespace qem::till::core {

void SoundEffectPlayer::play(const std::filesystem::path& file)
{
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    effect_.play();
}

void SoundEffectPlayer::stop() { effect_.stop(); }

}  // namespace qem::till::core
