// The NPC-group list and group files, the NPC position answer (5207) for the residents pages, and
// the village page's answers (the rankings 7201, a village's text 5122 and its information 5128,
// through the client's handlers into the main book's page), from memory, the first byte choosing
// which: whatever the bytes, the names are at most 99 characters, a manager loading the bytes as a
// group file keeps at most five kinds per group and answers its lookups within their bounds, the
// answer's places are the nonzero bytes its body holds, and the village list holds at most one row
// per village.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/cltClient.h"
#include "handlers/TradeHandlers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5100StructureBodies.h"
#include "common/protocol/Msg5100VillagePage.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/systems/cltNPCGroupManager.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"

namespace {

// Every file is the bytes; the list names the group "g" twice.
class BytesWorld : public cltNPCGroupWorld {
public:
    std::string bytes;
    bool ReadFile(const char* path, std::string& out) override {
        out = std::string(path).find("NPCGroupList") != std::string::npos ? "h\nh\nh\nh\nh\ng\ng\n" : bytes;
        return true;
    }
    void Report(const char*, const char*) override {}
    void Box(const char*, const char*) override {}
    bool FindName(const char* name, SI32& value) override {
        value = static_cast<SI32>(name[0]);
        return name[0] == 'K';
    }
    SI32 CloneOf(SI32, SI32) override { return 0; }
    const char* MapName(SI32) override { return "m"; }
    bool AreaName(SI32, SI32, SI32, char*, SI32) override { return false; }
};

// A client as the program registers it, with villages and the main book built.
CNVillageinfoDlg* VillagePage(cltClient*& client) {
    static cltClient* c = [] {
        RegisterClientProgram();
        auto* made = new cltClient();
        made->InitNetwork();
        made->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        auto* villages = made->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        for (SI32 v = 1; v < MAX_VILLAGE_NUMBER; v += 2) villages->AddVillage(v, "v", v, v, 0, 0, false, false);
        made->CreateInterface(CNInfoParentDlg::kMainIndex, false);
        return made;
    }();
    client = c;
    auto* book = dynamic_cast<CNInfoParentDlg*>(c->GetDialog(CNInfoParentDlg::kMainIndex));
    return book ? dynamic_cast<CNVillageinfoDlg*>(book->GetPage(CNInfoParentDlg::TAB_VILLAGE)) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (platform::SetErrorEcho(false), true);
    (void)quiet;
    if (size < 1) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 6) {
        case 3:
        case 4:
        case 5: {
            // the type's handler, as the game link's pass hands it the message
            constexpr UI16 kTypes[] = {GAMEMSG_RESPONSE_SIEGE_INFO, GAMEMSG_RESPONSE_VILLAGEPAGETEXT,
                                       GAMEMSG_RESPONSE_VILLAGEDETAIL};
            if (bytes.size() + kPacketHeaderSize > kMaxRingMsgSize) break;
            cltClient* client = nullptr;
            CNVillageinfoDlg* page = VillagePage(client);
            if (!page) __builtin_trap();
            const UI16 type = kTypes[data[0] % 6 - 3];
            std::vector<UI8> msg(bytes.size() + kPacketHeaderSize);
            SetPacketSize(msg.data(), static_cast<UI16>(msg.size()));
            std::memcpy(msg.data() + 3, &type, sizeof type);
            std::memcpy(msg.data() + kPacketHeaderSize, bytes.data(), bytes.size());
            client->InBufferMessageOperation(msg.data(), 1);
            if (page->GetVillageList()->GetRowCount() > CNVillageinfoDlg::kRows) __builtin_trap();
            sVillageRanking ranking;
            const bool read = CNVillageinfoDlg::ReadRanking(reinterpret_cast<const UI8*>(bytes.data()),
                                                           static_cast<UI32>(bytes.size()), ranking);
            if (read && bytes.size() < sizeof(SI16)) __builtin_trap();
            break;
        }
        case 2: {
            if (bytes.size() > kMsgDataCapacity) break;
            const cltMsg msg(5207, static_cast<UI32>(bytes.size()), bytes.data());
            const std::vector<UI8> places = ReadNPCPlaces(msg.Bytes());
            if (places.size() + 4 > bytes.size() && !places.empty()) __builtin_trap();
            for (UI8 p : places)
                if (p == 0) __builtin_trap();
            break;
        }
        case 0:
            for (const std::string& name : ParseNPCGroupList(bytes))
                if (name.size() > 99) __builtin_trap();
            break;
        default: {
            const sNPCGroupFile file = ParseNPCGroupFile(bytes);
            for (const auto& k : file.kinds)
                if (k.name.empty() || k.name.size() > 99) __builtin_trap();
            static BytesWorld world;
            world.bytes = bytes;
            auto groups = std::make_unique<cltNPCGroupManagerServer>(nullptr, &world);
            groups->LoadGroups();
            for (SI32 i = 1; i <= 2; ++i)
                if (const cltNPCGroup* g = groups->GetGroup(i); g && (g->siKindCount < 0 || g->siKindCount > 5))
                    __builtin_trap();
            SI32 kinds[3] = {};
            if (groups->CollectKindsByLevel(-2147483647, 2147483647, kinds, 3) > 3) __builtin_trap();
            sNPCGroupEntry places[1];
            if (groups->GetNPCGroupList('K', places, 1) > 1) __builtin_trap();
            char text[16];
            groups->GetKindPlacesText('K', text, sizeof text);
            if (std::char_traits<char>::length(text) >= sizeof text) __builtin_trap();
            break;
        }
    }
    platform::TakeRecordedErrors();
    return 0;
}
