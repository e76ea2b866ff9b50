#pragma once
// The shaman (125), the KIND_MUDANG NPC's counter for the player's summons: four pages revive a dead
// summon, apply a growth scroll, evolve / devolve / transform a summon and (switch 130) put weapon and
// armour stones into it. Every action checks on the client and sends one request.
#include <map>
#include <memory>

#include "common/records/DialogIndexQuest.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CListBox;
class CNMudangDlg;
class CRadioButton;
class cltKindInfo;
struct sSummon;

// A page: a child dialog of the shaman whose controls it keeps by id; its events go to the shaman.
class CNMudangPageDlg : public CDialogBase {
public:
    using sControlRow = questdialogs::sControlRow;
    CNMudangPageDlg(CNMudangDlg* owner, const char* file, const char* entry, SI16 index);
    ~CNMudangPageDlg() override;
    void CreatePage();
    void ShowPage(bool show);
    bool IsPageShown() const { return m_bPageShown; }
    CControllerObj* Control(SI16 id) const;
    template <class T>
    T* Get(SI16 id) const { return dynamic_cast<T*>(Control(id)); }
    CComboBox* Combo() const;
    CNMudangDlg* Owner() const { return m_pOwner; }
    virtual const sControlRow* Rows(size_t* count) const = 0;

private:
    CNMudangDlg* m_pOwner;
    const char* m_pFile;
    const char* m_pEntry;
    SI16 m_siIndex;
    bool m_bPageShown = false;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
};

class CNMudangReviveDlg : public CNMudangPageDlg {
public:
    enum : SI16 { ID_NOW = 4040, ID_REVIVE = 4041, ID_EXPLAIN = 4042, ID_COMBO = 4043 };
    explicit CNMudangReviveDlg(CNMudangDlg* owner);
    const sControlRow* Rows(size_t* count) const override;
};

class CNMudangScrollDlg : public CNMudangPageDlg {
public:
    enum : SI16 {
        ID_NOW = 4044, ID_ARROW = 4045, ID_SCROLL = 4046, ID_PERCENT1 = 4047, ID_PERCENT2 = 4048,
        ID_RADIO1 = 4049, ID_RADIO2 = 4050, ID_APPLY = 4051, ID_EXPLAIN = 4052, ID_COMBO = 4053, ID_OUTLINE = 4054,
    };
    explicit CNMudangScrollDlg(CNMudangDlg* owner);
    const sControlRow* Rows(size_t* count) const override;
};

class CNMudangEvolveDlg : public CNMudangPageDlg {
public:
    enum : SI16 {
        ID_NOW = 4030, ID_ARROW = 4031, ID_NEW = 4032, ID_EVOLVE = 4033, ID_EXPLAIN = 4034, ID_LIST = 4035,
        ID_COMBO = 4036, ID_EVOLUTION = 4037, ID_DEVOLUTION = 4038, ID_TRANSFORM = 4039,
    };
    explicit CNMudangEvolveDlg(CNMudangDlg* owner);
    const sControlRow* Rows(size_t* count) const override;
};

class CNMudangEquipitemDlg : public CNMudangPageDlg {
public:
    enum : SI16 { ID_LEVELNOW = 438, ID_COUNT = 450, ID_USEWEAPON = 451, ID_USEARMOUR = 452 };
    static constexpr SI32 kWeaponStone = 5414, kArmourStone = 5415;
    explicit CNMudangEquipitemDlg(CNMudangDlg* owner);
    const sControlRow* Rows(size_t* count) const override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // Stone kind 1 weapon, 2 armour, with the number typed.
    void PutStones(SI32 stoneKind);
    void Refresh();
};

class CNMudangDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_MUDANG;
    enum : SI16 {
        ID_PORTRAIT = 4021, ID_REVIVE = 4022, ID_SCROLL = 4023, ID_EVOLVE = 4024, ID_EQUIPITEM = 4025,
        ID_CLOSE = 4026, ID_WORDS = 4027, ID_MESSAGE = 4028, ID_OUTLINE = 4029,
    };
    enum : SI32 { PAGE_REVIVE = 0, PAGE_SCROLL = 1, PAGE_EVOLVE = 2, PAGE_STONES = 3 };
    enum : SI32 { MODE_EVOLVE = 0, MODE_DEVOLVE = 1, MODE_TRANSFORM = 2 };
    static constexpr SI32 kLowTicket = 24015, kTicket = 5370;

    CNMudangDlg();
    ~CNMudangDlg() override;
    // A second call deletes the dialog.
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void OnPageEvent(CNMudangPageDlg* page, SI32 event, SI32 controlId);
    void Action() override;
    void RetMsgBox(bool, SI16, UI8*, SI16) override {}

    void ShowPage(SI32 page);
    // Into the shaman's words; an empty text changes nothing.
    void SetMessage(const char* text);
    // 1 plays the success sound, 0 the failure sound; the text goes to the result box.
    void SetResultText(SI32 success, const char* text);
    void FillSummonCombo(bool alive);
    void FillCandidates();
    // The summon index of the combo's selection, -1 when none.
    SI32 GetSelectedSummon() const;

    void Revive();
    void Evolve();
    void Devolve();
    void Transform();
    void ApplyScroll();
    void ShowStoneGreeting();

    // True when the click is accepted: at least the interval since the last accepted one.
    bool Accept(UI32 interval);

    SI32 GetCurrentPage() const { return m_siCurrentPage; }
    SI32 GetEvolveMode() const { return m_siEvolveMode; }
    CNMudangPageDlg* GetPage(SI32 page) const;
    CEditBox* GetWords() const { return m_pWords.get(); }
    CEditBox* GetMessage() const { return m_pMessage.get(); }
    CButton* GetButton(SI16 id) const;
    bool HasStonePage() const { return m_pStones != nullptr; }

private:
    CComboBox* CurrentCombo() const;
    CListBox* Candidates() const;
    const sSummon* Selected(SI32* index) const;
    void Refuse(SI32 text, std::initializer_list<class cltDataTextArg> args = {});
    void NoSelection(SI32 withSummons, SI32 without);
    // Steps shared by the three rank changes; the new kind chosen, 0 when refused.
    SI32 RankChangeTarget(const sSummon** summon, SI32* index);
    void SendRankChange(const sSummon& summon, SI32 newKind, SI32 mode, SI32 ticket, SI32 count);
    void FillPage();
    void Explain();
    void ShowScrollFigures();

    bool m_bBuilt = false;
    SI32 m_siCurrentPage = PAGE_REVIVE;
    SI32 m_siEvolveMode = MODE_EVOLVE;
    SI32 m_siScrollSlot = 0;
    bool m_bActed = false;
    UI32 m_uiLastActionTime = 0;
    std::unique_ptr<CNMudangReviveDlg> m_pRevive;
    std::unique_ptr<CNMudangScrollDlg> m_pScroll;
    std::unique_ptr<CNMudangEvolveDlg> m_pEvolve;
    std::unique_ptr<CNMudangEquipitemDlg> m_pStones;
    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
    std::unique_ptr<CEditBox> m_pWords;
    std::unique_ptr<CEditBox> m_pMessage;
};
