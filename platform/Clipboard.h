#pragma once
// The clipboard's text, as bytes of the edition's code page. The real back-end is SDL's clipboard
// (platform/SdlClipboard.h, target platform_clipboard_sdl), which the SDL window installs while it is
// open; without one the process keeps its own in-memory clipboard, so copy and paste still work
// inside the program (tests, headless runs). Main thread only.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with the text; false when the clipboard cannot take it.
    virtual bool SetText(std::string_view ansi) = 0;
    virtual bool HasText() const = 0;
    // The text; false when there is none or the clipboard cannot be read.
    virtual bool GetText(std::string* ansi) = 0;
};

// A clipboard in memory. While unavailable (tests) it neither takes nor gives a text.
class MemoryClipboard final : public Clipboard {
public:
    bool SetText(std::string_view ansi) override;
    bool HasText() const override;
    bool GetText(std::string* ansi) override;

    void SetAvailable(bool available) { m_available = available; }
    void Clear();

private:
    std::string m_text;
    bool m_hasText = false;
    bool m_available = true;
};

// The clipboard in use (not owned); null puts the process's memory clipboard back.
void SetClipboard(Clipboard* clipboard);
Clipboard& GetClipboard();
bool IsClipboard(const Clipboard* clipboard);
// The process's own memory clipboard.
MemoryClipboard& GetMemoryClipboard();

}  // namespace platform
