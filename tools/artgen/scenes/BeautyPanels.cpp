// The tool panels of the facial mask, hair wash and hair styling stages. Tools
// whose tip does the work are drawn with that tip where the stage looks for it
// (top end for tools tilted while in use, left end for the lying ones).
#include "Registry.h"
#include "scenes/ToolPanel.h"

namespace artgen {
namespace {

// Three places on a page, spread so that every tool is easy to pick up.
constexpr double kLeft = 150, kMiddle = 384, kRight = 618;
constexpr double kY = ToolPanel::kToolY;

void writeMaskPanel(Output& out) {
    // A page change wipes the painted mask and takes the eye pads and the lemon mask off, so each
    // mask shares its page with the shower that rinses it, and the lemon mask with the third
    // shower, which rinses it away too.
    ToolPanel panel(6);
    // Page 1: the sheet mask, its shower, and the steamer that comes first in a facial.
    panel.addTool(0, "mianmo_1", "mianmo_1_tool.png", kLeft, kY);
    panel.addTool(0, "mianmo_chongxi_1", "mianmo_chongxi_1_tool.png", kMiddle, kY);
    panel.addTool(0, "zhenglianqi", "zhenglianqi_tool.png", kRight, kY);
    panel.addBottle(0, "mianmo_jar1.png", 48, 90);
    // Page 2: the second mask, its shower, and the eye pads to wear while it sets.
    panel.addTool(1, "mianmo_2", "mianmo_2_tool.png", kLeft, kY);
    panel.addTool(1, "mianmo_chongxi_2", "mianmo_chongxi_2_tool.png", kMiddle, kY);
    panel.addTool(1, "yanmo", "yanmo_tool.png", kRight, kY);
    panel.addBottle(1, "mianmo_jar2.png", 48, 90);
    // Page 3: the third mask, the lemon eye mask and the shower that rinses both.
    panel.addTool(2, "mianmo_3", "mianmo_3_tool.png", kLeft, kY);
    panel.addTool(2, "bigyanmo", "bigyanmo_tool.png", kMiddle, kY);
    panel.addTool(2, "mianmo_chongxi_3", "mianmo_chongxi_3_tool.png", kRight, kY);
    // Page 4: acne tool, cotton swab, tweezers. They lie flat and are long, so they sit
    // further left than the usual places to leave the cotton jar its own spot.
    panel.addTool(3, "fenci", "fenci_tool.png", 120, kY);
    panel.addTool(3, "mianbang", "mianbang_tool.png", 330, kY);
    panel.addTool(3, "zameijia", "zameijia_tool.png", 540, kY);
    panel.addBottle(3, "cotton_jar.png", 700, 90);
    // Page 5: foundation on the freckles, then the brush.
    panel.addTool(4, "fendi", "fendi_tool.png", 250, kY);
    panel.addTool(4, "shuazi", "shuazi_tool.png", 518, kY);
    // Page 6: the nose strip.
    panel.addTool(5, "bitie", "bitie_tool.png", kMiddle, kY);
    panel.addDecoration(5, "flower_noclick.png", 120, 95);
    panel.addDecoration(5, "flower_noclick.png", 648, 95);
    panel.build().writeAs(out, "mask_UI.csb");
}

void writeHairWashPanel(Output& out) {
    ToolPanel panel(1);
    panel.addTool(0, "famo_1", "famo_1_fair.png", 110, kY);
    panel.addTool(0, "famo_chongxi", "famo_chongxi_fair.png", 290, kY);
    panel.addTool(0, "famo_2", "famo_2_fair.png", 478, kY);
    panel.addTool(0, "famo_cachu", "famo_cachu_fair.png", 658, kY);
    panel.build().writeAs(out, "fairMake1_UI.csb");
}

void writeHairStylePanel(Output& out) {
    ToolPanel panel(3);
    // Page 1 goes with the small figure: treatment and rinse.
    panel.addTool(0, "famo_1", "famo_1_style.png", 250, kY);
    panel.addTool(0, "famo_chongxi", "famo_chongxi_style.png", 518, kY);
    // Page 2 goes with the bride's own hair: dryer, scissors, straightener.
    panel.addTool(1, "chuifengji", "chuifengji_tool.png", kLeft, kY);
    panel.addTool(1, "jiandao", "jiandao_mask.png", kMiddle, kY);
    panel.addTool(1, "zhibanjia", "zhibanjia_tool.png", kRight, kY);
    // Page 3 goes with the chosen hairstyle: dye, and the magazine.
    panel.addTool(2, "ranfa", "ranfa_tool.png", 250, kY);
    panel.addTool(2, "hair", "zazhi_button.png", 518, kY);
    panel.build().writeAs(out, "fairMake2_UI.csb");
}

}  // namespace

ARTGEN_GENERATOR("scenes_beauty_panels", [](Output& out) {
    writeMaskPanel(out);
    writeHairWashPanel(out);
    writeHairStylePanel(out);
});

}  // namespace artgen
