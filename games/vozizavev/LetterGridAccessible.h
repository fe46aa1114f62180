#pragma once

#include <QAccessibleWidget>
#include <QHash>

class LetterGrid;

// The letter grid as a screen reader sees it: a table whose cells say their
// letter (name) and their row and column (description), with the keyboard's
// cell as the focused one.
class LetterGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit LetterGridAccessible(QWidget* grid);
    ~LetterGridAccessible() override;

    // Makes the interface for LetterGrid widgets; installed once.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    LetterGrid* grid() const;
    // The cell number of a child index (rows first, as tables count).
    int cellOfIndex(int index) const;
    int indexOfCell(int cell) const;

private:
    void dropCells();

    // Child index -> the registered cell interface, made when first asked for.
    mutable QHash<int, QAccessible::Id> m_cells;
};
