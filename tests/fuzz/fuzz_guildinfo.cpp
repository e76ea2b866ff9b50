// The guild info, member, dungeon and MVP windows' answers from any bytes: the first input byte picks
// the reader (0: the guild list 2913, 1: the member list 2947, 2: the dungeon applicants 2941, 3: the
// dungeon list 2945, 4: the MVP ranking 7304, 5: the villages 2949), the rest is the body of any
// length. Names need not be ended.
#include <cstdint>
#include <cstring>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"

// Hands the input straight to the guild dialogs' body readers, with no packet built and no
// dispatcher in between. The client and its dialogs are built on the first input and kept for the
// whole process, so state that a reader leaves in a dialog can meet the next input. No result is
// checked here: an input fails only by crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static cltClient* client = [] {
        platform::SetErrorEcho(false);
        RegisterClientProgram();
        g_Graphics.InitMemory(800, 600, PIXELFORMAT_565);
        auto* c = new cltClient();
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(c);
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        chars->SetForeignChar(PLAYER_CHAR_ID, new cltCharClient());
        chars->GetIDManager()->AddChar(PLAYER_CHAR_ID, 1, true, false);
        c->InitNetwork();
        // Five dialogs cover the six readers, since CNGuildInfoDlg takes both the guild list and
        // the villages.
        for (SI16 index : {CNGuildInfoDlg::kIndex, CNGuildMemberDlg::kIndex, CNGuildDungeonDlg::kIndex,
                           CNGuildDungeonApplyDlg::kIndex, CNBlackArmyMVPDlg::kIndex})
            c->CreateInterface(index, false);
        return c;
    }();
    if (size < 1) return 0;
    const UI8* body = data + 1;
    // A one-byte input gives length 0 with body one past the end, so a reader must not touch body
    // then.
    const UI32 length = static_cast<UI32>(size - 1);
    // A dialog that is missing or of another type casts to null, and its case then does nothing
    // instead of failing.
    auto* info = dynamic_cast<CNGuildInfoDlg*>(client->GetDialog(CNGuildInfoDlg::kIndex));
    auto* members = dynamic_cast<CNGuildMemberDlg*>(client->GetDialog(CNGuildMemberDlg::kIndex));
    auto* dungeons = dynamic_cast<CNGuildDungeonDlg*>(client->GetDialog(CNGuildDungeonDlg::kIndex));
    auto* apply = dynamic_cast<CNGuildDungeonApplyDlg*>(client->GetDialog(CNGuildDungeonApplyDlg::kIndex));
    auto* mvp = dynamic_cast<CNBlackArmyMVPDlg*>(client->GetDialog(CNBlackArmyMVPDlg::kIndex));
    // The modulo gives every byte value a reader: 13 % 6 = 1 picks the member list.
    switch (data[0] % 6) {
        case 0:
            if (info) info->SetGuildList(body, length);
            break;
        case 1:
            if (members) members->SetMemberList(body, length);
            break;
        case 2:
            if (apply) apply->SetStatus(body, length);
            break;
        case 3:
            if (dungeons) {
                dungeons->SetList(body, length);
                // Runs straight after SetList so that it meets whatever list the input just left.
                dungeons->ShowReward();
            }
            break;
        case 4:
            if (mvp) {
                // SetRanking takes separate fields, so the bytes go through a local struct that
                // lives only until this block ends.
                const sBlackArmyMVPAnswer ranking = ReadBody<sBlackArmyMVPAnswer>(body, length);
                mvp->SetRanking(ranking.siPosition, ranking.siScore, ranking.szName);
            }
            break;
        default:
            if (info) info->SetVillageList(body, length);
            break;
    }
    // Takes the recorded errors after each input so they don't pile up over a long run.
    platform::TakeRecordedErrors();
    return 0;
}
