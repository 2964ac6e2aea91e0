/*
 * Hands out key numbers and keeps ties mutual, so that no set goes on holding a destroyed key.
 */
#include "text-editor/Key.h"

#include <utility>

namespace Base {

Key::Key() : key_(_counter()++) {}

Key::~Key()
{
    clearAssociations();
}

void Key::associate(Key* first, Key* second)
{
    first->_associate(second);
    second->_associate(first);
}

void Key::clearAssociations()
{
    // The set is emptied before the loop, so that a key tied to itself does not change the set
    // being walked.
    for (Key* other : std::exchange(associatedKeys_, {}))
        other->_disassociate(this);
}

int& Key::_counter()
{
    static int counter = 0;
    return counter;
}

} // namespace Base
