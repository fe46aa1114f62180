/*
 * Exposes the LetterGrid widget to screen readers as a table whose children are per-cell
 * interfaces. LetterGridAccessible converts between child indexes, counted row by row as tables
 * count them, and the grid's cell numbers through cellOfIndex and indexOfCell. child() builds each
 * cell interface on first request, registers it with QAccessible and keeps its id in m_cells. A
 * cell keeps only the table and its index, and reads its name, description, rectangle and focus
 * from the grid on every call. dropCells deletes every registered cell, both on destruction and on
 * a model change, so later requests build fresh ones.
 */
#include "games/vozizavev/LetterGridAccessible.h"

#include "games/vozizavev/GridGeometry.h"
#include "games/vozizavev/LetterGrid.h"

namespace {

// One cell of the grid; it asks the grid for everything, so it never goes
// stale while the puzzle changes under it.
class LetterCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    LetterCellAccessible(LetterGridAccessible* table, int index)
        : m_table(table)
        , m_index(index)
    {
    }

    // A cell is valid only while its index still maps to a cell. cellOfIndex returns 0 for an
    // index beyond cellCount, for example after the grid shrinks.
    bool isValid() const override { return m_table->isValid() && cell() != 0; }
    // A cell has no QObject of its own; every answer comes from the table's grid.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_table->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_table; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return m_table->grid()->cellName(cell());
        case QAccessible::Description:
            return m_table->grid()->cellDescription(cell());
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const LetterGrid* grid = m_table->grid();
        const QRect square = grid->cellRect(cell());
        // cellRect is in grid coordinates, so only its top-left corner is mapped to the screen and
        // the size is kept.
        return QRect(grid->mapToGlobal(square.topLeft()), square.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const LetterGrid* grid = m_table->grid();
        state.focusable = true;
        // This matches focusChild: a cell is focused only while the grid holds keyboard focus and
        // its cursor is on this cell.
        state.focused = grid->hasFocus() && grid->cursorCell() == cell();
        state.invisible = !grid->isVisible();
        state.disabled = !grid->isEnabled();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table-cell interface is offered; every other type gets null.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // The index counts row by row. With 10 columns, index 23 is row 2, column 3 (both zero-based).
    int columnIndex() const override { return m_index % m_table->columnCount(); }
    int rowIndex() const override { return m_index / m_table->columnCount(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return m_table; }

private:
    int cell() const { return m_table->cellOfIndex(m_index); }

    LetterGridAccessible* m_table;
    int m_index;
};

} // namespace

LetterGridAccessible::LetterGridAccessible(QWidget* grid)
    : QAccessibleWidget(grid, QAccessible::Table)
{
}

LetterGridAccessible::~LetterGridAccessible()
{
    dropCells();
}

QAccessibleInterface* LetterGridAccessible::factory(const QString& className, QObject* object)
{
    // Any other class gets null, so other factories are asked instead.
    if (className == QLatin1String("LetterGrid") && object && object->isWidgetType())
        return new LetterGridAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

LetterGrid* LetterGridAccessible::grid() const
{
    return static_cast<LetterGrid*>(widget());
}

int LetterGridAccessible::cellOfIndex(int index) const
{
    const LetterGrid* g = grid();
    if (index < 0 || index >= g->cellCount())
        return 0;
    // cellNumber takes a 1-based column and row, hence the +1. With 5 columns, index 7 gives
    // column 3, row 2.
    return vozizavev::cellNumber(index % g->columns() + 1, index / g->columns() + 1, g->rows());
}

int LetterGridAccessible::indexOfCell(int cell) const
{
    const LetterGrid* g = grid();
    if (cell < 1 || cell > g->cellCount())
        return -1;
    // This is the inverse of cellOfIndex. It returns -1 for a cell outside 1..cellCount, which
    // child() rejects with null.
    return (vozizavev::rowOfCell(cell, g->rows()) - 1) * g->columns() + vozizavev::columnOfCell(cell, g->rows()) - 1;
}

QAccessibleInterface* LetterGridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A missing index yields a default id, so a new cell is made and registered. From then on
    // QAccessible owns it, and dropCells deletes it by id.
    if (const auto id = m_cells.value(index))
        return QAccessible::accessibleInterface(id);
    auto* cell = new LetterCellAccessible(const_cast<LetterGridAccessible*>(this), index);
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int LetterGridAccessible::childCount() const
{
    return grid()->cellCount();
}

int LetterGridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface())
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    return -1;
}

QAccessibleInterface* LetterGridAccessible::childAt(int x, int y) const
{
    const int cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
    // cellAt returns 0 for a point outside every cell.
    return cell == 0 ? nullptr : child(indexOfCell(cell));
}

QAccessibleInterface* LetterGridAccessible::focusChild() const
{
    // There is no focused child unless the grid has focus and a cursor cell.
    if (!grid()->hasFocus() || grid()->cursorCell() == 0)
        return nullptr;
    return child(indexOfCell(grid()->cursorCell()));
}

void* LetterGridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* LetterGridAccessible::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return nullptr;
    return child(row * columnCount() + column);
}

QString LetterGridAccessible::columnDescription(int column) const
{
    // Rows and columns are zero-based here but shown 1-based: column 0 reads "column 1".
    return LetterGrid::tr("column %1").arg(column + 1);
}

QString LetterGridAccessible::rowDescription(int row) const
{
    return LetterGrid::tr("row %1").arg(row + 1);
}

int LetterGridAccessible::columnCount() const
{
    return grid()->columns();
}

int LetterGridAccessible::rowCount() const
{
    return grid()->rows();
}

void LetterGridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // A grid of another size: cells are made again as they are asked for.
    dropCells();
}

void LetterGridAccessible::dropCells()
{
    // The hash is emptied afterwards so that child() registers new cells instead of returning
    // deleted ids.
    for (const QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
    m_cells.clear();
}
