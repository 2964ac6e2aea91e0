/*
 * Puts a small model into a visible tree view, so that tests can build it from a line of rows,
 * select rows by path and read the selection back as names.
 */
#pragma once

#include "widgets/models/NameModels.h"
#include "widgets/views/TreeView.h"

/// A tree view on the screen, over a NameList or a NameTree.
template <typename Model>
struct Shown
{
    explicit Shown(const QString& rows)
    {
        model.update(names(rows));
        view.setModel(&model);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.resize(400, 300);
        view.show();
    }

    QModelIndex row(const QString& path) const { return model.index(Name{path, {}}); }

    void select(const QString& paths)
    {
        for (const Name& name : names(paths)) {
            // Select adds to what is already selected, and the last name given ends as the current
            // row.
            view.selectionModel()->setCurrentIndex(row(name.path),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    Names selected() const { return model.get(view.selectionModel()->selectedRows()); }

    // Declared before the view, so that the view is destroyed first, while its model still exists.
    Model model;
    TreeView view;
};
