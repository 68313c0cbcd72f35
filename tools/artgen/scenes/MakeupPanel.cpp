// The makeup stage's tool panel: four pages of painting tools (one tool per
// colour, stacked on one spot, the chosen colour shown) and list buttons.
// Tools paint at their top end, which points at the face when the tool tilts.
#include "Registry.h"
#include "scenes/ToolPanel.h"

namespace artgen {
namespace {

constexpr int kColours = 12;
constexpr double kY = ToolPanel::kToolY;

std::vector<int> tags(int from, int to) {
    std::vector<int> result;
    for (int t = from; t <= to; ++t) result.push_back(t);
    return result;
}

std::vector<std::string> pictures(const std::string& prefix, const std::vector<int>& numbers) {
    std::vector<std::string> result;
    for (int n : numbers) result.push_back(prefix + std::to_string(n) + "_tool.png");
    return result;
}

void addColourStack(ToolPanel& panel, int page, const std::string& name, double x) {
    // Colour 1 shows until the stage sets the chosen colour.
    panel.addToolStack(page, name, pictures(name, tags(1, kColours)), tags(1, kColours), {1}, x, kY);
}

void writeMakeupPanel(Output& out) {
    ToolPanel panel(4);
    // Page 1: lipstick, eye shadow, blush (brushes 1-5, puffs 6-12) and the blush stick.
    addColourStack(panel, 0, "lipstick", 110);
    addColourStack(panel, 0, "eye_shadow", 290);
    addColourStack(panel, 0, "blush", 470);
    panel.addTool(0, "blush_bang", "blush_bang_tool.png", 650, kY, 3);
    // Page 2: four eyebrow pencils; pencils 5-12 share their places and stay hidden.
    // Pencil 4 is a reward: it carries the lock badge.
    const double pencilX[] = {130, 300, 470, 640};
    for (int slot = 0; slot < 4; ++slot) {
        const std::vector<int> stack = {slot + 1, slot + 5, slot + 9};
        panel.addToolStack(1, "eyebrow", pictures("eyebrow", stack), stack, {slot + 1}, pencilX[slot], kY,
                           {4});
    }
    // Page 3: the brow brush and the buttons of the brow, eye shadow and blush lists.
    addColourStack(panel, 2, "browbrush", 130);
    panel.addTool(2, "browbrushBtn", "browbrushBtn_tool.png", 300, kY);
    panel.addTool(2, "eye_shadowBtn", "eye_shadowBtn_tool.png", 470, kY);
    panel.addTool(2, "blushBtn", "blushBtn_tool.png", 640, kY);
    // Page 4: the lists of hairstyles, eyes and jewellery.
    const char* buttons[] = {"hair", "eye", "earring", "necklace", "headwear"};
    for (int i = 0; i < 5; ++i) {
        panel.addTool(3, buttons[i], std::string(buttons[i]) + "_btn_makeup.png", 90 + 147.0 * i, kY);
    }
    panel.build().writeAs(out, "makeup_UI.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_makeup_panel", writeMakeupPanel);

}  // namespace artgen
