#pragma once
// The character roulette and the new-year roulette: one machine whose fees, texts, turns, reel
// pictures and requests are the rules each gives. For a fee the player asks for a spin; the server
// sends the candidates and its result, the reel turns until the marked row shows the result, and the
// client accepts it (or gives it back when the money or the room are gone).
#include <memory>
#include <vector>

#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMall.h"
#include "dialogs/mall/itemmall/MallDialog.h"
#include "interface/InterfaceDraw.h"

class CSurface16;

// A fee below a bound of the price index.
struct sRouletteFee {
    SI32 bound;
    SI64 fee;
};

struct sRouletteRules {
    SI16 index;
    const sMallLayout* layout;
    SI16 idExplain, idInformation, idClose, idStart;
    SI32 maxCandidates;
    std::vector<sRouletteFee> fees;  // in rising bounds
    SI64 feeAbove;                   // past the last bound
    bool homeFactor;                 // 1.5 without a home village, 0.7 on its map
    SI32 title, transformTitle;
    SI32 explainText;
    const char* feeMark;
    SI32 turns;                      // whole turns of the reel before the result
    UI16 request;
    bool resultType;                 // the request and the answer carry the prize kind
    bool coveredReel;                // every row shows the covered picture
};

// The reel's four rows (each a picture and its frame, null for none) drawn from the top at the
// offset onto the keyed surface after filling it with the key, then the window encoded into the
// image; false when the surface cannot be locked or the image stays empty.
bool RenderReelRows(CSurface16* surface, CInterfaceImage& image, const CSprFile* const pictures[4],
                    const SI32 frames[4], SI32 offset);

class CRouletteDialog : public CMallDialog {
public:
    static constexpr SI32 kReelWidth = 40, kReelHeight = 120;
    static constexpr SI32 kSurfaceWidth = 60, kSurfaceHeight = 240;
    static constexpr SI32 kRowHeight = 40;
    static constexpr SI16 kSpeed = 20;
    static constexpr SI16 kAskNumber = 100;
    static constexpr UI32 kTickMs = 50;

    ~CRouletteDialog() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId) override;
    void Action() override;
    void DrawFront(SI16 x, SI16 y) override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;

    // The fee of the price index's band, and that fee for the player's home village and map.
    SI64 BandFee(SI32 priceIndex) const;
    SI64 FeeFor(SI32 priceIndex, SI32 home, SI32 mapIndex) const;
    void StartButton();
    // Answer mode 1 for the player: the entries copied (at most the list's, the count held to them),
    // the result and its kind; then the spin starts.
    void SetEntries(SI32 count, const SI16* entries, SI16 result, SI16 resultType = 0);
    void StartSpin();
    void Finish();
    void Cancel();
    void Reset();
    void RenderReel();

    SI32 GetCandidateCount() const { return m_siCandidateCount; }
    SI16 GetCandidate(SI32 i) const { return i >= 0 && i < m_siCandidateCount ? m_siCandidate[i] : 0; }
    SI16 GetResult() const { return m_siResult; }
    SI16 GetReelPos() const { return m_siReelPos; }
    SI16 GetReelOffset() const { return m_siReelOffset; }
    SI32 GetSteps() const { return m_siSteps; }
    SI32 GetTargetSteps() const { return m_siTargetSteps; }
    SI64 GetFee() const { return m_siFee; }
    bool IsReelImageValid() const { return m_bReelImageValid; }
    const CInterfaceImage& GetReelImage() const { return m_clReelImage; }
    CSurface16* GetReelSurface() const { return m_pReelSurface.get(); }
    // The picture a reel row shows for a candidate; null when there is none.
    const CSprFile* ReelPicture(SI16 candidate, SI32* frame) const;

protected:
    explicit CRouletteDialog(const sRouletteRules& rules);
    // The prize's line in the information box after the accept.
    virtual void ShowPrize() = 0;

    const sRouletteRules& m_rules;
    SI16 m_siResult = 0;
    SI16 m_siResultType = 0;

private:
    void SendMode(UI8 mode);
    void ClearEffect();
    void RefuseNoRoom();

    std::vector<SI16> m_siCandidate;
    SI32 m_siCandidateCount = 0;
    SI16 m_siReelPos = 0;
    SI32 m_siTargetSteps = 0;
    SI32 m_siSteps = 0;
    SI16 m_siReelOffset = 0;
    SI16 m_siReelSpeed = 0;
    std::unique_ptr<CSurface16> m_pReelSurface;
    CInterfaceImage m_clReelImage;
    bool m_bReelImageValid = false;
    SI64 m_siFee = 0;
    CSprFile m_clFrameSpr;
};

class CNCharRouletteDlg : public CRouletteDialog {
public:
    static constexpr SI16 kIndex = DLG_CHARROULETTE;
    enum : SI16 { ID_EXPLAIN = 393, ID_INFORMATION = 394, ID_CLOSE = 395, ID_START = 396 };
    static const sMallLayout& Layout();
    static const sRouletteRules& Rules();
    CNCharRouletteDlg() : CRouletteDialog(Rules()) {}

protected:
    void ShowPrize() override;
};

class CNNewYearEventRouletteDlg : public CRouletteDialog {
public:
    static constexpr SI16 kIndex = DLG_NEWYEAREVENTROULETTE;
    enum : SI16 { ID_START = 624, ID_CLOSE = 625, ID_EXPLAIN = 626, ID_INFORMATION = 627 };
    static constexpr SI32 kCoverFrame = 34;
    static const sMallLayout& Layout();
    static const sRouletteRules& Rules();
    CNNewYearEventRouletteDlg() : CRouletteDialog(Rules()) {}

protected:
    void ShowPrize() override;
};
