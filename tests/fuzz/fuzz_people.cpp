// The king election, personal info and low-level list dialogs from any bytes: the first input byte
// picks the body (0: the candidate table of 6221, 1: the count's start 6231, 2: the counts 6232, 3: a
// profile of 274 as its handler hands it on, 4: the entries of 7613), the rest is the body of any
// length. Each body is followed by a few action passes and the count's figures.
#include <cstdint>
#include <cstring>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg0100Connection.h"
#include "dialogs/social/people/CNLowLevelDlg.h"
#include "dialogs/social/people/CNPersonalInfoDlg.h"
#include "dialogs/social/people/CNVoteKingDlg.h"
#include "graphics/CGraphics.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "programs/vardun/ClientRoot.h"

namespace {

// The bytes from an offset into a record, zeros past the body's end.
template <class T>
void Take(const UI8* body, UI32 length, UI32 at, T& out) {
    // Zeroing first settles partial reads: a four-byte field at 404 in a body of 406 bytes gets
    // two body bytes and then two zeros.
    std::memset(static_cast<void*>(&out), 0, sizeof out);
    // Both values are unsigned, so length - at would wrap to a huge count if at were past the end;
    // the test also keeps an empty body from being read.
    if (at < length) std::memcpy(static_cast<void*>(&out), body + at, std::min<size_t>(sizeof out, length - at));
}

// Take for character arrays: the last element is overwritten with zero, so at most N - 1
// characters survive and the text is ended even when the body fills the whole field.
template <size_t N>
void Text(const UI8* body, UI32 length, UI32 at, char (&out)[N]) {
    Take(body, length, at, out);
    out[N - 1] = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the whole run, so dialogs and client fields set by one
    // input are still there for the next.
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
        return c;
    }();
    if (size < 1) return 0;
    const UI8* body = data + 1;
    const UI32 length = static_cast<UI32>(size - 1);
    switch (data[0] % 5) {
        case 0:
            if (auto* ballot = client->OpenDialogAs<CNVoteKingDlg>(CNVoteKingDlg::kIndex)) ballot->SetCandidates(body, length);
            break;
        case 1: {
            // The names are copied with Take, not Text, so a 20-byte name may arrive without an
            // end. The count, total and scale are passed on unclamped as well.
            char names[MAX_VOTEKING_CANDIDATE][20];
            Take(body, length, 0, names);
            UI8 count = 0;
            SI32 total = 0, scale = 0;
            Take(body, length, 400, count);
            Take(body, length, 404, total);
            Take(body, length, 408, scale);
            if (auto* status = client->OpenDialogAs<CNVoteStatusDlg>(CNVoteStatusDlg::kIndex))
                status->Start(names, total, count, scale);
            break;
        }
        case 2: {
            SI32 counts[MAX_VOTEKING_CANDIDATE];
            Take(body, length, 0, counts);
            // Only whole values are announced: a body of 10 bytes gives a count of 2, although the
            // third element already holds the two leftover bytes. An empty body gives 0. No Start
            // comes first in this branch.
            if (auto* status = client->OpenDialogAs<CNVoteStatusDlg>(CNVoteStatusDlg::kIndex))
                status->SetCounts(counts, static_cast<SI32>(std::min<UI32>(length / 4, MAX_VOTEKING_CANDIDATE)));
            break;
        }
        case 3: {
            // The offsets are this target's own packing of the view. Every text goes through Text,
            // so SetInfo gets ended strings, while the numbers keep any value.
            sPersonalInfoView v{};
            Text(body, length, 0, v.szName);
            Text(body, length, 20, v.szGuild);
            Text(body, length, 40, v.szText2);
            Text(body, length, 70, v.szText96);
            Text(body, length, 200, v.szText232);
            Text(body, length, 220, v.szText256);
            Take(body, length, 240, v.siLevel);
            Take(body, length, 244, v.siValue72);
            Take(body, length, 248, v.siValue74);
            Take(body, length, 252, v.siValue76);
            Take(body, length, 256, v.siValue80);
            Take(body, length, 260, v.siValue84);
            Take(body, length, 264, v.siValue88);
            Take(body, length, 268, v.siValue92);
            Take(body, length, 272, v.siValue224);
            Take(body, length, 276, v.siValue252);
            Take(body, length, 280, v.siValue272);
            // One bit out of eight, chosen by the byte that is also the name's first: 'A' is 65,
            // 65 % 8 is 1, so the area becomes 2. It is set before SetInfo runs and stays on the
            // shared client.
            client->uiServiceArea = length > 0 ? (1u << (body[0] % 8)) : 1u;
            if (auto* info = client->OpenDialogAs<CNPersonalInfoDlg>(CNPersonalInfoDlg::kIndex)) info->SetInfo(v);
            break;
        }
        default: {
            // Created only when absent, so a later list goes into the same dialog over what an
            // earlier one left.
            if (!client->GetDialog(CNLowLevelDlg::kIndex)) client->CreateInterface(CNLowLevelDlg::kIndex, false);
            if (auto* list = client->GetDialogAs<CNLowLevelDlg>(CNLowLevelDlg::kIndex)) list->SetList(body, length);
            break;
        }
    }
    // Whichever of the two dialogs exists is run, even if this input's body went to another one.
    for (SI16 index : {CNVoteStatusDlg::kIndex, CNLowLevelDlg::kIndex}) {
        CDialogBase* dialog = client->GetDialog(index);
        for (int i = 0; dialog && i < 3; ++i) dialog->Action();
    }
    if (auto* status = dynamic_cast<CNVoteStatusDlg*>(client->GetDialog(CNVoteStatusDlg::kIndex))) {
        CNVoteStatusDlg::sFigure figures[MAX_VOTEKING_CANDIDATE];
        status->GetFigures(figures);
        // Runs one step past both ends of the table, so ShowLine also gets -1 and
        // MAX_VOTEKING_CANDIDATE.
        for (SI32 k = -1; k <= MAX_VOTEKING_CANDIDATE; ++k) status->ShowLine(k);
    }
    // Kept after the last use of the dialog pointers fetched above.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    platform::TakeRecordedErrors();
    return 0;
}
