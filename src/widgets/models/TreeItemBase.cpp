/*
 * Enters items in the model's map under their ids.
 */
#include "widgets/models/TreeItemBase.h"

TreeItemBase::TreeItemBase(Map& map, int id) : Counter("TreeItemBase"), map_(map), id_(id)
{
    map_.insert(id_, this);
}

TreeItemBase::~TreeItemBase()
{
    _unregister();
}

void TreeItemBase::setId(int id)
{
    _unregister();
    id_ = id;
    map_.insert(id_, this);
}

int TreeItemBase::_nextId()
{
    static int lastId = RootId;
    return ++lastId;
}

void TreeItemBase::_unregister()
{
    // A new root takes over id 0 before the old one is destroyed, whose destructor must then leave
    // that entry alone.
    if (map_.value(id_) == this)
        map_.remove(id_);
}
