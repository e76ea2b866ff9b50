#pragma once
// The two hidden holders of the private trade handshake's questions: CNPrivateTradeButtonDlg (114)
// owns the box of a trade request, CNPrivateTradeReplyDlg (216) the box of a request to enchant an
// item for the asker. Neither is ever shown; each answers its box and deletes itself, so the next
// request finds the row empty and gets a new box. OnPrivateTradeAskNotice is what the asked and the
// asking player's clients do with notice 5403.
#include "NLib/NDataTypes.h"
#include "common/records/DialogIndexTrade.h"
#include "interface/CDialogController.h"

class cltCommonLogic;
struct sPrivateTradeAskNotice;

// The frame and place both holders are built with.
class CNPrivateTradeHolderDlg : public CDialogBase {
public:
    explicit CNPrivateTradeHolderDlg(SI16 index) : m_siIndex(index) {}
    void Create() override;
    void Action() override {}

private:
    static void Callback(CDialogController*, SI32, SI32, CControllerObj*) {}
    SI16 m_siIndex;
};

class CNPrivateTradeButtonDlg : public CNPrivateTradeHolderDlg {
public:
    static constexpr SI16 kIndex = DLG_PRIVATETRADEBUTTON;
    CNPrivateTradeButtonDlg() : CNPrivateTradeHolderDlg(kIndex) {}
    // OK: request 5400 with the asker and the notice's code as mode; CANCEL: 5402 with code 2.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

class CNPrivateTradeReplyDlg : public CNPrivateTradeHolderDlg {
public:
    static constexpr SI16 kIndex = DLG_PRIVATETRADEREPLY;
    CNPrivateTradeReplyDlg() : CNPrivateTradeHolderDlg(kIndex) {}
    // 5402 with code 4 on OK, 5 on CANCEL.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
};

// Notice 5403 by code: a trade or enchant request opens its box (or is answered busy at once), an
// accepted enchant request opens the deal, refusals and busy answers show in the player's balloon;
// other codes do nothing.
void OnPrivateTradeAskNotice(cltCommonLogic& client, const sPrivateTradeAskNotice& notice);
