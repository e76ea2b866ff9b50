// The client's screen: the resolution kind, the graphics device and the main window's place, the
// view rectangle, the mouse, the tool bar, the tile-shape rows, the sound step, the presented frame;
// and the small settings files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NLog.h"
#include "NLib/NSprFile.h"
#include "client/dialogtable/ClientToolbar.h"
#include "client/frame/PresentedDump.h"
#include "client/cltClient.h"
#include "common/map/cltMapClient.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/CSoundManager.h"
#include "graphics/CursorManager.h"
#include "graphics/GlobalImages.h"
#include "interface/CInterfaceMgr.h"
#include "platform/Paths.h"
#include "platform/PresentTarget.h"
#include "platform/Presenter.h"
#include "platform/Window.h"

namespace {

// The screen modes by resolution kind: the drawing surface full screen, the map draw radius and the
// windowed drawing surface (none for kind 3).
struct sScreenModeRow {
    SI32 kind;
    SI32 surfaceWidth, surfaceHeight;
    SI32 drawRadius;
    SI32 windowedWidth, windowedHeight;
};
constexpr sScreenModeRow kScreenModes[] = {
    {RESOLUTION_800X600, 960, 680, 14, 960, 680},
    {RESOLUTION_1024X768, 1200, 880, 18, 1120, 800},
    {RESOLUTION_1280X1024, 1440, 1000, 20, 0, 0},
    {RESOLUTION_1024X600, 1200, 680, 16, 1120, 680},
};

// Gives null for a kind outside the table, so callers must check before reading the row. The
// pointer refers to the constant table and stays valid.
const sScreenModeRow* FindScreenMode(SI32 kind) {
    for (const sScreenModeRow& row : kScreenModes)
        if (row.kind == kind) return &row;
    return nullptr;
}

constexpr UI16 kBackScreenColorKey = 0x7111;
constexpr SI32 kTileShapeImage = 102;
constexpr SI32 kFramerateDefault = 20;

bool FullScreen() { return g_clClientSettings.bFullScreen; }

// The first number on the first line of a small settings file; false when it cannot be read.
bool ReadFirstNumber(const char* path, SI32* value) {
    FILE* file = platform::OpenFile(path, "r");
    if (!file) return false;
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    if (!read) return false;
    char* end = nullptr;
    const long v = std::strtol(line, &end, 10);
    // strtol leaves end at the start of the line when it found no digits, which tells a missing
    // number from a real 0.
    if (end == line) return false;
    *value = static_cast<SI32>(v);
    return true;
}

}  // namespace

// Lists the full-screen surface sizes only; the windowed sizes, which differ for some kinds, are
// not reported.
std::vector<sScreenModeSurface> GetScreenModeSurfaces() {
    std::vector<sScreenModeSurface> out;
    for (const sScreenModeRow& row : kScreenModes) out.push_back({row.kind, row.surfaceWidth, row.surfaceHeight});
    return out;
}

// Never returns null: without a native window the caller gets a target of the null kind, so the
// graphics setup needs no special case.
std::unique_ptr<platform::PresentTarget> MakeClientPresentTarget(platform::Window* window) {
    if (window && window->Native()) return std::make_unique<platform::Presenter>(window->Native());
    return std::make_unique<platform::NullPresentTarget>();
}

// Must run before SetupScreenMode, which looks up its row by the kind chosen here. The extras are
// reset first because mode 3 and the default leave them at 0. For mode 2 in a window they are 160
// and 120, the amount by which its 1120x800 surface exceeds the 960x680 one.
void cltClient::SetResolutionFromScreenMode(SI32 screenMode, bool fullScreen) {
    siExtraWidth = siExtraHeight = 0;
    switch (screenMode) {
        case 2:
            siResolutionKind = RESOLUTION_1024X768;
            siExtraWidth = fullScreen ? 224 : 160;
            siExtraHeight = fullScreen ? 168 : 120;
            break;
        case 3: siResolutionKind = RESOLUTION_1280X1024; break;
        case 4:
            siResolutionKind = RESOLUTION_1024X600;
            siExtraWidth = fullScreen ? 224 : 160;
            siExtraHeight = fullScreen ? 0 : -10;
            break;
        default: siResolutionKind = RESOLUTION_800X600; break;
    }
}

// Returns what InitGraphics returned, or 0 when it was not called: for an unknown kind, which is
// also reported, and for 1280x1024, which only gets its sizes and draw radius set.
SI32 cltClient::SetupScreenMode() {
    const bool fullScreen = FullScreen();
    const sScreenModeRow* row = FindScreenMode(siResolutionKind);
    SI32 result = 0;
    if (!row) {
        ReportError("fd92kf", "Fd3:%d", static_cast<int>(siResolutionKind));
    } else {
        siScreenWidth = fullScreen ? row->surfaceWidth : row->windowedWidth;
        siScreenHeight = fullScreen ? row->surfaceHeight : row->windowedHeight;
        siMapDrawRadius = row->drawRadius;
        if (siResolutionKind != RESOLUTION_1280X1024) {
            // The country switch is asked only for the two 1024-wide kinds, and its answer counts
            // only in full screen.
            const bool switchFlag = (siResolutionKind == RESOLUTION_1024X768 || siResolutionKind == RESOLUTION_1024X600) &&
                                    IsCountrySwitch(Switch_ChangeFullScreen);
            // The picture is the visible area, which the window's client area (or, full screen, the
            // desktop the presenter scales it to) shows whole: a display mode smaller than the area
            // would cut its edges.
            const SI32 displayWidth = siScreenWidth - 2 * kViewMarginX;
            const SI32 displayHeight = siScreenHeight - 2 * kViewMarginY;
            // The client owns the target and InitGraphics receives a raw pointer, so the target
            // goes into the member first and outlives this call. A repeated setup destroys the
            // previous target here.
            pclPresentTarget = MakeClientPresentTarget(pclWindow);
            result = g_Graphics.InitGraphics(pclPresentTarget.get(), siResolutionKind, &pclBackBuffer, siScreenWidth,
                                             siScreenHeight, fullScreen ? 1 : 0, displayWidth, displayHeight,
                                             fullScreen && switchFlag ? 1 : 0);
            // The back screen takes its size from the same fields as the back buffer and is
            // created only once the graphics are up.
            if (result)
                g_GraphicsDevice.CreateOffScreen(pclBackScreen, siScreenWidth, siScreenHeight, true, kBackScreenColorKey);
        }
    }
    if (!fullScreen && pclWindow) pclWindow->Hide();
    return result;
}

// The rectangle starts at 0,0, so right and bottom are also the width and height of the view;
// PresentInterface relies on this. The result is 1 even for a null rect, which is simply ignored.
SI32 cltClient::GetViewRect(sScreenRect* rect) const {
    if (!rect) return 1;
    // the tool bar has no window here, so it adds nothing
    *rect = {0, 0, siScreenWidth - 2 * kViewMarginX, siScreenHeight - 2 * kViewMarginY};
    return 1;
}

void cltClient::SetMousePos(SI32 x, SI32 y) {
    siMouseX = x;
    siMouseY = y;
    // Outside the game the map cursor is updated at once. In the game the move is queued instead,
    // and the map cursor is not touched here.
    if (GetGameState() != GAMESTATE_IN_GAME) {
        siCursorMapX = x + siMapOriginX + kViewMarginX;
        siCursorMapY = y + siMapOriginY + kViewMarginY;
        return;
    }
    sMouseEvent move;
    // -1 marks a button that did not change; PushMouseEvent recognises a plain move by it.
    move.siLeft = move.siRight = move.siDouble = -1;
    move.uiMoved = 1;
    move.siX = static_cast<SI16>(x);
    move.siY = static_cast<SI16>(y);
    move.siKey = 0;
    PushMouseEvent(move);
}

void cltClient::OnMouseMove(SI32 x, SI32 y) { SetMousePos(x, y); }

// Returns 1 only when the bar was created by this call; a second call keeps the existing bar and
// returns 0.
SI32 cltClient::CreateToolbar() {
    if (pclToolbar) return 0;
    pclToolbar = std::make_unique<CClientToolbar>();
    pclToolbar->Create(pclWindow, pInstance, siProgramMode == PROGRAMMODE_MAPEDIT);
    return 1;
}

// Null means there is no tool bar yet or it has no such command. The text belongs to the button,
// so the caller must not free it.
const char* cltClient::GetToolbarText(SI32 commandId) {
    if (!pclToolbar) return nullptr;
    const sToolbarButton* button = pclToolbar->GetButtonInfo(commandId);
    return button ? button->pszTooltip : nullptr;
}

void cltClient::PaintBlack() {
    if (!pclPresentTarget) return;
    SI32 width = g_GraphicsDevice.GetWidth();
    SI32 height = g_GraphicsDevice.GetHeight();
    if (width <= 0 || height <= 0) return;
    // Zero in a 16-bit pixel is black. Widening to size_t before multiplying keeps the pixel count
    // from overflowing SI32.
    std::vector<UI16> black(static_cast<size_t>(width) * height, 0);
    platform::PresentCopy copy;
    copy.pixels = black.data();
    // The pitch is in bytes, two per pixel: a 960-pixel row takes 1920.
    copy.pitchBytes = width * 2;
    copy.width = width;
    copy.height = height;
    pclPresentTarget->Present(&copy, 1);
}

// The sizes, radius and row tables are copied, so this must run again after SetupScreenMode or
// BuildTileShapeRows changes them. The draw order is lent as a raw pointer and stays owned by the
// client.
void cltClient::ShareMapScreen() {
    sMapScreen& screen = MapScreen();
    screen.pclTerrainSurface = GetTerrainSurface();
    // the game view inside the margins of the drawing surface, every edge included
    screen.clViewRect = {kViewMarginX, kViewMarginY, siScreenWidth - kViewMarginX - 1, siScreenHeight - kViewMarginY - 1};
    screen.siViewRadius = siMapDrawRadius;
    // std::copy does not check the destination's size, so differing row counts must stop the
    // build.
    static_assert(kTileShapeRows == MAP_FOG_ROWS);
    std::copy(std::begin(siTileShapeSkip), std::end(siTileShapeSkip), std::begin(screen.siFogRowSkip));
    std::copy(std::begin(siTileShapeRun), std::end(siTileShapeRun), std::begin(screen.siFogRowRun));
    screen.pclDrawOrder = pclMapDrawOrder.get();
    screen.pclTerrainLabels = GetHoverTextList();
}

// For each row of the tile image, stores the transparent pixels before the first opaque one and
// the number of opaque pixels. With a width of 10, the bytes 254 3, four pixels, 254 3 give skip 3
// and run 4. Rows the image does not supply keep 0 and 0.
void cltClient::BuildTileShapeRows() {
    std::fill(std::begin(siTileShapeSkip), std::end(siTileShapeSkip), 0);
    std::fill(std::begin(siTileShapeRun), std::end(siTileShapeRun), 0);
    CSprFile* shape = GetGlobalSpr(kTileShapeImage);
    if (!shape || !shape->IsLoaded()) return;
    size_t length = 0;
    const UI8* data = shape->GetFrameData(0, &length);
    const SI32 width = shape->GetXSize();
    if (!data || width <= 0) return;
    // a 254 is followed by a count of transparent pixels; any other byte is one opaque pixel
    SI32 row = 0, column = 0, skip = 0, run = 0;
    bool first = true;
    for (size_t i = 0; i < length && row < kTileShapeRows; ++i) {
        if (data[i] == SPR_TRANSPARENT_RUN) {
            // The count byte is consumed here together with its marker; data that ends right after
            // a marker stops the decoding.
            if (++i >= length) break;
            // Only a transparent run that opens the row is its skip. Later ones just advance the
            // column, so a gap between opaque pixels is not recorded.
            if (first) skip = data[i];
            column += data[i];
        } else {
            ++run;
            ++column;
        }
        first = false;
        // The data has no row marker of its own: a row ends when its pixels fill the width, and
        // all counters then restart.
        if (column >= width) {
            siTileShapeSkip[row] = skip;
            siTileShapeRun[row] = run;
            ++row;
            column = skip = run = 0;
            first = true;
        }
    }
}

void cltClient::SoundStep() {
    if (!MainManager<CSoundManager>(this)) return;
    sSoundViewOrigin origin{};
    // Stays null when there is no current map, so the sound manager is told that no view origin
    // exists. Otherwise it points to the local above and is good only during the call.
    const sSoundViewOrigin* current = nullptr;
    // the effects are heard from the current map's view origin, which the camera keeps on the player
    if (const cltMapClient* map = GetCurrentMapClient()) {
        origin = {map->GetViewX(), map->GetViewY()};
        current = &origin;
    }
    MainManager<CSoundManager>(this)->PlayNextEffect(current);
}

// Reads the screen size, so it belongs after SetupScreenMode. Both clip areas include their last
// pixel: a 960x680 surface gives 0 to 959 and 0 to 679.
void cltClient::SetScreenClip() {
    UpdateVersionText();
    clScreenClip = {0, 0, siScreenWidth - 1, siScreenHeight - 1};
    g_GraphicsDevice.SetClipArea(0, 0, siScreenWidth - 1, siScreenHeight - 1);
}

CSprFile* cltClient::GetGlobalSpr(SI32 index) { return pclGlobalImage ? pclGlobalImage->GetImage(index) : nullptr; }

// Only hands the effect over, with 1 meaning it was accepted; SoundStep is what asks the manager
// to play the next one.
SI32 cltClient::PlaySoundEffect(SI32 effect, SI32 x, SI32 y) {
    return MainManager<CSoundManager>(this) && MainManager<CSoundManager>(this)->PushEffect(effect, x, y) ? 1 : 0;
}

// Successive plain moves collapse into the newest, so moving the mouse does not fill the queue. A
// move, a press and another move stay three events, which keeps the press at its place in the
// order.
void cltClient::PushMouseEvent(const sMouseEvent& event) {
    const bool plainMove = event.siLeft == -1 && event.siRight == -1 && event.siKey == 0;
    if (plainMove && siMouseEventCount > 0) {
        sMouseEvent& last = clMouseEvents[siMouseEventCount - 1];
        if (last.siLeft == -1 && last.siRight == -1 && last.siDouble == -1 && last.siKey == 0) {
            last = event;
            return;
        }
    }
    // When the queue is full the new event is dropped and the older ones stay. A plain move can
    // still replace a last plain move, since that case was handled above.
    if (siMouseEventCount >= kMaxMouseEvents) return;
    clMouseEvents[siMouseEventCount++] = event;
}

// Takes the oldest event first. A null argument discards it, and false means the queue was empty.
bool cltClient::PopMouseEvent(sMouseEvent* event) {
    if (siMouseEventCount <= 0) return false;
    if (event) *event = clMouseEvents[0];
    // The ranges overlap, which memmove allows and memcpy does not. With a single event left the
    // size is 0 and nothing moves.
    std::memmove(&clMouseEvents[0], &clMouseEvents[1], sizeof(sMouseEvent) * (siMouseEventCount - 1));
    --siMouseEventCount;
    return true;
}

// The dump comes after the drawing and presenting, so it sees the finished back buffer.
void cltClient::PresentInterface() {
    CSurface16* back = pclBackBuffer;
    if (!back || !g_GraphicsDevice.GetBackBuffer()) return;
    DrawInterfaceAndPresent();
    sScreenRect view;
    GetViewRect(&view);
    DumpPresentedOnce(*this, *back, view.right, view.bottom);
}

void cltClient::DrawInterface(CSurface16* backBuffer) {
    if (CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(this))
        mgr->Draw(backBuffer, static_cast<SI16>(siMapOriginX), static_cast<SI16>(siMapOriginY));
}

void cltClient::DrawLoginScreen() {
    CSurface16* back = pclBackBuffer;
    // The lock only tests whether the back buffer can be had and is released at once, before any
    // drawing.
    if (!back || !g_GraphicsDevice.LockBackBuffer()) return;
    g_GraphicsDevice.UnlockBackBuffer();
    // Clearing comes first, then the background, and the interface last, so that it lies on top of
    // both.
    g_GraphicsDevice.ClearSurface(back);
    if (m_pclScreenObjects) m_pclScreenObjects->clLoginBackground.Draw(back, siMapOriginX, siMapOriginY);
    PresentInterface();
}

SI32 cltClient::ReadFrameRate() {
    SI32 rate = 0;
    if (!ReadFirstNumber("Config/framerate.dat", &rate)) return kFramerateDefault;
    // Only 20 and 40 are accepted: a file holding 30 gives 20, the same as a missing file.
    return rate == 20 || rate == 40 ? rate : kFramerateDefault;
}

SI32 cltClient::ReadLanguage() {
    SI32 language = 0;
    if (!ReadFirstNumber("Config/language.dat", &language)) return 1;
    // Anything other than 2, including an unreadable file, selects language 1.
    return language == 2 ? 2 : 1;
}
