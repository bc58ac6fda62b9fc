/*
 * Keeps widgets only for the rows near a scroll view's visible part and reuses them as the content
 * moves. rowsInSight() turns the container's position into a range of m_rows; layOut() moves
 * widgets outside that range to m_pool, then fills the gaps from the pool or with m_make. bindAt()
 * ties a widget to its row. Widgets are matched by Row::index, not by place in m_rows, so a
 * reordered list can keep them.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {

// Beyond each edge of the view, rows are kept built this many row heights far, so that a scroll
// step shows a row that is ready.
constexpr float kMarginRows = 1.0f;

} // namespace

// Builds no widgets yet; that waits for the first layout. The view is held by reference and must
// outlive the list.
RecyclingList::RecyclingList(ScrollView& view, float rowHeight, MakeWidget make, BindWidget bind, NameOfRow name)
    : m_view(view), m_rowHeight(rowHeight), m_make(std::move(make)), m_bind(std::move(bind)), m_name(std::move(name))
{
}

void RecyclingList::setRows(std::vector<Row> rows)
{
    m_rows = std::move(rows);
    layOut(true);
}

// Changes only the contents of widgets already built: none is taken from or returned to the pool
// here.
void RecyclingList::rebindAll()
{
    const auto [first, last] = rowsInSight();
    for (std::size_t k = first; k < last; ++k) {
        for (Built& built : m_built) {
            if (built.index == m_rows[k].index) {
                bindAt(built, m_rows[k]);
            }
        }
    }
}

void RecyclingList::showRowsInView()
{
    layOut(false);
}

std::pair<std::size_t, std::size_t> RecyclingList::rowsInSight() const
{
    // The content's y of the view's bottom and top edges.
    const float bottom = -m_view.getInnerContainer()->getPositionY();
    const float top = bottom + m_view.getContentSize().height;
    // Positions are row centres, so half a height reaches the row's edge and the rest is the
    // margin. With height 40 the reach is 60: for a view showing 300 to 500, centres from 240 to
    // 560 count as in sight.
    const float reach = m_rowHeight * (0.5f + kMarginRows);
    // Both binary searches need positions that never rise along m_rows. The second starts at the
    // first's result, so the range may be empty but never reversed.
    const auto first = std::partition_point(m_rows.begin(), m_rows.end(),
                                            [&](const Row& row) { return row.position.y - reach > top; });
    const auto last = std::partition_point(first, m_rows.end(),
                                           [&](const Row& row) { return row.position.y + reach >= bottom; });
    return {static_cast<std::size_t>(first - m_rows.begin()), static_cast<std::size_t>(last - m_rows.begin())};
}

void RecyclingList::followView()
{
    // m_laidOut forces the first layout, whatever position m_shownAt happens to hold.
    if (!m_laidOut || !(m_view.getInnerContainer()->getPosition() == m_shownAt)) {
        showRowsInView();
    }
}

void RecyclingList::layOut(bool rebindKept)
{
    m_laidOut = true;
    m_shownAt = m_view.getInnerContainer()->getPosition();
    // Named, not a structured binding: clang 14, which builds the fuzz targets, cannot capture those.
    const auto sight = rowsInSight();
    const std::size_t first = sight.first;
    const std::size_t last = sight.second;
    const auto inSight = [&](int index) {
        return std::any_of(m_rows.begin() + static_cast<long>(first), m_rows.begin() + static_cast<long>(last),
                           [index](const Row& row) { return row.index == index; });
    };
    std::vector<Built> kept;
    for (Built& built : m_built) {
        // A widget someone took out of the view is no longer this list's.
        if (built.widget->getParent() != m_view.getInnerContainer()) {
            continue;
        }
        if (inSight(built.index)) {
            kept.push_back(built);
            continue;
        }
        // Rows are released before new ones are filled, so a widget leaving at one edge can serve
        // the row entering at the other in the same pass.
        m_view.removeChild(built.widget.get(), false);
        m_pool.push_back(built.widget);
    }
    m_built = std::move(kept);
    for (std::size_t k = first; k < last; ++k) {
        const auto stayed = std::find_if(m_built.begin(), m_built.end(),
                                         [&](const Built& b) { return b.index == m_rows[k].index; });
        if (stayed != m_built.end()) {
            if (rebindKept) {
                bindAt(*stayed, m_rows[k]);  // a row kept in sight may have moved or changed
            }
            continue;
        }
        // The entry joins m_built only after binding, so a bind function should rely on the index
        // it is given rather than on rowOf().
        Built built{takeWidget(), -1};
        m_view.addChild(built.widget.get());
        bindAt(built, m_rows[k]);
        m_built.push_back(built);
    }
}

RefPtr<Widget> RecyclingList::takeWidget()
{
    if (m_pool.empty()) {
        return RefPtr<Widget>(m_make());
    }
    RefPtr<Widget> widget = std::move(m_pool.back());
    m_pool.pop_back();
    return widget;
}

void RecyclingList::bindAt(Built& built, const Row& row)
{
    built.index = row.index;
    Widget& widget = *built.widget;
    widget.setName(m_name(row.index));
    widget.setPosition(row.position);
    // A pooled widget may still be disabled from its former row. This reset precedes m_bind, which
    // can disable it again.
    widget.setEnabled(true);
    m_bind(widget, row.index);
}

Widget* RecyclingList::widgetOf(int index) const
{
    for (const Built& built : m_built) {
        if (built.index == index) {
            return built.widget.get();
        }
    }
    return nullptr;
}

int RecyclingList::rowOf(const Widget* widget) const
{
    for (const Built& built : m_built) {
        if (built.widget.get() == widget) {
            return built.index;
        }
    }
    return -1;
}

// Searches all rows by making each name afresh, so it also finds rows that have no widget now.
int RecyclingList::rowNamed(const std::string& name) const
{
    for (const Row& row : m_rows) {
        if (m_name(row.index) == name) {
            return row.index;
        }
    }
    return -1;
}

bool RecyclingList::scrollToRow(int index)
{
    const auto row = std::find_if(m_rows.begin(), m_rows.end(), [index](const Row& r) { return r.index == index; });
    if (row == m_rows.end()) {
        return false;
    }
    const float view = m_view.getContentSize().height;
    const float inner = m_view.getInnerContainerSize().height;
    // Content no taller than the view has nowhere to scroll, and the division below would have no
    // range; the row still counts as found.
    if (inner > view) {
        // The row in the middle of the view: the container's bottom that far below the view's.
        const float wanted = view / 2.0f - row->position.y;
        const float lowest = view - inner;
        // The container's y runs from lowest (top of the list, 0 percent) to 0 (bottom, 100). With
        // view 200, inner 1000 and a row at 700, wanted is -600 and lowest -800, giving 200 / 800
        // = 25 percent. A row at 950 wants -850, is clamped to -800 and gives 0.
        scrollToPercent((std::clamp(wanted, lowest, 0.0f) - lowest) / (0.0f - lowest) * 100.0f);
    }
    return true;
}

void RecyclingList::scrollToPercent(float percent)
{
    m_view.scrollToPercentVertical(percent, 0.0f, false);
}

} // namespace engine::ui
