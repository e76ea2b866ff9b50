#pragma once
// The client in game with the mall family registered over the recording doubles: texts "t<n>" (the
// level limit's carries its mark), the window's layout, the mall answers given to the item-mall
// block's handlers, and a recording web opener.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "handlers/ItemMallHandlers.h"
#include "interface/CInterfaceMgr.h"
#include "platform/UrlOpener.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/mall/MallLayouts.h"

namespace malltest {

class MallFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMallDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        WriteNewItemMallLayout();
        WriteMallTexts();
        client->LoadTexts();
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        urls = opener.get();
        platform::InstallUrlOpener(std::move(opener));
        client->uiServiceArea = ConstServiceArea_Korea;
    }
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        ActionFixture::TearDown();
    }

    static void WriteMallTexts() {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {5614, 8386, 8387, 8891, 4314, 7548, 6063, 6071, 10055, 6077, 5945, 5946, 5947, 5948, 5949, 5950,
                        5951, 5952, 6127, 3877, 3728, 3878, 3874, 836, 6110, 3889, 6111, 6109, 10053})
            text(key, std::string("t").append(std::to_string(key)));
        text(8889, "from #level#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
    }

    CNNewItemMallDlg* Open() {
        client->CreateInterface(CNNewItemMallDlg::kIndex, false);
        return client->GetDialogAs<CNNewItemMallDlg>(CNNewItemMallDlg::kIndex);
    }
    template <class Dialog>
    Dialog* Open() {
        client->CreateInterface(Dialog::kIndex, false);
        return client->GetDialogAs<Dialog>(Dialog::kIndex);
    }
    // Texts by number, every edition's column the same, read as the fixture's texts are read.
    void LoadTextTable(std::initializer_list<std::pair<int, std::string>> rows) {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (const auto& [key, t] : rows)
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        client->LoadTexts();
        client->uiServiceArea = area;
    }
    // The kind set of the hero and the raccoon, read from the plain text files; null when it fails.
    cltKindInfoSet* LoadHeroAndRaccoon() {
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_RACCOON\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tKIND_HERO\t0\t0\t1\nKIND_RACCOON\tKIND_RACCOON\t0\t0\t1\n");
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
        client->uiServiceArea = area;
        return kinds;
    }
    // The whole messages sent of the type, header first.
    std::vector<std::vector<UI8>> Sent(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    void Pump() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    void Dispatch(UI16 type, const testsupport::Bytes& body) {
        for (const sClientHandlerRow& row : ItemMallHandlerRows())
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        const std::vector<UI8> bytes = testsupport::Message(type, body);
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // A product of up to three items, a price and a name.
    static sItemMallProduct Product(SI32 key, std::initializer_list<SI32> uniques, SI32 price = 100) {
        sItemMallProduct p;
        p.Init();
        SI32 i = 0;
        for (SI32 u : uniques) p.clItem[i++].InitUnique(u);
        p.siProductKey = key;
        p.siPrice = price;
        p.siImageUnique = uniques.size() ? *uniques.begin() : 0;
        const std::string name = "P" + std::to_string(key);
        std::snprintf(p.szName, sizeof p.szName, "%s", name.c_str());
        return p;
    }
    template <class T>
    static T At(const std::vector<UI8>& message, size_t bodyOffset) {
        T v{};
        if (message.size() >= kPacketHeaderSize + bodyOffset + sizeof v)
            std::memcpy(&v, message.data() + kPacketHeaderSize + bodyOffset, sizeof v);
        return v;
    }

    platform::RecordingUrlOpener* urls = nullptr;
};

}  // namespace malltest
