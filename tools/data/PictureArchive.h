#pragma once
#include <string>

// The build step that paints every picture of the manifest and writes "resource/karvel.urr".
namespace art {

struct PictureSources {
    std::string pictureDir;  // data/pictures: manifest.txt, seamap.txt
    std::string fontDir;     // the DejaVu fonts
};

bool BuildPictureArchive(const PictureSources& sources, const std::string& gameDir, std::string& error);

}  // namespace art
