#pragma once
// The character status panel (320): the player's face, name and level, the life, mana and
// experience bars with their numbers, the hunger marker and value, the health point, and a status
// line that blinks two seconds on and two off while there is a disease, a bad organ or hunger.
#include <memory>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "common/records/DialogIndexMenus.h"
#include "interface/CDialogController.h"

class CImageStatic;
class CStaticText;

class CNPannelCharStatusDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_PANNELCHARSTATUS;
    enum : SI16 {
        ID_HUNGRY = 263, ID_HEALTH = 264, ID_LEVEL = 265, ID_NAME = 266, ID_HP = 267, ID_MP = 268, ID_EXP = 269,
        ID_FACE = 270, ID_TOOLTIP = 271,
    };
    static constexpr SI32 kBarLength = 144;
    static constexpr UI32 kBlinkInterval = 2000;
    enum : SI32 { HUNGER_NONE = 0, HUNGER_HUNGRY = 2, HUNGER_OVERFED = 4 };

    CNPannelCharStatusDlg();
    ~CNPannelCharStatusDlg() override;

    void Create() override;
    void DrawBack(SI16 x, SI16 y) override;
    void DrawFront(SI16 x, SI16 y) override;
    bool AppendDrawKey(std::vector<UI8>& key) const override;

    void DrawGauges(SI16 x, SI16 y);
    void DrawHungerMarker(SI16 x, SI16 y);
    void UpdateTexts();
    void BlinkStatusText();
    // The line to blink into a 128-byte text; false when there is nothing to say.
    bool MakeStatusText(char* text, SI32 size) const;
    // 10001 to 10012 for the worst band of a bad organ, else 0.
    SI32 GetOrganTextId() const;

    // The marker's step 0..8 and frame for a hunger code, and its hunger state.
    struct sHungerMark {
        SI32 step;
        SI32 frame;
        SI32 state;
    };
    static sHungerMark HungerMark(SI32 code);

    SI32 GetHungerState() const { return m_siHungerState; }
    CStaticText* GetText(SI16 id) const;
    CImageStatic* GetFace() const { return m_pFace.get(); }
    const CSprFile& GetGaugeImage() const { return m_clGauge; }
    const CSprFile& GetMarkerImage() const { return m_clMarker; }

private:
    CSprFile m_clGauge;
    CSprFile m_clMarker;
    SI32 m_siHungerState = HUNGER_NONE;
    bool m_bBlinkOn = true;
    UI32 m_uiBlinkTime = 0;
    std::unique_ptr<CStaticText> m_pText[7];  // 263..269
    std::unique_ptr<CStaticText> m_pToolTip;
    std::unique_ptr<CImageStatic> m_pFace;
};
