#pragma once
// The rites ministry (78): the Yezo minister's greeting and war settings (four values and a
// village), the angel pages of the household ministry's angel system and a hidden appointment
// window. Anyone reads it; the Yezo minister (rank 4) changes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNYezoJapanWarDlg;
class CNYezoAngelDlg;
class CNYezoAngelApplyerDlg;
class CNYezoAppointmentDlg;

class CNYezoBaseDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_YEZOBASE;
    static constexpr SI32 kRank = 4;
    enum : SI16 {
        ID_HEADING = 2182,
        ID_PAGE = 2183,
        ID_WHISPER = 2184,
        ID_SET = 2185,
        ID_CLOSE = 2186,
        ID_TAB_WAR = 2187,
        ID_TAB_ANGEL = 2188,
        ID_TAB_APPLY = 2189,
        ID_GREETING = 2190,
    };

    CNYezoBaseDlg();
    ~CNYezoBaseDlg() override;
    void Create() override;
    void Action() override;
    // The body of 411; a body shorter than its fields changes nothing.
    void SetYezoInfo(const UI8* body, UI32 size);
    // Page 4..6 shown, its button marked.
    void SelectTab(SI32 page);

    CNYezoJapanWarDlg* GetWarPage() const { return m_pWar.get(); }
    CNYezoAngelDlg* GetAngelPage() const { return m_pAngel.get(); }
    CNYezoAngelApplyerDlg* GetApplyPage() const { return m_pApply.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void Set();

    std::unique_ptr<CNYezoJapanWarDlg> m_pWar;
    std::unique_ptr<CNYezoAngelDlg> m_pAngel;
    std::unique_ptr<CNYezoAngelApplyerDlg> m_pApply;
    std::unique_ptr<CNYezoAppointmentDlg> m_pAppointment;
    bool m_bSoundPlayed = false;
};

// The war settings page: four values, their derived value and the village.
class CNYezoJapanWarDlg : public CDialogBase {
public:
    enum : SI16 { ID_STATIC = 2191, ID_EDIT_FIRST = 2192, ID_SUM = 2196, ID_COMBO = 2197, ID_OUTLINE = 2198 };
    static constexpr SI32 kLastVillage = 88;

    ~CNYezoJapanWarDlg() override;
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void SetInfo(const SI32* values, SI32 village);
    void FillVillageCombo();
    void UpdateSum();
    // The four values and the village, each checked; false (its notice) at the first refused.
    bool ReadValues(SI32* values, SI32& village);
    void SetEditable(bool editable);
    void SetEditFormat(UI32 format);
    void OnEvent(SI32 event, SI32 controlId);
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }
    SI32 GetVillage() const { return m_siVillage; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    ministry::cControls m_controls;
    std::unique_ptr<CControllerObj> m_pStatics[12];  // all share one id
    SI32 m_siValues[4] = {};
    SI32 m_siVillage = 0;
    SI32 m_siSelected = -1;
};

// A page of the angel system: a static, two buttons and an outline from its layout.
class CNYezoPageDlg : public CDialogBase {
public:
    ~CNYezoPageDlg() override;
    using CDialogBase::Create;
    virtual void Create(CDialogController* parent) = 0;
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

protected:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The layout's four controls with ids from the first.
    void Build(CDialogController* parent, const char* file, const char* entry, SI16 index, SI16 firstId);
    ministry::cControls m_controls;
};

// The angel lists page: the applicant list (the Yezo minister) and the angel list.
class CNYezoAngelDlg : public CNYezoPageDlg {
public:
    void Create(CDialogController* parent) override { Build(parent, "DLG_Yezo_Angel.ddf", "dialog_Yezo_Angel", 79, 2199); }
    void OnEvent(SI32 event, SI32 controlId) override;
};

// The angel application page: apply or withdraw.
class CNYezoAngelApplyerDlg : public CNYezoPageDlg {
public:
    void Create(CDialogController* parent) override {
        Build(parent, "DLG_Yezo_AngelApplyer.ddf", "dialog_Yezo_AngelApplyer", 80, 2203);
    }
    void OnEvent(SI32 event, SI32 controlId) override;
};

// Built hidden with the office; nothing shows it.
class CNYezoAppointmentDlg : public CDialogBase {
public:
    void Create() override;
};
