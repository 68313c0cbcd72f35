// The photo folder hands out new names, and the unfinished file of a save that was
// killed half-way goes at the next save; nothing else in the folder is touched.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "host/PhotoFolder.h"
#include "platform/TestScratch.h"

namespace {

namespace fs = std::filesystem;

TEST(PhotoFolderTest, AKilledSavesPartFileGoesAtTheNextSaveAndNothingElse) {
    testscratch::ScratchDir scratch{"photo-folder"};
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::minutes(2);
    auto make = [&](const std::string& name, bool old) {
        std::ofstream(scratch.path() / name) << "half a picture";
        if (old) fs::last_write_time(scratch.path() / name, longAgo);
    };
    make("confetti-lane-1.png", true);
    make("confetti-lane-3.png.part", true);   // a save killed before its rename
    make("confetti-lane-4.png.part", false);  // another game's save under way this very moment
    make("confetti-lane-x.png.part", true);   // not a name of ours
    make("holiday.png.part", true);
    make("notes.part", true);
    fs::create_directory(scratch.path() / "confetti-lane-5.png.part");

    host::PhotoFolder folder(scratch.path().string());
    EXPECT_EQ(folder.nextPath(), scratch.file("confetti-lane-2.png"));
    std::vector<std::string> left = scratch.entries();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"confetti-lane-1.png", "confetti-lane-4.png.part",
                                              "confetti-lane-5.png.part", "confetti-lane-x.png.part",
                                              "holiday.png.part", "notes.part"}));
}

}  // namespace
