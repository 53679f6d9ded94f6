/*
 * Tests how orders placed with the host are paid when its answers arrive, and how stored arrays
 * are written and read. InitScript and Service sit on one camera, and an answer does not say which
 * of them asked, so each must pay its own orders alone. Enter replaces the scene and both bridges,
 * so a reference taken before it is stale afterwards. The pending order, the gems and the coins
 * outlast the scene.
 */
#include "shell/bridge/init_script.h"
#include "shell/bridge/service.h"
#include "shell/state/player_prefs_extend.h"
#include "shell/state/wallet.h"
#include "tests/support/engine_test.h"

namespace playhouse {
namespace {

using testing::ElementsAre;

class Bridges : public EngineTest {
protected:
    Bridges() {
        for (const char* hub : {"menu", "menu2"}) Scenes().Add(hub, [](Node scene) { scene.MainCamera(); });
    }

    /// A scene whose camera has both, as the hub's has.
    void Enter(const std::string& scene) {
        Show(
            [this](Node) {
                const Node camera = MainCamera()->object();
                init = camera.Add<InitScript>();
                service = camera.Add<Service>();
            },
            scene);
    }

    void Answer(std::string method, std::string text) {
        app.Answer(std::move(method), std::move(text));
        Frames(1);
    }

    Ref<Bridge> init;
    Ref<Service> service;
};

TEST_F(Bridges, EachRewardIsPaidOnceAndOutlivesItsScene) {
    struct Row {
        bool byService, video;
        int order, gems, coins;
    };
    // The same number means different things to the two bridges: video 13 pays nothing through
    // InitScript and 100 gems through Service. Rows of zeros are orders that must leave the wallet
    // alone.
    constexpr Row kRows[] = {
        {false, true, 1, 10, 0},    {false, true, 2, 0, 0},   {false, true, 13, 0, 0},
        {true, true, 11, 0, 500},   {true, true, 13, 100, 0}, {true, true, 1, 0, 0},
        {false, false, 1, 0, 5000}, {true, false, 1, 88, 0},  {true, false, 2, 0, 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(&row - kRows);
        Gems.Set(7);
        GlobalValue::Coin.Set(3);
        Enter("Asking");
        Bridge& bridge = row.byService ? *service : *init;
        row.video ? bridge.CallVideo(VideoOrder{row.order}) : bridge.CallComment(CommentOrder{row.order});

        Enter("HomeScene");
        const std::string answer = row.video ? "GetVideoCallback" : "GetCmCallback";
        Answer(answer, "false");
        EXPECT_EQ(Gems.Get(), 7);
        // The refusal above leaves the order waiting, so this answer pays it, spaces and capitals
        // notwithstanding. The next one finds nothing left to pay.
        Answer(answer, " TRUE ");
        Answer(answer, "true");

        Enter("Afterwards");
        EXPECT_EQ(Prefs().GetInt("Gems"), 7 + row.gems);
        EXPECT_EQ(Prefs().GetInt("Coin"), 3 + row.coins);
    }
}

TEST_F(Bridges, AGamesOrderRunsThroughItsOwnBridgeAndWaitsForItsTarget) {
    Enter("Test");
    for (const int number : {4, 5, 6, 7, 8, 12, 14, 22, 23, 24, 25}) {
        SCOPED_TRACE(number);
        const VideoOrder order{number};
        bool targetIsThere = false;
        int paid = 0;
        // Returns false until the target is there, which keeps the order pending. The count goes
        // up only after that, so 1 means a single payment over both answers.
        Shared<GameHooks>().videoEffects = {{order, [&](Object&) { return targetIsThere && ++paid; }}};
        Bridge& own = number <= 8 ? *init : *service;
        Bridge& other = number <= 8 ? *service : *init;

        own.CallVideo(order);
        // The bridge that does not own the order must take no note of it, or one answer could be
        // acted on twice.
        other.CallVideo(order);
        Answer("GetVideoCallback", "true");
        EXPECT_EQ(own.orders().order_num1, order);
        EXPECT_EQ(other.orders().order_num1, VideoOrder::None);

        targetIsThere = true;
        Answer("GetVideoCallback", "true");
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(own.orders().order_num1, VideoOrder::None);
    }
}

TEST_F(Bridges, AnUnreadableAnswerChangesNothing) {
    Enter("Test");
    init->CallVideo(VideoOrder::TenGems);
    Answer("GetValueOfVideoCallback", " 1");
    Answer("GetValueOfVideoCallback", "none");
    Answer("GetVideoCallback", "yes");
    EXPECT_THAT(Logs().TakeFaults(), testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(GlobalValue::VideosOffered());
    EXPECT_EQ(init->orders().order_num1, VideoOrder::TenGems);
    EXPECT_EQ(Gems.Get(), 0);
}

TEST_F(Bridges, GameExitLeavesAGameHomeForTheHubOfTheStoredUIType) {
    struct Row {
        std::string home, kept;
        int uiType;
        std::string after;
    };
    // A type without a hub of its own leads to the first, rather than nowhere.
    for (const Row& row : std::vector<Row>{{"MainScene", "DATA_MANAGER", 2, "menu2"},
                                           {"MainScene", "DATA_MANAGER", 3, "menu"},
                                           {"TattooHomeScene", "TattooAdsManager", 1, "menu"},
                                           {"TattooHomeScene", "TattooAdsManager", 0, "menu"},
                                           {"FingerMainScene", "FigerAdsManager", 2, "menu2"},
                                           {"Gameplay", "Transition", 1, "Gameplay"}}) {
        Enter(row.home);
        const Ref<Object> kept = Objects().root().AddChild(row.kept);
        kept->KeepAcrossScenes();
        GlobalValue::UITpyeAppear.Set(row.uiType);
        service->GameExit();
        Frames(2);
        EXPECT_EQ(Scenes().active(), row.after);
        // Leaving a game's home destroys the kept object, though it was marked to survive scenes.
        // In the last row Gameplay is no home, so scene and object both stay, and the test removes
        // the object itself.
        EXPECT_EQ(static_cast<bool>(kept), row.after == row.home) << row.home;
        if (kept) kept->DestroyNow();
    }
}

TEST_F(Bridges, OnlySlushyPlayScenesAskForInterstitialsAndAboutHalfTheTime) {
    for (int visit = 0; visit < 20; ++visit) Enter("HomeScene");
    EXPECT_EQ(std::ranges::count(host.calls, "show_Inter_Ad"), 0);
    for (int visit = 0; visit < 200; ++visit) Enter("MakeIce");
    // Accepts 75 to 125. At an even chance the standard deviation is about 7, so chance alone
    // seldom fails this.
    EXPECT_NEAR(std::ranges::count(host.calls, "show_Inter_Ad"), 100, 25);
}

using ArrayCodec = EngineTest;

TEST_F(ArrayCodec, KeepsItsStoredForms) {
    using namespace PlayerPrefsExtend;
    // An absent key yields the default 4 repeated twice, and reading it must not store anything.
    EXPECT_THAT(GetIntArray("key", 4, 2), ElementsAre(4, 4));
    EXPECT_FALSE(Prefs().Has("key"));

    SetIntArray("key", {3, 0, -2});
    // An empty array is refused, and the text stored before it stays.
    EXPECT_FALSE(SetIntArray("key", {}));
    EXPECT_EQ(Prefs().GetString("key"), "3|0|-2");
    EXPECT_EQ(GetVector3("key"), glm::vec3(3, 0, -2));

    SetBoolArray("key", {true, false});
    EXPECT_EQ(Prefs().GetString("key"), "True|False");
    Prefs().SetString("key", "true| FALSE ");
    EXPECT_THAT(GetBoolArray("key"), ElementsAre(true, false));

    Prefs().SetString("key", "a\n\nb");
    EXPECT_THAT(GetStringArray("key"), ElementsAre("a", "", "b"));

    // An empty element, a letter, and a number one above the largest 32-bit int all throw, whereas
    // a missing key gives defaults.
    for (const char* damaged : {"1||2", "1|x", "2147483648"}) {
        Prefs().SetString("key", damaged);
        EXPECT_THROW(GetIntArray("key"), FormatError) << damaged;
    }
}

}  // namespace
}  // namespace playhouse
