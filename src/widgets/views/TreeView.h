#pragma once

#include "foundation/Counter.h"

#include <QPointer>
#include <QTreeView>

class BaseFindDialog;
class ItemModel;
class TextSelection;

/// The list and tree widget of the program.
///
/// It keeps its selection, current row and expanded rows through every rearrangement of an ItemModel, has a header
/// menu to choose and sort columns, and finds text in its cells. Given an option name, it remembers its columns, its
/// sorting and whether the header shows.
class TreeView : public QTreeView, private Counter
{
    Q_OBJECT

public:
    explicit TreeView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

    /// Hands the item margin to a TreeViewItemDelegate. A former delegate that is a child of the view is deleted.
    void setItemDelegate(QAbstractItemDelegate* delegate);

    int itemMargin() const { return itemMargin_; }
    /// After these two, the view no longer takes the value from the settings.
    void setItemMargin(int margin);
    void setIconSize(const QSize& size);

    /// Applies the settings of that name that exist, and writes the others. False when it had the name already.
    bool setOptionName(const QString& name);
    bool hasOptionName() const { return !maskOptionName_.isEmpty(); }
    const QString& maskOptionName() const { return maskOptionName_; }
    const QString& sortColumnOptionName() const { return sortColumnOptionName_; }
    const QString& sortOrderOptionName() const { return sortOrderOptionName_; }
    const QString& showHeaderOptionName() const { return showHeaderOptionName_; }

    int visibleColumnCount() const;
    /// Bit i is set when column i is shown.
    unsigned mask() const;
    void setMask(unsigned mask);
    /// From the setting, and to it. A stored mask that shows no column is ignored.
    void updateMask();
    void saveMask();

    /// Fits the shown columns, or those of the mask, to their contents. Does nothing without rows.
    void resizeColumns();
    void resizeColumns(unsigned mask);

    /// From the settings, and to them.
    void updateSortOrder();
    void saveSortOrder();

    QAction& showHeaderAction() const { return *showHeaderAction_; }
    void toggleShowHeader(bool show);

    /// These park the view's state in its ItemModel and take it back. The layout signals call them.
    void storeSelectedIndexes();
    void restoreSelectedIndexes();
    void storeExpandedIndexes();
    void restoreExpandedIndexes();

    void setFindEnabled(bool enabled);
    /// What "Find" proposes: the selected text of the desktop, else the current row's, else the last one sought.
    TextSelection selection() const;
    /// Selects the next cell that matches, wrapping around, and emits matchFound() or noMatchFound().
    void find(const TextSelection& request);
    void findSelectionForward();
    void findSelectionBackward();
    void findAgainForward();
    void findAgainBackward();

signals:
    /// The index is invalid when the pointer has left the items.
    void hovered(const QModelIndex& index);
    void matchFound();
    void noMatchFound();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    /// A walk over the cells: its step, and where it starts again after the end.
    using Step = QModelIndex (TreeView::*)(const QModelIndex&) const;
    using End = QModelIndex (TreeView::*)() const;

    void _installActions();
    QAction* _addShortcutAction(const QString& text, const QKeySequence& shortcut, void (TreeView::*slot)());
    void _updateConfiguration();
    void _setItemMargin(int margin);
    void _forgetGoneRows();
    void _raiseHeaderMenu();
    void _tintSortColumn(const QRegion& region);
    void _indexEntered(const QModelIndex& index);
    void _setHoveredIndex(const QModelIndex& index);
    int _columnCount() const;
    bool _hasSortSettings() const;

    void _installFindActions();
    void _findFromDialog();
    void _createBaseFindDialog();
    bool _findForward(const TextSelection& request);
    bool _findBackward(const TextSelection& request);
    bool _find(const TextSelection& request, Step next, End restart);
    void _selectMatch(const QModelIndex& cell);
    QString _currentText() const;
    QModelIndex _firstIndex() const;
    QModelIndex _lastIndex() const;
    QModelIndex _indexAfter(const QModelIndex& cell) const;
    QModelIndex _indexBefore(const QModelIndex& cell) const;
    QModelIndex _lastCellOfBranch(QModelIndex row) const;
    bool _showsChildren(const QModelIndex& row) const;

    QPointer<ItemModel> itemModel_;
    QList<QMetaObject::Connection> modelConnections_;
    BaseFindDialog* findDialog_ = nullptr;
    QList<QAction*> findActions_;
    QAction* showHeaderAction_ = nullptr;
    QPersistentModelIndex hoveredIndex_;
    /// What hovered() last told. The index alone becomes invalid in silence when its row goes.
    bool isHovering_ = false;

    QString maskOptionName_;
    QString sortColumnOptionName_;
    QString sortOrderOptionName_;
    QString showHeaderOptionName_;

    int itemMargin_ = 2;
    bool itemMarginFromOptions_ = true;
    bool iconSizeFromOptions_ = true;
    bool tintSortColumn_ = false;

    /// The state before a rearrangement.
    bool hadSelection_ = false;
    bool hadCurrentIndex_ = false;
    QPoint scrollPosition_;
};
