// Finding text in the cells of a tree view.

#include "widgets/views/TreeView.h"

#include "foundation/Debug.h"
#include "text-editor/BaseFindDialog.h"
#include "text-editor/TextSelection.h"
#include "widgets/dialogs/InformationDialog.h"
#include "widgets/icons/IconEngine.h"
#include "widgets/icons/IconNames.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace {

// Plain text is escaped, so "a.b" finds just that and not "axb".
QRegularExpression expressionOf(const TextSelection& request)
{
    const QString& text = request.text();
    return QRegularExpression(request.hasFlag(TextSelection::REGEXP) ? text : QRegularExpression::escape(text),
                              request.hasFlag(TextSelection::CASE_SENSITIVE)
                                  ? QRegularExpression::NoPatternOption
                                  : QRegularExpression::CaseInsensitiveOption);
}

} // namespace

void TreeView::setFindEnabled(bool enabled)
{
    Debug::entry();
    for (QAction* action : std::as_const(findActions_))
        action->setEnabled(enabled);
}

TextSelection TreeView::selection() const
{
    Debug::entry();
    // Where the platform has no selection clipboard this is empty, and the next source is tried.
    QString text = QGuiApplication::clipboard()->text(QClipboard::Selection);
    if (text.isEmpty())
        text = _currentText();
    if (text.isEmpty())
        text = TextSelection::last().text();

    // The regexp, backward and no-increment flags are dropped: the text is taken literally, the
    // caller chooses the direction, and the search starts beyond the current cell.
    const TextSelection::Flags inherited = TextSelection::CASE_SENSITIVE | TextSelection::ENTIRE_WORD;
    return TextSelection(text, QString(), TextSelection::last().flags() & inherited);
}

void TreeView::find(const TextSelection& request)
{
    Debug::entry();
    if (request.hasFlag(TextSelection::BACKWARD) ? _findBackward(request) : _findForward(request))
        emit matchFound();
    else
        emit noMatchFound();
}

// The result is dropped and no signal is emitted, here and in the next three methods. An open find
// dialog hears only of searches that go through find().
void TreeView::findSelectionForward()
{
    _findForward(selection());
}

void TreeView::findSelectionBackward()
{
    _findBackward(selection());
}

// The last request keeps its regexp and case flags, but its direction flag has no effect, as the
// method itself picks the walk.
void TreeView::findAgainForward()
{
    _findForward(TextSelection::last());
}

void TreeView::findAgainBackward()
{
    _findBackward(TextSelection::last());
}

void TreeView::_installFindActions()
{
    // "Find" must stay first, because the icon below is given to the first action.
    findActions_ = {
        _addShortcutAction(tr("Find"), QKeySequence::Find, &TreeView::_findFromDialog),
        _addShortcutAction(tr("Find Again"), Qt::CTRL | Qt::Key_G, &TreeView::findAgainForward),
        _addShortcutAction(QString(), Qt::CTRL | Qt::SHIFT | Qt::Key_G, &TreeView::findAgainBackward),
        _addShortcutAction(tr("Find Selection"), Qt::CTRL | Qt::Key_H, &TreeView::findSelectionForward),
        _addShortcutAction(QString(), Qt::CTRL | Qt::SHIFT | Qt::Key_H, &TreeView::findSelectionBackward),
    };
    findActions_.first()->setIcon(IconEngine::get(IconNames::EditFind));
}

void TreeView::_findFromDialog()
{
    Debug::entry();
    const QString text = selection().text();
    if (!findDialog_)
        _createBaseFindDialog();
    findDialog_->present(text);
}

void TreeView::_createBaseFindDialog()
{
    Debug::entry();
    findDialog_ = new BaseFindDialog(this);
    findDialog_->setWindowTitle(tr("Find in List"));
    // expressionOf() does not look at the whole-word flag.
    findDialog_->enableEntireWord(false);
    connect(findDialog_, &BaseFindDialog::find, this, &TreeView::find);
    connect(this, &TreeView::matchFound, findDialog_, &BaseFindDialog::matchFound);
    connect(this, &TreeView::noMatchFound, findDialog_, &BaseFindDialog::noMatchFound);
}

bool TreeView::_findForward(const TextSelection& request)
{
    Debug::entry();
    return _find(request, &TreeView::_indexAfter, &TreeView::_firstIndex);
}

bool TreeView::_findBackward(const TextSelection& request)
{
    Debug::entry();
    return _find(request, &TreeView::_indexBefore, &TreeView::_lastIndex);
}

// Walks the cells in two passes: from the start to the end of the walk, then from the restart
// cell. The second pass does not stop at the start, so a sole match in the current cell is found
// again: with current row 1 of rows 0 to 2, the order forward is 2, then 0, 1. Without a current
// cell the first pass is empty and the second covers everything.
bool TreeView::_find(const TextSelection& request, Step next, End restart)
{
    if (request.text().isEmpty())
        return false;
    // Kept before the checks below, so "Find Again" has the request even when this search fails.
    // An empty request does not replace the last one.
    TextSelection::last() = request;
    if (!model() || !selectionModel())
        return false;

    const QRegularExpression expression = expressionOf(request);
    if (!expression.isValid()) {
        InformationDialog(this, tr("Invalid regular expression. Find canceled")).exec();
        return false;
    }

    // Starting on the current cell lets it keep its place while it still matches.
    const bool staysOnCurrent = request.hasFlag(TextSelection::NO_INCREMENT);
    for (const QModelIndex& start :
         {staysOnCurrent ? currentIndex() : (this->*next)(currentIndex()), (this->*restart)()}) {
        for (QModelIndex cell = start; cell.isValid(); cell = (this->*next)(cell)) {
            // The walk passes through hidden columns too, but their text must not match, or the
            // current cell would be one that is not shown.
            const QString text = isColumnHidden(cell.column()) ? QString() : cell.data().toString();
            // Empty cells are left out, since an expression such as "a*" would match each of them.
            if (!text.isEmpty() && text.contains(expression)) {
                _selectMatch(cell);
                return true;
            }
        }
    }
    return false;
}

void TreeView::_selectMatch(const QModelIndex& cell)
{
    QItemSelectionModel::SelectionFlags command = QItemSelectionModel::ClearAndSelect;
    command.setFlag(QItemSelectionModel::Rows, allColumnsShowFocus());
    selectionModel()->setCurrentIndex(cell, command);
}

QString TreeView::_currentText() const
{
    const QModelIndex current = currentIndex();
    QString text = current.data().toString();
    // When whole rows show the focus, an empty current cell gives way to the first column of its
    // row that has text.
    for (int column = 0; text.isEmpty() && allColumnsShowFocus() && column < _columnCount(); ++column)
        text = current.siblingAtColumn(column).data().toString();
    return text;
}

QModelIndex TreeView::_firstIndex() const
{
    return model()->index(0, 0);
}

QModelIndex TreeView::_lastIndex() const
{
    // Without rows this asks for row -1, which gives an invalid index and so ends the walk at
    // once.
    return _lastCellOfBranch(model()->index(model()->rowCount() - 1, 0));
}

// Goes right, then down into an open branch, then to the next row. With two columns, an open row A
// over child C, and a row B, the order is A0, A1, C0, C1, B0, B1.
QModelIndex TreeView::_indexAfter(const QModelIndex& cell) const
{
    if (const QModelIndex right = cell.siblingAtColumn(cell.column() + 1); right.isValid())
        return right;

    // Children hang from column 0, so the branch is looked up there.
    QModelIndex row = cell.siblingAtColumn(0);
    if (_showsChildren(row))
        return model()->index(0, 0, row);
    // After the last row of a branch, climbs until an ancestor has a row below it; past the top
    // level the walk ends.
    for (; row.isValid(); row = row.parent()) {
        if (const QModelIndex below = row.siblingAtRow(row.row() + 1); below.isValid())
            return below;
    }
    return {};
}

QModelIndex TreeView::_indexBefore(const QModelIndex& cell) const
{
    Debug::line(1, "TreeView::_indexBefore - ", cell.row(), ",", cell.column(), ",", cell.isValid() ? 1 : 0);
    if (cell.column() > 0)
        return cell.siblingAtColumn(cell.column() - 1);
    // The cell before a row is the last one of the branch above it, however deep that is open.
    if (cell.row() > 0)
        return _lastCellOfBranch(cell.siblingAtRow(cell.row() - 1));
    // Before the first child comes its parent's last cell. At the top level the parent is invalid,
    // which ends the walk.
    return cell.parent().siblingAtColumn(_columnCount() - 1);
}

QModelIndex TreeView::_lastCellOfBranch(QModelIndex row) const
{
    while (_showsChildren(row))
        row = model()->index(model()->rowCount(row) - 1, 0, row);
    return row.siblingAtColumn(_columnCount() - 1);
}

// A closed branch counts as childless, so the walks skip it and a match never lies inside one.
bool TreeView::_showsChildren(const QModelIndex& row) const
{
    return row.isValid() && isExpanded(row) && model()->rowCount(row) > 0;
}
