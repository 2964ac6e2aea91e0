#include "foundation/CounterMap.h"

CounterMap& CounterMap::get()
{
    // Never destroyed: a static container that is older than the registry may hold counted objects until exit.
    static auto* map = new CounterMap;
    return *map;
}

int& CounterMap::counter(std::string_view className)
{
    const QMutexLocker lock(&mutex_);
    const auto found = counts_.find(className);
    return found != counts_.end() ? found->second : counts_[std::string(className)];
}

void CounterMap::increment(int& count)
{
    const QMutexLocker lock(&mutex_);
    ++count;
}

void CounterMap::decrement(int& count)
{
    const QMutexLocker lock(&mutex_);
    --count;
}

QMap<QString, int> CounterMap::counts()
{
    const QMutexLocker lock(&mutex_);
    QMap<QString, int> copy;
    for (const auto& [name, count] : counts_)
        copy.insert(QString::fromStdString(name), count);
    return copy;
}
