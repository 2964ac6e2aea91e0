#pragma once

#include "text-editor/Key.h"

#include <QSet>

namespace Base {

/// The objects of type T that are associated with a key when the set is made.
template <typename T>
class KeySet : public QSet<T*>
{
public:
    explicit KeySet(const Key* key)
    {
        for (Key* associated : key->associatedKeys()) {
            if (auto* object = dynamic_cast<T*>(associated))
                this->insert(object);
        }
    }
};

} // namespace Base
