#pragma once

#include <memory>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"
#include "engine/formats/TmxData.h"
#include "engine/renderer/Texture2D.h"

namespace engine {

// One tile layer of a map, drawn with its tilesets' pictures. Only the tiles that can be on the
// screen are drawn: the visible design area is taken back into the layer's coordinates and the
// rows and columns outside it are skipped.
class TMXLayer : public Node {
public:
    // `map` must outlive the layer (the map node keeps both); `layerIndex` names one of its layers.
    static TMXLayer* create(std::shared_ptr<const TmxData> map, std::size_t layerIndex);

    const std::string& getLayerName() const { return layer().name; }
    Size getLayerSize() const;  // in tiles
    // The tile id at a column and row (row 0 at the top, as the editor counts); flip flags kept.
    std::uint32_t getTileGIDAt(int column, int row) const;

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    TMXLayer() = default;
    template <typename T, typename... Args>
    friend T* createAutoreleased(Args&&...);
    bool init(std::shared_ptr<const TmxData> map, std::size_t layerIndex);

private:
    struct CellRange {
        int firstColumn = 0, lastColumn = -1;
        int firstRow = 0, lastRow = -1;  // rows counted from the top
    };

    const TmxLayer& layer() const { return m_map->layers[m_layerIndex]; }
    CellRange visibleCells(const Renderer& renderer, const AffineTransform& transform) const;
    void drawTile(Renderer& renderer, const AffineTransform& transform, int column, int row, const Color4B& tint);

    std::shared_ptr<const TmxData> m_map;
    std::size_t m_layerIndex = 0;
    std::vector<RefPtr<Texture2D>> m_tilesetPictures;  // by tileset index; null when missing
};

} // namespace engine
