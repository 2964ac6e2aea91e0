/*
 * Provides the editor that a view opens over a cell, fills from the model and reads back on
 * commit. The casts in setEditorData() and setModelData() are unchecked and rely on createEditor()
 * returning a LineEditor.
 */
#include "widgets/views/TextEditionDelegate.h"

#include "foundation/Debug.h"
#include "widgets/editors/AnimatedLineEditor.h"

TextEditionDelegate::TextEditionDelegate(QObject* parent) : TreeViewItemDelegate(parent), Counter("TextEditionDelegate")
{
    Debug::entry();
}

QWidget* TextEditionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    Debug::entry();
    auto* editor = new AnimatedLineEditor(parent);
    editor->setFrame(false);
    return editor;
}

void TextEditionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    Debug::entry();
    static_cast<LineEditor*>(editor)->setText(index.data().toString());
}

void TextEditionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    Debug::entry();
    // Stored under the edit role, though setEditorData() reads the display role, so the model must
    // accept its shown text as a value.
    model->setData(index, static_cast<LineEditor*>(editor)->text(), Qt::EditRole);
}

void TextEditionDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                               const QModelIndex&) const
{
    Debug::entry();
    editor->setGeometry(option.rect);
}
