// The charge pages of every edition and window, through a recording web opener; the Japanese
// edition asks the server with the account and the kept login password and opens its answer.
#include <gtest/gtest.h>

#include <string>

#include "NLib/ServiceArea.h"
#include "dialogs/mall/itemmall/ChargePages.h"
#include "graphics/CWebPageDlg.h"
#include "tests/dialogs/mall/MallFixture.h"

namespace malltest {
namespace {

using testsupport::Bytes;

class ChargePagesTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        sChargePageHosts& h = ChargePageHosts();
        h = {"https://cn.example/", "https://qzt.example", "https://usa.example/", "https://eu.example/",
             "https://maker.example/", "https://partner.example/coins"};
    }
    void TearDown() override {
        ChargePageHosts() = {};
        MallFixture::TearDown();
    }
    std::string Opened(UI32 area, eChargeWindow window, const char* account = "player") {
        client->uiServiceArea = area;
        std::snprintf(client->szAccount, sizeof client->szAccount, "%s", account);
        urls->opened.clear();
        OpenChargePage(*client, window);
        return urls->opened.empty() ? "" : urls->opened.back();
    }
};

TEST_F(ChargePagesTest, EachEditionAndWindowOpensItsPage) {
    const std::string china = "https://cn.example/AccountManage/AddCostIdx.aspx";
    const std::string qzt = "https://qzt.example/";
    const std::string usa = "https://usa.example/payment/PaymentProcess.qzt";
    const std::string europe = "https://eu.example/index.asp";
    const std::string maker = "https://maker.example/fillup/payment_option.asp?site_code=solmarin";
    struct sCase {
        UI32 area;
        std::string mall, buy, present, result;
    } cases[] = {
        {ConstServiceArea_Korea, "", "", "", ""},
        {ConstServiceArea_China, china, china, china, china},
        {ConstServiceArea_QZTChina, qzt, qzt, qzt, qzt},
        {ConstServiceArea_Taiwan, "", maker, maker, maker},
        {ConstServiceArea_USA, usa, usa, maker, usa},
        {ConstServiceArea_Europe, europe, europe, europe, europe},
        {ConstServiceArea_English, maker, maker, maker, maker},
        {0, "", maker, maker, maker},
    };
    for (const sCase& c : cases) {
        EXPECT_EQ(Opened(c.area, eChargeWindow::Mall), c.mall) << c.area;
        EXPECT_EQ(Opened(c.area, eChargeWindow::Buy), c.buy) << c.area;
        EXPECT_EQ(Opened(c.area, eChargeWindow::Present), c.present) << c.area;
        EXPECT_EQ(Opened(c.area, eChargeWindow::Result), c.result) << c.area;
    }
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ChargePagesTest, AnEnglishAccountHoldingTheMarkAnywhereIsAPartnersOne) {
    for (const char* account : {"@qzname", "name@qz", "a@qzb"})
        EXPECT_EQ(Opened(ConstServiceArea_English, eChargeWindow::Buy, account), "https://partner.example/coins")
            << account;
    EXPECT_EQ(Opened(ConstServiceArea_English, eChargeWindow::Buy, "name@q"),
              "https://maker.example/fillup/payment_option.asp?site_code=solmarin");
    // an edition without its host opens nothing
    ChargePageHosts().strMaker.clear();
    EXPECT_EQ(Opened(ConstServiceArea_English, eChargeWindow::Mall, "plain"), "");
}

TEST_F(ChargePagesTest, TheJapaneseEditionAsksTheServerAndOpensOnlyItsWebAnswer) {
    std::snprintf(client->szChargePassword, sizeof client->szChargePassword, "%s", "pw123");
    EXPECT_EQ(Opened(ConstServiceArea_Japan, eChargeWindow::Mall, "jpuser"), "");
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent[0];
    ASSERT_EQ(m.size(), 153u);
    EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_REQUEST_CHANNELINGPAGE);
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 5), "jpuser");
    EXPECT_STREQ(reinterpret_cast<const char*>(m.data() + 25), "pw123");
    for (size_t i = 25 + 5; i < m.size(); ++i) EXPECT_EQ(m[i], 0) << i;  // zero-padded

    const char page[] = "https://jp.example/charge";
    Dispatch(GAMEMSG_RESPONSE_OPENWEBPAGE, Bytes().Raw(page, sizeof page));
    EXPECT_STREQ(g_WebPageDlg.GetAddress(), page);
    EXPECT_EQ(g_WebPageDlg.GetRect().width, 818);
    EXPECT_EQ(g_WebPageDlg.GetRect().height, 600);
}

}  // namespace
}  // namespace malltest
