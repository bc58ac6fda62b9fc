#pragma once

#include <string>

namespace engine {

// The two ways a sprite can be drawn, by the keys the game asks for. There are no real shader
// programs behind them: "gray" draws the texture's grayscale copy.
class ShaderCache {
public:
    struct Program {
        std::string key;
        bool gray = false;
    };

    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kPositionTextureGray = "ShaderPositionTextureGray";

    static ShaderCache* getInstance();

    // Null (with a log line) for a key that names no program.
    const Program* getProgram(const std::string& key) const;

private:
    ShaderCache() = default;

    Program m_color{kPositionTextureColor, false};
    Program m_gray{kPositionTextureGray, true};
};

} // namespace engine
