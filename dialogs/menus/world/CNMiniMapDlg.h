#pragma once
// The minimap (138): a scaled picture of the current map with the player's marker in the middle,
// party members, villages, village structures, quest NPCs, labelled places and gates. Three sizes:
// the 44 x 40 corner icon, the normal 212 x 169 view and the 636 x 507 detail view. Labels and the
// fixed markers are drawn once into a working copy of the picture at each rebuild; a frame copies the
// visible part and draws the live marks (party, own marker).
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "client/dialogtable/CommandFaces.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CButton;
class CImageStatic;
class CSurface16;
class cltMapCommon;
class cltVillageInfo;
namespace platform {
class TextCanvas;
}

class CNMiniMapDlg : public CDialogBase, public cltMiniMapFace {
public:
    static constexpr SI16 kIndex = DLG_MINIMAP;
    static constexpr SI32 kNpcMarkers = 10;
    static constexpr SI32 kPlaceLabels = 10;
    static constexpr SI32 kStructureSlots = 10;
    static constexpr SI32 kNameSize = 128;
    static constexpr float kMinZoom = 0.1f;
    static constexpr float kMaxZoom = 1.0f;
    enum : SI16 { ID_VIEW = 4114, ID_DETAIL = 4116, ID_MINI = 4121 };

    struct sNpcMarker {
        SI32 siKind = 0;
        SI16 siMapIndex = 0;
        SI16 siX = 0;
        SI16 siY = 0;
    };
    struct sPlaceLabel {
        SI32 siX = 0;
        SI32 siY = 0;
        char szName[kNameSize] = {};
    };
    // A label the last rebuild drew: its text and the pixel it stands on.
    struct sDrawnLabel {
        char szText[kNameSize] = {};
        SI32 siX = 0;
        SI32 siY = 0;
    };

    // Reads the place labels (client mode only).
    CNMiniMapDlg();
    ~CNMiniMapDlg() override;

    void Create() override;
    // Every 2 seconds: a rebuild when the NPC kinds present or the village's structures changed.
    void Action() override;
    void DrawAfter(CSurface16* surface, SI16 x, SI16 y) override;

    // ---- What the client core asks ----
    // Opened into its view, it comes to the front with the keys, so Escape turns it back.
    void SwitchSizeMode() override;
    void SetText(const char* text) override { SetTitleText(text); }
    void SetMap(const char* path, cltMapClient* map, SI32 mapIndex) override;
    // Also sets the client's full-minimap flag to the opposite.
    void SetMiniMode(bool mini) override;
    void ClearNpcMarkers() override;
    void AddNpcMarker(SI32 kind, SI16 mapIndex, SI16 x, SI16 y) override;

    void ShowDetail();
    void ToggleDetail() { SetMiniMode(!m_bDetail); }
    void SetTitleText(const char* text);
    void OnEvent(SI32 event, SI32 controlId);
    // The wheel on the view: a positive value zooms out by 0.9, any other in by 1.1.
    void Zoom(SI32 wheel);

    // The pixel of a tile in the scaled picture; false without a current map or for a map of no
    // tiles.
    bool TileToMinimap(SI32 x, SI32 y, SI32* px, SI32* py) const;
    // The working image anew from the pristine one, with the labels and the fixed markers.
    void Rebuild(cltMapCommon* map);
    // Data/MonsterHome.txt: at most ten place labels.
    void LoadMonsterHome();

    // ---- For the tests and the benchmark ----
    float GetZoom() const { return m_fZoom; }
    void SetZoom(float zoom);
    bool IsReady() const { return m_bReady; }
    bool IsMiniMode() const { return m_bMini; }
    bool IsDetailMode() const { return m_bDetail; }
    bool IsRebuildPending() const { return m_bRebuilt; }
    SI32 GetDisplayWidth() const { return m_siDisplayWidth; }
    SI32 GetDisplayHeight() const { return m_siDisplayHeight; }
    SI16 GetViewWidth() const { return m_siViewWidth; }
    SI16 GetViewHeight() const { return m_siViewHeight; }
    CSurface16* GetPristine() const { return m_pPristine.get(); }
    CSurface16* GetWorking() const { return m_pWorking.get(); }
    CImageStatic* GetView() const { return m_pView.get(); }
    CButton* GetMiniButton() const { return m_pMini.get(); }
    CButton* GetDetailButton() const { return m_pDetail.get(); }
    const sPlaceLabel& GetPlaceLabel(SI32 i) const { return m_PlaceLabels[i]; }
    SI32 GetPlaceLabelCount() const { return m_siPlaceLabelCount; }
    const sNpcMarker& GetNpcMarker(SI32 i) const { return m_NpcMarkers[i]; }
    SI32 GetNpcKindFlags() const { return m_siNpcKindFlags; }
    SI32 GetDrawnLabelCount() const { return m_siDrawnLabels; }
    const sDrawnLabel& GetDrawnLabel(SI32 i) const { return m_DrawnLabels[i]; }
    SI32 GetDrawnStructureKind(SI32 slot) const { return m_siDrawnStrKind[slot]; }
    const CSprFile& GetOwnMarkerSprite() const { return m_sprOwn; }
    const CSprFile& GetStructureSprite() const { return m_sprStructure; }
    const CSprFile& GetNpcSprite() const { return m_sprNpc; }
    const CSprFile& GetOverlaySprite() const { return m_sprOverlay; }
    void SetDrag(SI32 x, SI32 y) {
        m_siDragX = x;
        m_siDragY = y;
    }
    // The frame and text number a structure kind draws with; false for a kind without an icon.
    static bool StructureIcon(SI32 kind, SI32* frame, SI32* text);

protected:
    // An off-screen image of the picture's size; 1, or 0 when none can be made.
    virtual SI32 CreateImage(std::unique_ptr<CSurface16>& image, SI32 width, SI32 height);

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void BuildInCode();
    void SetViewSize(SI16 width, SI16 height);
    // The marker bit of a kind (1, 2, 4, 8, 16), 0 for any other kind.
    SI32 NpcMarkerBit(SI32 kind) const;
    // The village of the own character's map type number; null for none.
    const cltVillageInfo* OwnMapVillage() const;
    void DrawPlaceLabel(SI32 tileX, SI32 tileY, const char* name, UI32 rgb);
    void DrawLabel(SI32 yOffset, SI32 px, SI32 py, const char* text, UI32 rgb);
    void DrawStructureIcon(SI32 tileX, SI32 tileY, SI32 kind);
    void DrawNpcMarker(SI32 tileX, SI32 tileY, SI32 kind);
    // The pixel of the tile when it and its neighbours lie inside the drawing clip.
    bool PixelInClip(SI32 tileX, SI32 tileY, SI32* px, SI32* py) const;
    void DrawParty(SI32 viewLeft, SI32 viewTop, SI32 cx, SI32 cy);

    std::unique_ptr<CImageStatic> m_pView;
    std::unique_ptr<CButton> m_pMini;
    std::unique_ptr<CButton> m_pDetail;
    CSprFile m_sprOwn;
    CSprFile m_sprStructure;
    CSprFile m_sprNpc;
    CSprFile m_sprOverlay;
    SI16 m_siViewWidth = 206;
    SI16 m_siViewHeight = 148;
    SI32 m_siDisplayWidth = 0;
    SI32 m_siDisplayHeight = 0;
    SI32 m_siPictureWidth = 0;
    SI32 m_siPictureHeight = 0;
    SI32 m_siFullWidth = 0;
    SI32 m_siFullHeight = 0;
    SI32 m_siMapHeight = 0;  // tiles of the map the picture shows
    char m_szMapPath[128] = {};
    std::unique_ptr<CSurface16> m_pPristine;
    std::unique_ptr<CSurface16> m_pWorking;
    bool m_bReady = false;
    float m_fZoom = 1.0f;
    bool m_bMini = false;
    bool m_bDetail = false;
    bool m_bRebuilt = false;
    SI32 m_siDrawnStrKind[kStructureSlots] = {};
    sNpcMarker m_NpcMarkers[kNpcMarkers];
    SI32 m_siNpcKindFlags = 0;
    SI32 m_siDrawnNpcKindFlags = 0;
    sPlaceLabel m_PlaceLabels[kPlaceLabels];
    SI32 m_siPlaceLabelCount = 0;
    sDrawnLabel m_DrawnLabels[64];
    SI32 m_siDrawnLabels = 0;
    SI32 m_siDragStartX = 0, m_siDragStartY = 0;
    SI32 m_siDragX = 0, m_siDragY = 0;
    platform::TextCanvas* m_pCanvas = nullptr;  // the working image's, during a rebuild
};
