// Thrown by the property and decoration flood fills when their coordinate stack is full.
#pragma once

#include <exception>

class CoordStackOverflowException : public std::exception
{
public:
    const char *what() const noexcept override
    {
        return "Maximum number of entries in the coordinate stack was exceeded";
    }
};
