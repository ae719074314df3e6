#pragma once

#include "form/TTFObject.h"

#include <QVariant>

// A value the server keeps with a form; never shown and never sent to a
// terminal. A script section with an unknown type also becomes one.
class TTFVariable : public TTFObject
{
public:
    // Always ID 0, so the variable gets GetMaxID() + 1.
    TTFVariable(TTermForm* F, const QString& aSysName, const QVariant& aVData = QVariant());

    QVariant VData;
    void* PData = nullptr; // the server's own reference, not owned
};
