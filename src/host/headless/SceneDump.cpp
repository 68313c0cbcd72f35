/*
 * Walks a node tree depth first and turns it into ordered JSON, so keys keep the order in which
 * they are listed. dump wraps the tree from dumpNode with the time and the window size, and write
 * sends that text to FileWriter. The window height travels down the whole recursion because each
 * node flips its own vertical coordinate with it.
 */
#include "host/headless/SceneDump.h"

#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/files/FileWriter.h"
#include "platform/scene/Node.h"

namespace host {

namespace {

// Namespaces go, template arguments stay: "game::List<int>" -> "List<int>".
std::string withoutNamespace(const std::string& name) {
    std::size_t templateStart = name.find('<');
    // The search runs backwards from the first '<', so a "::" inside template arguments is not
    // taken: "game::List<game::Item>" gives "List<game::Item>". Without a '<' the position is npos
    // and the whole name is searched.
    std::size_t cut = name.rfind("::", templateStart);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace

std::string SceneDump::className(const platform::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return withoutNamespace(status == 0 && demangled ? demangled.get() : mangled);
}

nlohmann::ordered_json SceneDump::dumpNode(const platform::Node& node, float windowHeight) {
    const platform::Size& size = node.getContentSize();
    platform::Rect onScreen =
        node.getNodeToWorldTransform().applyRect(platform::Rect(0, 0, size.width, size.height));
    std::string picture = node.getPictureName();

    // Hidden children are dumped too, with "visible" false, in the order getChildren gives them.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const platform::Node* child : node.getChildren()) children.push_back(dumpNode(*child, windowHeight));

    // World y grows upwards while the dump counts from the top, so top is the height minus the
    // box's upper edge: in a window 800 high, a box from y 100 to 150 gets top 650.
    return {
        {"class", className(node)},
        {"name", node.getName()},
        {"tag", node.getTag()},
        {"visible", node.isVisible()},
        {"opacity", node.getOpacity()},
        {"z", node.getLocalZOrder()},
        {"picture", picture.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(picture)},
        {"position", {node.getPositionX(), node.getPositionY()}},
        {"scale", {node.getScaleX(), node.getScaleY()}},
        {"rotation", node.getRotation()},
        {"rect",
         {onScreen.getMinX(), windowHeight - onScreen.getMaxY(), onScreen.size.width, onScreen.size.height}},
        {"children", children},
    };
}

nlohmann::ordered_json SceneDump::dump(const platform::Node* root, double time, float windowWidth,
                                       float windowHeight) {
    return {
        {"time", std::round(time * 1000) / 1000},  // as in the trace: milliseconds
        {"window", {static_cast<int>(windowWidth), static_cast<int>(windowHeight)}},
        {"root", root ? dumpNode(*root, windowHeight) : nlohmann::ordered_json(nullptr)},
    };
}

bool SceneDump::write(const std::string& path, const platform::Node* root, double time, float windowWidth,
                      float windowHeight) {
    std::string reason;
    if (platform::FileWriter::writeWhole(path, dump(root, time, windowWidth, windowHeight).dump(1) + "\n",
                                         reason))
        return true;
    platform::log("HEADLESS: cannot write %s: %s", path.c_str(), reason.c_str());
    return false;
}

}  // namespace host
