/*
 * Shows the current map as a scaled picture with labels, icons and markers, in one of three sizes:
 * corner icon, normal and detail. SetMap loads the map's sprite into a pristine picture; Rebuild
 * stretches that into a working picture and draws the slowly changing things on it; DrawAfter
 * copies the part around the view to the screen and adds the party and the player on top. Until
 * SetMap has succeeded the view stays black. TileToMinimap links all drawing to the sizes that
 * SetMap and SetZoom keep. Zooming, the timer's Action and a return from the corner icon each lead
 * to a new Rebuild.
 */
#include "dialogs/menus/world/CNMiniMapDlg.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NTextTable.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "client/dialogtable/PartyFaces.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "dialogs/menus/notices/NoticeSupport.h"
#include "graphics/CGraphics.h"
#include "graphics/FontCache.h"
#include "graphics/Surface16.h"
#include "graphics/SurfaceText.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "platform/CodePage.h"
#include "platform/TextCanvas.h"
#include "common/records/DialogIndexSocial.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NMinimapDlg/DLG_MiniMap.ddf";
constexpr const char* kDialogEntry = "dialog_minimap";
constexpr const char* kOwnSprite = "ninterface/image/IMAGE_20X22_00_000.SPR";
constexpr const char* kStructureSprite = "ninterface/Image/IMAGE_46X43_00_000.SPR";
constexpr const char* kNpcSprite = "ninterface/image/IMAGE_20X24_01_000.SPR";
constexpr const char* kOverlaySprite = "ninterface/button/BUTTON_24X18_00_000.SPR";
constexpr const char* kFrameSprite = "ninterface/interface/INTERFACE_20X20_00_109.SPR";
constexpr const char* kMonsterHome = "Data/MonsterHome.txt";
constexpr SI32 kMainFieldMap = 0;
constexpr SI16 kTop = 40;
constexpr SI16 kMiniWidth = 44, kMiniHeight = 40;
constexpr SI16 kNormalWidth = 212, kNormalHeight = 169, kNormalViewWidth = 208, kNormalViewHeight = 150;
constexpr SI16 kDetailWidth = 636, kDetailHeight = 507, kDetailViewWidth = 632, kDetailViewHeight = 487;
constexpr SI16 kUnplacedPos = 150;  // where the toolkit puts a layout without a position
constexpr UI32 kActionInterval = 2000;
constexpr SI32 kLabelBoxColor = 40;  // palette index
constexpr SI32 kLabelFontHeight = 13;
constexpr SI32 kStructureLabelDrop = 45;
// Indexed by party slot in DrawParty, whose loop runs over the same six slots.
constexpr SI32 kPartyColor[6] = {40, 57, 20, 33, 101, 120};
// Tile positions of a village's structures, indexed by the same slot number as the village's
// clStrSlots.
constexpr SI32 kStrPos[CNMiniMapDlg::kStructureSlots][2] = {{9, 42},  {36, 52}, {46, 52}, {24, 40}, {6, 26},
                                                             {34, 40}, {46, 26}, {49, 42}, {22, 52}, {9, 52}};
// The marker kinds in frame order; each has the bit 1 << its place.
constexpr const char* kNpcMarkerKinds[5] = {"KIND_WAITINGMAN", "KIND_ROYALGUARD", "KIND_WAITINGMAN2", "KIND_BONGSAMI",
                                            "KIND_WAITINGWOMAN"};

// Links a structure kind to its sprite frame and the text id of its label. A kind without a row
// gets neither icon nor label.
struct sStructureIcon {
    SI32 siKind, siFrame, siText;
};
constexpr sStructureIcon kStructureIcons[] = {
    {1, 0, 2830},    {10, 4, 1437},   {20, 3, 1469},   {40, 1, 1664},   {50, 2, 370},
    {60, 10, 1704},  {70, 7, 5010},   {90, 12, 1757},  {100, 6, 1775},  {110, 13, 1847},
    {130, 8, 1826},  {140, 11, 1836}, {160, 9, 2832},  {170, 5, 5360},  {180, 1, 9832},
};

bool IsClientMode() {
    cltCommonLogic* c = ClientLogic();
    return c && c->siProgramMode == PROGRAMMODE_CLIENT;
}
cltMapCommon* CurrentMap() { return MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetCurrentMap() : nullptr; }
SI32 CurrentMapIndex() { return MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetCurrentMapIndex() : -1; }
SI32 ScreenWidth() {
    cltCommonLogic* c = ClientLogic();
    return c ? c->GetScreenXSize() : 800;
}
// The first component is the lowest byte: 0x0000F0 becomes TextRGB(240, 0, 0).
UI32 ToText(UI32 rgb) { return platform::TextRGB(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

const char* LabelFace() {
    cltCommonLogic* c = ClientLogic();
    const bool latin = c && c->IsWhereServiceArea(ConstServiceArea_English | ConstServiceArea_QZTChina |
                                                  ConstServiceArea_Europe);
    return latin ? platform::kTextFaceTahoma : platform::kTextFaceGulim;
}

}  // namespace

CNMiniMapDlg::CNMiniMapDlg() {
    if (IsClientMode()) LoadMonsterHome();
}

CNMiniMapDlg::~CNMiniMapDlg() {
    m_pDetail.reset();
    m_pMini.reset();
    m_pView.reset();
    for (CSprFile* spr : {&m_sprOwn, &m_sprStructure, &m_sprNpc, &m_sprOverlay}) g_Graphics.FreeSpr(spr);
}

void CNMiniMapDlg::LoadMonsterHome() {
    m_siPlaceLabelCount = 0;
    for (sPlaceLabel& l : m_PlaceLabels) l = sPlaceLabel();
    TextTableReader table;
    if (!table.LoadNCRFile(kMonsterHome)) {
        ReportError("Not LoadFromFile MonsterHome.txt", "%s", "Error");
        return;
    }
    SI32 x = 0, y = 0;
    char label[16] = {};
    const TextTableColumn columns[] = {{TEXTTABLE_INT32, &x, 4},
                                       {TEXTTABLE_INT32, &y, 4},
                                       {TEXTTABLE_TEXT, label, sizeof label},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    // Stops at the end of the table or when the label array is full, so surplus rows are ignored.
    while (m_siPlaceLabelCount < kPlaceLabels && !table.IsEnd()) {
        // The reader fills the same buffer for every row. Without this reset a row lacking its
        // label cell would repeat the label of the row before.
        label[0] = 0;
        if (!table.ReadRow()) continue;
        if (!label[0]) continue;  // a row without its label cell
        sPlaceLabel& l = m_PlaceLabels[m_siPlaceLabelCount++];
        l.siX = x;
        l.siY = y;
        // The cell holds a text id in decimal, not the label itself; the name is looked up once,
        // here.
        platform::CopyText(l.szName, sizeof l.szName, GetTxtFromMgr(static_cast<SI32>(std::strtol(label, nullptr, 10))));
    }
}

void CNMiniMapDlg::Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj*) {
    if (auto* self = dynamic_cast<CNMiniMapDlg*>(dialog)) self->OnEvent(event, controlId);
}

void CNMiniMapDlg::BuildInCode() {
    CDialogBase::CreateDialog(kIndex, DIALOG_KIND_TOP, nullptr, &Callback, "", kFrameSprite, 0, true, 9, kUnplacedPos,
                              kUnplacedPos, kNormalWidth, kNormalHeight, true, true, true, 0);
}

void CNMiniMapDlg::Create() {
    if (m_bCreated) return;
    CInterfaceFactory factory;
    // The layout counts as present only if both the file and the dialog's entry are found. Each
    // control still has its own fallback, so a layout lacking one control loses only that
    // control's placement.
    const bool layout = factory.LoadFile(kLayout) && factory.GetEntry(factory.FindEntry(kDialogEntry));
    if (!layout || !factory.CreateDialog(this, kIndex, kDialogEntry, &Callback, true)) BuildInCode();
    m_pMini = std::make_unique<CButton>(this);
    if (!layout || !factory.CreateController(m_pMini.get(), ID_MINI, "button_mini", 0))
        m_pMini->Create(ID_MINI, nullptr, nullptr, 0, false, 0, 0, 0, kMiniWidth, kMiniHeight, kMiniWidth,
                        kMiniHeight);
    m_pDetail = std::make_unique<CButton>(this);
    if (!layout || !factory.CreateController(m_pDetail.get(), ID_DETAIL, "button_detail", 0))
        m_pDetail->Create(ID_DETAIL, nullptr, nullptr, 0, false, 0, 3, 147, 24, 18, 24, 18);
    m_pView = std::make_unique<CImageStatic>(this);
    if (!layout || !factory.CreateController(m_pView.get(), ID_VIEW, "imagestatic_NONAME1", 0))
        m_pView->Create(ID_VIEW, nullptr, 0, false, 0, 2, 17, kNormalViewWidth, kNormalViewHeight, kNormalViewWidth,
                        kNormalViewHeight);
    // The dialog is built in its normal size, where the button of the corner icon has no place.
    m_pMini->Show(false);
    m_siViewWidth = m_pView->m_siWidth;
    m_siViewHeight = m_pView->m_siHeight;
    g_Graphics.LoadSpr(kOwnSprite, &m_sprOwn);
    g_Graphics.LoadSpr(kStructureSprite, &m_sprStructure);
    g_Graphics.LoadSpr(kNpcSprite, &m_sprNpc);
    g_Graphics.LoadSpr(kOverlaySprite, &m_sprOverlay);
    // A position of 150, 150 is taken as not placed, and the dialog goes to the right edge: on a
    // screen 800 wide a dialog 212 wide starts at x = 588.
    if (m_siX == kUnplacedPos && m_siY == kUnplacedPos)
        SetRect(static_cast<SI16>(ScreenWidth() - m_siWidth), kTop, m_siWidth, m_siHeight);
    m_bActionTimer = true;
    m_uiActionInterval = kActionInterval;
    Show(false);
    m_bMini = false;
    m_bDetail = false;
}

// ---- modes

void CNMiniMapDlg::SetViewSize(SI16 width, SI16 height) {
    // The control's rectangle and the two stored sizes have to change together: DrawAfter and
    // DrawParty compute with the stored sizes, while the mouse events come from the control.
    if (m_pView) m_pView->SetRect(m_pView->m_siX, m_pView->m_siY, width, height, width, height);
    m_siViewWidth = width;
    m_siViewHeight = height;
}

// Switches between the corner icon and the normal size and puts back everything the other one
// changed. Leaving the icon always ends in the normal size; the detail size is set on top of that
// by ShowDetail.
void CNMiniMapDlg::SetMiniMode(bool mini) {
    MapScreen().bFullView = !mini;
    const SI32 screen = ScreenWidth();
    if (mini) {
        m_bRebuilt = false;
        m_bMovable = false;
        SetRect(static_cast<SI16>(screen - kMiniWidth), kTop, kMiniWidth, kMiniHeight);
        SetFrameSprite("");
        // SetTitleText does nothing while the icon is shown, so the title stays empty until the
        // map is opened again.
        SetTitle("", kDialogTitleColor, kDialogTitleFontHeight, 10, 0);
        if (m_pView) m_pView->Show(false);
        if (GetCloseButton()) GetCloseButton()->Show(false);
        if (m_pDetail) m_pDetail->Show(false);
        if (m_pMini) m_pMini->Show(true);
        m_bMini = true;
        m_bDetail = false;
        // the corner icon has nothing to close: Escape goes on to the game's own question
        m_bClosable = false;
        return;
    }
    // Asks the next DrawAfter for a fresh working picture.
    m_bRebuilt = true;
    m_bMovable = true;
    m_bClosable = true;
    SetRect(static_cast<SI16>(screen - kNormalWidth), kTop, kNormalWidth, kNormalHeight);
    SetFrameSprite(kFrameSprite);
    if (m_pView) m_pView->Show(true);
    if (GetCloseButton()) GetCloseButton()->Show(true);
    if (m_pDetail) m_pDetail->Show(true);
    if (m_pMini) m_pMini->Show(false);
    SetViewSize(kNormalViewWidth, kNormalViewHeight);
    // The button is kept 3 pixels above the lower edge, so its place depends on the dialog's
    // height: 169 - 18 - 3 = 148 for a button 18 high.
    if (m_pDetail) m_pDetail->SetPos(3, static_cast<SI16>(m_siHeight - m_pDetail->m_siHeight - 3));
    m_bMini = false;
    m_bDetail = false;
}

void CNMiniMapDlg::SwitchSizeMode() {
    SetMiniMode(!m_bMini);
    // Only a map that has just been opened and is shown comes to the front; shrinking it to the
    // icon leaves the order alone.
    if (!m_bMini && IsShown())
        if (CInterfaceMgr* mgr = GetManager()) mgr->BringToFront(this);
}

void CNMiniMapDlg::ShowDetail() {
    // Goes through the normal size first, which restores the frame, the buttons and the view after
    // the corner icon; only then are the larger sizes applied. The detail flag comes last because
    // SetMiniMode clears it.
    SetMiniMode(false);
    SetRect(static_cast<SI16>(ScreenWidth() - kDetailWidth), kTop, kDetailWidth, kDetailHeight);
    SetViewSize(kDetailViewWidth, kDetailViewHeight);
    if (m_pDetail) m_pDetail->SetPos(3, static_cast<SI16>(m_siHeight - m_pDetail->m_siHeight - 3));
    m_bDetail = true;
}

void CNMiniMapDlg::SetTitleText(const char* text) {
    if (m_bMini) return;
    // the client sets it every frame: the same line is not rendered again
    if (text && m_bTitleReady && std::strcmp(text, m_szTitle) == 0) return;
    SetTitle(text, kDialogTitleColor, kDialogTitleFontHeight, 10, 0);
}

// ---- NPC markers

SI32 CNMiniMapDlg::NpcMarkerBit(SI32 kind) const {
    // Returns 0 for a kind without a marker, which callers take as nothing to draw. The third name
    // in the list gives 1 << 2 = 4.
    cltCommonLogic* c = ClientLogic();
    if (!c || kind <= 0) return 0;
    for (SI32 i = 0; i < 5; ++i)
        if (c->GetUniqueFromHash(kNpcMarkerKinds[i]) == kind) return 1 << i;
    return 0;
}

// Both flag sets are cleared together, so Action sees no difference and does not rebuild. Markers
// already in the working picture stay there until the next Rebuild.
void CNMiniMapDlg::ClearNpcMarkers() {
    for (sNpcMarker& m : m_NpcMarkers) m = sNpcMarker();
    m_siNpcKindFlags = 0;
    m_siDrawnNpcKindFlags = 0;
}

void CNMiniMapDlg::AddNpcMarker(SI32 kind, SI16 mapIndex, SI16 x, SI16 y) {
    const SI32 bit = NpcMarkerBit(kind);
    if (!bit) return;
    // Action compares these bits, not the entries. The first marker of a kind therefore causes a
    // rebuild, while another of the same kind appears with the next rebuild, whatever causes it.
    m_siNpcKindFlags |= bit;
    // the character drawing tells of an NPC each frame it is drawn: one entry each
    for (const sNpcMarker& m : m_NpcMarkers)
        if (m.siKind == kind && m.siMapIndex == mapIndex && m.siX == x && m.siY == y) return;
    // Kind 0 marks a free entry. When none is left, the marker is dropped.
    for (sNpcMarker& m : m_NpcMarkers)
        if (m.siKind == 0) {
            m = {kind, mapIndex, x, y};
            return;
        }
}

// ---- the picture

bool CNMiniMapDlg::TileToMinimap(SI32 x, SI32 y, SI32* px, SI32* py) const {
    // The full sizes are zero until SetMap has run; the test also prevents a division by zero.
    if (!CurrentMap() || m_siFullWidth <= 0 || m_siFullHeight <= 0) return false;
    // Tiles form a diamond, each step being 40 wide and 20 high. On a 100 x 100 map the full size
    // is 8000 x 4000; shown at 400 x 200, tile (50, 50) gives (100 - 50 + 50) * 40 / 8000 * 400 =
    // 200 and 100 * 20 / 4000 * 200 = 100, the middle. Adding the map height keeps the leftmost
    // corner, tile (0, 100), at x = 0.
    const double fx = (static_cast<double>(m_siMapHeight - y + x) * 40.0) / m_siFullWidth * m_siDisplayWidth;
    const double fy = (static_cast<double>(x + y) * 20.0) / m_siFullHeight * m_siDisplayHeight;
    *px = static_cast<SI32>(std::trunc(fx));
    *py = static_cast<SI32>(std::trunc(fy));
    return true;
}

// Limits the zoom and derives the display size from the unscaled picture, so rounding does not add
// up over many steps. The working picture still has the old scale until the caller runs Rebuild.
void CNMiniMapDlg::SetZoom(float zoom) {
    m_fZoom = zoom > kMaxZoom ? kMaxZoom : (zoom < kMinZoom ? kMinZoom : zoom);
    m_siDisplayWidth = static_cast<SI32>(static_cast<float>(m_siPictureWidth) * m_fZoom);
    m_siDisplayHeight = static_cast<SI32>(static_cast<float>(m_siPictureHeight) * m_fZoom);
}

// Replaces the picture for a new map and goes back to zoom 1. m_bReady stays false until the last
// line, so every early return leaves a black view rather than the previous map.
void CNMiniMapDlg::SetMap(const char* path, cltMapClient* map, SI32) {
    m_fZoom = 1.0f;
    m_bReady = false;
    if (!map || !IsClientMode()) return;
    platform::CopyText(m_szMapPath, sizeof m_szMapPath, path ? path : "");
    m_pPristine.reset();
    m_pWorking.reset();
    CSprFile spr;
    if (!g_Graphics.LoadSpr(m_szMapPath, &spr)) return;
    m_siPictureWidth = spr.GetXSize();
    m_siPictureHeight = spr.GetYSize();
    if (CreateImage(m_pPristine, m_siPictureWidth, m_siPictureHeight) != 1) {
        ReportError("Error", "%s", "4357");
        g_Graphics.FreeSpr(&spr);
        return;
    }
    if (CreateImage(m_pWorking, m_siPictureWidth, m_siPictureHeight) != 1) {
        ReportError("Error", "%s", "43572");
        // The two pictures exist together or not at all; Rebuild needs both.
        m_pPristine.reset();
        g_Graphics.FreeSpr(&spr);
        return;
    }
    {
        // Directs the sprite drawing into the pristine picture. The block ends the scope before
        // Rebuild reads that picture and opens a scope of its own.
        CSurfaceDrawScope scope(g_Graphics, m_pPristine.get());
        if (scope.IsLocked()) g_Graphics.PutSpr(&spr, 0, 0, 0, false);
    }
    g_Graphics.FreeSpr(&spr);
    const SI32 tiles = map->GetWidth() + map->GetHeight();
    m_siMapHeight = map->GetHeight();
    // The diamond spans width + height tiles: 100 + 100 tiles make 8000 x 4000 pixels, the base
    // TileToMinimap divides by.
    m_siFullWidth = tiles * 40;
    m_siFullHeight = tiles * 20;
    // Has to come before Rebuild, which returns without drawing while the display size is below 1.
    SetZoom(m_fZoom);
    Rebuild(map);
    m_bReady = true;
}

SI32 CNMiniMapDlg::CreateImage(std::unique_ptr<CSurface16>& image, SI32 width, SI32 height) {
    return g_Graphics.CreateOffScreen(image, width, height);
}

// Finds the village through the type of the map the player's character stands on. Types below 1
// have no village and give null, as does a missing manager or character.
const cltVillageInfo* CNMiniMapDlg::OwnMapVillage() const {
    cltCommonLogic* c = ClientLogic();
    cltCharManager* cm = c ? MainManager<cltCharManager>(c) : nullptr;
    cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
    if (!cm || !villages || !MainManager<cltMapManager>() || !cm->IsValidCharId(PLAYER_CHAR_ID)) return nullptr;
    const SI32 type = MainManager<cltMapManager>()->GetMapTypeUnique(cm->GetChar(PLAYER_CHAR_ID)->GetMapIndex());
    return type >= 1 ? villages->GetVillage(type) : nullptr;
}

// Paints the working picture afresh from the pristine one, so old labels and markers vanish
// without being erased one by one. Later steps cover earlier ones: the picture, then village names
// or structures, NPC markers, place labels and gates. Most steps need a minimum zoom, so a small
// picture is not crowded with text.
void CNMiniMapDlg::Rebuild(cltMapCommon* map) {
    if (!map || !m_pWorking || !m_pPristine || m_siDisplayWidth < 1 || m_siDisplayHeight < 1) return;
    m_siDrawnLabels = 0;
    CGraphicsDevice& device = g_Graphics.Device();
    // Below zoom 1 the stretched picture fills only the upper left part, so the rest must be
    // cleared of the previous, perhaps larger, one.
    device.FillSurface(m_pWorking.get(), 0);
    device.StretchBlit(m_pWorking.get(), {0, 0, m_siDisplayWidth - 1, m_siDisplayHeight - 1}, m_pPristine.get(),
                       {0, 0, m_siPictureWidth - 1, m_siPictureHeight - 1});
    {
        CSurfaceDrawScope scope(g_Graphics, m_pWorking.get());
        const sClipRect clip{0, 0, m_siDisplayWidth - 1, m_siDisplayHeight - 1};
        // Limits drawing to the scaled picture; PixelInClip reads this same area to decide whether
        // a point can be marked.
        device.SetClipArea(clip.left, clip.top, clip.right, clip.bottom);
        g_Graphics.SprClip = clip;
        platform::TextCanvas canvas(TextSurfaceOf(*m_pWorking));
        canvas.SelectFont(g_FontCache.GetFont(kLabelFontHeight, LabelFace()));
        canvas.SetBkMode(platform::BK_TRANSPARENT);
        // The member points to a local canvas, so it is valid only inside this block and is set to
        // null before the block ends. DrawLabel draws nothing while it is null.
        m_pCanvas = &canvas;

        cltCommonLogic* c = ClientLogic();
        const SI32 current = CurrentMapIndex();
        cltVillageManager* villages = c ? MainManager<cltVillageManager>(c) : nullptr;
        if (current == kMainFieldMap) {
            if (m_fZoom > 0.3f && villages)
                for (SI32 v = 0; v < MAX_VILLAGE_NUMBER; ++v)
                    if (const cltVillageInfo* village = villages->GetVillage(v))
                        DrawPlaceLabel(village->siPosX, village->siPosY, village->szName,
                                       village->siNoticeFlag == 1 ? InterfaceRGB(240, 0, 0) : InterfaceRGB(250, 250, 250));
        } else if (m_fZoom > 0.5f) {
            if (const cltVillageInfo* village = OwnMapVillage())
                for (SI32 slot = 0; slot < kStructureSlots; ++slot) {
                    // Remembers what was drawn in each slot, empty ones included, so that Action
                    // can tell when the village's structures have changed.
                    m_siDrawnStrKind[slot] = village->clStrSlots.GetStr(slot);
                    if (m_siDrawnStrKind[slot] != 0)
                        DrawStructureIcon(kStrPos[slot][0], kStrPos[slot][1], m_siDrawnStrKind[slot]);
                }
        }
        if (m_fZoom > 0.3f)
            for (const sNpcMarker& m : m_NpcMarkers)
                if (m.siKind >= 1 && m.siMapIndex == current) DrawNpcMarker(m.siX, m.siY, m.siKind);
        if (current == kMainFieldMap)
            for (SI32 i = 0; i < m_siPlaceLabelCount; ++i) {
                const sPlaceLabel& l = m_PlaceLabels[i];
                if (l.siX >= 0 && l.siY >= 0 && l.szName[0])
                    DrawPlaceLabel(l.siX, l.siY, l.szName, InterfaceRGB(250, 250, 250));
            }
        if (cltGateManager* gates = MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetGateManager() : nullptr; gates && m_fZoom > 0.15f) {
            sGateInfo gate{};
            // The search continues one past the gate just found; starting at its own number could
            // return it again. Gates of all maps may come up, hence the test of the map index.
            for (SI32 at = 0; gates->GetNextGate(at, &gate); at = gate.siUnique + 1)
                if (gate.siMapIndex == current) DrawPlaceLabel(gate.siX, gate.siY, gate.szName, InterfaceRGB(250, 250, 250));
        }
        m_pCanvas = nullptr;
    }
    // DrawAfter reads this flag: the frame that finds it set shows the picture without the party
    // and player markers, then clears it.
    m_bRebuilt = true;
}

bool CNMiniMapDlg::PixelInClip(SI32 tileX, SI32 tileY, SI32* px, SI32* py) const {
    if (!TileToMinimap(tileX, tileY, px, py)) return false;
    const sClipRect& clip = g_Graphics.Device().GetClipArea();
    // The whole 3 x 3 box around the point must lie inside the clip area. With a left edge of 0, a
    // point at x = 0 fails because its box would start at -1.
    return *px - 1 >= clip.left && *px + 1 <= clip.right && *py - 1 >= clip.top && *py + 1 <= clip.bottom;
}

// Marks the tile with a small box and puts the name above it. The box stays even if DrawLabel
// leaves out a name that does not fit.
void CNMiniMapDlg::DrawPlaceLabel(SI32 tileX, SI32 tileY, const char* name, UI32 rgb) {
    SI32 px = 0, py = 0;
    if (!PixelInClip(tileX, tileY, &px, &py)) return;
    g_Graphics.FillBox(px - 1, py - 1, px + 1, py + 1, kLabelBoxColor);
    DrawLabel(0, px, py, name, rgb);
}

void CNMiniMapDlg::DrawLabel(SI32 yOffset, SI32 px, SI32 py, const char* text, UI32 rgb) {
    if (!m_pCanvas || !text) return;
    platform::TextSize size;
    m_pCanvas->GetTextExtentPoint32(text, -1, &size);
    // The point is the middle of the text's lower edge: a text 40 x 13 at (100, 50) has its left
    // at 80 and its top at 37. A label that would cross the picture's edge is left out entirely
    // rather than cut.
    const SI32 left = px - size.cx / 2, bottom = py, top = bottom - size.cy;
    if (left < 0 || top < 0 || left + size.cx > m_siDisplayWidth || bottom > m_siDisplayHeight) return;
    // A black copy one pixel to the right and down goes first as a shadow; drawn second, it would
    // cover the coloured text.
    m_pCanvas->SetTextColor(platform::TextRGB(0, 0, 0));
    m_pCanvas->TextOut(left + 1, top + 1 + yOffset, text, -1);
    m_pCanvas->SetTextColor(ToText(rgb));
    m_pCanvas->TextOut(left, top + yOffset, text, -1);
    // Keeps a record of the labels of this rebuild. When the record is full, further labels are
    // still drawn but not noted.
    if (m_siDrawnLabels < static_cast<SI32>(std::size(m_DrawnLabels))) {
        sDrawnLabel& d = m_DrawnLabels[m_siDrawnLabels++];
        platform::CopyText(d.szText, sizeof d.szText, text);
        d.siX = px;
        d.siY = py + yOffset;
    }
}

// Both outputs are left untouched when the kind is not in the table.
bool CNMiniMapDlg::StructureIcon(SI32 kind, SI32* frame, SI32* text) {
    for (const sStructureIcon& icon : kStructureIcons)
        if (icon.siKind == kind) {
            *frame = icon.siFrame;
            *text = icon.siText;
            return true;
        }
    return false;
}

void CNMiniMapDlg::DrawStructureIcon(SI32 tileX, SI32 tileY, SI32 kind) {
    SI32 px = 0, py = 0, frame = 0, text = 0;
    if (!PixelInClip(tileX, tileY, &px, &py) || !StructureIcon(kind, &frame, &text)) return;
    // The icon hangs from the point by the middle of its upper edge, and the label is moved down
    // by 45 pixels to go with it.
    g_Graphics.PutSpr(&m_sprStructure, px - m_sprStructure.GetXSize() / 2, py, frame, false);
    DrawLabel(kStructureLabelDrop, px, py, GetTxtFromMgr(text), InterfaceRGB(255, 255, 255));
}

void CNMiniMapDlg::DrawNpcMarker(SI32 tileX, SI32 tileY, SI32 kind) {
    SI32 px = 0, py = 0;
    const SI32 bit = NpcMarkerBit(kind);
    if (!bit || !PixelInClip(tileX, tileY, &px, &py)) return;
    // Turns the kind's bit back into its place in the list, which is the sprite frame: bit 8 gives
    // frame 3. The loop ends because a bit of 0 has already returned.
    SI32 frame = 0;
    while ((1 << frame) != bit) ++frame;
    g_Graphics.PutSpr(&m_sprNpc, px - m_sprNpc.GetXSize() / 2, py - m_sprNpc.GetYSize() / 2, frame, false);
}

// ---- each frame

void CNMiniMapDlg::DrawAfter(CSurface16* surface, SI16 x, SI16 y) {
    CDialogBase::DrawAfter(surface, x, y);
    // The corner icon has no view, so nothing is drawn and a pending rebuild waits until the map
    // is opened.
    if (m_bMini || !surface || !m_pView) return;
    const SI32 viewLeft = m_siX + x + m_pView->m_siX, viewTop = m_siY + y + m_pView->m_siY;
    const SI32 vw = m_siViewWidth, vh = m_siViewHeight;
    CSurfaceDrawScope scope(g_Graphics, surface);
    if (!scope.IsLocked()) return;
    // the view is black where the picture does not cover it
    auto fill = [](SI32 left, SI32 top, SI32 right, SI32 bottom) {
        // The ranges here exclude right and bottom while FillBox is given the last pixel, hence
        // the - 1. An empty range is skipped, so callers may pass strips of no width.
        if (right > left && bottom > top) g_Graphics.FillBox(left, top, right - 1, bottom - 1, 0);
    };
    auto* map = dynamic_cast<cltMapClient*>(CurrentMap());
    SI32 cx = 0, cy = 0;
    if (!map || !m_pWorking || !m_bReady) {
        fill(viewLeft, viewTop, viewLeft + vw, viewTop + vh);
        return;
    }
    if (m_bRebuilt) Rebuild(map);  // its own scope gives the screen's lock back
    // cx and cy are the picture's pixel for the tile the map view looks at; that pixel belongs in
    // the middle of the view.
    if (!TileToMinimap(map->GetViewX(), map->GetViewY(), &cx, &cy)) {
        fill(viewLeft, viewTop, viewLeft + vw, viewTop + vh);
        return;
    }
    // the part of the picture under the view, cut at the picture, the view and the screen
    SI32 srcX = cx - vw / 2 + m_siDragX, srcY = cy - vh / 2 + m_siDragY;
    // A negative source start means the picture begins inside the view: with srcX = -30 the copy
    // starts 30 pixels further right and reads from column 0. The uncovered strip is blackened
    // below.
    SI32 dstX = viewLeft, dstY = viewTop;
    if (srcX < 0) {
        dstX -= srcX;
        srcX = 0;
    }
    if (srcY < 0) {
        dstY -= srcY;
        srcY = 0;
    }
    // Exclusive limits: the nearest of the view's edge, the screen's edge and the end of the
    // scaled picture.
    const SI32 right = std::min({viewLeft + vw, surface->GetWidth(), dstX + (m_siDisplayWidth - srcX)});
    const SI32 bottom = std::min({viewTop + vh, surface->GetHeight(), dstY + (m_siDisplayHeight - srcY)});
    // A dialog pushed over the left or upper screen edge has a negative destination. With dstX =
    // -20, the first 20 source columns are skipped and the copy starts at screen column 0.
    const SI32 sx0 = dstX < 0 ? srcX - dstX : srcX, sy0 = dstY < 0 ? srcY - dstY : srcY;
    const SI32 dx0 = std::max(dstX, 0), dy0 = std::max(dstY, 0);
    // Without any overlap the differences would be zero or negative and useless as sizes, so the
    // whole view is blackened instead.
    if (right > dx0 && bottom > dy0) {
        const UI16* src = m_pWorking->GetPixels();
        UI16* dst = surface->GetPixels();
        const size_t count = static_cast<size_t>(right - dx0);
        for (SI32 row = 0; row < bottom - dy0; ++row)
            std::memcpy(dst + static_cast<size_t>(dy0 + row) * surface->GetWidth() + dx0,
                        src + static_cast<size_t>(sy0 + row) * m_pWorking->GetWidth() + sx0, count * sizeof(UI16));
        // Four strips around the copied part. The upper and lower ones take the full width, and
        // the side ones only the rows between them, so no pixel is painted twice.
        fill(viewLeft, viewTop, viewLeft + vw, dy0);
        fill(viewLeft, bottom, viewLeft + vw, viewTop + vh);
        fill(viewLeft, dy0, dx0, bottom);
        fill(right, dy0, viewLeft + vw, bottom);
    } else {
        fill(viewLeft, viewTop, viewLeft + vw, viewTop + vh);
    }

    // The frame that rebuilt the picture ends here; the party, the player and the button overlay
    // follow from the next frame on.
    if (m_bRebuilt) {
        m_bRebuilt = false;
        return;
    }
    const SI32 centreX = viewLeft + vw / 2, centreY = viewTop + vh / 2;
    DrawParty(centreX, centreY, cx, cy);
    // The player's marker moves with the dragged picture and is drawn only while it fits in the
    // view. With a view 208 wide and a sprite 20 wide, the horizontal drag must satisfy drag + 10
    // < 104, so at most 93 pixels.
    if (std::abs(m_siDragX) + m_sprOwn.GetXSize() / 2 < vw / 2 && std::abs(m_siDragY) + m_sprOwn.GetYSize() / 2 < vh / 2) {
        cltCommonLogic* c = ClientLogic();
        cltCharManager* cm = c ? MainManager<cltCharManager>(c) : nullptr;
        const SI32 kind = cm && cm->IsValidCharId(PLAYER_CHAR_ID) ? cm->GetChar(PLAYER_CHAR_ID)->GetKind() : 0;
        // Kinds 6, 7 and 8 have frames 1, 2 and 3; every other kind uses frame 0.
        const SI32 frame = kind >= 6 && kind <= 8 ? kind - 5 : 0;
        g_Graphics.PutSpr(&m_sprOwn, centreX - m_siDragX - m_sprOwn.GetXSize() / 2,
                          centreY - m_siDragY - m_sprOwn.GetYSize() / 2, frame, false);
    }
    // Drawn over the detail button after the view, with another frame while the detail size is on.
    if (m_pDetail)
        g_Graphics.PutSpr(&m_sprOverlay, m_siX + x + m_pDetail->m_siX, m_siY + y + m_pDetail->m_siY, m_bDetail ? 4 : 0,
                          false);
    m_bRebuilt = false;
}

// Places each member by the distance of its picture pixel from cx, cy, the pixel shown at the
// view's centre, and then applies the drag as for the player's marker.
void CNMiniMapDlg::DrawParty(SI32 centreX, SI32 centreY, SI32 cx, SI32 cy) {
    cltCommonLogic* c = ClientLogic();
    if (!c || !DialogHost().GetDialog(DLG_PARTY)) return;
    const auto* party = DialogHost().GetDialogFace<cltPartyMembersFace>(DLG_PARTY);
    cltCharManager* cm = MainManager<cltCharManager>(c);
    if (!party || !party->IsInParty() || !cm) return;
    const SI32 own = cm->IsValidCharId(PLAYER_CHAR_ID) ? cm->GetChar(PLAYER_CHAR_ID)->GetCharUnique() : 0;
    const SI32 current = CurrentMapIndex();
    for (SI32 slot = 0; slot < 6; ++slot) {
        SI32 unique = 0;
        sPartyPos pos{};
        // The player is left out because DrawAfter draws that marker itself.
        if (!party->GetMemberSlot(slot, &unique, &pos) || unique == own) continue;
        SI32 mapIndex = pos.siMapIndex, tx = pos.siX, ty = pos.siY;
        // A member whose character is present here has a more exact position than the one kept by
        // the party dialog; the latter serves for members out of sight.
        const SI32 id = cm->CharIdFromUnique(unique);
        if (id > 0 && cm->IsValidCharId(id)) {
            const cltCharCommon* member = cm->GetChar(id);
            mapIndex = member->GetMapIndex();
            tx = member->GetX();
            ty = member->GetY();
        }
        SI32 mx = 0, my = 0;
        if (mapIndex != current || !TileToMinimap(tx, ty, &mx, &my)) continue;
        // 5 is the half size of the largest box below. In a view 208 wide a member may be at most
        // 98 pixels from the centre, otherwise it is left out.
        if (std::abs(mx - cx) + 5 >= m_siViewWidth / 2 || std::abs(my - cy) + 5 >= m_siViewHeight / 2) continue;
        const SI32 px = centreX + (mx - cx) - m_siDragX, py = centreY + (my - cy) - m_siDragY;
        // Four nested boxes with half sizes 2 to 5 form a thick square ring in the slot's colour.
        for (SI32 half = 2; half <= 5; ++half)
            g_Graphics.DrawBox(px - half, py - half, px + half, py + half, kPartyColor[slot]);
    }
}

// ---- input and the timer

void CNMiniMapDlg::Zoom(SI32 wheel) {
    cltMapCommon* map = CurrentMap();
    // The drag offset is measured in pixels of the present scale, so zooming waits until the drag
    // is over and the offset is zero again.
    if (m_siDragX != 0 || m_siDragY != 0 || !map) return;
    // A positive wheel value shrinks the picture, 1.0 to 0.9, and any other value enlarges it by a
    // tenth, within the limits of SetZoom.
    SetZoom(m_fZoom * (wheel > 0 ? 0.9f : 1.1f));
    Rebuild(map);
}

void CNMiniMapDlg::OnEvent(SI32 event, SI32 controlId) {
    switch (controlId) {
        case 0:
            // Closing the map does not hide it but shrinks it to the corner icon, from which
            // ID_MINI opens it again.
            SetMiniMode(true);
            return;
        case ID_MINI:
            SetMiniMode(false);
            return;
        case ID_DETAIL:
            if (event != EVENT_BUTTON_CLICKED) return;
            if (m_bDetail) SetMiniMode(false);
            else ShowDetail();
            return;
        case ID_VIEW: {
            if (!m_pView) return;
            SI32 mx = 0, my = 0;
            m_pView->GetMousePos(&mx, &my);
            if (event == EVENT_IMAGESTATIC_LBUTTONDOWN) {
                m_siDragStartX = mx;
                m_siDragStartY = my;
            } else if (event == EVENT_IMAGESTATIC_DRAG) {
                // Pointer positions outside the dialog are ignored, so the last offset inside it
                // stays in force. Pressing at x = 100 and pulling to 130 gives -30: the copy
                // starts 30 pixels further left in the picture, which therefore follows the
                // pointer to the right.
                if (IsInsideDialog(m_siX + m_pView->m_siX + mx, m_siY + m_pView->m_siY + my)) {
                    m_siDragX = m_siDragStartX - mx;
                    m_siDragY = m_siDragStartY - my;
                }
            } else if (event == EVENT_IMAGESTATIC_LBUTTONUP) {
                // Dragging is only a look aside: releasing the button centres the view again and
                // allows zooming.
                m_siDragX = m_siDragY = 0;
            } else if (event == EVENT_IMAGESTATIC_WHEEL) {
                Zoom(m_pView->m_siWheelSteps);
            }
            return;
        }
        default:
            return;
    }
}

void CNMiniMapDlg::Action() {
    // Up to this zoom Rebuild draws neither NPC markers nor structures, so a change in them needs
    // no new picture.
    if (!IsClientMode() || m_fZoom <= 0.3f) return;
    if (m_siNpcKindFlags != m_siDrawnNpcKindFlags) {
        // Noted before the rebuild, so each change of the kinds causes one rebuild here and not
        // one on every timer step.
        m_siDrawnNpcKindFlags = m_siNpcKindFlags;
        Rebuild(CurrentMap());
    }
    // Compares the village's present structures with those last drawn. One difference is enough,
    // since Rebuild draws all slots anew.
    if (const cltVillageInfo* village = OwnMapVillage())
        for (SI32 slot = 0; slot < kStructureSlots; ++slot)
            if (village->clStrSlots.GetStr(slot) != m_siDrawnStrKind[slot]) {
                Rebuild(CurrentMap());
                break;
            }
}
