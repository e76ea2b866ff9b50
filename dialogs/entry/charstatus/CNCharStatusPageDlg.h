#pragma once
// What the person and summon pages of the character status window share: a table of controls in
// the newer or the older layout (a country switch picks), the owner found through the unique the
// window hands over, the page's shown state, the gauges drawn from two sprites, the captions of the
// newer layout and the first lines of the attack and defence breakdowns.
#include <span>

#include "NLib/NDataTypes.h"
#include "NLib/NSprFile.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CDialogController.h"

class CControllerObj;
class CInterfaceFactory;
class CStaticText;
class cltCharClient;
class cltCharManager;
class cltCharParam;

class CNCharStatusPageDlg : public CDialogBase {
public:
    static constexpr SI32 kGaugeLength = 144;

    ~CNCharStatusPageDlg() override;

    void ShowPage();
    void HidePage();
    bool IsShownPage() const { return m_bShown != 0; }
    virtual void OnEvent(SI32 event, SI32 controlId, CControllerObj* control) = 0;

    CControllerObj* Control(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const {
        return dynamic_cast<T*>(Control(id));
    }

    SI32 siCharUnique = 0;

protected:
    static constexpr UI32 kColorWord = 128;
    static constexpr SI32 kFormatLeft = 36;
    static constexpr SI32 kFormatCentre = 37;
    static constexpr SI32 kFormatPlain = 1;

    // The names a page's table of controls is written with.
    using sControlSpec = charstatus::sControlSpec;
    using enum charstatus::eControlKind;
    using enum charstatus::eControlLayout;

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
    // Whether a control of the table is built (a country switch can leave one out).
    virtual bool KeepsControl(SI16 id) const {
        (void)id;
        return true;
    }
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
    charstatus::cltPageControls m_clControls;
    UI8 m_bShown = 0;
    bool m_bNewLayout = false;
    CSprFile m_clGaugeBack;
    CSprFile m_clGaugeBars;
};
