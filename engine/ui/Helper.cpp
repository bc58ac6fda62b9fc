/*
 * Searches a node tree for widgets by name, tag or path, and logs a miss together with the layout
 * file the tree came from. The name and tag searches share one recursive walk and differ only in
 * the test they pass to it, while the path search looks at direct children, one level per name.
 * The file in a log line comes from the nearest UiLayer above the node, or failing that from one
 * below it.
 */
#include "engine/ui/Helper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/base/Log.h"
#include "engine/ui/UiLayer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

namespace {

// A node that is not a widget can't match, but its children are still searched, so plain nodes
// between widgets do not hide anything.
Widget* findFirst(Node* node, const std::function<bool(const Widget&)>& matches)
{
    if (node == nullptr) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && matches(*widget)) return widget;
    for (Node* child : node->getChildren()) {
        if (Widget* found = findFirst(child, matches)) return found;
    }
    return nullptr;
}

// Unlike findFirst, this does not look through plain nodes: a widget below a non-widget child is
// not reached by a path.
Widget* childWidgetNamed(Node* parent, const std::string& name)
{
    // A scroll view reports the children of its inner container.
    for (Node* child : parent->getChildren()) {
        auto* widget = dynamic_cast<Widget*>(child);
        if (widget && widget->getName() == name) return widget;
    }
    return nullptr;
}

const UiLayer* firstLayerBelow(const Node* node)
{
    if (const auto* layer = dynamic_cast<const UiLayer*>(node)) return layer;
    for (const Node* child : node->getChildren()) {
        if (const UiLayer* layer = firstLayerBelow(child)) return layer;
    }
    return nullptr;
}

void reportMissing(const Node* root, const char* what, const std::string& key)
{
    const std::string file = Helper::sourceFileOf(root);
    log("ui: %s: no widget %s '%s'", file.empty() ? "(widgets not read from a layout)" : file.c_str(), what,
        key.c_str());
}

// The demangled name is a buffer from malloc, hence the deleter std::free. When demangling fails,
// the raw type name is returned, so the log line still names something.
std::string readableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

} // namespace

Widget* Helper::findWidgetByName(Node* root, const std::string& name)
{
    return findFirst(root, [&name](const Widget& w) { return w.getName() == name; });
}

Widget* Helper::seekWidgetByName(Node* root, const std::string& name)
{
    Widget* found = findWidgetByName(root, name);
    if (!found) reportMissing(root, "named", name);
    return found;
}

Widget* Helper::seekWidgetByTag(Node* root, int tag)
{
    Widget* found = findFirst(root, [tag](const Widget& w) { return w.getTag() == tag; });
    if (!found) reportMissing(root, "tagged", std::to_string(tag));
    return found;
}

Widget* Helper::seekWidgetByPath(Node* root, const std::string& path)
{
    Node* current = root;
    std::size_t start = 0;
    // For "a/b" the first pass takes "a" and sets `start` to 2; the second finds no slash, takes
    // "b" and leaves. `start` may equal the length, so after a trailing slash one more child, with
    // an empty name, is looked for.
    while (current != nullptr && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        current = childWidgetNamed(current, part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (current == nullptr) {
        reportMissing(root, "at the path", path);
        return nullptr;
    }
    // With a root given, the loop has run at least once, so `current` came from childWidgetNamed
    // and the cast only restores its type.
    return dynamic_cast<Widget*>(current);
}

void Helper::reportWrongKind(const Node* root, const std::string& key, const Widget& found,
                             const std::type_info& expected)
{
    const std::string file = sourceFileOf(root);
    log("ui: %s: widget '%s' is a %s, not the %s expected", file.empty() ? "(widgets not read from a layout)" : file.c_str(),
        key.c_str(), readableTypeName(typeid(found)).c_str(), readableTypeName(expected).c_str());
}

std::string Helper::sourceFileOf(const Node* node)
{
    if (node == nullptr) return {};
    // Starts at the node itself, so a UiLayer passed in answers with its own file.
    for (const Node* up = node; up != nullptr; up = up->getParent()) {
        if (const auto* layer = dynamic_cast<const UiLayer*>(up)) return layer->getSourceFile();
    }
    const UiLayer* below = firstLayerBelow(node);
    return below ? below->getSourceFile() : std::string();
}

} // namespace engine::ui
