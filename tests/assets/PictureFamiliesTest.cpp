// Pictures the game builds from item numbers or names directly must exist for
// every number its lists offer; the pictures of one paint stroke must match.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SceneTree.h"

namespace assets {
namespace {

// A picture family the game builds from a number: prefix, number, suffix.
struct Family {
    // The number goes between the two parts in plain decimal without padding, so {"hair",
    // "_makeup.png", 1, 20} covers hair1_makeup.png up to hair20_makeup.png.
    const char* prefix;
    const char* suffix;
    // Both ends are included. The row {"curtain", "_hezi.png", 2, 3} stands for curtain2_hezi.png
    // and curtain3_hezi.png, and curtain1_hezi.png is not asked for.
    int first, last;
};

// Underscores belong to the names and tell families apart: with number 1, "dress" gives
// dress1.png, "dress_" gives dress_1.png, and "_dress" with its suffix gives _dress1_dressup.png.
// A prefix may also return with another suffix and another range, so a row is identified by both
// parts. When a list grows, raise the last number of each row that belongs to it; a number outside
// the range is not checked here.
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
    "lock_jiaju.png",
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
    // Must hold at least one name: the size test takes the front picture as the measure for the
    // others, and front() on an empty vector is undefined.
    std::vector<std::string> pictures;
};

// Builds nine groups: four written out by hand, whose names follow no common pattern, and five
// made from a blank layer plus its twelve numbered colours. The blank layer comes first in each
// group.
std::vector<Stroke> strokes() {
    std::vector<Stroke> list = {
        {{"mask1_kongbai_mask.png", "mask1_mask.png", "mask2_mask.png", "mask4_mask.png"}},
        {{"hufasu_touming_mask.png", "hufasu_mask.png", "xifashui_mask.png"}},
        {{"shabow_touming_mask.png", "shabow_shuidi_mask.png", "fair_shuidi_mask.png"}},
        {{"eyebrows_makeup.png", "eyebrow1_makeup.png", "eyebrow2_makeup.png", "eyebrow3_makeup.png",
          "eyebrow4_makeup.png"}},
    };
    // "blush" stands here twice because two blank layers go with the same twelve colour pictures.
    // Each blank gets a group of its own, which in effect holds both blanks to one size.
    const std::pair<const char*, const char*> layers[] = {{"mouth_kongbai.png", "mouth"},
                                                          {"eye_shadow_kongbai.png", "eye_shadow"},
                                                          {"blush1_kongbai.png", "blush"},
                                                          {"blush_kongbai.png", "blush"},
                                                          {"brow_kongbai.png", "brow"}};
    for (const auto& [blank, colour] : layers) {
        // The blank goes in before the colours so that it becomes the front picture, the one the
        // size test names and measures against.
        Stroke stroke{{blank}};
        // Gives thirteen pictures per group, for example mouth_kongbai.png followed by mouth1.png
        // to mouth12.png. The upper bound repeats the range of these families in kFamilies, so
        // change both together.
        for (int n = 1; n <= 12; ++n) stroke.pictures.push_back(colour + std::to_string(n) + ".png");
        list.push_back(stroke);
    }
    return list;
}

// Gathers the missing names in one string instead of failing at the first, so a single run reports
// every gap.
TEST(AssetFamilies, EveryNumberTheListsOfferHasItsPicture) {
    std::string missing;
    for (const Family& family : kFamilies) {
        for (int n = family.first; n <= family.last; ++n) {
            const std::string name = family.prefix + std::to_string(n) + family.suffix;
            // The leading space separates the names in the failure message. As nothing else is
            // added, the string stays empty exactly when no picture is missing.
            if (!assetExists(name)) missing += " " + name;
        }
    }
    EXPECT_EQ(missing, "");
}

// Works like the numbered families test but takes the names as they stand, whatever the file type.
// Only the presence of a regular file is tested, not whether its content can be read.
TEST(AssetFamilies, EveryDirectlyNamedAssetExists) {
    std::string missing;
    for (const char* name : kNamedAssets) {
        // The space is made a std::string first because two plain C strings cannot be joined with
        // +.
        if (!assetExists(name)) missing += std::string(" ") + name;
    }
    EXPECT_EQ(missing, "");
}

TEST(AssetFamilies, LogoIsMadeFor640By960) {
    auto logo = readPng("logo.png");
    // Stops here when the file is missing or is no PNG, since the optional must not be
    // dereferenced empty.
    ASSERT_TRUE(logo);
    EXPECT_EQ(logo->width, 640);
    EXPECT_EQ(logo->height, 960);
}

// Compares each picture with the front one of its group, which is enough to make all of a group
// equal. An unreadable picture ends the whole test, leaving later groups unchecked, while a wrong
// size or lacking alpha is recorded and the loop goes on.
TEST(AssetFamilies, PicturesOfOneStrokeShareOneSizeWithAlpha) {
    for (const Stroke& stroke : strokes()) {
        auto first = readPng(stroke.pictures.front());
        ASSERT_TRUE(first) << stroke.pictures.front();
        // The front picture is visited as well: its size comparison is trivially true, but its
        // alpha has to be checked like the others.
        for (const std::string& picture : stroke.pictures) {
            auto info = readPng(picture);
            ASSERT_TRUE(info) << picture;
            // A palette with transparent entries also counts as alpha here. That the painted
            // pictures are not palettes at all is held by the palette picture test.
            EXPECT_TRUE(info->hasAlpha) << picture;
            EXPECT_EQ(info->width, first->width) << picture << " vs " << stroke.pictures.front();
            EXPECT_EQ(info->height, first->height) << picture << " vs " << stroke.pictures.front();
        }
    }
}

// The sprites the painter draws on show their stroke's blank picture as authored.
TEST(AssetFamilies, PaintedSpritesShowTheirBlankPicture) {
    // One sprite to look up: the scene file, the node names from below the root joined by slashes,
    // and the picture it must name.
    struct Target {
        const char* file;
        const char* path;
        const char* picture;
    };
    // Each expected picture is also the front one of a group in strokes(), so a sprite that passes
    // here starts out with the size its stroke's other pictures are held to. If a blank picture is
    // renamed, change it in both places.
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
        // The scene is read anew for each row, even for the five rows of makeup.csb. The tree must
        // stay alive to the end of the loop body because the sprite found below points into it.
        auto root = loadScene(target.file);
        ASSERT_TRUE(root) << target.file;
        const SceneItem* sprite = root->find(target.path);
        // A renamed or moved node shows up here as null; stopping keeps the next check from
        // reading through it.
        ASSERT_NE(sprite, nullptr) << target.file << " " << target.path;
        // Compares the name as written in the scene file. The picture itself is not opened.
        EXPECT_EQ(sprite->picture, target.picture) << target.file << " " << target.path;
    }
}

}  // namespace
}  // namespace assets
