/*
 * Paints the launcher window into a 16-bit pixel buffer and tells which button a click hit. Draw
 * repaints the whole buffer from the status it is given, back to front, so nothing from an earlier
 * phase remains. Texts, notes and background come from m_files, which Reload can replace between
 * draws. The web views live apart from the buffer: OpenWebViews attaches them and the destructor
 * detaches them.
 */
#include "launcher/CLauncherDlg.h"

#include <algorithm>

namespace {

// Keeps the top 5, 6 and 5 bits of red, green and blue: (80, 160, 90) becomes 10, 40 and 11,
// packed as 0x550B.
constexpr UI16 Rgb565(int r, int g, int b) { return static_cast<UI16>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3)); }

constexpr UI16 kPlainBack = Rgb565(36, 44, 60);
constexpr UI16 kViewBack = Rgb565(250, 250, 250);
constexpr UI16 kFrameColor = Rgb565(140, 150, 170);
constexpr UI16 kBarBack = Rgb565(20, 24, 32);
constexpr UI16 kBarFill = Rgb565(80, 160, 90);
constexpr UI16 kButtonBack = Rgb565(70, 84, 110);
constexpr platform::TextColor kTextColor = platform::TextRGB(235, 235, 235);
constexpr platform::TextColor kFailColor = platform::TextRGB(255, 140, 120);
constexpr int kLineHeight = 15;

}  // namespace

CLauncherDlg::CLauncherDlg(const sPatchFiles& files)
    : m_files(files), m_pixels(static_cast<size_t>(kWidth) * kHeight, kPlainBack) {
    platform::FontDesc desc;
    desc.height = 13;
    platform::SetFontFace(desc, platform::kTextFaceTahoma);
    m_font = platform::GetTextBackend().CreateFont(desc);
}

CLauncherDlg::~CLauncherDlg() {
    // The view windows are members, so they are detached here, before they are destroyed with the
    // dialog. This covers views that were never shown as well.
    for (CWebHostWindow& v : m_view) CWebBrowser::Detach(&v);
}

void CLauncherDlg::Reload(const sPatchFiles& files) {
    // Copies, not references, because the assignment below overwrites the originals. The addresses
    // in the new files are therefore ignored.
    const std::string views[2] = {m_files.webAddress[0], m_files.webAddress[1]};
    m_files = files;
    for (int i = 0; i < 2; ++i) m_files.webAddress[i] = views[i];
}

void CLauncherDlg::OpenWebViews() {
    for (int i = 0; i < 2; ++i) {
        // Makes repeated calls possible: a view already shown is left alone, and one that failed
        // to open is tried again.
        if (m_viewShown[i] || m_files.webAddress[i].empty()) continue;
        CWebBrowser::Attach(&m_view[i]);
        CWebBrowser::SetSize(&m_view[i], kWebRect[i].right - kWebRect[i].left, kWebRect[i].bottom - kWebRect[i].top);
        m_viewShown[i] = CWebBrowser::OpenUrl(&m_view[i], m_files.webAddress[i].c_str()) == CWebBrowser::WEB_OK;
        // Undoes the attach after a failed open, so a later call starts again from the beginning.
        if (!m_viewShown[i]) CWebBrowser::Detach(&m_view[i]);
    }
}

// The range is tested before the array is read, so any index may be passed.
bool CLauncherDlg::WebViewShown(int view) const { return view >= 0 && view < 2 && m_viewShown[view]; }

std::string CLauncherDlg::StatusLine(const sLauncherStatus& s) const {
    const sPatchTexts& t = m_files.texts;
    switch (s.phase) {
        case LauncherPhase::Idle:
        case LauncherPhase::Asking: return t.Get(PATCHTEXT_CHECKING, "Checking for updates...");
        case LauncherPhase::Downloading:
            // Reads like "Downloading name (2/5) 40%"; the unpacking line has the same form
            // without the percentage.
            return std::string(t.Get(PATCHTEXT_DOWNLOADING, "Downloading")) + " " + s.file + " (" +
                   std::to_string(s.index) + "/" + std::to_string(s.count) + ") " + std::to_string(s.percent) + "%";
        case LauncherPhase::Unpacking:
            return std::string(t.Get(PATCHTEXT_UNPACKING, "Unpacking")) + " " + s.file + " (" +
                   std::to_string(s.index) + "/" + std::to_string(s.count) + ")";
        case LauncherPhase::UpToDate: return t.Get(PATCHTEXT_UP_TO_DATE, "The game is up to date.");
        case LauncherPhase::Failed: return std::string(t.Get(PATCHTEXT_FAILED, "Update failed.")) + " " + s.message;
    }
    // Reached only by a phase value outside the cases above.
    return {};
}

const char* CLauncherDlg::StartCaption(const sLauncherStatus& s) const {
    return s.phase == LauncherPhase::Failed ? m_files.texts.Get(PATCHTEXT_TRY_AGAIN, "Try again")
                                            : m_files.texts.Get(PATCHTEXT_START, "Start");
}

void CLauncherDlg::Fill(const sDlgRect& r, UI16 color) {
    // Right and bottom are exclusive. Clamping to the buffer lets callers pass rectangles that
    // stick out, and an inverted one paints nothing.
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, kHeight); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, kWidth); ++x)
            m_pixels[static_cast<size_t>(y) * kWidth + x] = color;
}

// The four one-pixel strips lie inside the rectangle, so a frame must be drawn after the fill of
// the same rectangle.
void CLauncherDlg::Frame(const sDlgRect& r, UI16 color) {
    Fill({r.left, r.top, r.right, r.top + 1}, color);
    Fill({r.left, r.bottom - 1, r.right, r.bottom}, color);
    Fill({r.left, r.top, r.left + 1, r.bottom}, color);
    Fill({r.right - 1, r.top, r.right, r.bottom}, color);
}

void CLauncherDlg::Text(const sDlgRect& r, const std::string& text, platform::TextColor color, unsigned flags) {
    if (!m_font || text.empty()) return;
    // The canvas writes straight into m_pixels; its pitch is in bytes, two for each pixel.
    platform::TextCanvas canvas(platform::TextSurface{m_pixels.data(), kWidth, kHeight, kWidth * 2, 1});
    canvas.SelectFont(m_font.get());
    canvas.SetBkMode(platform::BK_TRANSPARENT);
    canvas.SetTextColor(color);
    platform::TextRect rect{r.left, r.top, r.right, r.bottom};
    canvas.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, flags);
}

void CLauncherDlg::Draw(const sLauncherStatus& s) {
    const sPatchBitmap& back = m_files.background;
    if (back.width > 0) {
        // A background smaller than the window leaves a margin, which would otherwise still show
        // the previous drawing.
        std::fill(m_pixels.begin(), m_pixels.end(), kPlainBack);
        // Source rows are back.width apart and target rows kWidth; taking the smaller size on each
        // axis crops a larger bitmap.
        for (int y = 0; y < std::min(back.height, kHeight); ++y)
            std::copy_n(back.pixels.begin() + static_cast<ptrdiff_t>(y) * back.width, std::min(back.width, kWidth),
                        m_pixels.begin() + static_cast<ptrdiff_t>(y) * kWidth);
    } else {
        std::fill(m_pixels.begin(), m_pixels.end(), kPlainBack);
        Frame({0, 0, kWidth, kHeight}, kFrameColor);
    }
    Text({16, 10, kWidth - 16, 34}, m_files.texts.Get(PATCHTEXT_TITLE, "Vardun"), kTextColor,
         platform::DT_SINGLELINE | platform::DT_VCENTER);
    for (int i = 0; i < 2; ++i) {
        // Painted whether or not a web view is open there.
        Fill(kWebRect[i], kViewBack);
        Frame(kWebRect[i], kFrameColor);
    }
    sDlgRect line = kNotesRect;
    for (const std::string& note : m_files.notes) {
        // Only whole lines are shown: an area 50 high takes three lines of 15, and the remaining
        // notes are dropped.
        if (line.top + kLineHeight > kNotesRect.bottom) break;
        line.bottom = line.top + kLineHeight;
        Text(line, note, kTextColor, platform::DT_SINGLELINE);
        line.top += kLineHeight;
    }
    Text({16, 380, kWidth - 16, 400}, StatusLine(s), s.phase == LauncherPhase::Failed ? kFailColor : kTextColor,
         platform::DT_SINGLELINE | platform::DT_VCENTER);
    Fill(kBarRect, kBarBack);
    Frame(kBarRect, kFrameColor);
    SI32 done = 0;
    // The index counts from 1, so finished files weigh 100 each: file 2 of 4 at 50 percent gives
    // (100 + 50) / 4 = 37. The test for a count above 0 also avoids dividing by zero.
    if (s.phase == LauncherPhase::UpToDate) done = 100;
    else if (s.count > 0) done = ((s.index - 1) * 100 + std::clamp(s.percent, 0, 100)) / s.count;
    // Two pixels are left free on each side, one for the frame and one as a gap. An inner width of
    // 200 at 37 percent fills 74 pixels.
    const int inner = kBarRect.right - kBarRect.left - 4;
    Fill({kBarRect.left + 2, kBarRect.top + 2, kBarRect.left + 2 + inner * done / 100, kBarRect.bottom - 2}, kBarFill);
    for (const sDlgRect& b : {kStartRect, kQuitRect}) {
        Fill(b, kButtonBack);
        Frame(b, kFrameColor);
    }
    // Affects only the colour of the caption; Click does not look at the phase.
    const bool startUsable = s.phase == LauncherPhase::UpToDate || s.phase == LauncherPhase::Failed;
    Text(kStartRect, StartCaption(s), startUsable ? kTextColor : platform::TextRGB(140, 140, 140),
         platform::DT_SINGLELINE | platform::DT_CENTER | platform::DT_VCENTER);
    Text(kQuitRect, m_files.texts.Get(PATCHTEXT_QUIT, "Quit"), kTextColor,
         platform::DT_SINGLELINE | platform::DT_CENTER | platform::DT_VCENTER);
}

// Start is reported in every phase, for "Try again" too, so the caller has to judge it by the
// current status.
CLauncherDlg::Action CLauncherDlg::Click(int x, int y) const {
    if (kStartRect.Contains(x, y)) return Action::Start;
    if (kQuitRect.Contains(x, y)) return Action::Quit;
    return Action::None;
}
