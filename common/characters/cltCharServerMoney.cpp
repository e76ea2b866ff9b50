// The person's money and item slots: every change the server makes to them passes here, with the
// mark or the message that tells the own client.
#include "common/characters/cltCharServer.h"
#include "common/records/cltPersonInfo.h"

void cltCharServer::SetMoneyFromAnswer(SI64 money, eRecordNotice notice) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return;
    person->clIP.siMoney = money;
    if (notice != eRecordNotice::Silent) SetUpdateSwitch(eUpdateKind::Status, 1, 0);
}

void cltCharServer::AddMoney(SI64 amount, eRecordNotice notice) {
    if (const cltPersonInfo* person = GetPersonInfo()) SetMoneyFromAnswer(person->clIP.siMoney + amount, notice);
}

void cltCharServer::TakeMoney(SI64 amount, eRecordNotice notice) {
    if (const cltPersonInfo* person = GetPersonInfo()) SetMoneyFromAnswer(person->clIP.siMoney - amount, notice);
}

bool cltCharServer::PutItem(SI32 slot, const cltItem& item, eRecordNotice notice, SI32 option) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person || slot < 0 || slot >= MAX_ITEM_PER_PERSON) return false;
    person->clCharItem.clItem[slot] = item;
    if (notice == eRecordNotice::Mark) SetUpdateSwitch(eUpdateKind::Items, 1, 0);
    else if (notice == eRecordNotice::Slot) SendItemSlot(slot, option, 0, 0);
    return true;
}

bool cltCharServer::ClearItem(SI32 slot, eRecordNotice notice, SI32 option) {
    cltItem empty;
    empty.Init();
    return PutItem(slot, empty, notice, option);
}

void cltCharServer::PutAllItems(const cltPItemInfo& items, eRecordNotice notice) {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return;
    person->clCharItem.Copy(&items);
    if (notice == eRecordNotice::Mark) SetUpdateSwitch(eUpdateKind::Items, 1, 0);
}
