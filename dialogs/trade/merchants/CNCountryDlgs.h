/*
 * Declares two dialogs built on the same skeleton: each pairs a continent combo box with a country
 * combo box and points at a country table it does not own. Control events have a private static
 * callback and a public OnEvent to arrive through. The controls belong to the dialog through
 * unique_ptr, and the getters only lend raw pointers to them. The second dialog also keeps a user
 * id for each list row, so that a selected row can be turned back into a player.
 */
#pragma once
// The country windows: the player's own country (in the Japanese edition the city) with its flag and
// whether others see it (234), and the players of a chosen country, to whisper to, befriend or warp
// to (235).
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class CButton;
class CComboBox;
class CEditBox;
class CImageStatic;
class CListBox;
class COutLine;
class CRadioButton;
class CStaticText;
class cltCountryInfo;
struct sMsgUserListByCountry;

class CNSetCountryDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_SETCOUNTRY;
    static constexpr SI16 kFirstFlagFrame = 79;
    // The ids run on from one dialog to the next, 442 to 455 here and 456 to 465 below, so the two
    // ranges do not overlap.
    enum : SI16 {
        ID_SUBJECT = 442,
        ID_CONTINENT_LABEL = 443,
        ID_CONTINENT = 444,
        ID_COUNTRY_LABEL = 445,
        ID_COUNTRY = 446,
        ID_FLAG = 447,
        ID_SETTING = 448,
        ID_OUTLINE = 449,
        ID_SHOW_LABEL = 450,
        ID_SHOW_ON = 451,
        ID_SHOW_OFF = 452,
        ID_EXPLAIN1 = 453,
        ID_EXPLAIN2 = 454,
        ID_SUBMIT = 455
    };

    CNSetCountryDlg();
    // Declared without a body because the unique_ptr members hold classes that are only
    // forward-declared here; deleting them needs the full types.
    ~CNSetCountryDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void FillCountries();
    void ShowFlag();
    void Submit();

    // This and the getters below return null until the control has been made, and the dialog keeps
    // ownership.
    CComboBox* GetContinents() const { return m_pContinent.get(); }
    CComboBox* GetCountries() const { return m_pCountry.get(); }
    CImageStatic* GetFlag() const { return m_pFlag.get(); }
    CRadioButton* GetShowOn() const { return m_pShowOn.get(); }
    CRadioButton* GetShowOff() const { return m_pShowOff.get(); }

private:
    // Static, so it has no object of its own; the dialog arrives as a base pointer.
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    const cltCountryInfo* m_pTable = nullptr;
    std::unique_ptr<CStaticText> m_pSubject, m_pContinentLabel, m_pCountryLabel, m_pSetting, m_pShowLabel,
        m_pExplain1, m_pExplain2;
    std::unique_ptr<CComboBox> m_pContinent, m_pCountry;
    std::unique_ptr<CImageStatic> m_pFlag;
    std::unique_ptr<COutLine> m_pOutline;
    std::unique_ptr<CRadioButton> m_pShowOn, m_pShowOff;
    std::unique_ptr<CButton> m_pSubmit;
};

class CNUserListByCountryDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_USERLISTBYCOUNTRY;
    // Sizes m_siUserId and bounds GetUserId, so valid rows are 0 to 49.
    static constexpr SI32 kMaxUsers = 50;
    enum : SI16 {
        ID_CONTINENT_LABEL = 456,
        ID_CONTINENT = 457,
        ID_COUNTRY_LABEL = 458,
        ID_COUNTRY = 459,
        ID_LIST = 460,
        ID_GREET = 461,
        ID_WHISPER = 462,
        ID_ADDFRIEND = 463,
        ID_WARP = 464,
        ID_CHANGE = 465
    };

    CNUserListByCountryDlg();
    ~CNUserListByCountryDlg() override;
    void Create() override;
    void OnEvent(SI32 event, SI32 controlId);
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void FillCountries();
    void RequestList();
    // Answer 7608: a row {name, level, text} and the next id slot for each named player.
    void SetList(const sMsgUserListByCountry& list);
    void Whisper();
    void AddFriend();
    void AskWarp();

    // Row -1 or row 50 gives 0, the same value as an unfilled slot, so 0 has to be read as no
    // user.
    SI32 GetUserId(SI32 row) const { return row >= 0 && row < kMaxUsers ? m_siUserId[row] : 0; }
    CComboBox* GetContinents() const { return m_pContinent.get(); }
    CComboBox* GetCountries() const { return m_pCountry.get(); }
    CListBox* GetList() const { return m_pList.get(); }

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void ClearUsers();
    // The selected row's name (at most 19 characters) and id; false without a selection.
    bool Selected(char (&name)[20], SI32* id) const;

    const cltCountryInfo* m_pTable = nullptr;
    // Indexed by list row, so it must change together with the contents of m_pList.
    SI32 m_siUserId[kMaxUsers] = {};
    std::unique_ptr<CStaticText> m_pContinentLabel, m_pCountryLabel;
    std::unique_ptr<CComboBox> m_pContinent, m_pCountry;
    std::unique_ptr<CListBox> m_pList;
    std::unique_ptr<CEditBox> m_pGreet;
    std::unique_ptr<CButton> m_pWhisper, m_pAddFriend, m_pWarp, m_pChange;
};
