#pragma once
// The twelve state pictures of the pump tiles, our own, drawn once and looked up by the file name
// the tile states use ("Idle.bmp").

#include <QPixmap>

#include <map>
#include <string>

namespace qem::till::forecourt {

class PumpPictures {
public:
    static constexpr int Size = 32;

    PumpPictures();

    // A null picture for a name that is none of the twelve.
    QPixmap picture(const std::string& fileName) const;

private:
    std::map<std::string, QPixmap> pictures_;
};

}  // namespace qem::till::forecourt
