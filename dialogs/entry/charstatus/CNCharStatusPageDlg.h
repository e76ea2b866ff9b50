#pragma once
// What the person and summon pages of the character status window share: a table of controls in
// the newer or the older layout (a country switch picks), the owner found through the unique the
// window hands over, the gauges drawn from two sprites, the captions of the newer layout and the
// first lines of the attack and defence breakdowns.
#include <span>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "dialogs/entry/charstatus/CNCharStatusChildDlg.h"

class CControllerObj;
class CInterfaceFactory;
class CStaticText;
class cltCharClient;
class cltCharManager;
class cltCharParam;

class CNCharStatusPageDlg : public CNCharStatusChildDlg {
public:
    static constexpr SI32 kGaugeLength = 144;

    ~CNCharStatusPageDlg() override;

    SI32 siCharUnique = 0;

protected:
    static constexpr UI32 kColorWord = 128;
    static constexpr SI32 kFormatLeft = 36;
    static constexpr SI32 kFormatCentre = 37;
    static constexpr SI32 kFormatPlain = 1;

    // A page's two layouts and its controls.
    struct sPageLayout {
        SI32 siNewLayoutSwitch;
        const char* pszNewLayout;
        const char* pszOldLayout;
        const char* pszEntry;
        SI16 siChildId;
        std::span<const charstatus::sControlSpec> controls;
    };
    // A caption box of the newer layout: its text and its tooltip by number.
    struct sCaption {
        SI16 id;
        SI32 text;
        SI32 tip;
    };

    // Loads the gauge sprites.
    CNCharStatusPageDlg();

    // The owner and the layout the switch picks, then the page under the parent with the controls of
    // that layout that the page keeps; the factory keeps the layout for what the page adds.
    void BuildPage(CDialogController* parent, CInterfaceFactory& factory, const sPageLayout& layout);
    // The owner by the unique, or null.
    cltCharClient* Own() const;

    void SetCaptions(std::span<const sCaption> captions);
    // The gauges' texts: small and white.
    void StyleGaugeTexts(std::span<const SI16> ids);
    // The static texts among the ids drawn left-aligned on one line.
    void AlignLeft(std::span<const SI16> ids);
    // One bar of the bars' sprite from its first frame (2 pixels a frame: start, middle, end); on the
    // screen layer when screen is set.
    void DrawBar(SI32 x, SI32 y, SI32 length, SI32 firstFrame, bool screen = false);
    static void SetStatic(CStaticText* text, const char* value, SI32 format);

    // The attack's first lines: level, weapon (doubled for attack type 59 when effective), extra.
    static void AddWeaponLines(charstatus::sBreakdown& out, const cltCharParam& p, bool effective);
    // The defence's first lines: level, kind, extra, armour, the timed per-cent bonus.
    static void AddArmourLines(charstatus::sBreakdown& out, const cltCharParam& p);

    cltCharManager* m_pCharManager = nullptr;
    bool m_bNewLayout = false;
    CSprFile m_clGaugeBack;
    CSprFile m_clGaugeBars;
};
