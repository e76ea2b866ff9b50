#pragma once
// The FreeType text back-end: faces from the face table (platform/TextCanvas.h), glyphs rendered
// monochrome. A face the table does not know is drawn with the default face; a character the face
// lacks is drawn with the CJK face of the font's character set. Fonts of one description share their
// faces and glyphs.
#include <memory>

#include "platform/TextCanvas.h"

namespace platform {

class FreeTypeText : public TextBackend {
public:
    FreeTypeText();
    ~FreeTypeText() override;
    const char* Name() const override { return "freetype"; }
    // Null when neither the face nor the default face can be opened.
    std::unique_ptr<TextFont> CreateFont(const FontDesc& desc) override;
    bool CanOpenFontFile(const std::string& path) override;

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace platform
