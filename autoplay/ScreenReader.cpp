#include "autoplay/ScreenReader.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>

#include "engine/2d/Director.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiPicture.h"
#include "engine/ui/UiTestDriver.h"

namespace {

constexpr int kQualities = 5;

std::string labelText(const engine::Node* node)
{
    if (const auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) return atlas->getString();
    if (const auto* font = dynamic_cast<const engine::ui::TextBMFont*>(node)) return font->getString();
    if (const auto* button = dynamic_cast<const engine::ui::Button*>(node)) return button->getTitleText();
    return {};
}

void forEachNode(engine::Node* node, const std::function<void(engine::Node&)>& visit)
{
    if (!node) return;
    visit(*node);
    for (engine::Node* child : node->getChildren()) {
        forEachNode(child, visit);
    }
}

bool samePicture(const engine::ui::UiPicture& a, const engine::ui::UiPicture& b)
{
    return a.getTexture() == b.getTexture() && a.getTextureRect() == b.getTextureRect();
}

} // namespace

std::string ScreenReader::Date::text() const
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", year, month, day);
    return buffer;
}

bool ScreenReader::isVisible(const std::string& path) const
{
    return m_ui.isShown(path) && isOnScreen(*m_ui.find(path));
}

bool ScreenReader::isOnScreen(const engine::ui::Widget& widget)
{
    return engine::Director::getInstance()->isOnScreen(widget.getWorldCenter());
}

bool ScreenReader::hasArrowOn(const std::string& path) const
{
    if (!isVisible(path)) return false;
    for (engine::Node* child : m_ui.find(path)->getChildren()) {
        if (child->isVisible() && dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<engine::ui::Widget*>(child)) {
            return true;
        }
    }
    return false;
}

std::string ScreenReader::text(const std::string& path) const
{
    return m_ui.isShown(path) ? labelText(m_ui.find(path)) : std::string();
}

long ScreenReader::number(const std::string& path, long fallback) const
{
    const std::string shown = text(path);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(shown[i]))) {
            return std::strtol(shown.c_str() + i, nullptr, 10);
        }
    }
    return fallback;
}

bool ScreenReader::onMap() const
{
    return m_ui.isShown("bound_top/num_coin") && m_ui.isShown("map");
}

ScreenReader::Date ScreenReader::mapDate() const
{
    return Date{static_cast<int>(number("bound_top/time_year", 0)), static_cast<int>(number("bound_top/time_minute", 0)),
                static_cast<int>(number("bound_top/time_hour", 0))};
}

std::vector<ScreenReader::City> ScreenReader::enabledCities() const
{
    std::vector<City> cities;
    auto* scroll = m_ui.isShown("map") ? m_ui.findAs<engine::ui::ScrollView>("map") : nullptr;
    if (!scroll) return cities;
    for (engine::Node* child : scroll->getInnerContainer()->getChildren()) {
        auto* button = dynamic_cast<engine::ui::Widget*>(child);
        if (button && button->getName() == "btn_level" && button->isShownAndEnabled()) {
            cities.push_back(City{button->getTag(), button});
        }
    }
    return cities;
}

engine::Rect ScreenReader::visibleFrame() const
{
    const engine::Size size = engine::Director::getInstance()->getDesignSize();
    return engine::Rect(0, 0, size.width, size.height);
}

std::vector<long> ScreenReader::laneSums(const char* side) const
{
    std::vector<long> sums;
    for (int lane = 1; lane <= 5; ++lane) {
        sums.push_back(number(std::string("panel_slate/") + side + std::to_string(lane) + "/value", 0));
    }
    return sums;
}

// A hero's frame is drawn in its quality's colour; the frames are told apart by their picture.
std::vector<int> ScreenReader::rosterByQuality() const
{
    std::vector<int> counts(kQualities, 0);
    std::vector<std::optional<engine::ui::UiPicture>> frames;
    for (int quality = 1; quality <= kQualities; ++quality) {
        frames.push_back(engine::ui::UiPicture::load("heroBound/bound_" + std::to_string(quality) + ".png",
                                                     engine::ui::TextureResType::PLIST));
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    forEachNode(scene, [&](engine::Node& node) {
        auto* button = dynamic_cast<engine::ui::Button*>(&node);
        if (!button || button->getName().rfind("hero_", 0) != 0 || !button->currentPicture()) return;
        for (int quality = 0; quality < kQualities; ++quality) {
            if (frames[quality] && samePicture(*frames[quality], *button->currentPicture())) {
                ++counts[quality];
            }
        }
    });
    return counts;
}

std::string ScreenReader::sceneName() const
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "no scene";
    const engine::Node* front = scene->getChildren().empty() ? scene : scene->getChildren().front();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*front).name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? name.get() : typeid(*front).name();
}

std::vector<std::string> ScreenReader::usableWidgets() const
{
    std::vector<std::string> names;
    forEachNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node& node) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(&node);
        if (widget && widget->isTouchEnabled() && widget->isShownAndEnabled() && !widget->getName().empty()) {
            names.push_back(widget->getName());
        }
    });
    return names;
}

unsigned long long ScreenReader::fingerprint() const
{
    unsigned long long hash = 1469598103934665603ull;
    const auto mix = [&hash](unsigned long long value) { hash = (hash ^ value) * 1099511628211ull; };
    forEachNode(engine::Director::getInstance()->getRunningScene(), [&](engine::Node& node) {
        if (!node.isVisible()) return;
        const engine::Vec2& position = node.getPosition();
        mix(static_cast<unsigned long long>(static_cast<long long>(position.x * 16)));
        mix(static_cast<unsigned long long>(static_cast<long long>(position.y * 16)));
        mix(std::hash<std::string>{}(labelText(&node)));
    });
    return hash;
}
