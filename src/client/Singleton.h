// Base of the process-wide services: one instance, constructed on first use (thread-safe, as
// function-local statics are) and destroyed at process exit.
#pragma once

template <typename T> class Singleton
{
public:
    static T &Instance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;
};
