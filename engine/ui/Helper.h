#pragma once

#include <string>
#include <typeinfo>

namespace engine {
class Node;
}

namespace engine::ui {

class Widget;

// Finding widgets in a widget tree.
class Helper {
public:
    // `root` or the first widget of that name below it, depth first (parents before children,
    // children in drawing order). Null, with a log line naming the layout file (when the tree came
    // from one) and the name, when there is none.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    // The same, by tag.
    static Widget* seekWidgetByTag(Node* root, int tag);
    // Follows names one level at a time: "bound_top/bound/fnt_level" is the widget "fnt_level"
    // among the children of "bound" among those of "bound_top" among those of `root`.
    static Widget* seekWidgetByPath(Node* root, const std::string& path);
    // The same search without a log line, for callers that only ask whether it is there.
    static Widget* findWidgetByName(Node* root, const std::string& name);
    // The typed forms, e.g. seekWidgetByName<Button>(root, "btn_close"): null when the widget is
    // missing (logged as above) or of another kind (logged with the kind expected and the kind found).
    template <typename T>
    static T* seekWidgetByName(Node* root, const std::string& name)
    {
        return asKind<T>(root, seekWidgetByName(root, name), name);
    }
    template <typename T>
    static T* seekWidgetByPath(Node* root, const std::string& path)
    {
        return asKind<T>(root, seekWidgetByPath(root, path), path);
    }
    // The layout file of the UI layer a node lies in, or else of the first one below it ("" for none).
    static std::string sourceFileOf(const Node* node);

private:
    template <typename T>
    static T* asKind(Node* root, Widget* found, const std::string& key)
    {
        if (found == nullptr) return nullptr;
        T* typed = dynamic_cast<T*>(found);
        if (typed == nullptr) reportWrongKind(root, key, *found, typeid(T));
        return typed;
    }
    static void reportWrongKind(const Node* root, const std::string& key, const Widget& found,
                                const std::type_info& expected);
};

} // namespace engine::ui
