#pragma once

#include "foundation/Counter.h"

#include <QHash>

/// An item of a tree model, which is entered under its id in the model's map for as long as it lives.
class TreeItemBase : private Counter
{
public:
    using Map = QHash<int, TreeItemBase*>;

    static constexpr int RootId = 0;

    TreeItemBase(Map& map, int id);
    ~TreeItemBase() override;
    Q_DISABLE_COPY_MOVE(TreeItemBase)

    int id() const { return id_; }
    void setId(int id);

protected:
    /// An id that no item of the process has had. GUI thread only.
    static int _nextId();

    Map& _map() const { return map_; }

private:
    void _unregister();

    Map& map_;
    int id_;
};
