#pragma once
// The clipboard over SDL2: texts are converted between the edition's code page and SDL's UTF-8 (a
// character the code page lacks becomes '?'). SDL's video must be started while it is used.
#include "platform/Clipboard.h"

namespace platform {

class SdlClipboard final : public Clipboard {
public:
    bool SetText(std::string_view ansi) override;
    bool HasText() const override;
    bool GetText(std::string* ansi) override;
};

}  // namespace platform
