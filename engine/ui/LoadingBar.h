#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

enum class LoadingBarDirection { LEFT, RIGHT };

// A bar that shows the part of its picture given by the percentage, filling from its left edge
// (LEFT) or from its right edge (RIGHT).
class LoadingBar : public Widget {
public:
    static LoadingBar* create();
    static LoadingBar* create(const std::string& name, TextureResType type = TextureResType::LOCAL, int percent = 0);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    // Kept within 0..100.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    void setDirection(LoadingBarDirection direction) { m_direction = direction; }
    LoadingBarDirection getDirection() const { return m_direction; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    LoadingBar() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);
    bool init() override;
    bool init(const std::string& name, TextureResType type, int percent);

private:
    std::optional<UiPicture> m_picture;
    int m_percent = 100;
    LoadingBarDirection m_direction = LoadingBarDirection::LEFT;
};

} // namespace engine::ui
