/*
 * Ties one button to each difficulty level and redraws the row whenever the choice changes. A
 * successful attach has to come first, since show uses every button pointer without a check; after
 * that the screen's touch listener passes the sender to take.
 */
#include "Classes/shell/DifficultyChoice.h"

#include "engine/2d/ShaderCache.h"
#include "engine/base/Log.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "layout/LayoutNames.h"

namespace CampUi = layout::SelectCampScene;

namespace {

// In the order of the levels' numbers.
constexpr const char* kButtonNames[CampaignDifficulty::kLevels] = {CampUi::btn_easy, CampUi::btn_normal, CampUi::btn_hard};

} // namespace

bool DifficultyChoice::attach(engine::Node* screen, const engine::ui::Widget::TouchEventListener& listener)
{
    auto* row = engine::ui::Helper::seekWidgetByName(screen, CampUi::bound_difficulty);
    for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
        // A missing row makes each look-up null, so it ends in the same log line and false as a
        // missing button.
        m_buttons[level] = row ? engine::ui::Helper::seekWidgetByName(row, kButtonNames[level]) : nullptr;
        if (!m_buttons[level]) {
            engine::log("SelectCampScene: the row \"%s\" needs the button \"%s\"", CampUi::bound_difficulty.name, kButtonNames[level]);
            return false;
        }
        m_buttons[level]->addTouchEventListener(listener);
    }
    show();
    return true;
}

// Compares pointers only, so a false answer leaves the choice untouched and the caller can try its
// other widgets.
bool DifficultyChoice::take(engine::ui::Widget* sender)
{
    for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
        if (sender == m_buttons[level]) {
            m_chosen = level;
            show();
            return true;
        }
    }
    return false;
}

void DifficultyChoice::show()
{
    for (int level = 0; level < CampaignDifficulty::kLevels; ++level) {
        const char* key = level == m_chosen ? engine::ShaderCache::kPositionTextureColor : engine::ShaderCache::kPositionTextureGray;
        m_buttons[level]->setShaderProgram(engine::ShaderCache::getInstance()->getProgram(key));
    }
}
