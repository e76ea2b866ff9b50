#pragma once
// The defence ministry (73): the Byungzo minister's greeting, a three-way choice, the war time picked
// from the hours between 13 hours and 10 days ahead, the war value and the count of settings made.
// Anyone reads it; the Byungzo minister (rank 5) changes it.
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexGovernment.h"
#include "dialogs/government/ministry/MinistryParts.h"
#include "platform/SystemTime.h"

class CNByungzoDlg : public ministry::CNMinistryBaseDlg {
public:
    static constexpr SI16 kIndex = DLG_BYUNGZO;
    static constexpr SI32 kRank = 5;
    static constexpr SI32 kMaxSets = 10;
    enum : SI16 {
        ID_HEADING = 2040,
        ID_GREETING = 2043,
        ID_PAGE = 2044,
        ID_WHISPER = 2045,
        ID_SET = 2046,
        ID_CLOSE = 2047,
        ID_SET_GREETING = 2048,
        ID_RADIO_FIRST = 2050,  // choices 40, 50, 60
        ID_OUTLINE = 2053,
        ID_LABELS = 2054,       // eleven statics share it
        ID_SETS_LEFT = 2055,
        ID_WAR_VALUE = 2056,
        ID_YEAR = 2060,
        ID_MONTH = 2061,
        ID_DAY = 2062,
        ID_HOUR = 2063,
        ID_WAR_OUTLINE = 2064,
    };

    CNByungzoDlg();
    ~CNByungzoDlg() override;
    void Create() override;
    void Action() override;
    // The body of 401; a body shorter than its fields changes nothing.
    void SetByungzoInfo(const UI8* body, UI32 size);
    void SetWarTime(SI32 value, SI32 warTime, UI16 setCount, SI32 warValue);
    // The set's checks in order; false after the notice of the first refused.
    bool CheckSetInfo();
    // The war value and the war time from the controls.
    void ReadControls();
    // The combos refilled from the window's hours that match the fixed fields (0: not fixed).
    void FillTimeCombos(SI32 year, SI32 month, SI32 day);

    SI32 GetChoice() const { return m_siChoice; }
    SI32 GetWarTime() const { return m_siWarTime; }
    SI32 GetWarValue() const { return m_siWarValue; }
    const platform::SYSTEMTIME& GetWindowStart() const { return m_stStart; }
    const platform::SYSTEMTIME& GetWindowEnd() const { return m_stEnd; }

private:
    enum eCombo { YEAR, MONTH, DAY, HOUR, COMBOS };
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);
    void OnEvent(SI32 event, SI32 controlId);
    void Set();
    void SetGreetingAndChoice();
    // The selected item of a combo as a number; false when it has none.
    bool Selected(eCombo combo, SI32& value) const;
    // The combos named by the mask (1 << eCombo) refilled from the hours matching the fixed fields;
    // false, nothing changed, when none matches.
    bool Refill(SI32 year, SI32 month, SI32 day, UI32 mask);
    void FillRange(eCombo combo, SI32 low, SI32 high);
    SI32 CombosTime() const;
    void EnableCombos(bool on);

    std::unique_ptr<CControllerObj> m_pLabels[11];  // all share one id
    SI32 m_siChoice = 40;
    SI32 m_siValue = 0;
    SI32 m_siWarTime = 0;
    UI16 m_uiSetCount = 0;
    SI32 m_siWarValue = 0;
    // The last answer's war time and value: the controls overwrite the two above.
    SI32 m_siAnswerWarTime = 0;
    SI32 m_siAnswerWarValue = 0;
    platform::SYSTEMTIME m_stStart = {};
    platform::SYSTEMTIME m_stEnd = {};
    bool m_bSoundPlayed = false;
};
