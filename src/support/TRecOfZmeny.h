#pragma once

#include <QDate>
#include <QString>

// One record of a program's change history: the version it came with, its
// date (null: none) and its description, which may run over several lines.
struct TRecOfZmeny
{
    int V = 0;    // major version; 0 shows no version
    int PodV = 0; // minor version
    QDate D;
    QString P;
};
