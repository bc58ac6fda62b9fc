#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ScrollView;

// The rows of a long vertical list in a scroll view, with widgets only for the rows in sight (and
// a row's height beyond each edge): a list of thousands costs what its few visible rows cost.
// Widgets that scroll out of sight leave the scroll view and wait in a pool; the next row that
// comes into sight takes one and is bound to it, so a widget shows a different row over its life.
// Whoever keeps a widget of the list must ask rowOf() which row it shows now.
//
// The scroll view owns the list (ScrollView::setRowRecycler) and tells it of every move.
class RecyclingList {
public:
    // A row shown in the list and where its widget stands in the scroll view's content.
    struct Row {
        int index = 0;
        Vec2 position;
    };
    using MakeWidget = std::function<Widget*()>;
    using BindWidget = std::function<void(Widget& widget, int index)>;
    using NameOfRow = std::function<std::string(int index)>;

    // `rowHeight` is the height of a row's widget; `make` builds a new widget, `bind` makes one
    // show a row, `name` is the name the widget of a row takes (how tests and players find it).
    RecyclingList(ScrollView& view, float rowHeight, MakeWidget make, BindWidget bind, NameOfRow name);

    // The rows shown, in list order, top first: their positions never rise down the list.
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }
    // Binds every widget in sight again, for rows whose contents changed in place.
    void rebindAll();
    // Brings the widgets in line with the scroll view's position.
    void showRowsInView();
    // The same, only when the content moved since: for a move made on the inner container itself.
    void followView();

    // The widget showing the row, or null when the row is out of sight or not shown.
    Widget* widgetOf(int index) const;
    // The row a widget of this list shows now, or -1.
    int rowOf(const Widget* widget) const;
    // The row whose widget takes that name, or -1.
    int rowNamed(const std::string& name) const;
    // Moves the view at once so that the row stands in sight, as far as the content allows;
    // false when the row is not shown.
    bool scrollToRow(int index);
    // Moves the view at once to the place in the list (0 the top, 100 the bottom).
    void scrollToPercent(float percent);

private:
    struct Built {
        RefPtr<Widget> widget;
        int index = -1;
    };

    // The first and one past the last position in m_rows of the rows in sight.
    std::pair<std::size_t, std::size_t> rowsInSight() const;
    // Releases the widgets of rows out of sight and binds rows come into sight; `rebindKept` binds
    // again those that stayed, for new rows.
    void layOut(bool rebindKept);
    RefPtr<Widget> takeWidget();
    void bindAt(Built& built, const Row& row);

    ScrollView& m_view;
    float m_rowHeight;
    MakeWidget m_make;
    BindWidget m_bind;
    NameOfRow m_name;
    std::vector<Row> m_rows;
    std::vector<Built> m_built;
    std::vector<RefPtr<Widget>> m_pool;
    Vec2 m_shownAt{-1.0f, -1.0f};  // the inner container's position the widgets were laid out for
    bool m_laidOut = false;
};

} // namespace engine::ui
