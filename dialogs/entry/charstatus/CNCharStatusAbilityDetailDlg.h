#pragma once
// CNCharStatusAbilityDetailDlg (327): the player's derived combat rates, three for the physical and
// three for the magic kind, in hundredths of a per cent.
#include <map>
#include <memory>

#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexEntry.h"
#include "interface/CDialogController.h"

class CControllerObj;
class CStaticText;
class cltCharParam;

// (strength + a) / 5, or (strength + a) * 2 / 5 with the flag, strength being the parameters' total;
// the person page of the status window shows it.
SI32 GetStrengthValue(const cltCharParam& param, SI32 a, bool doubled);

class CNCharStatusAbilityDetailDlg : public CDialogBase {
public:
    static constexpr SI16 kIndex = DLG_CHARSTATUSABILITYDETAIL;
    enum : SI16 { ID_EXPLAIN = 337, ID_INFO1 = 338, ID_INFO2 = 339, ID_OK = 340 };

    CNCharStatusAbilityDetailDlg();
    ~CNCharStatusAbilityDetailDlg() override;

    // Builds once; a second call while built does nothing.
    void Create() override;
    void Refresh();
    void OnEvent(SI32 event, SI32 controlId, CControllerObj* control);

    // The text of one kind (0 physical, 1 magic) from its three rates; the hundredths are printed
    // without a leading zero, as the game always has.
    static void FormatRates(char* out, size_t size, SI32 kind, SI32 rateOne, SI32 rateTwo, SI32 rateThree);
    // Hit, dodge and defence rates of a kind as the parameters show them.
    static void ReadRates(cltCharParam& param, SI32 kind, SI32 rates[3]);

    CStaticText* GetText(SI16 id) const;

private:
    static void Callback(CDialogController* dialog, SI32 event, SI32 controlId, CControllerObj* control);

    std::map<SI16, std::unique_ptr<CControllerObj>> m_clControls;
};
