#include "support/TextReading.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/renderer/OffscreenRenderer.h"
#include "engine/text/LabelBMFont.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"

namespace {

constexpr int kMinLettersAtSplit = 3;
constexpr double kMinContrast = 4.5;
constexpr float kFitSlack = 0.5f;       // rounding of positions and glyph offsets
// A text's box holds the line's full height and a round button's box its empty corners: boxes that
// meet by this much at a corner leave the letters and the picture apart.
constexpr float kPictureCornerSlack = 6.0f;
constexpr int kChangedChannel = 32;     // a pixel the label changes by less is the label's edge blur
constexpr int kFewestLetterPixels = 4;  // fewer: the label is covered or off the frame, so not read

bool isMark(char c)
{
    return std::string(",.?!;:)]}%").find(c) != std::string::npos;
}

int lettersIn(const std::string& word)
{
    return static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }));
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& s)
{
    const std::size_t a = s.find_first_not_of(' ');
    const std::size_t b = s.find_last_not_of(' ');
    return a == std::string::npos ? "" : s.substr(a, b + 1 - a);
}

// A label the player can see: its text is not blank and it and all its parents are visible.
bool isShown(const engine::Node& node)
{
    for (const engine::Node* n = &node; n; n = n->getParent()) {
        if (!n->isVisible() || n->getDisplayedOpacity() == 0) {
            return false;
        }
    }
    return true;
}

// The texts under `root` as drawn: the font labels (alone, as on the cards, or as widgets) and the
// digit labels, each with its text and the node it hangs from.
struct ShownText {
    engine::Node* node;
    std::string text;
    const engine::Node* box;
};

std::vector<ShownText> textsUnder(engine::Node& root, TextsToCheck which)
{
    std::vector<ShownText> texts;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(&node)) {
            texts.push_back({label, label->getString(), label->getParent()});
        } else if (auto* words = dynamic_cast<engine::ui::TextBMFont*>(&node)) {
            texts.push_back({words, words->getString(), words->getParent()});
        } else if (auto* digits = dynamic_cast<engine::ui::TextAtlas*>(&node)) {
            texts.push_back({digits, digits->getString(), digits->getParent()});
        }
        for (engine::Node* child : node.getChildren()) {
            walk(*child);
        }
    };
    walk(root);
    texts.erase(std::remove_if(texts.begin(), texts.end(),
                               [which](const ShownText& t) {
                                   return trimmed(t.text).empty() || (which == TextsToCheck::kShown && !isShown(*t.node));
                               }),
                texts.end());
    return texts;
}

std::string nameOf(const engine::Node& node)
{
    const engine::Node* named = &node;
    while (named && named->getName().empty()) {
        named = named->getParent();
    }
    return named ? named->getName() : "?";
}

bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
    return inner.getMinX() >= outer.getMinX() - kFitSlack && inner.getMaxX() <= outer.getMaxX() + kFitSlack &&
           inner.getMinY() >= outer.getMinY() - kFitSlack && inner.getMaxY() <= outer.getMaxY() + kFitSlack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b, float by = 1.0f)
{
    return std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX()) > by &&
           std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY()) > by;
}

// A panel with neither colour nor picture only groups its children: nothing of it is seen.
bool isDrawn(const engine::Node& node)
{
    const auto* panel = dynamic_cast<const engine::ui::Layout*>(&node);
    return !panel || panel->hasBackGroundImage() || panel->getBackGroundColorType() != engine::ui::BackGroundColorType::NONE;
}

// The box a node stands in: the nearest of its drawn parents that covers the node's centre. A
// label can hang beside the picture it belongs to (the coins beside a title picture) and then
// stands in the panel around both.
const engine::Node* boxOf(const engine::Node& node)
{
    const engine::Rect rect = worldRect(node);
    const engine::Vec2 centre(rect.getMidX(), rect.getMidY());
    for (const engine::Node* n = node.getParent(); n; n = n->getParent()) {
        if (dynamic_cast<const engine::ui::ScrollView*>(n)) {
            return nullptr;  // a list clips what it holds and scrolls it in and out of sight
        }
        const engine::Rect box = worldRect(*n);
        if (box.size.width > 0 && box.size.height > 0 && isDrawn(*n) && box.containsPoint(centre)) {
            return n;
        }
    }
    return nullptr;
}

// The text inside its box, and that box inside the one it stands in, up to the screen: a plate
// that spills past its card takes its numbers out of the card with it.
void expectInsideItsBoxes(const engine::Node& text, const std::string& shown, std::set<const engine::Node*>& checked)
{
    for (const engine::Node* node = &text; node && checked.insert(node).second;) {
        const engine::Node* box = boxOf(*node);
        if (!box) {
            return;
        }
        EXPECT_TRUE(inside(worldRect(*node), worldRect(*box)))
            << "\"" << shown << "\": " << nameOf(*node) << " " << describe(worldRect(*node)) << " leaves its box "
            << nameOf(*box) << " " << describe(worldRect(*box));
        node = box;
    }
}

// A picture drawn beside a text (a sibling, not the plate it stands on) that the text runs into.
void expectClearOfPicturesBeside(const engine::Node& text, const std::string& shown)
{
    const engine::Node* parent = text.getParent();
    if (!parent) {
        return;
    }
    const engine::Rect rect = worldRect(text);
    for (const engine::Node* sibling : parent->getChildren()) {
        const bool picture = dynamic_cast<const engine::ui::ImageView*>(sibling) || dynamic_cast<const engine::ui::Button*>(sibling) ||
                             (dynamic_cast<const engine::ui::Layout*>(sibling) && isDrawn(*sibling));
        if (sibling == &text || !picture || !isShown(*sibling)) {
            continue;
        }
        const engine::Rect other = worldRect(*sibling);
        EXPECT_TRUE(!overlap(rect, other, kPictureCornerSlack) || inside(rect, other))
            << nameOf(text) << " \"" << shown << "\" " << describe(rect) << " runs into " << nameOf(*sibling) << " "
            << describe(other);
    }
}

double channelLuminance(std::uint8_t value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const engine::Color4B& c)
{
    return 0.2126 * channelLuminance(c.r) + 0.7152 * channelLuminance(c.g) + 0.0722 * channelLuminance(c.b);
}

int distance(const engine::Color4B& a, const engine::Color3B& b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

engine::Color4B medianByLuminance(std::vector<engine::Color4B> pixels)
{
    std::nth_element(pixels.begin(), pixels.begin() + static_cast<long>(pixels.size() / 2), pixels.end(),
                     [](const engine::Color4B& a, const engine::Color4B& b) { return luminance(a) < luminance(b); });
    return pixels[pixels.size() / 2];
}

std::vector<engine::Color4B> pixelsIn(const engine::OffscreenRenderer& renderer, int x0, int y0, int x1, int y1)
{
    std::vector<engine::Color4B> pixels;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels.push_back(renderer.readPixel(x, y));
        }
    }
    return pixels;
}

void draw(engine::OffscreenRenderer& renderer, engine::Scene& scene)
{
    renderer.beginFrame(engine::Color4F{0, 0, 0, 1});
    scene.visit(renderer, engine::AffineTransform{}, false);
    renderer.endFrame();
}

} // namespace

engine::Rect worldRect(const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 a = node.convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 b = node.convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

std::string describe(const engine::Rect& r)
{
    std::ostringstream out;
    out << "(" << r.getMinX() << ", " << r.getMinY() << ") to (" << r.getMaxX() << ", " << r.getMaxY() << ")";
    return out.str();
}

std::vector<std::string> lineBreakFaults(const std::string& text)
{
    std::vector<std::string> faults;
    const std::vector<std::string> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = trimmed(lines[i]);
        if (!line.empty() && isMark(line.front())) {
            faults.push_back("the line \"" + lines[i] + "\" begins with a punctuation mark");
        }
        if (line.size() < 2 || line.back() != '-' || i + 1 == lines.size()) {
            continue;
        }
        const std::string head = line.substr(line.find_last_of(' ') == std::string::npos ? 0 : line.find_last_of(' ') + 1);
        const std::string next = trimmed(lines[i + 1]);
        const std::string tail = next.substr(0, next.find(' '));
        if (lettersIn(head) < kMinLettersAtSplit || lettersIn(tail) < kMinLettersAtSplit) {
            faults.push_back("the split \"" + head + "\" / \"" + tail + "\" leaves fewer than three letters on a side");
        }
    }
    return faults;
}

void expectTextsFit(const engine::Node& root, const std::string& what, TextsToCheck which)
{
    SCOPED_TRACE(what);
    const std::vector<ShownText> texts = textsUnder(const_cast<engine::Node&>(root), which);
    std::set<const engine::Node*> checked;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ShownText& t = texts[i];
        const engine::Rect rect = worldRect(*t.node);
        expectInsideItsBoxes(*t.node, t.text, checked);
        for (const std::string& fault : lineBreakFaults(t.text)) {
            ADD_FAILURE() << nameOf(*t.node) << ": " << fault;
        }
        expectClearOfPicturesBeside(*t.node, t.text);
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& u = texts[j];
            // A label drawn twice over itself is a shadow, not two texts in each other's way.
            if (u.box == t.box && u.text != t.text && overlap(rect, worldRect(*u.node))) {
                ADD_FAILURE() << nameOf(*t.node) << " \"" << t.text << "\" " << describe(rect) << " runs into "
                              << nameOf(*u.node) << " \"" << u.text << "\" " << describe(worldRect(*u.node));
            }
        }
    }
}

double contrastRatio(const engine::Color4B& a, const engine::Color4B& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void expectTextsReadable(engine::OffscreenRenderer& renderer, engine::Scene& scene, engine::Node& root,
                         const std::string& what)
{
    SCOPED_TRACE(what);
    const engine::Size design = engine::Director::getInstance()->getDesignSize();
    const engine::Size out = renderer.getOutputSize();
    const float sx = out.width / design.width, sy = out.height / design.height;
    int measured = 0;
    for (const ShownText& t : textsUnder(root, TextsToCheck::kShown)) {
        const engine::Rect r = worldRect(*t.node);
        const int x0 = std::max(0, static_cast<int>(r.getMinX() * sx));
        const int x1 = std::min(static_cast<int>(out.width), static_cast<int>(std::ceil(r.getMaxX() * sx)));
        const int y0 = std::max(0, static_cast<int>((design.height - r.getMaxY()) * sy));
        const int y1 = std::min(static_cast<int>(out.height), static_cast<int>(std::ceil((design.height - r.getMinY()) * sy)));
        if (x1 <= x0 || y1 <= y0) {
            continue;
        }
        t.node->setVisible(false);
        draw(renderer, scene);
        const std::vector<engine::Color4B> behind = pixelsIn(renderer, x0, y0, x1, y1);
        t.node->setVisible(true);
        draw(renderer, scene);
        const std::vector<engine::Color4B> shown = pixelsIn(renderer, x0, y0, x1, y1);

        const engine::Color3B ink = t.node->getDisplayedColor();
        std::vector<engine::Color4B> changed;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const engine::Color4B& a = shown[i];
            const engine::Color4B& b = behind[i];
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kChangedChannel) {
                changed.push_back(a);
            }
        }
        if (static_cast<int>(changed.size()) < kFewestLetterPixels) {
            continue;
        }
        // The letters' own colour (the outline aside): the quarter of the changed pixels nearest the ink.
        std::sort(changed.begin(), changed.end(),
                  [&](const engine::Color4B& a, const engine::Color4B& b) { return distance(a, ink) < distance(b, ink); });
        changed.resize(std::max<std::size_t>(1, changed.size() / 4));
        const engine::Color4B letters = medianByLuminance(changed);
        const engine::Color4B background = medianByLuminance(behind);
        const double ratio = contrastRatio(letters, background);
        ++measured;
        EXPECT_GE(ratio, kMinContrast) << nameOf(*t.node) << " \"" << t.text << "\": letters (" << int(letters.r) << ", "
                                       << int(letters.g) << ", " << int(letters.b) << ") on (" << int(background.r) << ", "
                                       << int(background.g) << ", " << int(background.b) << ") give " << ratio << " : 1";
    }
    EXPECT_GT(measured, 0) << "no text was measured";
}
