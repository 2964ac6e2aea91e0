/*
 * Hands out the one Singleton, which the first call creates.
 */
#include "foundation/Singleton.h"

Singleton& Singleton::get()
{
    static Singleton singleton;
    return singleton;
}
