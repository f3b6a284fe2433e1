#pragma once
// SheetWriter: packs named frames into one texture (never rotated) and writes the texture
// and its property-list description (format 2) side by side.

#include <string>
#include <vector>

#include "Draw.h"

namespace art {

class SheetWriter {
public:
    /// `plistName` and `textureName` are file names inside the output folder.
    SheetWriter(std::string plistName, std::string textureName);

    /// A blank frame to draw into; its name must be unique within the sheet.
    Canvas& add(const std::string& frameName, int width, int height);
    /// Packs, then writes <outDir>/<plist> and <outDir>/<texture>.
    void write(const std::string& outDir) const;

private:
    struct Frame {
        std::string name;
        Canvas canvas;
        int x = 0, y = 0;
    };
    std::string m_plistName;
    std::string m_textureName;
    std::vector<Frame> m_frames;
};

}  // namespace art
