#pragma once
// The server's response values: the outcome of a request or an event as a kind, a code and two
// numbers (1108), or as a code and three texts (1109). Kind 0 is a general result shown by the
// table of codes; the structure kinds leave the code pending in their manager.
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg1100ResponseText.h"
#include "common/records/TupleRecords.h"

// The family's table of rows.
ClientHandlerRows ResponseHandlerRows();

// The value's kind, code, para1 and para2 are the record's four values in order. Always 1.
int OperateByServerResponseValue(cltClient* client, const sShort4& value);
// Kind 0: the entry of the code; a code outside the table is reported ("fdjf83").
void OperateGeneralResponseValue(cltClient* client, const sShort4& value);
// Always 1; a code outside the text results is reported.
int OperateByServerResponseCharValue(cltClient* client, const sServerResponseCharValue& value);

// The general result table (ServerResponseTable.inc), one entry per code in code order: its title and
// message text numbers, its sound and its form; an entry of the code form runs its own function.
enum : UI8 {
    SERVERRESPONSE_NOTICE = 0,        // title and text in the notice window
    SERVERRESPONSE_NOTICE_PARA1 = 1,  // the same, the text a format given para1
    SERVERRESPONSE_HEADCHAT = 2,      // the text on the head-chat line
    SERVERRESPONSE_HEADCHAT_PARAS = 3,  // the text formatted with para1 and para2 there
    SERVERRESPONSE_NOTHING = 4,
    SERVERRESPONSE_CODE = 5,
};
struct sServerResponseEntry {
    SI32 siCode;
    SI32 siTitle;
    SI32 siText;
    const char* pszSound;  // a SOUND_EFFECT_ name; null for none
    UI8 uiForm;
    void (*pFn)(cltClient* client, const sShort4& value);
};
SI32 ServerResponseEntryCount();
const sServerResponseEntry& ServerResponseEntry(SI32 index);  // 0 .. count - 1
