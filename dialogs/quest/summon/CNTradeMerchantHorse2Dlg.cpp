/*
 * Offers one of the player's summons for sale to a merchant. Create picks the first slot that
 * qualifies, and ShowSummon displays it and requests its price. SetPrice stores the answer, after
 * which Sell can ask for confirmation and RetMsgBox sends the sale. The stored price and grade
 * gate the sale, so a click on the sell button before a price has arrived leads nowhere.
 */
#include "dialogs/quest/summon/CNTradeMerchantHorse2Dlg.h"

#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/quest/QuestDialogParts.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CStaticText.h"

using questdialogs::Bind;

namespace {

constexpr char kLayout[] = "NInterface/Data/NTradeMerchantHorseDlg/DLG_TradeMerchantHorse.ddf";
constexpr char kEntry[] = "dialog_TradeMerchant_Horse";
// Byte escapes fix the exact bytes of these texts, whatever encoding the source file is saved in.
constexpr char kTitle[] = "\xbc\xd2\xc8\xaf\xbc\xf6 \xbb\xf3\xc0\xce";
constexpr char kSellCaption[] = "\xbc\xd2\xc8\xaf\xbc\xf6 \xc6\xc8\xb1\xe2";
constexpr char kNoSummon[] = "\xbc\xd2\xc8\xaf\xbc\xf6\xb0\xa1 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";
constexpr char kNoneOut[] = "\xbc\xd2\xc8\xaf\xb5\xc8 \xbc\xd2\xc8\xaf\xbc\xf6\xb0\xa1 \xbe\xf8\xbd\xc0\xb4\xcf\xb4\xd9";
constexpr char kBringGrade6[] =
    "6\xb4\xdc\xb0\xe8 \xc0\xcc\xbb\xf3 \xbc\xd2\xc8\xaf\xbc\xf6\xb8\xa6 \xb0\xa1\xc1\xf6\xb0\xed \xbf\xc0\xbc\xbc\xbf\xe4";
// The price is 64-bit: the question's format says so.
constexpr char kSellQuestion[] =
    "\xbc\xd2\xc8\xaf\xbc\xf6\xb8\xa6 %I64d\xb0\xaa\xbf\xa1 \xc6\xc4\xbd\xc3\xb0\xda\xbd\xc0\xb4\xcf\xb1\xee?";
// Used twice: ShowSummon disables the sell button below this grade, and Sell tests the stored
// grade again.
constexpr SI16 kMinSellGrade = 6;
constexpr SI32 kDetailsSize = 128;
constexpr UI8 kOut = 1;

cltPersonInfo* Person() { return questdialogs::Person(ClientLogic()); }
// Null for a number that is not a summon kind, even if the kind set has a record for it, and null
// without a kind set.
const cltKindInfo* KindOf(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    return kinds && IsSummonKind(kind) ? kinds->GetKindInfo(kind) : nullptr;
}
// All three must hold: the summon is marked as out, its kind is a summon kind, and it has life
// left.
bool OnOffer(const sSummon& s) { return s.uiValueA == kOut && IsSummonKind(s.siKind) && s.clIP.siLife > 0; }

// A missing text adds nothing, but the value is still appended.
void Append(std::string& out, SI32 textNumber, SI32 value) {
    const char* text = GetTxtFromMgr(textNumber);
    out += text ? text : "";
    out += std::to_string(value);
}

}  // namespace

CNTradeMerchantHorse2Dlg::CNTradeMerchantHorse2Dlg() = default;

CNTradeMerchantHorse2Dlg::~CNTradeMerchantHorse2Dlg() = default;

void CNTradeMerchantHorse2Dlg::Create() {
    if (m_bBuilt) {
        DeleteDialog();
        return;
    }
    m_bBuilt = true;
    CInterfaceFactory factory;
    questdialogs::CreateFromLayout(this, factory, kLayout, kIndex, kEntry,
                                   &questdialogs::ForwardEvent<CNTradeMerchantHorse2Dlg>, 300, 100, 320, 260);
    SetTitle(kTitle, 0, 13, 0, 0);
    m_pMerchant = Bind<CStaticText>(this, factory, ID_MERCHANT, "statictext_NONAME1", [](CStaticText& s) {
        s.Create(ID_MERCHANT, "", nullptr, 0, false, 0, 8, 26, 80, 80, 80, 80);
    });
    m_pSummon = Bind<CStaticText>(this, factory, ID_SUMMON, "statictext_NONAME2", [](CStaticText& s) {
        s.Create(ID_SUMMON, "", nullptr, 0, false, 0, 8, 120, 80, 80, 80, 80);
    });
    m_pMessage = Bind<CEditBox>(this, factory, ID_MESSAGE, "editbox_NONAME1", [](CEditBox& e) {
        e.Create(ID_MESSAGE, nullptr, nullptr, 0, false, 0, 96, 26, 216, 80, 216, 80, true, true, 14, 512);
    });
    m_pDetails = Bind<CEditBox>(this, factory, ID_DETAILS, "editbox_NONAME2", [](CEditBox& e) {
        e.Create(ID_DETAILS, nullptr, nullptr, 0, false, 0, 96, 120, 216, 80, 216, 80, true, true, 14, 512);
    });
    m_pSell = Bind<CButton>(this, factory, ID_SELL, "button_NONAME1", [](CButton& b) {
        b.Create(ID_SELL, "", nullptr, 0, false, 0, 96, 220, 100, 20, 100, 20);
    });
    m_pClose = Bind<CButton>(this, factory, ID_CLOSE, "button_NONAME2", [](CButton& b) {
        b.Create(ID_CLOSE, "", nullptr, 0, false, 0, 212, 220, 100, 20, 100, 20);
    });
    m_pSell->SetText(kSellCaption);
    // Picture frames count from 0 and kinds from 1, hence the minus one; ShowSummon does the same
    // for the summon's picture.
    if (cltCommonLogic* c = ClientLogic()) m_pMerchant->m_siImageFrame = static_cast<SI16>(c->GetUniqueFromHash("KIND_MERCHANTHORSE") - 1);

    cltPersonInfo* person = Person();
    // Separates a player who owns no summon from one whose summons all fail the loop below; each
    // case has its own message.
    if (!person || !person->clSummonInfo.HaveSummon()) {
        ShowNoSummon(kNoSummon);
        return;
    }
    for (SI32 slot = 0; slot < MAX_SUMMON_OWN; ++slot) {
        const sSummon* s = person->clSummonInfo.GetSummon(slot);
        const cltKindInfo* kind = s ? KindOf(s->siKind) : nullptr;
        // The first slot that passes is shown and ends the search; later slots are not compared
        // with it.
        if (kind && !kind->IsUnsellableSummon() && OnOffer(*s)) {
            ShowSummon(slot);
            return;
        }
    }
    ShowNoSummon(kNoneOut);
}

void CNTradeMerchantHorse2Dlg::Say(const char* text) {
    if (m_pMessage) m_pMessage->SetText(text ? text : "");
}

// Leaves the sell button as it is; Sell itself refuses while no price is stored.
void CNTradeMerchantHorse2Dlg::ShowNoSummon(const char* text) {
    if (m_pSummon) m_pSummon->m_bShow = false;
    Say(text);
}

void CNTradeMerchantHorse2Dlg::ShowSummon(SI32 slot) {
    cltPersonInfo* person = Person();
    const sSummon* s = person ? person->clSummonInfo.GetSummon(slot) : nullptr;
    // Checked here as well as in Create, so a call with any other slot cannot show a summon that
    // is not on offer.
    if (!s || !OnOffer(*s)) return;
    m_pSummon->m_bShow = true;
    m_pSummon->m_siImageFrame = static_cast<SI16>(s->siKind - 1);
    // The extra zeroed byte ends a name that uses all MAX_SUMMON_NAME bytes.
    char name[MAX_SUMMON_NAME + 1] = {};
    std::memcpy(name, s->szName, MAX_SUMMON_NAME);
    char first[kDetailsSize] = {};
    FormatDataText(first, sizeof first, GetTxtFromMgr(5089), {static_cast<const char*>(name)});
    std::string details = first;
    const cltBasicAbility& ba = s->clIP.clBA;
    Append(details, 5090, ba.siStr);
    Append(details, 5091, ba.siDex);
    Append(details, 5092, ba.siMag);
    Append(details, 5093, ba.siVit);
    Append(details, 5094, s->clIP.siLevel);
    char bounded[kDetailsSize];
    // The joined text has no fixed length, since its labels come from the text manager; the copy
    // is limited to the 128 bytes of the buffer.
    CopyStringN(bounded, details.c_str(), sizeof bounded);
    m_pDetails->SetText(bounded);

    const cltKindInfo* kind = KindOf(s->siKind);
    // A kind without a record counts as grade 0 and takes the refusal below.
    const SI16 grade = static_cast<SI16>(kind ? kind->siSummonRank : 0);
    if (grade < kMinSellGrade) {
        Say(kBringGrade6);
        m_pSell->Enable(false);
        // Returns before slot and grade are stored and before a price is requested.
        return;
    }
    // Holds the slot number only until the price answer arrives; SetPrice then overwrites it with
    // the summon id that RetMsgBox searches for.
    m_siSummon = slot;
    m_siGrade = grade;
    m_pSell->Enable(true);
    if (ClientLogic()) DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONTRADE_PRICE>(sRequest_SummonPrice{s->siSummonID});
}

// The id comes from the answer, not from the dialog, so price and summon stay a matching pair.
void CNTradeMerchantHorse2Dlg::SetPrice(SI32 echoedSummon, SI64 price) {
    m_siSummon = echoedSummon;
    m_siPrice = price;
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(5059), {price});
    Say(text);
}

// Clearing the price and grade blocks Sell, and the id of -1 stops RetMsgBox if a question is
// still open.
void CNTradeMerchantHorse2Dlg::Reset() {
    Say(GetTxtFromMgr(5060));
    if (m_pDetails) m_pDetails->SetText("");
    if (m_pSummon) m_pSummon->m_bShow = false;
    m_siSummon = -1;
    m_siPrice = 0;
    m_siGrade = 0;
}

void CNTradeMerchantHorse2Dlg::OnEvent(SI32, SI32 controlId) {
    if (controlId == 0 || controlId == ID_CLOSE) DeleteDialog();
    else if (controlId == ID_SELL) Sell();
}

void CNTradeMerchantHorse2Dlg::Sell() {
    cltCommonLogic* c = ClientLogic();
    cltPersonInfo* person = Person();
    if (!c || !person || m_siPrice <= 0 || m_siGrade < kMinSellGrade) return;
    // The sale may fill the purse exactly to kMaxMoney but not beyond. With 100 below the limit, a
    // price of 100 passes and 101 ends the call silently.
    if (person->clIP.siMoney + m_siPrice > kMaxMoney) return;
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, kSellQuestion, {m_siPrice})) return;
    sMsgBox box{};
    // Message number 0 is the one RetMsgBox accepts.
    box.Set(this, kSellCaption, text, 1, 0);
    DialogHost().PushMsgBox(&box, nullptr, 0);
}

void CNTradeMerchantHorse2Dlg::RetMsgBox(bool ok, SI16 msgNumber, UI8*, SI16) {
    cltCommonLogic* c = ClientLogic();
    cltPersonInfo* person = Person();
    cltCharClient* me = questdialogs::Me(c);
    // Id 0 would find a free record.
    if (!ok || msgNumber != 0 || !c || !person || !me || m_siSummon <= 0) return;
    // The summon is looked up afresh by id because the record may have changed while the box was
    // open; if it is gone, nothing is sent.
    const sSummon* s = person->clSummonInfo.FindById(m_siSummon);
    if (!s) return;
    sRequest_SummonSell sell{};
    sell.siCharUnique = static_cast<SI16>(me->GetCharUnique());
    sell.siSummonID = s->siSummonID;
    // Grade and price are the stored values the question was based on, sent along with the id.
    sell.siGrade = m_siGrade;
    sell.siPrice = m_siPrice;
    DialogHost().SendRequest<GAMEMSG_REQUEST_SUMMONTRADE_SELL>(sell);
}
