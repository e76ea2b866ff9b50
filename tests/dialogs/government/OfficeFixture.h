#pragma once
// The government fixture with the defence, finance and works offices' layouts and texts, their
// sounds registered and the local clock fixed.
#include <string>
#include <vector>

#include "common/records/cltNameValueTable.h"
#include "platform/SystemTime.h"
#include "tests/dialogs/government/GovernmentFixture.h"
#include "tests/dialogs/government/OfficeLayouts.h"
#include "tests/support/FakeQuestQueries.h"

namespace governmenttest {

class OfficeFixture : public GovernmentFixture {
protected:
    static constexpr SI32 kByungzoSound = 61, kIzoSound = 62, kGongzoSound = 63;
    // 2026-03-10 00:00, a Tuesday.
    static constexpr platform::SYSTEMTIME kNow{2026, 3, 2, 10, 0, 0, 0, 0};

    void SetUp() override {
        platform::SetFakeLocalTime(kNow);
        GovernmentFixture::SetUp();
        WriteOfficeLayouts();
        auto* names = MainManager<cltNameValueTable>(client);
        names->Add("SOUND_EFFECT_BYUNGZO", kByungzoSound);
        names->Add("SOUND_EFFECT_IZO", kIzoSound);
        names->Add("SOUND_EFFECT_GONGZO", kGongzoSound);
    }
    void TearDown() override {
        GovernmentFixture::TearDown();
        platform::ClearFakeLocalTime();
    }
    std::string ExtraTexts() const override {
        std::string rows;
        auto text = [&rows](int key, const std::string& t) {
            rows += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {2053, 2054, 2055, 2056, 2060, 2061, 6368, 6369, 6373, 6374, 6493, 8664, 8665, 4115, 4116,
                        4117, 4118, 4119, 4120, 8246, 8247, 8248, 8249})
            text(key, "t" + std::to_string(key));
        text(2049, "%s works %d");
        text(2050, "gongzo %s");
        text(2052, "%d free");
        text(2059, "%s izo %d");
        text(2067, "izo %s");
        text(2108, "%s war %d");
        text(2109, "byungzo %s");
        text(3808, "%d-%d-%d %dh");
        return rows;
    }
    // The quest clear conditions the own character asks about while the fake lives.
    static void RecordConditions(testsupport::FakeQuestQueries& quests, std::vector<SI32>& conditions) {
        quests.isQuestGoing = [&conditions](SI32, SI32 kind, cltQuestGoing*) {
            conditions.push_back(kind);
            return false;
        };
    }
    // A dialog of the table opened with the player's rank.
    template <class T>
    T* OpenAs(SI16 index, UI8 rank) {
        SetRank(rank);
        client->CreateInterface(index, false);
        return client->GetDialogAs<T>(index);
    }
    void Close(SI16 index) {
        if (CDialogBase* d = client->GetDialog(index)) d->DeleteDialog();
        EndPass();
        ClearSent();
    }
    // The message with its last bytes cut off.
    void DispatchShort(const MsgBuilder& m, size_t cut = 1) {
        std::vector<UI8> bytes = m.Bytes();
        bytes.resize(bytes.size() - cut);
        SetPacketSize(bytes.data(), static_cast<UI16>(bytes.size()));
        client->InBufferMessageOperation(bytes.data(), 1);
    }
};

}  // namespace governmenttest
