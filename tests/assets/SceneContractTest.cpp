// The scene files are a contract with the game's controllers: every node name
// and tag a controller looks up must be there, and every picture they name,
// or that the game builds from an item number, must exist.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/SceneTree.h"

namespace assets {
namespace {

const char* const kSceneFiles[] = {
    "yesno.csb",
    "startBg.csb",
    "start.csb",
    "title.csb",
    "phone.csb",
    "jiejingbg.csb",
    "jiejing.csb",
    "noopen.csb",
    "mask.csb",
    "mask_UI.csb",
    "fairMake1.csb",
    "fairMake1_UI.csb",
    "fairMake2.csb",
    "fairMake2_UI.csb",
    "zazhi.csb",
    "makeup.csb",
    "makeup_UI.csb",
    "makeup_UI2.csb",
    "dressup.csb",
    "dressup_UI.csb",
    "dressup_UI2.csb",
    "friend.csb",
    "frienddressup_UI.csb",
    "taskFlag.csb",
    "hezi.csb",
    "man.csb",
    "mandressup_UI.csb",
    "jiaju.csb",
    "jiaju_UI.csb",
    "noJiaju.csb",
    "showBg.csb",
    "show_UI.csb",
};

enum class Kind { Any, Sprite };

// A node the game looks up: a path of names from the root, what it must be,
// and how many of that name its parent must hold at least.
struct Lookup {
    const char* file;
    const char* path;
    Kind kind = Kind::Any;
    size_t atLeast = 1;
};

const Lookup kLookups[] = {
    {"yesno.csb", "yes"},
    {"yesno.csb", "no"},
    {"start.csb", "man_start"},
    {"start.csb", "girl_start"},
    {"start.csb", "qiqiu1_start"},
    {"start.csb", "qiqiu2_start"},
    {"start.csb", "qiqiu3_start"},
    {"phone.csb", "phone_jiejing", Kind::Sprite},
    {"phone.csb", "bg"},
    {"phone.csb", "quyu"},
    {"phone.csb", "noduihua"},
    {"phone.csb", "light_phone_jiejing"},
    {"phone.csb", "xinhao1_phone_jiejing"},
    {"phone.csb", "xinhao2_phone_jiejing"},
    {"phone.csb", "xinhao3_phone_jiejing"},
    {"jiejingbg.csb", "yun_jiejing"},
    {"jiejing.csb", "street", Kind::Sprite, 2},
    {"jiejing.csb", "mogu_jiejing", Kind::Sprite, 6},
    {"jiejing.csb", "street_rotation_light"},
    {"jiejing.csb", "street_two_light_1"},
    {"jiejing.csb", "street_two_light_2"},
    {"jiejing.csb", "street_three_light_1"},
    {"jiejing.csb", "street_three_light_2"},
    {"jiejing.csb", "street_three_light_3"},
    {"jiejing.csb", "qiqiu"},
    {"noopen.csb", "goBtn"},
    {"mask.csb", "mianmo", Kind::Sprite},
    {"mask.csb", "yanpi"},
    {"mask.csb", "girl/yanxian_"},
    {"mask.csb", "yanmo", Kind::Any, 2},
    {"mask.csb", "bigyanmo"},
    {"mask.csb", "yandai"},
    {"mask.csb", "bitie"},
    {"mask.csb", "bitie_bg"},
    {"mask.csb", "heitou"},
    {"mask.csb", "queban"},
    {"mask.csb", "fenci"},
    {"mask.csb", "fencibg"},
    {"mask.csb", "zamei"},
    {"mask.csb", "hair"},
    {"fairMake1.csb", "paopao"},
    {"fairMake1.csb", "hair_mask", Kind::Sprite},
    {"fairMake1_UI.csb", "page/page1/famo_1", Kind::Sprite},
    {"fairMake1_UI.csb", "page/page1/famo_chongxi", Kind::Sprite},
    {"fairMake1_UI.csb", "page/page1/famo_2", Kind::Sprite},
    {"fairMake1_UI.csb", "page/page1/famo_cachu", Kind::Sprite},
    {"fairMake2.csb", "littleGitl"},
    {"fairMake2.csb", "littleGitl/shabow_touming_mask", Kind::Sprite},
    {"fairMake2.csb", "littleGitl/dianremao_mask"},
    {"fairMake2.csb", "girl"},
    {"fairMake2.csb", "inithair"},
    {"fairMake2.csb", "inithair/shi_fair_mask"},
    {"fairMake2.csb", "inithair/gan_fair_mask"},
    {"fairMake2.csb", "inithair/zhi_fair_mask"},
    {"fairMake2.csb", "inithair/zafa"},
    {"fairMake2.csb", "hair"},
    {"zazhi.csb", "zazhi1_mask"},
    {"zazhi.csb", "zazhi2_mask"},
    {"zazhi.csb", "zazhi3_mask"},
    {"zazhi.csb", "zazhi4_mask"},
    {"zazhi.csb", "zazhi_kb_mask"},
    {"zazhi.csb", "zazhi/hair13579"},
    {"zazhi.csb", "zazhi/hair246810"},
    {"zazhi.csb", "zazhi/rentai13579_mask"},
    {"zazhi.csb", "zazhi/rentai246810_mask"},
    {"zazhi.csb", "zazhi/zuoButton_mask"},
    {"zazhi.csb", "zazhi/youButton_mask"},
    {"makeup.csb", "face"},
    {"makeup.csb", "face/lipstick", Kind::Sprite},
    {"makeup.csb", "face/eye_shadow", Kind::Sprite},
    {"makeup.csb", "face/blush", Kind::Sprite},
    {"makeup.csb", "face/eyebrow", Kind::Sprite},
    {"makeup.csb", "face/browbrush", Kind::Sprite},
    {"makeup.csb", "face/eye"},
    {"makeup.csb", "hair"},
    {"makeup.csb", "earring"},
    {"makeup.csb", "necklace"},
    {"makeup.csb", "headwear"},
    {"dressup.csb", "girl"},
    {"dressup.csb", "girl/yanpi"},
    {"dressup.csb", "girl/duihua"},
    {"dressup.csb", "girl/face"},
    {"dressup.csb", "girl/duihua/girl_diuhuak"},
    {"dressup.csb", "girl/duihua/g_pretty_1"},
    {"dressup.csb", "girl/duihua/g_go_1"},
    {"dressup.csb", "girl/duihua/g_church_2"},
    {"dressup.csb", "girl/duihua/g_seaside_2"},
    {"dressup.csb", "girl/duihua/g_shopping_2"},
    {"friend.csb", "girl"},
    {"friend.csb", "girl/duihua"},
    {"friend.csb", "girl/duihua/friend_duihuak"},
    {"friend.csb", "girl/duihua/f_thanks_1"},
    {"friend.csb", "girl/duihua/f_but_2"},
    {"friend.csb", "girl/duihua/f_church_2"},
    {"friend.csb", "girl/duihua/f_seaside_2"},
    {"friend.csb", "girl/duihua/f_shopping_2"},
    {"taskFlag.csb", "friendlike_tishik"},
    {"taskFlag.csb", "didntlike_tishik"},
    {"taskFlag.csb", "goBtn"},
    {"hezi.csb", "guanbi"},
    {"hezi.csb", "guanbi/libao2_hezi1"},
    {"hezi.csb", "guanbi/libao2_hezi2"},
    {"hezi.csb", "gang2_hezi"},
    {"hezi.csb", "dakai"},
    {"hezi.csb", "dakai/gang1_hezi"},
    {"hezi.csb", "guang_show"},
    {"man.csb", "girl"},
    {"jiaju.csb", "bed"},
    {"jiaju.csb", "carpet"},
    {"jiaju.csb", "curtain"},
    {"jiaju.csb", "dresser"},
    {"jiaju.csb", "wardrobe"},
    {"noJiaju.csb", "OK_tishik"},
    {"showBg.csb", "park"},
    {"showBg.csb", "seaside"},
    {"showBg.csb", "youlun"},
    {"showBg.csb", "jiaotang"},
    {"showBg.csb", "chengbao"},
    {"show_UI.csb", "renwuBtn"},
    {"show_UI.csb", "bgBtn"},
    {"show_UI.csb", "renwubg"},
    {"show_UI.csb", "bgbg"},
};

// The slots the outfit compositor fills under "girl", per character file.
struct Slots {
    const char* file;
    std::vector<const char*> names;
};
const Slots kSlots[] = {
    {"dressup.csb",
     {"hair", "earring", "necklace", "dress", "dress_hou", "headwear", "shoes", "shouchi", "shoutao",
      "tousha", "tousha_hou"}},
    {"friend.csb", {"bag", "coat", "dress", "pants", "shoes", "shouchi"}},
    {"man.csb", {"coat", "pants", "shoes", "shouchi", "tie", "waitao", "waitao_hou"}},
};

// Tool panels and wardrobe panels share their conventions.
const char* const kToolPanels[] = {"mask_UI.csb", "fairMake1_UI.csb", "fairMake2_UI.csb", "makeup_UI.csb"};
const char* const kWardrobePanels[] = {"makeup_UI2.csb", "dressup_UI2.csb", "jiaju_UI.csb"};
const char* const kCategoryButtons[] = {"dressup_UI.csb", "frienddressup_UI.csb", "mandressup_UI.csb"};

// Tools named on the tool panels, per file.
struct PanelTools {
    const char* file;
    std::vector<const char*> tools;
};
const PanelTools kPanelTools[] = {
    {"mask_UI.csb",
     {"mianmo_1", "mianmo_2", "mianmo_3", "mianmo_chongxi_1", "mianmo_chongxi_2", "mianmo_chongxi_3",
      "zhenglianqi", "fendi", "shuazi", "fenci", "mianbang", "zameijia", "yanmo", "bigyanmo", "bitie"}},
    {"fairMake2_UI.csb", {"famo_1", "famo_chongxi", "chuifengji", "jiandao", "zhibanjia", "ranfa", "hair"}},
    {"makeup_UI.csb",
     {"lipstick", "eye_shadow", "blush", "blush_bang", "eyebrow", "browbrush", "hair", "eye", "earring",
      "necklace", "headwear", "browbrushBtn", "eye_shadowBtn", "blushBtn"}},
};

class SceneContract : public ::testing::Test {
protected:
    static const SceneItem& scene(const std::string& file) {
        static std::map<std::string, SceneItem> cache;
        auto found = cache.find(file);
        if (found == cache.end()) {
            auto loaded = loadScene(file);
            found = cache.emplace(file, loaded ? *loaded : SceneItem{}).first;
        }
        return found->second;
    }

    // Every item on every page of a tool panel's strip, with its x in strip coordinates.
    struct StripItem {
        const SceneItem* item;
        double stripX;
    };
    static std::vector<StripItem> stripItems(const std::string& file) {
        std::vector<StripItem> items;
        const SceneItem* strip = scene(file).child("page");
        if (!strip) return items;
        for (const SceneItem& page : strip->children) {
            for (const SceneItem& item : page.children) items.push_back({&item, item.x + page.x});
        }
        return items;
    }
};

TEST_F(SceneContract, EverySceneFileLoadsWithADesignSizedRoot) {
    for (const char* file : kSceneFiles) {
        auto root = loadScene(file);
        ASSERT_TRUE(root) << file;
        EXPECT_EQ(root->width, 768) << file;
        EXPECT_EQ(root->height, 1024) << file;
    }
}

TEST_F(SceneContract, EveryLookedUpNodeExists) {
    for (const Lookup& lookup : kLookups) {
        const std::string path = lookup.path;
        const size_t slash = path.rfind('/');
        const SceneItem* parent =
            slash == std::string::npos ? &scene(lookup.file) : scene(lookup.file).find(path.substr(0, slash));
        ASSERT_NE(parent, nullptr) << lookup.file << " " << path;
        auto found = parent->childrenNamed(path.substr(slash + 1));
        EXPECT_GE(found.size(), lookup.atLeast) << lookup.file << " " << path;
        for (const SceneItem* item : found) {
            if (lookup.kind == Kind::Sprite) {
                EXPECT_EQ(item->type, "sprite") << lookup.file << " " << path;
            }
        }
    }
}

TEST_F(SceneContract, CharactersHaveEverySlotTheOutfitFills) {
    for (const Slots& slots : kSlots) {
        const SceneItem* girl = scene(slots.file).child("girl");
        ASSERT_NE(girl, nullptr) << slots.file;
        for (const char* slot : slots.names)
            EXPECT_NE(girl->child(slot), nullptr) << slots.file << " girl/" << slot;
    }
}

TEST_F(SceneContract, MushroomsCarryTheTagsOfTheSixShops) {
    std::set<int> tags;
    for (const SceneItem* mushroom : scene("jiejing.csb").childrenNamed("mogu_jiejing"))
        tags.insert(mushroom->tag);
    EXPECT_EQ(tags, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SceneContract, ToolPanelsHaveBackgroundPagesAndShadowsAtTheirToolsX) {
    for (const char* file : kToolPanels) {
        EXPECT_NE(scene(file).child("bg"), nullptr) << file;
        auto items = stripItems(file);
        ASSERT_FALSE(items.empty()) << file;
        for (const StripItem& tool : items) {
            const std::string& name = tool.item->name;
            if (name == "yingzi" || name == "pingzi" || name == "noclick") continue;
            EXPECT_EQ(tool.item->type, "sprite") << file << " " << name;
            bool shadowed = false;
            for (const StripItem& other : items)
                shadowed |= other.item->name == "yingzi" && other.stripX == tool.stripX;
            EXPECT_TRUE(shadowed) << file << " tool " << name << " has no shadow at x " << tool.stripX;
        }
        for (const StripItem& shadow : items) {
            if (shadow.item->name != "yingzi") continue;
            bool owned = false;
            for (const StripItem& other : items) {
                const std::string& name = other.item->name;
                owned |= name != "yingzi" && name != "pingzi" && name != "noclick" &&
                         other.stripX == shadow.stripX;
            }
            EXPECT_TRUE(owned) << file << " shadow at x " << shadow.stripX << " belongs to no tool";
        }
    }
}

TEST_F(SceneContract, ToolPanelsHoldEveryToolTheirStageActsOn) {
    for (const PanelTools& panel : kPanelTools) {
        auto items = stripItems(panel.file);
        for (const char* tool : panel.tools) {
            bool found = false;
            for (const StripItem& item : items) found |= item.item->name == tool;
            EXPECT_TRUE(found) << panel.file << " " << tool;
        }
    }
}

TEST_F(SceneContract, MakeupToolsCarryEveryColourNumberAsTag) {
    auto items = stripItems("makeup_UI.csb");
    for (const char* name : {"lipstick", "eye_shadow", "blush", "browbrush", "eyebrow"}) {
        std::set<int> tags;
        for (const StripItem& item : items) {
            if (item.item->name == name) tags.insert(item.item->tag);
        }
        for (int colour = 1; colour <= 12; ++colour)
            EXPECT_TRUE(tags.count(colour)) << name << " colour " << colour;
    }
    // Pencils 1-4 are the ones offered; 5-12 stay hidden.
    for (const StripItem& item : items) {
        if (item.item->name == "eyebrow") {
            EXPECT_EQ(item.item->visible, item.item->tag <= 4) << item.item->tag;
        }
    }
}

// A wardrobe panel hides by sliding right by the width of "bg": all of it,
// list area and close button included, must then lie beyond the right edge.
TEST_F(SceneContract, WardrobePanelsHideWholeWhenSlidRightByTheirBackground) {
    for (const char* file : kWardrobePanels) {
        const SceneItem* bg = scene(file).child("bg");
        const SceneItem* area = scene(file).child("quyu");
        const SceneItem* back = scene(file).child("back");
        ASSERT_TRUE(bg && area && back) << file;
        const double width = bg->contentSize().first;
        EXPECT_GE(bg->left(), 768 - width) << file;
        EXPECT_GT(area->width, 0) << file;
        EXPECT_GT(area->height, 0) << file;
        for (const SceneItem* part : {area, back}) {
            EXPECT_GE(part->left(), bg->left()) << file << " " << part->name;
            EXPECT_LE(part->left() + part->contentSize().first, bg->left() + width)
                << file << " " << part->name;
        }
    }
}

// Nodes the game hit-tests, centres things on, or sizes a list by need a content size.
TEST_F(SceneContract, NodesTheGameMeasuresHaveAContentSize) {
    const std::pair<const char*, const char*> measured[] = {
        {"phone.csb", "quyu"},
        {"fairMake1.csb", "paopao"},
        {"hezi.csb", "dakai/gang1_hezi"},
        {"makeup.csb", "face"},
        {"dressup.csb", "girl"},
        {"friend.csb", "girl"},
        {"man.csb", "girl"},
        {"dressup.csb", "girl/face"},
        {"zazhi.csb", "zazhi_kb_mask"},
        {"mask_UI.csb", "bg"},
        {"fairMake2.csb", "inithair/shi_fair_mask"},
    };
    for (const auto& [file, path] : measured) {
        const SceneItem* item = scene(file).find(path);
        ASSERT_NE(item, nullptr) << file << " " << path;
        const auto [width, height] = item->contentSize();
        EXPECT_GT(width, 0) << file << " " << path;
        EXPECT_GT(height, 0) << file << " " << path;
    }
}

// A touch outside the magazine's outline closes it, so the outline must be hit-testable.
TEST_F(SceneContract, MagazineOutlineIsVisible) {
    const SceneItem* outline = scene("zazhi.csb").child("zazhi_kb_mask");
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->visible);
    EXPECT_GT(outline->opacity, 0);
}

// The street scrolls over its pieces less 300 units at each end; every
// mushroom must stand inside that range so that every shop can be reached.
TEST_F(SceneContract, EveryMushroomStandsOnTheScrollingStreet) {
    double length = 0;
    for (const SceneItem* piece : scene("jiejing.csb").childrenNamed("street"))
        length += piece->contentSize().first;
    const double scrolled = length - 600;
    EXPECT_GT(scrolled, 768 * 2);
    for (const SceneItem* mushroom : scene("jiejing.csb").childrenNamed("mogu_jiejing")) {
        const double x = mushroom->x - 300;
        EXPECT_GT(x, 0) << "mushroom " << mushroom->tag;
        EXPECT_LT(x, scrolled) << "mushroom " << mushroom->tag;
    }
}

TEST_F(SceneContract, CategoryButtonsComeInThreeWithTheirPressedLooks) {
    for (const char* file : kCategoryButtons) {
        for (const char* name : {"dressbutton", "dressbutton_click"}) {
            std::set<int> tags;
            for (const SceneItem* button : scene(file).childrenNamed(name)) tags.insert(button->tag);
            EXPECT_EQ(tags, (std::set<int>{1, 2, 3})) << file << " " << name;
        }
    }
}

TEST_F(SceneContract, ShowPickersHaveNormalAndSelectedLookOfEveryOption) {
    struct Picker {
        const char* panel;
        const char* option;
        int count;
    };
    for (const Picker& picker : {Picker{"renwubg", "renwu_", 3}, Picker{"bgbg", "bg_", 5}}) {
        const SceneItem* panel = scene("show_UI.csb").child(picker.panel);
        ASSERT_NE(panel, nullptr) << picker.panel;
        for (int i = 1; i <= picker.count; ++i) {
            std::set<int> tags;
            for (const SceneItem* look : panel->childrenNamed(picker.option + std::to_string(i)))
                tags.insert(look->tag);
            EXPECT_EQ(tags, (std::set<int>{1, 2})) << picker.option << i;
        }
        for (const SceneItem& child : panel->children)
            EXPECT_TRUE(child.tag == 1 || child.tag == 2) << child.name;
    }
}

TEST_F(SceneContract, EveryPictureASceneFileNamesExists) {
    std::set<std::string> missing;
    for (const char* file : kSceneFiles) {
        std::vector<std::string> pictures;
        scene(file).collectPictures(pictures);
        for (const std::string& picture : pictures) {
            if (!assetExists(picture)) missing.insert(std::string(file) + ": " + picture);
        }
    }
    std::string list;
    for (const std::string& entry : missing) list += "\n  " + entry;
    EXPECT_TRUE(missing.empty()) << "missing pictures:" << list;
}

}  // namespace
}  // namespace assets

namespace assets {
namespace {

// A picture family the game builds from a number: prefix, number, suffix.
struct Family {
    const char* prefix;
    const char* suffix;
    int first, last;
};

const Family kFamilies[] = {
    // Hairstyles: 1-10 from the magazine, 11-20 their dyed looks.
    {"hair", "_makeup.png", 1, 20},
    {"hair", "_dress.png", 1, 20},
    {"fairButton", "_mask.png", 1, 10},
    // The bride's outfit, front and back pictures.
    {"earring", "_dress.png", 1, 10},
    {"necklace", "_dress.png", 1, 10},
    {"dress", ".png", 1, 12},
    {"dress_", ".png", 1, 12},
    {"head_wear", "_dressup.png", 1, 10},
    {"shoes", "_dressup.png", 1, 10},
    {"shoutao", "_dressup.png", 1, 15},
    {"tousha", "_dress.png", 1, 12},
    {"tousha_", "_dress.png", 1, 12},
    // The makeup stage's head.
    {"earring", "_makeup.png", 1, 10},
    {"necklace", "_makeup.png", 1, 10},
    {"head_wear", ".png", 1, 10},
    {"eye", ".png", 1, 10},
    // Colours the makeup tools paint from.
    {"mouth", ".png", 1, 12},
    {"eye_shadow", ".png", 1, 12},
    {"blush", ".png", 1, 12},
    {"brow", ".png", 1, 12},
    {"eyebrow", "_makeup.png", 1, 4},
    // The bridesmaid and the groom.
    {"coat", "_friend.png", 1, 8},
    {"pants", "_friend.png", 1, 8},
    {"dress", "_friend.png", 1, 8},
    {"bag", "_friend.png", 1, 10},
    {"shoes", "_friend.png", 1, 8},
    {"shouchi", "_friend.png", 1, 10},
    {"coat", "_man.png", 1, 8},
    {"pants", "_man.png", 1, 8},
    {"tie", "_man.png", 1, 8},
    {"waitao", "_man.png", 1, 8},
    {"waitao_", "_man.png", 1, 8},
    {"shoes", "_man.png", 1, 8},
    {"shouchi", "_man.png", 1, 7},
    // Wardrobe icons of every list.
    {"_hair", ".png", 1, 20},
    {"_earring", ".png", 1, 10},
    {"_necklace", ".png", 1, 10},
    {"_headwear", ".png", 1, 10},
    {"_eye", ".png", 1, 10},
    {"_lipstick", ".png", 1, 12},
    {"_eye_shadow", ".png", 1, 12},
    {"_blush", ".png", 1, 12},
    {"_brow", ".png", 1, 12},
    {"_dress", "_dressup.png", 1, 12},
    {"_earring", "_dressup.png", 1, 10},
    {"_necklace", "_dressup.png", 1, 10},
    {"_headwear", "_dressup.png", 1, 10},
    {"_tousha", ".png", 1, 12},
    {"_shoutao", "_dressup.png", 1, 15},
    {"_shoes", "_dressup.png", 1, 10},
    {"_coat", "_friend.png", 1, 8},
    {"_pants", "_friend.png", 1, 8},
    {"_dress", "_friend.png", 1, 8},
    {"_bag", "_friend.png", 1, 10},
    {"_shoes", "_friend.png", 1, 8},
    {"_shouchi", "_friend.png", 1, 10},
    {"_coat", "_man.png", 1, 8},
    {"_pants", "_man.png", 1, 8},
    {"_waitao", "_man.png", 1, 8},
    {"_tie", "_man.png", 1, 8},
    {"_shouchi", "_man.png", 1, 7},
    {"_shoes", "_man.png", 1, 8},
    // The room, its list and the gift box's prizes (a won curtain shows the next picture).
    {"bed", "_man.png", 1, 3},
    {"carpet", "_man.png", 1, 3},
    {"curtain", ".png", 1, 2},
    {"dresser", "_man.png", 1, 3},
    {"wardrobe", "_man.png", 1, 3},
    {"_bed", "_man.png", 1, 3},
    {"_carpet", "_man.png", 1, 3},
    {"_curtain", ".png", 1, 2},
    {"_dresser", "_man.png", 1, 3},
    {"_wardrobe", "_man.png", 1, 3},
    {"bed", "_hezi.png", 1, 3},
    {"carpet", "_hezi.png", 1, 3},
    {"curtain", "_hezi.png", 2, 3},
    {"dresser", "_hezi.png", 1, 3},
    {"wardrobe", "_hezi.png", 1, 3},
    // Effects.
    {"pian", "_start.png", 1, 15},
    {"caidai", ".png", 1, 3},
};

// Pictures, particle files and sounds the game names directly.
const char* const kNamedAssets[] = {
    "loading.png",
    "back_mask1.jpg",
    "back_mask2.jpg",
    "back_mask.jpg",
    "back_dressup.jpg",
    "back_friend.jpg",
    "background_man.jpg",
    "black_alpha.png",
    "show_hongtan_light.png",
    "starbgeffect.png",
    "stareffect.png",
    "huaban_jiejing.png",
    "head.png",
    "setup_mainbtn.png",
    "close_mainbtn.png",
    "home_mainbtn.png",
    "resume_sound_mainbtn.png",
    "pause_sound_mainbtn.png",
    "reset_mainbtn.png",
    "camera_mainbtn.png",
    "exit_mainbtn.png",
    "next_mainbtn.png",
    "print_bg.png",
    "print_white.png",
    "print_close.png",
    "print_email.png",
    "print_photos.png",
    "logo.png",
    "dotBlue.png",
    "getfree.png",
    "dui.png",
    "2ban_dressup.png",
    "show_friend.png",
    "anniu_jiaju.png",
    "anniu_man.png",
    "f1_touxiang.png",
    "f1_duihua.png",
    "g1_touxiang.png",
    "g1_duihua.png",
    "f2_touxiang.png",
    "f2_duihua.png",
    "f3_touxiang.png",
    "f3_church_duihua.png",
    "f3_seaside_duihua.png",
    "f3_shopping_duihua.png",
    "g2_touxiang.png",
    "g2_duihua.png",
    "f4_touxiang.png",
    "f4_church_duihua.png",
    "f4_seaside_duihua.png",
    "f4_shopping_duihua.png",
    "g3_touxiang.png",
    "g3_duihua.png",
    "g3_go.png",
    "_shower_mask.png",
    "pouch_5_mask.png",
    "lemon_big_mask.png",
    "_bitie_mask.png",
    "shou_mask.png",
    "_shower_fair.png",
    "_maojin_mask.png",
    "_zhibanjia_mask.png",
    "_jiandao_mask.png",
    "jiandao_mask.png",
    "paopao_mask.png",
    "yanxian_kongbai_makeup.png",
    "lipao_android.plist",
    "penshui_android.plist",
    "fenshua_android.plist",
    "fendi_android.plist",
    "zhenglianqi_android.plist",
    "eyebrow_android.plist",
    "chunfengji_android.plist",
    "hair_android.plist",
    "dressup_stars_android.plist",
    "bg.mp3",
    "bg1.mp3",
    "dialog1.mp3",
    "dialog2.mp3",
    "dialog3.mp3",
    "dialog4.mp3",
    "buttonup.mp3",
    "buttondown.mp3",
    "takephotos.mp3",
    "phone.mp3",
    "mogu.mp3",
    "jump.mp3",
    "mianmo.mp3",
    "shower.mp3",
    "blush.mp3",
    "chunfengji.mp3",
    "buttonclothes.mp3",
    "start.wav",
};

// The pictures of one paint stroke: the painter copies between them pixel by
// pixel, so they share one size and carry alpha.
struct Stroke {
    std::vector<std::string> pictures;
};

std::vector<Stroke> strokes() {
    std::vector<Stroke> list = {
        {{"mask1_kongbai_mask.png", "mask1_mask.png", "mask2_mask.png", "mask4_mask.png"}},
        {{"hufasu_touming_mask.png", "hufasu_mask.png", "xifashui_mask.png"}},
        {{"shabow_touming_mask.png", "shabow_shuidi_mask.png", "fair_shuidi_mask.png"}},
        {{"eyebrows_makeup.png", "eyebrow1_makeup.png", "eyebrow2_makeup.png", "eyebrow3_makeup.png",
          "eyebrow4_makeup.png"}},
    };
    const std::pair<const char*, const char*> layers[] = {{"mouth_kongbai.png", "mouth"},
                                                          {"eye_shadow_kongbai.png", "eye_shadow"},
                                                          {"blush1_kongbai.png", "blush"},
                                                          {"blush_kongbai.png", "blush"},
                                                          {"brow_kongbai.png", "brow"}};
    for (const auto& [blank, colour] : layers) {
        Stroke stroke{{blank}};
        for (int n = 1; n <= 12; ++n) stroke.pictures.push_back(colour + std::to_string(n) + ".png");
        list.push_back(stroke);
    }
    return list;
}

TEST(AssetFamilies, EveryNumberTheListsOfferHasItsPicture) {
    std::string missing;
    for (const Family& family : kFamilies) {
        for (int n = family.first; n <= family.last; ++n) {
            const std::string name = family.prefix + std::to_string(n) + family.suffix;
            if (!assetExists(name)) missing += " " + name;
        }
    }
    EXPECT_EQ(missing, "");
}

TEST(AssetFamilies, EveryDirectlyNamedAssetExists) {
    std::string missing;
    for (const char* name : kNamedAssets) {
        if (!assetExists(name)) missing += std::string(" ") + name;
    }
    EXPECT_EQ(missing, "");
}

TEST(AssetFamilies, LogoIsMadeFor640By960) {
    auto logo = readPng("logo.png");
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 640);
    EXPECT_EQ(logo->height, 960);
}

TEST(AssetFamilies, PicturesOfOneStrokeShareOneSizeWithAlpha) {
    for (const Stroke& stroke : strokes()) {
        auto first = readPng(stroke.pictures.front());
        ASSERT_TRUE(first) << stroke.pictures.front();
        for (const std::string& picture : stroke.pictures) {
            auto info = readPng(picture);
            ASSERT_TRUE(info) << picture;
            EXPECT_TRUE(info->hasAlpha) << picture;
            EXPECT_EQ(info->width, first->width) << picture << " vs " << stroke.pictures.front();
            EXPECT_EQ(info->height, first->height) << picture << " vs " << stroke.pictures.front();
        }
    }
}

// The sprites the painter draws on show their stroke's blank picture as authored.
TEST(AssetFamilies, PaintedSpritesShowTheirBlankPicture) {
    struct Target {
        const char* file;
        const char* path;
        const char* picture;
    };
    const Target targets[] = {
        {"mask.csb", "mianmo", "mask1_kongbai_mask.png"},
        {"fairMake1.csb", "hair_mask", "hufasu_touming_mask.png"},
        {"fairMake2.csb", "littleGitl/shabow_touming_mask", "shabow_touming_mask.png"},
        {"makeup.csb", "face/lipstick", "mouth_kongbai.png"},
        {"makeup.csb", "face/eye_shadow", "eye_shadow_kongbai.png"},
        {"makeup.csb", "face/blush", "blush1_kongbai.png"},
        {"makeup.csb", "face/eyebrow", "eyebrows_makeup.png"},
        {"makeup.csb", "face/browbrush", "brow_kongbai.png"},
    };
    for (const Target& target : targets) {
        auto root = loadScene(target.file);
        ASSERT_TRUE(root) << target.file;
        const SceneItem* sprite = root->find(target.path);
        ASSERT_NE(sprite, nullptr) << target.file << " " << target.path;
        EXPECT_EQ(sprite->picture, target.picture) << target.file << " " << target.path;
    }
}

class MaskScene : public ::testing::Test {
protected:
    void SetUp() override {
        auto loaded = loadScene("mask.csb");
        ASSERT_TRUE(loaded);
        root = *loaded;
    }
    // The rectangle a sprite covers in its parent (anchor in the middle).
    struct Box {
        double left, bottom, right, top;
    };
    static Box boxOf(const SceneItem& sprite) {
        auto png = readPng(sprite.picture);
        const double w = png ? png->width : 0, h = png ? png->height : 0;
        return {sprite.x - w / 2, sprite.y - h / 2, sprite.x + w / 2, sprite.y + h / 2};
    }
    SceneItem root;
};

TEST_F(MaskScene, NoseStripPlacesStartNeitherEmptyNorFull) {
    auto strips = root.childrenNamed("bitie");
    ASSERT_FALSE(strips.empty());
    for (const SceneItem* strip : strips) {
        EXPECT_GT(strip->opacity, 0);
        EXPECT_LT(strip->opacity, 255);
    }
}

TEST_F(MaskScene, EveryRedMarkLiesExactlyUnderASpot) {
    for (const SceneItem* mark : root.childrenNamed("fencibg")) {
        bool under = false;
        for (const SceneItem* spot : root.childrenNamed("fenci"))
            under |= spot->x == mark->x && spot->y == mark->y;
        EXPECT_TRUE(under) << "mark at " << mark->x << ", " << mark->y;
    }
}

TEST_F(MaskScene, EyePadPlacesSitOnTheEyes) {
    const SceneItem* eyelids = root.child("yanpi");
    ASSERT_NE(eyelids, nullptr);
    const Box eyes = boxOf(*eyelids);
    ASSERT_GT(eyes.right, eyes.left);
    for (const char* name : {"yanmo", "bigyanmo"}) {
        for (const SceneItem* pad : root.childrenNamed(name)) {
            EXPECT_TRUE(pad->x > eyes.left && pad->x < eyes.right && pad->y > eyes.bottom &&
                        pad->y < eyes.top)
                << name << " at " << pad->x << ", " << pad->y;
        }
    }
}

}  // namespace
}  // namespace assets
