#pragma once

#include <QMap>
#include <QMutex>
#include <QString>

#include <map>
#include <string>
#include <string_view>

/// The number of live instances of every class that has had one. Each operation takes the mutex itself.
class CounterMap
{
public:
    static CounterMap& get();

    /// The slot of a class, made with 0 when missing. It keeps its address for good.
    int& counter(std::string_view className);
    void increment(int& count);
    void decrement(int& count);

    /// A copy of all counts, by class name.
    QMap<QString, int> counts();

    /// Not recursive: no counted object may be made or destroyed while it is held.
    QMutex& mutex() { return mutex_; }

private:
    CounterMap() = default;

    QMutex mutex_;
    std::map<std::string, int, std::less<>> counts_;
};
