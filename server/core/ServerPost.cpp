// The server's system post: a text, an item and money to a person, by person id or by name, each a
// post of its own without fee on the current game date; and the recommend-reward table's gifts.
#include "NLib/Managers.h"
#include "common/protocol/DbMsg1800PostOffice.h"
#include "common/systems/cltServerRewardTables.h"
#include "platform/CodePage.h"
#include "server/core/cltServer.h"

namespace {

struct sReceiver {
    SI32 siPersonID;
    const char* pszName;  // 20-byte name record, or null
};

void SendSystemPost(cltServer& server, sReceiver to, const cltItem* item, bool postItem, const char* text, SI64 money) {
    if (text && text[0]) {
        sDBRequest_PostOffice_SendMsg post;
        post.siReceiverPersonID = to.siPersonID;
        CopyPostText(post.szReceiver, sizeof post.szReceiver, to.pszName, kPostName);
        // a text longer than the field is cut between characters
        const size_t n = platform::SafeCutLength(text, strnlen(text, sizeof post.szText), sizeof post.szText - 1);
        std::memcpy(post.szText, text, n);
        post.clDate = server.clDate;
        server.SendDBMsg(0, &post, sizeof post);
    }
    if (item && postItem) {
        const sDBRequest_PostOfficeSendItem post(0, to.siPersonID, to.pszName, item, server.clDate);
        server.SendDBMsg(0, &post, sizeof post);
    }
    if (money > 0) {
        sDBRequest_PostOffice_SendMoney post;
        post.siReceiverPersonID = to.siPersonID;
        CopyPostText(post.szReceiver, sizeof post.szReceiver, to.pszName, kPostName);
        post.siMoney = money;
        post.clDate = server.clDate;
        server.SendDBMsg(0, &post, sizeof post);
    }
}

}  // namespace

void cltServer::SendItemByPost(SI32 personId, const cltItem* item, const char* text, SI64 money) {
    if (personId <= 0) return;
    SendSystemPost(*this, {personId, nullptr}, item, item && item->GetItemNum() > 0, text, money);
}

void cltServer::SendItemByPostToName(const char* name, const cltItem* item, const char* text, SI64 money) {
    if (!name || !name[0]) return;
    SendSystemPost(*this, {0, name}, item, item != nullptr, text, money);
}

SI32 cltServer::GiveRecommendReward(SI32 personId, SI32 level, const char* name) {
    const cltServerRewardTables* rewards = MainManager<cltServerRewardTables>(this);
    return rewards ? rewards->clRecommend.Give(personId, level, name) : 0;
}
