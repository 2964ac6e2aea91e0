#pragma once

#include <string_view>

/// Counts the live instances of a class under its name, for the "Object Counters" dialog. Safe on any thread.
class Counter
{
public:
    explicit Counter(std::string_view className);
    Counter(const Counter& other);
    /// Changes no count: both objects are of one class.
    Counter& operator=(const Counter&) = default;
    virtual ~Counter();

private:
    int* count_;
};
