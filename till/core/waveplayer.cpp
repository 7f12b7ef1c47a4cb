#include "till/core/waveplayer.h"

#include <QString>
#include <QUrl>

namespace qem {

void SoundEffectPlayer::play(const std::filesystem::path& file)
{
    effect_.stop();
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    effect_.play();
}

void SoundEffectPlayer::stop() { effect_.stop(); }

}  // namespace qem
