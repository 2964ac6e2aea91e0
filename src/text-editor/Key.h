#pragma once

#include <QSet>

namespace Base {

/// A numbered identity that can be tied to others. Ties go both ways, and end when either key is destroyed.
class Key
{
public:
    Key();
    virtual ~Key();
    Q_DISABLE_COPY_MOVE(Key)

    /// Keys are numbered from 0 in the order of their making. No number is used twice.
    int key() const { return key_; }

    static void associate(Key* first, Key* second);
    const QSet<Key*>& associatedKeys() const { return associatedKeys_; }
    void clearAssociations();

private:
    void _associate(Key* other) { associatedKeys_.insert(other); }
    void _disassociate(Key* other) { associatedKeys_.remove(other); }

    static int& _counter();

    int key_;
    QSet<Key*> associatedKeys_;
};

} // namespace Base
