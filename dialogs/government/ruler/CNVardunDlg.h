#pragma once
// The ruler's office (77): the ruler's name, greeting and fund for everyone; the ruler (rank 1)
// edits the greeting, appoints and dismisses ministers and opens the policy and siege dialogs. The
// policy dialog (218) sets the ruler's two hours once a day.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"

class CNVardunDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_VARDUN;
    static constexpr SI32 kRank = 1;
    static constexpr SI32 kMinistries = 6;  // 1 Izo, 2 Byungzo, 3 Hozo, 4 Hyungzo, 5 Yezo, 6 Gongzo
    enum : SI16 { kAppointBox = 0, kDismissBox = 1 };
    enum : SI16 {
        ID_HEADING = 2161,
        ID_TEXT3 = 2163,
        ID_GREETING = 2165,
        ID_FUND = 2166,
        ID_PAGE = 2167,
        ID_WHISPER = 2168,
        ID_SET = 2169,
        ID_CLOSE = 2170,
        ID_POLICY = 2171,
        ID_SIEGE = 2172,
        ID_CHECK_FIRST = 2173,  // Izo .. Gongzo
        ID_YEZO = 2177,
        ID_NAME = 2179,
        ID_APPOINT = 2180,
        ID_DISMISS = 2181,
    };

    CNVardunDlg();
    ~CNVardunDlg() override;
    void Create() override;
    void Action() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The body of 413; a body shorter than its fields changes nothing.
    void SetVardunInfo(const UI8* body, UI32 size);
    // Box n (1..6) ticked, the others cleared.
    void SelectMinistry(SI32 n);
    SI32 GetSelectedMinistry() const { return m_siMinistry; }
    SI64 GetFund() const { return m_siFund; }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void AskMinister(SI16 box);

    SI64 m_siFund = 0;
    SI32 m_siMinistry = 0;
    bool m_bSoundPlayed = false;
};

class CNVardunPolicyDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_VARDUNPOLICY;
    static constexpr SI16 kSetBox = 1;
    enum : SI16 { ID_NOACTION = 303, ID_SET = 304, ID_CLOSE = 305, ID_UNUSED = 307, ID_FIRST = 308, ID_SECOND = 309 };

    CNVardunPolicyDlg();
    ~CNVardunPolicyDlg() override;
    void Create() override;
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    // The hours of 446 selected; the combos and the set button enabled only when editable.
    void SetPolicy(SI16 first, SI16 second, bool editable);
    CControllerObj* GetControl(SI16 id) const { return m_controls.Get(id); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void Lock(bool locked);

    ministry::cControls m_controls;
    SI16 m_siFirst = 0;
    SI16 m_siSecond = 0;
};
