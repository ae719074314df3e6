#pragma once

// What the terminal tells the simulated pad, as the pad's record shows it,
// and small helpers for the tests that read the record.

#include "SimPad.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace SimPadCalls {

using Calls = std::vector<std::string>;

// The record since the last Take, which empties it.
inline Calls Take()
{
    Calls calls;
    for (int i = 0; i < SimPad_CallCount(); ++i) {
        calls.emplace_back(SimPad_Call(i));
    }
    SimPad_ClearCalls();
    return calls;
}

inline Calls Join(Calls a, const Calls& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The picture the pad gives on "OK".
inline void SetImage(const QByteArray& bytes)
{
    SimPad_SetImage(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size()));
}

// A request on a pad with a display 320 pixels wide (hot spots from 0).
inline const Calls kRequest320 = {
    "STDeviceGetCount()",
    "STDeviceOpen(0, 1)",
    "STDisplaySetBacklight(1)",
    "STDisplayGetWidth()",
    "STDisplaySetText(0, 24, 0, \"" + QString(100, QChar(0x00AF)).toStdString() + "\")",
    "STDisplaySetTextInRect(0, 0, 106, 25, 4, \"Zpět\", 0)",
    "STDisplaySetTextInRect(107, 0, 106, 25, 4, \"Smazat\", 0)",
    "STDisplaySetTextInRect(213, 0, 0, 25, 4, \"OK\", 0)",
    "STSensorSetSignRect(0, 25, 0, 0)",
    "STSensorAddHotSpot(0, 0, 106, 25)",
    "STSensorAddHotSpot(107, 0, 106, 25)",
    "STSensorAddHotSpot(213, 0, 0, 25)",
    "STControlSetCallback(callback, custom)",
    "STSignatureStart()",
};

// The hot spots of such a request.
inline constexpr int kZpet = 0;
inline constexpr int kSmazat = 1;
inline constexpr int kOK = 2;

// "Smazat": the pad is cleared and signing starts again.
inline const Calls kClear = {"STSignatureCancel(1)", "STSignatureStart()"};

// A request's end: capture stopped, callback gone, display dark, device closed.
inline const Calls kEndWithoutPicture = {
    "STSignatureStop()",
    "STControlSetCallback(null, null)",
    "STDisplaySetBacklight(0)",
    "STDeviceClose(0)",
};

// The same with the picture read: its size first, then its bytes.
inline Calls EndWithPicture(qsizetype size)
{
    return {
        "STSignatureStop()",
        "STControlSetCallback(null, null)",
        "STDisplaySetBacklight(0)",
        "STSignatureSaveAsStreamEx(null, &0, 300, 0, 0, 2, 0, 0, 0)",
        "STSignatureSaveAsStreamEx(buffer, &" + std::to_string(size) + ", 300, 0, 0, 2, 0, 0, 0)",
        "STDeviceClose(0)",
    };
}

} // namespace SimPadCalls
