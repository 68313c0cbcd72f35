// The tool panels' tables against their scene files: every row names a tool the
// panel's pages hold, once, so no tool is described under a name that never
// matches (and then silently does nothing).
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "game/core/GameReaderManager.h"
#include "game/stages/beauty/HairMask1ButtonMediator.h"
#include "game/stages/beauty/HairMask2ButtonMediator.h"
#include "game/stages/beauty/MaskButtonMediator.h"
#include "game/stages/makeup/MakeUpButtonMediator.h"
#include "platform/scene/Node.h"
#include "support/GameHarness.h"

namespace {

// The node's own name goes in before its children's, so the root counts too. Names that repeat in
// the tree collapse into one entry, and node must not be null.
void collectNames(const platform::Node* node, std::set<std::string>& names) {
    names.insert(node->getName());
    for (const platform::Node* child : node->getChildren()) collectNames(child, names);
}

// The set drops repeated names while count keeps the number of rows: five rows with one name used
// twice give four names and a count of 5, which is how expectRowsMatch finds a duplicate.
template <typename Panel>
std::set<std::string> rowNames(std::span<const game::ToolRow<Panel>> rows, std::size_t& count) {
    std::set<std::string> names;
    for (const auto& row : rows) names.insert(row.name);
    count = rows.size();
    return names;
}

class ToolTableTest : public testsupport::GameFixture {
protected:
    // The check runs one way: each row needs a node of its name, but a node without a row passes.
    void expectRowsMatch(const char* sceneFile, const std::set<std::string>& rows, std::size_t count) {
        SCOPED_TRACE(sceneFile);
        platform::Node* root = game::GameReaderManager::getNodeReaderFile(
            sceneFile, "bottom", game::GameReaderManager::SCALE_WIDTH);
        // A failed assertion leaves only this helper, so the test still goes on to the next panel.
        ASSERT_NE(root, nullptr);
        std::set<std::string> inScene;
        collectNames(root, inScene);
        EXPECT_EQ(rows.size(), count) << "a tool has two rows";
        for (const std::string& name : rows) EXPECT_TRUE(inScene.count(name)) << "no tool " << name;
    }
};

TEST_F(ToolTableTest, EveryRowNamesAToolOfItsPanelOnce) {
    std::size_t count = 0;
    // rowNames fills count, so it runs in its own statement before expectRowsMatch reads it;
    // within one call the order of evaluating arguments is not fixed.
    std::set<std::string> names =
        rowNames<game::MaskButtonMediator>(game::MaskButtonMediator::tools(), count);
    expectRowsMatch("mask_UI.csb", names, count);
    names = rowNames<game::HairMask1ButtonMediator>(game::HairMask1ButtonMediator::tools(), count);
    expectRowsMatch("fairMake1_UI.csb", names, count);
    names = rowNames<game::HairMask2ButtonMediator>(game::HairMask2ButtonMediator::tools(), count);
    expectRowsMatch("fairMake2_UI.csb", names, count);
    names = rowNames<game::MakeUpButtonMediator>(game::MakeUpButtonMediator::tools(), count);
    expectRowsMatch("makeup_UI.csb", names, count);
}

}  // namespace
