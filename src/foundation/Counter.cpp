/*
 * Looks up the class's slot once; copies and the destructor reuse that pointer to count up and
 * down.
 */
#include "foundation/Counter.h"

#include "foundation/CounterMap.h"

Counter::Counter(std::string_view className) : count_(&CounterMap::get().counter(className))
{
    CounterMap::get().increment(*count_);
}

Counter::Counter(const Counter& other) : count_(other.count_)
{
    CounterMap::get().increment(*count_);
}

Counter::~Counter()
{
    CounterMap::get().decrement(*count_);
}
