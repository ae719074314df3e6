#pragma once

#include <QString>

// The desktop's way of handling a file: open it with the program associated
// with its type, or print it on the default printer. Both start the work and
// return at once, without waiting for the program.
//
// The terminal uses it for the files the server sends; tests put a recording
// fake in its place.
class TShell
{
public:
    virtual ~TShell() = default;

    // Empty on success, otherwise the system's error text.
    virtual QString OpenFile(const QString& path) = 0;
    virtual QString PrintFile(const QString& path) = 0;
};
