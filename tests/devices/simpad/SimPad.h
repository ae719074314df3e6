#pragma once

// The simulated signature pad library: it exports the pad maker's fifteen
// functions under their "_stdcall" names, keeps a record of every call with
// its arguments, and lets a test set up the pad through the control
// functions below. The record and the set-up are process-wide; SimPad_Reset
// returns to a pad that is attached, 320 pixels wide and opens fine.

#if defined(_WIN32)
#if defined(SIMPAD_BUILDING)
#define SIMPAD_EXPORT __declspec(dllexport)
#else
#define SIMPAD_EXPORT __declspec(dllimport)
#endif
#else
#define SIMPAD_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// Forgets the record and the set-up.
SIMPAD_EXPORT void SimPad_Reset();

// What STDeviceGetCount reports (0: no pad, unplugged).
SIMPAD_EXPORT void SimPad_SetDeviceCount(int aCount);
// What STDisplayGetWidth reports.
SIMPAD_EXPORT void SimPad_SetDisplayWidth(int aWidth);
// What STDeviceOpen returns (below 0: the pad does not open).
SIMPAD_EXPORT void SimPad_SetOpenResult(int aResult);
// The index STSensorAddHotSpot returns for the first spot after an open;
// the next spots count on from it.
SIMPAD_EXPORT void SimPad_SetHotSpotBase(int aBase);

// The picture STSignatureSaveAsStreamEx gives (normally a BMP).
SIMPAD_EXPORT void SimPad_SetImage(const unsigned char* aBytes, int aSize);
// A size the library reports for the picture regardless of its bytes (a
// library that lies); SimPad_ClearReportedSize returns to the true size.
SIMPAD_EXPORT void SimPad_SetReportedSize(int aSize);
SIMPAD_EXPORT void SimPad_ClearReportedSize();
// What STSignatureSaveAsStreamEx returns (below 0: it failed).
SIMPAD_EXPORT void SimPad_SetSaveResult(int aResult);

// The operator touches hot spot aIndex: the registered callback is called
// with event 1 and the index from a thread of the library's own, which ends
// before this returns. Nothing happens while no callback is registered.
SIMPAD_EXPORT void SimPad_TouchHotSpot(int aIndex);
// Any other callback event, from the library's thread, with aSize bytes of
// aData (aData may be null).
SIMPAD_EXPORT void SimPad_FireEvent(int aEvent, const void* aData, int aSize);
// Whether the last callback ran on a thread other than the caller's.
SIMPAD_EXPORT int SimPad_LastCallbackOnOwnThread();

// The record: one line per call, such as "STDeviceOpen(0, 1)" or
// "STDisplaySetTextInRect(0, 0, 106, 25, 4, \"Zpět\", 0)" (texts in UTF-8).
SIMPAD_EXPORT int SimPad_CallCount();
SIMPAD_EXPORT const char* SimPad_Call(int aIndex);
SIMPAD_EXPORT void SimPad_ClearCalls();

// The pad's state as the calls left it.
SIMPAD_EXPORT int SimPad_DeviceOpen();
SIMPAD_EXPORT int SimPad_Backlight();
SIMPAD_EXPORT int SimPad_Capturing();
SIMPAD_EXPORT int SimPad_CallbackRegistered();
}
