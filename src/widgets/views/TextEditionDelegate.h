/*
 * Declares the steps of an edit that a view calls in turn, on top of the row height that
 * TreeViewItemDelegate computes.
 */
#pragma once

#include "foundation/Counter.h"
#include "widgets/views/TreeViewItemDelegate.h"

/// Edits a cell's text in place, with an animated line editor.
class TextEditionDelegate : public TreeViewItemDelegate, private Counter
{
    Q_OBJECT

public:
    explicit TextEditionDelegate(QObject* parent = nullptr);

    // The option and the index are not used, so every cell gets the same kind of editor.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
