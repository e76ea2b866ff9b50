#pragma once
// The justice ministry (83): the Hyungzo minister's greeting and questioning settings, the recent
// prison terms, the accusation and imprisonment page, the police page and the criminal list. Anyone
// reads it and accuses; the justice minister (rank 6) sets, imprisons and keeps the police.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

struct sHyungzoPrisonRecord;
struct sHyungzoPoliceEntry;
struct sHyungzoCriminalEntry;
class CNHyungzoMainDlg;
class CNHyungzoUserDlg;
class CNHyungzoAnnouncementDlg;
class CNHyungzoPoliceDlg;
class CNHyungzoCriminalListDlg;

namespace hyungzo {

constexpr SI32 kRank = 6;
constexpr SI32 kPrisonItem = 23510;
constexpr SI32 kPrisonItemSlot = 12;
constexpr SI32 kPrisonMinutes = 30;
bool IsMinister();
// The minister wearing the prison item; false (notice 2035 / 2036) otherwise.
bool MayImprison();
// 418 with the minutes, the name and the reason (cut to 19 and 49 characters).
void SendPrison(SI32 minutes, const char* name, const char* reason);
// 441: the name and its reason added (true) or removed.
void SendCriminal(const char* name, const char* reason, bool add);

}  // namespace hyungzo

class CNHyungzoBaseDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_HYUNGZOBASE;
    static constexpr SI16 kAccuseBox = 0;
    enum : SI16 {
        ID_HEADING = 2211,
        ID_PAGE = 2212,
        ID_WHISPER = 2213,
        ID_SET = 2214,
        ID_CLOSE = 2215,
        ID_TAB_SETTINGS = 2216,
        ID_TAB_USER = 2217,
        ID_TAB_ANNOUNCEMENT = 2218,
        ID_TAB_POLICE = 2219,
        ID_HELP = 2220,
        ID_GREETING = 2221,
    };

    CNHyungzoBaseDlg();
    ~CNHyungzoBaseDlg() override;
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The body of 405; a body shorter than its fields changes nothing.
    void SetHyungzoInfo(const UI8* body, UI32 size);
    // Tab 4..7 marked.
    void SelectTab(SI32 tab);
    void SetPoliceList(const sHyungzoPoliceEntry* entries);
    void SetCriminalList(const sHyungzoCriminalEntry* entries);
    SI32 GetPage() const { return m_siPage; }

    CNHyungzoMainDlg* GetMainPage() const { return m_pMain.get(); }
    CNHyungzoUserDlg* GetUserPage() const { return m_pUser.get(); }
    CNHyungzoAnnouncementDlg* GetAnnouncementPage() const { return m_pAnnouncement.get(); }
    CNHyungzoPoliceDlg* GetPolicePage() const { return m_pPolice.get(); }
    CNHyungzoCriminalListDlg* GetCriminalList() const { return m_pCriminals.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void ShowPage(SI32 page);
    void Set();

    std::unique_ptr<CNHyungzoMainDlg> m_pMain;
    std::unique_ptr<CNHyungzoUserDlg> m_pUser;
    std::unique_ptr<CNHyungzoAnnouncementDlg> m_pAnnouncement;
    std::unique_ptr<CNHyungzoPoliceDlg> m_pPolice;
    std::unique_ptr<CNHyungzoCriminalListDlg> m_pCriminals;
    SI32 m_siPage = 1;
    bool m_bSoundPlayed = false;
};

// A page of the office: its layout and its controls by id.
class CNHyungzoPageDlg : public CDialogBase {
public:
    ~CNHyungzoPageDlg() override;
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }
    virtual void OnEvent(SI32 event, SI32 controlId) = 0;

protected:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    // The page from its layout; the statics sharing one id kept apart.
    void Build(CDialogController* parent, CInterfaceFactory& f, const char* file, const char* entry, SI16 index);
    void MakeStatics(CInterfaceFactory& f, SI16 id, SI32 count);

    ministry::cControls m_controls;
    std::unique_ptr<CControllerObj> m_pStatics[9];
};

// The settings page: the four questioning values.
class CNHyungzoMainDlg : public CNHyungzoPageDlg {
public:
    enum : SI16 { ID_STATIC = 2222, ID_EDIT_FIRST = 2223, ID_EXPLAIN1 = 2226, ID_EXPLAIN2 = 2227, ID_RADIO_FIRST = 2228 };
    static constexpr SI32 kRadios = 5;

    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void SetInfo(const UI16* values);
    // The four values, each checked; false (its notice) at the first refused.
    bool ReadValues(SI16* values);
    void SetEditable(bool minister);
    void OnEvent(SI32 event, SI32 controlId) override;
    SI32 GetValue4() const { return m_siValue4; }

private:
    SI32 m_siValue4 = 0;  // 0 until a radio button is on
};

// The prison announcement page: the recent prison terms.
class CNHyungzoAnnouncementDlg : public CNHyungzoPageDlg {
public:
    enum : SI16 { ID_STATIC = 2243, ID_LIST = 2245 };
    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void SetList(const sHyungzoPrisonRecord* records);
    void OnEvent(SI32, SI32) override {}
};

// The user page: accusations by anyone of level 20, imprisonment by the minister.
class CNHyungzoUserDlg : public CNHyungzoPageDlg {
public:
    enum : SI16 {
        ID_STATIC = 2234,
        ID_ACCUSED = 2235,
        ID_PRISONER = 2236,
        ID_REASON = 2237,
        ID_MINUTES = 2238,
        ID_HELP = 2239,
        ID_ACCUSE = 2240,
        ID_IMPRISON = 2241,
        ID_OUTLINE = 2242,
    };
    static constexpr SI32 kAccuseLevel = 20;

    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void SetEditable(bool minister);
    void OnEvent(SI32 event, SI32 controlId) override;
    // After the accusation was sent.
    void ClearAccused();

private:
    void Accuse();
    void Imprison();
};

// The police page: officers appointed and dismissed by the minister, names added to the criminal list.
class CNHyungzoPoliceDlg : public CNHyungzoPageDlg {
public:
    enum : SI16 {
        ID_OUTLINE = 2246,
        ID_OFFICER = 2247,
        ID_CRIMINAL = 2248,
        ID_REASON = 2249,
        ID_LIST = 2250,
        ID_APPOINT = 2251,
        ID_DISMISS = 2252,
        ID_CRIMINALS = 2253,
        ID_ADD = 2254,
        ID_STATIC_FIRST = 2255,
    };

    using CDialogBase::Create;
    void Create(CDialogController* parent);
    void SetList(const sHyungzoPoliceEntry* entries);
    void OnEvent(SI32 event, SI32 controlId) override;

private:
    SI16 m_siSelected = -1;
};

// The criminal-list window, built hidden with the office and shown by each list answer.
class CNHyungzoCriminalListDlg : public CNHyungzoPageDlg {
public:
    enum : SI16 { ID_LIST = 2260, ID_IMPRISON = 2261, ID_REMOVE = 2262 };

    void Create() override;
    void SetList(const sHyungzoCriminalEntry* entries);
    void OnEvent(SI32 event, SI32 controlId) override;

private:
    SI16 m_siSelected = -1;
};
