// The scene files are a contract with the game's controllers: every node name
// and tag a controller looks up must be there, and every picture they name,
// or that the game builds from an item number, must exist.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "assets/SceneTree.h"

namespace assets {
namespace {

// Tables of expected file names, node paths, slots and tools are checked against scene trees
// loaded from the asset folder. The fixture's scene() loads a file once and hands out references
// into a cache that lasts for the whole run, so the tests share trees and may keep pointers into
// them. stripItems() flattens a tool panel's pages into one list, so that tools and shadows can be
// compared by position. A file that fails to load becomes an empty tree in the cache; the first
// test loads afresh and is the one that names such a failure.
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

// Any accepts both item types; Sprite demands the type string "sprite", which toItem() gives only
// to nodes the parser describes as sprites.
enum class Kind { Any, Sprite };

// A node the game looks up: a path of names from the root, what it must be,
// and how many of that name its parent must hold at least.
struct Lookup {
    const char* file;
    // Names joined by '/', without the root's own name. Each step but the last follows the first
    // child of that name; the last step gathers all children that bear it.
    const char* path;
    Kind kind = Kind::Any;
    // A minimum, not an exact count: 6 for "mogu_jiejing" passes with six or more nodes and fails
    // with five.
    size_t atLeast = 1;
};

// A lookup in game code is covered only once it has a row here; a row with two values takes
// Kind::Any and a count of 1 from the defaults. The four tools of "fairMake1_UI.csb" are listed
// here by full path, as kPanelTools has no entry for that file.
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
    {"hezi.csb", "hezi_all"},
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
    // Direct children of "girl": the test asks child(), not find(), so a slot nested deeper would
    // count as absent.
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
// Each of these needs "bg", "quyu" and "back" directly under its root, because the sliding test
// measures the other two against "bg".
const char* const kWardrobePanels[] = {"makeup_UI2.csb", "dressup_UI2.csb", "jiaju_UI.csb"};
const char* const kCategoryButtons[] = {"dressup_UI.csb", "frienddressup_UI.csb", "mandressup_UI.csb"};

// Tools named on the tool panels, per file.
struct PanelTools {
    const char* file;
    // Looked for on every page of the strip, so a tool may move to another page without a change
    // here, but a new name needs one.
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
    // The returned reference stays valid while later calls add files, because std::map does not
    // move its elements. A failed load is cached too, as a default SceneItem without children:
    // child() then gives null and childrenNamed() an empty list, so the tests report missing
    // nodes.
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
        // Points into the cached tree, which is not changed after loading, so it outlives the call
        // that built the list.
        const SceneItem* item;
        double stripX;
    };
    // Pages are the children of the node "page" and items the children of those; anything nested
    // deeper is left out. An item at x 100 on a page at x 768 gets stripX 868, which keeps it
    // apart from an item at x 100 on a page at 0. Without a "page" node the list is empty.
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

// Calls loadScene() and not scene(), since the cache would hide a failed load behind an empty
// tree. ASSERT_TRUE leaves the test at the first file that does not load, which also guards the
// dereferences below it; a wrong size lets the loop go on to the next file.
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
        // For "girl/face" the parent is the node at "girl"; for a plain "yes" it is the root
        // itself.
        const SceneItem* parent =
            slash == std::string::npos ? &scene(lookup.file) : scene(lookup.file).find(path.substr(0, slash));
        ASSERT_NE(parent, nullptr) << lookup.file << " " << path;
        // Without a slash, slash is npos and slash + 1 wraps to 0, so the whole path is the name.
        // In "girl/face" the slash is at 4 and the name starts at 5.
        auto found = parent->childrenNamed(path.substr(slash + 1));
        EXPECT_GE(found.size(), lookup.atLeast) << lookup.file << " " << path;
        // Every match has to be a sprite, not just the first atLeast of them: a third "street" of
        // another type would fail.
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
        // Without "girl" no slot can be looked up, so this ends the test; the slots use EXPECT, so
        // one run names all that are absent.
        ASSERT_NE(girl, nullptr) << slots.file;
        for (const char* slot : slots.names)
            EXPECT_NE(girl->child(slot), nullptr) << slots.file << " girl/" << slot;
    }
}

TEST_F(SceneContract, MushroomsCarryTheTagsOfTheSixShops) {
    std::set<int> tags;
    for (const SceneItem* mushroom : scene("jiejing.csb").childrenNamed("mogu_jiejing"))
        tags.insert(mushroom->tag);
    // The lookup table asks for at least six mushrooms; here their distinct tags must be exactly 1
    // to 6, so a mushroom left at the default tag of -1 fails.
    EXPECT_EQ(tags, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(SceneContract, ToolPanelsHaveBackgroundPagesAndShadowsAtTheirToolsX) {
    for (const char* file : kToolPanels) {
        EXPECT_NE(scene(file).child("bg"), nullptr) << file;
        auto items = stripItems(file);
        ASSERT_FALSE(items.empty()) << file;
        for (const StripItem& tool : items) {
            const std::string& name = tool.item->name;
            // These three names are not tools, so they need neither the sprite type nor a shadow.
            if (name == "yingzi" || name == "pingzi" || name == "noclick") continue;
            EXPECT_EQ(tool.item->type, "sprite") << file << " " << name;
            bool shadowed = false;
            // The x values are compared exactly, without tolerance: a shadow half a unit off
            // counts as absent. Neither y nor the page plays a part, only the sum of item x and
            // page x.
            for (const StripItem& other : items)
                shadowed |= other.item->name == "yingzi" && other.stripX == tool.stripX;
            EXPECT_TRUE(shadowed) << file << " tool " << name << " has no shadow at x " << tool.stripX;
        }
        // The reverse check finds shadows left behind when a tool is moved or removed. The
        // excluded names match those skipped above; a new name that is not a tool has to be added
        // in both places, or it could pass as the owner of a shadow.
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
        // A strip that cannot be read gives an empty list, so each tool of that panel is then
        // reported as not found.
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
        // Tags are gathered over the whole strip, so the twelve colours of one tool may be spread
        // over several pages. Tags outside 1 to 12 do not fail this test.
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
            // Equality checks both directions: tag 4 must be visible and tag 5 must not be.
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
        // A "bg" without an authored size takes its picture's width. If that picture cannot be
        // read the width is 0, and the next check then asks for a left edge of at least 768.
        const double width = bg->contentSize().first;
        // After the slide the left edge lies at left + width, which must be 768 or more. A
        // background 300 wide must therefore start at 468 or further right.
        EXPECT_GE(bg->left(), 768 - width) << file;
        // These are the authored fields, not contentSize(), so "quyu" needs a size of its own in
        // the file; a picture's size would not do.
        EXPECT_GT(area->width, 0) << file;
        EXPECT_GT(area->height, 0) << file;
        // The parts slide by the same distance as the background, so lying within its horizontal
        // span is enough to put them beyond the edge with it.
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
        // An authored size or a picture's size will do. A node with neither measures 0 by 0 and
        // fails, as does one authored with only a width or only a height.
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
    // Any opacity from 1 upward passes; only a fully transparent outline is ruled out.
    EXPECT_GT(outline->opacity, 0);
}

// The street scrolls over its pieces less 300 units at each end; every
// mushroom must stand inside that range so that every shop can be reached.
TEST_F(SceneContract, EveryMushroomStandsOnTheScrollingStreet) {
    // The length is the sum of the piece widths; the positions of the pieces are not consulted.
    double length = 0;
    for (const SceneItem* piece : scene("jiejing.csb").childrenNamed("street"))
        length += piece->contentSize().first;
    // Pieces adding up to 2600 units leave a range of 2000, which passes the check for more than
    // two screen widths (1536).
    const double scrolled = length - 600;
    EXPECT_GT(scrolled, 768 * 2);
    for (const SceneItem* mushroom : scene("jiejing.csb").childrenNamed("mogu_jiejing")) {
        // Shifts the mushroom into the coordinates of the range. With a range of 2000, x 300 gives
        // 0 and fails, x 301 passes and x 2300 fails again. The mushroom's anchor point is what
        // counts, not its width.
        const double x = mushroom->x - 300;
        EXPECT_GT(x, 0) << "mushroom " << mushroom->tag;
        EXPECT_LT(x, scrolled) << "mushroom " << mushroom->tag;
    }
}

TEST_F(SceneContract, CategoryButtonsComeInThreeWithTheirPressedLooks) {
    for (const char* file : kCategoryButtons) {
        for (const char* name : {"dressbutton", "dressbutton_click"}) {
            // Starts empty for each name, so the normal and the pressed buttons must each show
            // tags 1, 2 and 3 on their own. An absent button cannot be covered by its other look.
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
        // Options are numbered from 1 up to and including count: "renwu_" with 3 gives "renwu_1"
        // to "renwu_3".
        int count;
    };
    for (const Picker& picker : {Picker{"renwubg", "renwu_", 3}, Picker{"bgbg", "bg_", 5}}) {
        const SceneItem* panel = scene("show_UI.csb").child(picker.panel);
        ASSERT_NE(panel, nullptr) << picker.panel;
        for (int i = 1; i <= picker.count; ++i) {
            std::set<int> tags;
            // The two looks of an option share one name and differ only by tag, 1 or 2, so child()
            // would find just the first of them.
            for (const SceneItem* look : panel->childrenNamed(picker.option + std::to_string(i)))
                tags.insert(look->tag);
            EXPECT_EQ(tags, (std::set<int>{1, 2})) << picker.option << i;
        }
        // Covers all direct children of the panel, not only the numbered options, so a decoration
        // left at the default tag of -1 fails too.
        for (const SceneItem& child : panel->children)
            EXPECT_TRUE(child.tag == 1 || child.tag == 2) << child.name;
    }
}

TEST_F(SceneContract, EveryPictureASceneFileNamesExists) {
    // As a set it lists a picture once per scene file, however many nodes use it, and sorts the
    // entries by file. The file name in the entry keeps uses in different files apart.
    std::set<std::string> missing;
    for (const char* file : kSceneFiles) {
        std::vector<std::string> pictures;
        // A scene that did not load has no pictures and adds nothing here; the loading test
        // reports it.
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
