#pragma once
// The post office's send tabs (an item, money or a message to one character) and the chief's fee
// tab, with what the group tab shares of them. Their questions are owned by the window, which hands
// the answers back. Main thread only.
#include <memory>

#include "NLib/NDataTypes.h"
#include "dialogs/base/structure/CNStrTabDlg.h"

class CItemListSelection;
class cltItem;
struct cltPostOfficePart;

namespace postpages {

// The office's fees from the open structure information; null without the post office manager.
const cltPostOfficePart* OpenPart();
// "To [name] (n/126)bytes" of the receiver and the message boxes.
void ReceiverLine(const char* receiver, const char* message, char* out, size_t size);
// The message passes the word filter; otherwise the notify window says so (1853, 1854).
bool MessageIsClean(const char* message);
// A kind-1 question owned by the page's window.
void Ask(CNStrTabDlg* page, SI32 title, const char* text, SI16 number, const void* data, SI32 length);
// The item of the player's rare gacha list.
bool IsRareItem(SI32 unique);
// The name's first 20 bytes with the last one forced to 0.
void CopyName(char* out, const char* name);

}  // namespace postpages

class CNPostOfficeSendItemDlg : public CNStrTabDlg {
public:
    enum : SI32 {
        MAP_RECEIVER = 0,
        MAP_ITEMNAME = 1,
        MAP_AMOUNT = 2,
        MAP_TOLINE = 3,
        MAP_MESSAGE = 4,
        MAP_INVENTORY = 5,
        MAP_SENDITEM = 6,
        MAP_SENDMSG = 7,
    };
    enum : SI16 { MSG_SEND_ITEM = 0, MSG_SEND_MSG = 1 };

    CNPostOfficeSendItemDlg();
    ~CNPostOfficeSendItemDlg() override;
    void InitDlg() override;
    // A changed inventory refills the list (the choice is lost); then the "To" line.
    void Action() override;
    // OK with the box's bytes: 2000 for box 0 (receiver, count), 2004 for box 1 (receiver, text).
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
    void SetReceiverName(const char* name);
    const CItemListSelection& GetSelection() const { return *m_pSelection; }

private:
    std::unique_ptr<CItemListSelection> m_pSelection;
};

class CNPostOfficeSendMoneyDlg : public CNStrTabDlg {
public:
    enum : SI32 {
        MAP_RECEIVER = 0,
        MAP_CURRENTMONEY = 1,
        MAP_MONEY = 2,
        MAP_MONEY_UNIT = 3,
        MAP_FEE = 4,
        MAP_FEERATE = 5,
        MAP_MESSAGE = 6,
        MAP_TOLINE = 7,
        MAP_SENDMONEY = 8,
        MAP_SENDMSG = 9,
    };
    enum : SI16 { MSG_SEND_MONEY = 2, MSG_SEND_MSG = 3 };
    static constexpr SI64 kLeastAmount = 1000;

    void InitDlg() override;
    void Action() override;
    // OK with the box's bytes: 2002 for box 2 (receiver, amount), 2004 for box 3.
    void RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) override;
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};

class CNPostOfficeChiefDlg : public CNStrTabDlg {
public:
    enum : SI32 { MAP_MONEYRATE = 0, MAP_ITEMRATE = 1, MAP_MSGFEE = 2, MAP_SETUP = 3 };

    void InitDlg() override;
    // The chief's two rates (1.0 to 10.0 per cent) and a message fee that is not negative.
    void NotifyEvent(SI32 event, SI32 controlId, CControllerObj* control) override;
};
