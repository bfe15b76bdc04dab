// The base of the process-wide services: one instance of T, made on first use and destroyed at exit.
#pragma once

template <typename T> class Singleton
{
public:
    // The one instance. The first caller constructs it; callers arriving from other threads meanwhile
    // wait until it is made. T befriends Singleton<T> when its constructor is private.
    static T &Instance()
    {
        static T instance;
        return instance;
    }

    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
