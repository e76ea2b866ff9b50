#pragma once
// The launcher's skinned dialog, drawn into a 16-bit picture of its own: the background bitmap
// (else a plain one), the title, the two browser views, the notes, the state of the update with the
// file, the count and a progress bar, and the start and quit buttons. The browser views go through
// the web-page layer; an address it cannot show leaves its view blank.
#include <memory>
#include <vector>

#include "NLib/NDataTypes.h"
#include "graphics/CWebBrowser.h"
#include "launcher/PatchFiles.h"
#include "launcher/cltLauncher.h"
#include "platform/TextCanvas.h"

// The texts of <AREA>_PATCH.txt the dialog uses; the numbers up to 31 it does not name are kept.
enum : SI32 {
    PATCHTEXT_TITLE = 1,
    PATCHTEXT_START = 2,
    PATCHTEXT_QUIT = 3,
    PATCHTEXT_CHECKING = 4,
    PATCHTEXT_DOWNLOADING = 5,
    PATCHTEXT_UNPACKING = 6,
    PATCHTEXT_UP_TO_DATE = 7,
    PATCHTEXT_FAILED = 8,
    PATCHTEXT_TRY_AGAIN = 9,
};

struct sDlgRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

class CLauncherDlg {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 480;
    static constexpr sDlgRect kWebRect[2] = {{16, 40, 408, 250}, {420, 40, 624, 250}};
    static constexpr sDlgRect kNotesRect = {16, 258, 624, 372};
    static constexpr sDlgRect kBarRect = {16, 404, 624, 422};
    static constexpr sDlgRect kStartRect = {384, 436, 496, 468};
    static constexpr sDlgRect kQuitRect = {512, 436, 624, 468};

    enum class Action { None, Start, Quit };

    explicit CLauncherDlg(const sPatchFiles& files);
    ~CLauncherDlg();

    // The files again once a patch may have changed them (the notes, the texts, the background);
    // the views keep their pages.
    void Reload(const sPatchFiles& files);
    // Opens the views' addresses (once); true for each view that shows a page.
    void OpenWebViews();
    bool WebViewShown(int view) const;

    // The whole picture for this state, in 5-6-5.
    void Draw(const sLauncherStatus& status);
    const std::vector<UI16>& Pixels() const { return m_pixels; }
    // The status line the picture shows for the state.
    std::string StatusLine(const sLauncherStatus& status) const;
    const char* StartCaption(const sLauncherStatus& status) const;

    // A left click at a picture point.
    Action Click(int x, int y) const;

private:
    void Fill(const sDlgRect& r, UI16 color);
    void Frame(const sDlgRect& r, UI16 color);
    void Text(const sDlgRect& r, const std::string& text, platform::TextColor color, unsigned flags);

    sPatchFiles m_files;
    std::vector<UI16> m_pixels;
    std::unique_ptr<platform::TextFont> m_font;
    CWebHostWindow m_view[2];
    bool m_viewShown[2] = {};
};
