// The game played from a copy of its asset folder with one file broken: missing,
// not JSON, keys of the wrong type, a picture gone, a cut-off PNG or JPEG, a particle
// file that is not one or holds absurd numbers, a sound gone or garbled. The player
// still gets from the title screen to the street and through a few stages, the game
// stays consistent, and the log names the broken file once per load, not every frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "game/app/GameMain.h"
#include "game/core/GameCoreLayer.h"
#include "game/core/GameData.h"
#include "game/core/GameUiLayer.h"
#include "game/robustness/GameInvariants.h"
#include "game/screens/NoOpenMediator.h"
#include "game/screens/StreetMediator.h"
#include "game/stages/beauty/HairMask2Mediator.h"
#include "game/stages/dressup/DressUpListMediator.h"
#include "game/stages/dressup/FriendDressUpMediator.h"
#include "game/stages/dressup/JiaJuListMediator.h"
#include "game/stages/dressup/JiaJuMediator.h"
#include "game/stages/dressup/ManDressUpMediator.h"
#include "game/stages/show/ShowButtonMediator.h"
#include "game/stages/show/ShowMediator.h"
#include "game/toolkit/ListIconMediator.h"
#include "game/toolkit/ListMediator.h"
#include "game/toolkit/ListScroll.h"
#include "game/ui/GameButtonLayer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SdlMixerAudioPlayer.h"
#include "platform/scene/MenuItemImage.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;
using game::GameMain;

// --- ways to break a file ------------------------------------------------------------------------

void removeFile(const fs::path& file) { fs::remove(file); }

void writeText(const fs::path& file, const std::string& text) {
    fs::remove(file);  // a fresh file, never writing through to what it was copied from
    std::ofstream(file, std::ios::binary) << text;
}

void cutInHalf(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

// A JPEG cut off inside its header.
void cutToHeader(const fs::path& file) { fs::resize_file(file, 64); }

// A picture that once hung the game or took all its memory (tests/data/faults/), in place of the file.
std::function<void(const fs::path&)> replaceWithFault(const std::string& fault) {
    return [fault](const fs::path& file) {
        fs::copy_file(std::string(WEDDING_TEST_DATA) + "/faults/" + fault, file,
                      fs::copy_options::overwrite_existing);
    };
}

// Every node of the tree keeps its name but gets keys of the wrong type, and the root
// gains a child that is not a node at all.
void mistypeKeys(const fs::path& file) {
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    std::function<void(nlohmann::json&)> mistype = [&](nlohmann::json& node) {
        node["position"] = "left";
        node["scale"] = "big";
        node["z"] = nlohmann::json::array({1});
        node["opacity"] = "half";
        node["visible"] = "yes";
        for (nlohmann::json& child : node["children"]) mistype(child);
    };
    mistype(scene["root"]);
    scene["root"]["children"].push_back(42);
    writeText(file, scene.dump());
}

// Breaks every file of the folder with that extension, not only the one named.
std::function<void(const fs::path&)> everyFile(const std::string& extension,
                                               std::function<void(const fs::path&)> breakFile) {
    return [extension, breakFile](const fs::path& named) {
        for (const fs::directory_entry& entry : fs::directory_iterator(named.parent_path())) {
            if (entry.path().extension() == extension) breakFile(entry.path());
        }
    };
}

const char* kAbsurdParticles = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>3000000000</integer>
<key>emitterType</key><real>1e300</real>
<key>particleLifespan</key><real>0.000001</real>
<key>duration</key><real>nan</real>
<key>speed</key><real>inf</real>
<key>startParticleSize</key><real>-1e30</real>
<key>angle</key><real>1e38</real>
<key>textureFileName</key><string>../../../../nowhere.png</string>
</dict></plist>)";

struct Breakage {
    const char* name;    // for the test's name
    const char* file;    // the file broken, as the log must name it
    const char* prefix;  // the subsystem that reports it
    std::function<void(const fs::path&)> breakFile;
    bool realAudio = false;  // played through SDL_mixer, which opens the sound files
};

std::ostream& operator<<(std::ostream& out, const Breakage& breakage) { return out << breakage.name; }

const Breakage kBreakages[] = {
    {"MissingStreetScene", "jiejing.csb", "SCENE: ", removeFile},
    {"TitleSceneNotJson", "start.csb",
     "SCENE: ", [](const fs::path& f) { writeText(f, "{\"format\": 1, \"root\": {"); }},
    {"StreetSceneWrongTypes", "jiejing.csb", "SCENE: ", mistypeKeys},
    {"DialogSceneEmpty", "yesno.csb", "SCENE: ", [](const fs::path& f) { writeText(f, ""); }},
    {"NoticeSceneNotJson", "noopen.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "noopen"); }},
    {"StreetPictureMissing", "street3_jiejing.png", "SCENE: ", removeFile},
    {"CurtainPngCutShort", "loading.png", "TEXTURE: ", cutInHalf},
    {"StageBackgroundJpegCutShort", "back_mask.jpg", "TEXTURE: ", cutToHeader},
    {"ConfettiNotAPropertyList", "lipao_android.plist",
     "PARTICLE: ", [](const fs::path& f) { writeText(f, "<plist><dict><key>maxParticles</key><integer>"); }},
    {"ConfettiAbsurdNumbers", "lipao_android.plist",
     "PARTICLE: ", [](const fs::path& f) { writeText(f, kAbsurdParticles); }},
    {"LogoChunkPastTheEnd", "logo.png", "TEXTURE: ", replaceWithFault("bad-chunk-length.png")},
    {"LogoIsAHugeGimpFile", "logo.png", "TEXTURE: ", replaceWithFault("huge-xcf-named-as-png.png")},
    {"LogoIsAZeroWidthGimpFile", "logo.png",
     "TEXTURE: ", replaceWithFault("zero-width-xcf-named-as-png.png")},
    {"NoPictureAtAll", "logo.png", "TEXTURE: ", everyFile(".png", removeFile)},
    {"NoSceneFileReadable", "start.csb",
     "SCENE: ", everyFile(".csb", [](const fs::path& f) { writeText(f, "["); })},
    {"MaskSceneWrongTypes", "mask.csb", "SCENE: ", mistypeKeys},
    {"MaskPanelMissing", "mask_UI.csb", "SCENE: ", removeFile},
    {"MaskLayerPictureMissing", "mask1_kongbai_mask.png", "SCENE: ", removeFile},
    {"MaskPicturePngCutShort", "mask1_mask.png", "IMAGE: ", cutInHalf},
    {"ShowerHeadPictureMissing", "_shower_mask.png", "TEXTURE: ", removeFile},
    {"SteamNotAPropertyList", "zhenglianqi_android.plist",
     "PARTICLE: ", [](const fs::path& f) { writeText(f, "<plist><dict><key>"); }},
    {"HairWashSceneMissing", "fairMake1.csb", "SCENE: ", removeFile},
    {"HairWashPanelWrongTypes", "fairMake1_UI.csb", "SCENE: ", mistypeKeys},
    {"HairLayerPictureMissing", "hufasu_touming_mask.png", "SCENE: ", removeFile},
    {"ShowerSprayNotAPropertyList", "penshui_android.plist",
     "PARTICLE: ", [](const fs::path& f) { writeText(f, "<plist>"); }},
    {"HairStyleSceneWrongTypes", "fairMake2.csb", "SCENE: ", mistypeKeys},
    {"HairStylePanelMissing", "fairMake2_UI.csb", "SCENE: ", removeFile},
    {"HairstylePictureMissing", "hair1_makeup.png", "TEXTURE: ", removeFile},
    {"MagazineSceneNotJson", "zazhi.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "{\"root\": ["); }},
    {"MagazineModelPictureMissing", "fairButton1_mask.png", "TEXTURE: ", removeFile},
    {"MakeUpSceneWrongTypes", "makeup.csb", "SCENE: ", mistypeKeys},
    {"MakeUpPanelMissing", "makeup_UI.csb", "SCENE: ", removeFile},
    {"MakeUpListSceneNotJson", "makeup_UI2.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "{"); }},
    {"MakeUpBlankLipsMissing", "mouth_kongbai.png", "SCENE: ", removeFile},
    {"MakeUpLipColourPngCutShort", "mouth1.png", "IMAGE: ", cutInHalf},
    {"MakeUpListIconMissing", "_lipstick1.png", "TEXTURE: ", removeFile},
    {"BrideSceneWrongTypes", "dressup.csb", "SCENE: ", mistypeKeys},
    {"BrideButtonsMissing", "dressup_UI.csb", "SCENE: ", removeFile},
    {"BrideListSceneNotJson", "dressup_UI2.csb",
     "SCENE: ", [](const fs::path& f) { writeText(f, "{\"format\": 1"); }},
    {"BrideDressPictureMissing", "dress4.png", "TEXTURE: ", removeFile},
    {"BrideEarringsPngCutShort", "earring5_dress.png", "TEXTURE: ", cutInHalf},
    {"BrideIconStandMissing", "2ban_dressup.png", "TEXTURE: ", removeFile},
    {"GroomSceneWrongTypes", "man.csb", "SCENE: ", mistypeKeys},
    {"GroomButtonsMissing", "mandressup_UI.csb", "SCENE: ", removeFile},
    {"GroomShirtPictureMissing", "coat1_man.png", "TEXTURE: ", removeFile},
    {"RoomButtonPngCutShort", "anniu_jiaju.png", "TEXTURE: ", cutInHalf},
    {"RoomSceneNotJson", "jiaju.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "{"); }},
    {"RoomListSceneMissing", "jiaju_UI.csb", "SCENE: ", removeFile},
    {"ShowBackgroundsMissing", "showBg.csb", "SCENE: ", removeFile},
    {"ShowPickersWrongTypes", "show_UI.csb", "SCENE: ", mistypeKeys},
    {"ShowPickersNotJson", "show_UI.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "{\"root\": "); }},
    {"ShipBackgroundJpegCutShort", "show_youlun.jpg", "SCENE: ", cutToHeader},
    {"SeagullPictureMissing", "bird2_youlun.png", "SCENE: ", removeFile},
    {"BedPictureMissing", "bed1_man.png", "TEXTURE: ", removeFile},
    {"FurnitureNoticeSceneEmpty", "noJiaju.csb", "SCENE: ", [](const fs::path& f) { writeText(f, ""); }},
    {"BridesmaidSceneWrongTypes", "friend.csb", "SCENE: ", mistypeKeys},
    {"BridesmaidButtonsMissing", "frienddressup_UI.csb", "SCENE: ", removeFile},
    {"BridesmaidTopPictureMissing", "coat1_friend.png", "TEXTURE: ", removeFile},
    {"ShowButtonPngCutShort", "show_friend.png", "TEXTURE: ", cutInHalf},
    {"VerdictSceneNotJson", "taskFlag.csb", "SCENE: ", [](const fs::path& f) { writeText(f, "{\"root\""); }},
    {"GiftBoxSceneMissing", "hezi.csb", "SCENE: ", removeFile},
    {"GiftBoxSceneWrongTypes", "hezi.csb", "SCENE: ", mistypeKeys},
    {"PrizePictureMissing", "curtain3_hezi.png", "TEXTURE: ", removeFile},
    {"SparkleNotAPropertyList", "dressup_stars_android.plist",
     "PARTICLE: ", [](const fs::path& f) { writeText(f, "<plist><dict><key>"); }},
    {"StreetMusicMissing", "bg.mp3", "AUDIO: ", removeFile, true},
    {"ClickSoundGarbled", "buttonup.mp3",
     "AUDIO: ", [](const fs::path& f) { writeText(f, "ID3 not a sound"); }, true},
};

// --- the fixture ---------------------------------------------------------------------------------

class BrokenAssetsTest : public testing::TestWithParam<Breakage> {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("wedding-broken-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(folder);
        fs::copy(testsupport::assetDir(), folder, fs::copy_options::recursive);
        ASSERT_TRUE(fs::exists(folder / GetParam().file)) << "the build's assets lack " << GetParam().file;
        GetParam().breakFile(folder / GetParam().file);

        testsupport::GameHarness::Options options;
        options.assetDirectory = folder.string();
        game = std::make_unique<testsupport::GameHarness>(options);
        ASSERT_TRUE(game->boot());
        if (GetParam().realAudio) {
            if (!mixer.open()) GTEST_SKIP() << "no audio device, even the dummy one";
            platform::AudioPlayer::setInstance(&mixer);  // before the title's music starts
        }
    }
    void TearDown() override {
        game.reset();
        std::error_code error;
        fs::remove_all(folder, error);
    }

    // Waits, then checks that the game is still whole.
    void wait(double seconds) {
        game->advance(seconds);
        const std::string broken = gametest::GameInvariants::check(*game);
        ASSERT_TRUE(broken.empty()) << broken << " at " << game->time() << " s";
    }
    // Taps the node when the broken files left it on screen to be pressed; else reaches the same
    // place in code.
    void press(const std::string& path, const std::function<void()>& otherwise) {
        const platform::Node* node = game->find(path);
        // A node whose picture is gone may be there, but too small to be hit.
        const bool pressable = node && game->isShown(*node) && node->getContentSize().width > 0 &&
                               node->getContentSize().height > 0;
        if (pressable) {
            game->tapNode(path);
        } else if (otherwise) {
            otherwise();
        }
    }
    // Scrolls the open list of `panel` so that icon `index` stands in the middle of its view, and
    // answers it; null when the broken files left no such list.
    const platform::Node* showIcon(const game::DressListMediator* panel, int index) {
        const game::ListMediator* shown = panel ? panel->getList() : nullptr;
        if (!shown || index >= static_cast<int>(shown->getIcons().size())) return nullptr;
        gametest::centreIcon(*shown, index);
        game->frames(1);
        return shown->getIcons()[static_cast<std::size_t>(index)].get();
    }
    // The left menu folds out first.
    void pressMenuButton(const std::string& name, const std::function<void()>& otherwise) {
        press("left_menu/setup", nullptr);
        wait(0.6);
        press("left_menu/" + name, otherwise);
    }
    game::SCENETYPE stage() const { return game::GameButtonLayer::getInstance()->getButtonType(); }
    bool overlayUp() const { return game::GameUiLayer::getInstance()->getChildrenCount() > 0; }
    int linesNaming(const std::string& file) const {
        return static_cast<int>(
            std::count_if(game->logLines().begin(), game->logLines().end(),
                          [&](const std::string& line) { return line.find(file) != std::string::npos; }));
    }

    fs::path folder;
    platform::SdlMixerAudioPlayer mixer;  // outlives the game that plays through it
    std::unique_ptr<testsupport::GameHarness> game;
};

TEST_P(BrokenAssetsTest, TheGamePlaysOnAndTheLogNamesTheFile) {
    wait(7.0);  // the logo, then five seconds of the title screen
    ASSERT_EQ(stage(), game::SCENE_HOME);
    press("qiqiu3_start", [&] { game->tap(384, 512); });
    wait(1.5);
    ASSERT_EQ(stage(), game::SCENE_STREET);
    EXPECT_NE(dynamic_cast<game::StreetMediator*>(game::GameCoreLayer::getInstance()->getUINode()), nullptr);
    game->drag(600, 500, 200, 500, 0.4);  // a swipe along the street
    wait(0.5);
    // The closed shop's notice, as the bridesmaid's shop front shows it with no task pending.
    game::GameUiLayer::getInstance()->addSUI(game::NoOpenMediator::create());
    wait(0.2);
    press("goBtn", [&] { game->tap(384, 512); });
    wait(0.2);
    EXPECT_FALSE(overlayUp()) << "the closed-shop notice cannot be left";

    // The hair wash: every tool dragged over the hair, then on to hair styling.
    GameMain::getInstance()->onHairMask1();
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_HAIRMASK1);
    for (float x : {110.0f, 290.0f, 478.0f, 658.0f}) {
        game->drag(x, 896, 384, 200, 0.5);
        wait(0.5);
    }
    press("right_menu/next", [] { GameMain::getInstance()->onHairMask2(); });
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_HAIRMASK2);
    // Hair styling: the first page's tools (the heated cap comes and goes), then the magazine from
    // the last page, a model chosen in it.
    wait(3.0);  // the panel's slide back to the first page
    for (float x : {250.0f, 518.0f}) {
        game->drag(x, 896, x + 20, 500, 0.6);
        wait(0.5);
    }
    wait(6.5);
    for (int page = 0; page < 2; ++page) {
        game->drag(700, 960, 300, 960, 0.3);
        wait(0.5);
    }
    press("page/hair", [] {
        if (auto* styling =
                dynamic_cast<game::HairMask2Mediator*>(game::GameCoreLayer::getInstance()->getUINode()))
            styling->addZaZhi();
    });
    wait(1.0);
    ASSERT_TRUE(overlayUp()) << "the magazine did not open";
    press("zazhi/rentai246810_mask", [&] { game->tap(10, 1010); });
    wait(1.0);
    if (overlayUp()) game->tap(10, 1010);  // the model could not be hit: outside closes it
    wait(1.0);
    EXPECT_FALSE(overlayUp()) << "the magazine cannot be left";

    // The facial mask: each tool of the first page dragged over the face, then those of the next.
    GameMain::getInstance()->onMask();
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_MASK);
    wait(3.0);  // the panel slides to its first page
    for (int page = 0; page < 2; ++page) {
        for (float x : {150.0f, 384.0f, 618.0f}) {
            game->drag(x, 896, 384, 400, 0.5);
            wait(0.5);
        }
        game->drag(700, 1000, 250, 1000, 0.3);  // along the panel's foot: the next page
        wait(0.5);
    }
    press("right_menu/next", [] { GameMain::getInstance()->onMakeUp(); });
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_MAKEUP);
    // The makeup stage: the lipstick's list opened, the lips painted, a colour taken, the
    // hairstyles' list opened from the last page.
    wait(3.0);  // the panel slides to its first page
    game->tap(110, 896);
    wait(0.8);
    game->touchDown(110, 896);
    wait(0.6);  // held: picked up
    for (int step = 1; step <= 30; ++step) {
        game->touchMove(110 + 10.0f * static_cast<float>(step), 896 - 10.0f * static_cast<float>(step));
        game->frames(1);
    }
    game->touchUp(410, 596);
    wait(0.5);
    game->tap(673, 400);
    wait(0.5);
    for (int page = 0; page < 3; ++page) {
        game->drag(700, 1000, 250, 1000, 0.3);
        wait(0.5);
    }
    game->tap(90, 896);
    wait(0.8);
    pressMenuButton("camera", [] { game::GameButtonLayer::getInstance()->onScreen(nullptr); });
    wait(0.5);
    ASSERT_TRUE(overlayUp()) << "the photo panel did not open";
    game->tap(738, 30);  // its close button, in the upper-right corner
    wait(0.5);
    EXPECT_FALSE(overlayUp()) << "the photo panel cannot be left";

    // The bride: the accessories' page, earrings 5 tapped and pulled onto her, the earrings dragged
    // off her, the list closed.
    GameMain::getInstance()->onDressUp();
    wait(3.5);  // the curtain, then the buttons slide in
    EXPECT_EQ(stage(), game::SCENE_DRESSUP);
    game->tap(95, 490);  // the second category button
    wait(0.8);
    if (const platform::Node* icon = showIcon(game::DressUpListMediator::dressupListInstance, 4)) {
        const platform::Vec2 at = game->screenCentre(*icon);
        game->tap(at.x, at.y);
        wait(0.5);
        game->drag(at.x, at.y, 384, 400, 0.5);
        wait(0.5);
    }
    if (const platform::Node* earrings = game->find("girl/earring")) {
        const platform::Vec2 at = game->screenCentre(*earrings);
        game->drag(at.x, at.y, at.x - 250, at.y + 200, 0.4);
        wait(0.5);
    }
    press("DressUpListMediator/back", nullptr);
    wait(0.5);

    // The bridesmaid with a wish she is dressed for (shopping: top and trousers, a bag and shoes),
    // with only the curtain left to win: her tops' page and an icon tapped, the show, the dialogue
    // up to the verdict, "goBtn", the gift box opened and left, whatever their files hold.
    game::GameData* data = game::GameData::getInstance();
    data->setTaskNum(3);
    data->setFriendBagNum(4);
    data->setFriendShoesNum(3);
    data->setJiaJuBedMaxNum(3);
    data->setJiaJuCarpetMaxNum(3);
    data->setJiaJuDresserMaxNum(3);
    data->setJiaJuWardrobeMaxNum(3);
    GameMain::getInstance()->onFriendDressup();
    wait(3.5);
    EXPECT_EQ(stage(), game::SCENE_FRIENDDRESSUP);
    auto* bridesmaid =
        dynamic_cast<game::FriendDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    ASSERT_NE(bridesmaid, nullptr);
    game->tap(95, 324);  // the first category button
    wait(0.8);
    press("FriendDressUpListMediator/DressIconMediator", nullptr);
    wait(0.5);
    const platform::Node* showButton = bridesmaid->getShowButton();
    if (showButton && game->isShown(*showButton) && showButton->getContentSize().width > 0) {
        const platform::Vec2 at = game->screenCentre(*showButton);
        game->tap(at.x, at.y);
    } else {
        bridesmaid->onShow(nullptr);
    }
    wait(8.5);
    EXPECT_EQ(data->getTaskNum(), 0) << "no verdict";
    press("TaskFlagMediator/goBtn", [&] { game->tap(384, 512); });
    wait(0.3);
    press("HeZiMediator/guanbi", [&] { game->tap(384, 512); });
    wait(0.6);
    press("HeZiMediator/dakai", [&] { game->tap(384, 512); });
    wait(1.5);
    EXPECT_FALSE(overlayUp()) << "the verdict or the gift box cannot be left";
    EXPECT_EQ(stage(), game::SCENE_STREET);
    EXPECT_EQ(data->getJiaJuCurtainMaxNum(), 2);

    // The groom: his shirts' page, an icon pulled onto him, the room view by its corner button, a
    // piece of furniture tapped (the bed: owned, put in with a sparkle), the not-won notice closed,
    // then back to the groom.
    GameMain::getInstance()->onManDressUp();
    wait(3.5);
    EXPECT_EQ(stage(), game::SCENE_MANDRESSUP);
    auto* groom = dynamic_cast<game::ManDressUpMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    ASSERT_NE(groom, nullptr);
    game->tap(95, 324);  // the first category button
    wait(0.8);
    if (const platform::Node* icon = game->find("ManDressUpListMediator/DressIconMediator")) {
        const platform::Vec2 at = game->screenCentre(*icon);
        game->drag(at.x, at.y, 384, 500, 0.5);
        wait(0.5);
    }
    // The view buttons share the lower right corner; without their picture they cannot be hit.
    auto corner = [&](void (game::ManDressUpMediator::*view)(platform::Ref*)) {
        const platform::Node* button = groom->getRoomButton();
        if (button && button->getContentSize().width > 0) {
            game->tap(718, 974);
        } else {
            (groom->*view)(nullptr);
        }
        wait(0.8);
    };
    corner(&game::ManDressUpMediator::onJiaJu);
    game::JiaJuMediator* room = groom->getRoom();
    const game::ListMediator* furniture = room->getListPanel()->getList();
    if (furniture && !furniture->getIcons().empty()) {  // the bed 1, at the top of the list
        const platform::Vec2 at = game->screenCentre(*furniture->getIcons().front());
        game->tap(at.x, at.y);
    } else {
        room->addJiaJu(game::DT_JIAJU_BED, true);
    }
    wait(0.5);
    game::JiaJuMediator::addNoJiaJu();
    wait(0.2);
    press("OK_tishik", [&] { game->tap(384, 512); });
    wait(0.2);
    EXPECT_FALSE(overlayUp()) << "the furniture notice cannot be left";
    corner(&game::ManDressUpMediator::onMan);

    // The show: the figure picker opened and the groom chosen, the background picker opened and the
    // cruise ship chosen, the bride and the groom dragged, both pickers closed.
    GameMain::getInstance()->onShow();
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_SHOW);
    auto* show = dynamic_cast<game::ShowMediator*>(game::GameCoreLayer::getInstance()->getUINode());
    ASSERT_NE(show, nullptr);
    game::ShowButtonMediator* pickers = show->getButtons();
    press("ShowButtonMediator/renwuBtn", [&] { pickers->onStartRenWu(); });
    wait(2.2);
    press("renwubg/renwu_2", [&] {
        pickers->setRenwuNum(2);
        pickers->decodeRenwu();
    });
    press("ShowButtonMediator/bgBtn", [&] { pickers->onStartBg(); });
    wait(3.2);
    press("bgbg/bg_3", [&] {
        pickers->setBgNum(3);
        pickers->decodeBg();
    });
    wait(0.5);
    game->drag(300, 500, 200, 450, 0.4);
    wait(0.2);
    game->drag(700, 500, 600, 550, 0.4);
    wait(0.2);
    press("ShowButtonMediator/renwuBtn", [&] { pickers->onEndRenWu(); });
    press("ShowButtonMediator/bgBtn", [&] { pickers->onEndBg(); });
    wait(3.5);

    // Leaving through the exit question: whatever its scene file holds, the player gets out.
    press("right_menu/exit", [] { game::GameButtonLayer::getInstance()->onExitBtn(nullptr); });
    wait(0.5);
    ASSERT_TRUE(overlayUp()) << "the exit question did not open";
    press("yes", [&] { game->tap(384, 512); });
    wait(1.5);
    EXPECT_FALSE(overlayUp()) << "the exit question cannot be left";

    pressMenuButton("home", [] { GameMain::getInstance()->onHome(true); });
    wait(1.5);
    EXPECT_EQ(stage(), game::SCENE_HOME);
    wait(3.0);

    const Breakage& broken = GetParam();
    const bool named =
        std::any_of(game->logLines().begin(), game->logLines().end(), [&](const std::string& line) {
            return line.rfind(broken.prefix, 0) == 0 && line.find(broken.file) != std::string::npos;
        });
    EXPECT_TRUE(named) << "no line starting \"" << broken.prefix << "\" names " << broken.file;
    // Once for each time the file is loaded (or each node it spoils): far fewer than once a frame.
    EXPECT_LT(linesNaming(broken.file), game->time() * 60 / 10);
}

INSTANTIATE_TEST_SUITE_P(Breakages, BrokenAssetsTest, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

}  // namespace
