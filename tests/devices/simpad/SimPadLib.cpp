// A signature pad library for the tests: the pad maker's functions as the
// terminal calls them, each recorded with its arguments, answering from the
// set-up the test gives through SimPad.h.

#define SIMPAD_BUILDING
#include "SimPad.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#if defined(_WIN32) && !defined(_WIN64)
// On 32-bit Windows the exports and the Callback type use __stdcall; on every other target the
// default calling convention applies.
#define SIMPAD_CALL __stdcall
#else
#define SIMPAD_CALL
#endif

namespace {

using Callback = void(SIMPAD_CALL*)(std::int32_t nEvent, void* pData, std::int32_t nDatasize, void* pCustomPar);

// The one process-wide pad holds three things: the record of calls, the set-up a test chooses
// through the SimPad_Set functions, and the state the pad's functions leave behind. Each access in
// this library goes through Mutex.
struct Pad
{
    std::mutex Mutex;
    std::vector<std::string> Calls;
    // SimPad_Call hands out a pointer into this string, so the pointer stays valid only until the
    // next SimPad_Call.
    std::string Returned; // the line SimPad_Call hands out

    int DeviceCount = 1;
    int DisplayWidth = 320;
    int OpenResult = 0;
    int HotSpotBase = 0;
    std::vector<unsigned char> Image;
    // When set, STSignatureSaveAsStreamEx reports ReportedSize in place of Image's true size.
    bool SizeReported = false;
    int ReportedSize = 0;
    int SaveResult = 0;

    bool Open = false;
    int Backlight = 0;
    bool Capturing = false;
    // Set to HotSpotBase on each successful open. Every STSensorAddHotSpot returns it and then
    // counts on, so with base 0 three spots get 0, 1 and 2.
    int NextHotSpot = 0;
    Callback Registered = nullptr;
    void* CustomPar = nullptr;
    // Written by the callback thread after each callback returns, and read back through
    // SimPad_LastCallbackOnOwnThread.
    bool CallbackOnOwnThread = false;

    // Restores each field except Mutex and Returned to its initial value: an attached pad, 320
    // pixels wide, that opens with 0.
    void Reset()
    {
        Calls.clear();
        DeviceCount = 1;
        DisplayWidth = 320;
        OpenResult = 0;
        HotSpotBase = 0;
        Image.clear();
        SizeReported = false;
        ReportedSize = 0;
        SaveResult = 0;
        Open = false;
        Backlight = 0;
        Capturing = false;
        NextHotSpot = 0;
        Registered = nullptr;
        CustomPar = nullptr;
        CallbackOnOwnThread = false;
    }
};

Pad& ThePad()
{
    // A function-local static is built on first use, and C++ makes that construction thread-safe.
    static Pad pad;
    return pad;
}

// Runs f on the pad under its lock: the callback thread and the test's
// thread both reach it.
template <typename F>
auto Locked(F f)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    return f(pad);
}

// Formats a UTF-16 text as a quoted UTF-8 string for the record, or as null for a null pointer. A
// high surrogate followed by a low one combine into one code point: 0xD801, 0xDC00 gives 0x10000 +
// (1 << 10) + 0 = 0x10400, which takes four bytes.
std::string Utf8(const char16_t* text)
{
    if (!text) {
        return "null";
    }
    std::string out = "\"";
    for (; *text; ++text) {
        std::uint32_t c = *text;
        // Reading text[1] stays in bounds, because *text is not zero, so at worst text[1] is the
        // terminator.
        if (c >= 0xD800 && c <= 0xDBFF && text[1] >= 0xDC00 && text[1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[1] - 0xDC00);
            ++text;
        }
        // "ě", U+011B, is below 0x800, so it takes two bytes: 0xC0 | (0x11B >> 6) = 0xC4, then
        // 0x80 | 0x1B = 0x9B.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    out += '"';
    return out;
}

// With no arguments the list is empty, so such a call is recorded as "Name()".
std::string Args()
{
    return {};
}

// Joins formatted arguments with ", " through a fold expression. Each one is turned into
// std::string, so literals such as "null" mix with N(...). For example, Args(N(0), N(1)) gives "0,
// 1", which is recorded as "STDeviceOpen(0, 1)".
template <typename... Rest>
std::string Args(const std::string& first, const Rest&... rest)
{
    std::string out = first;
    ((out += ", " + std::string(rest)), ...);
    return out;
}

std::string N(long long value)
{
    return std::to_string(value);
}

// Records one call; the caller holds the lock.
void Record(Pad& pad, const char* name, const std::string& args)
{
    pad.Calls.push_back(std::string(name) + "(" + args + ")");
}

// Calls the registered callback from a thread of the library's own.
void Fire(int event, const void* data, int size)
{
    // The callback and its custom pointer are copied under the lock, which is released before the
    // thread starts. The thread takes the same lock after the callback, so holding it across the
    // join would deadlock.
    Callback callback = nullptr;
    void* custom = nullptr;
    {
        Pad& pad = ThePad();
        std::lock_guard lock(pad.Mutex);
        callback = pad.Registered;
        custom = pad.CustomPar;
    }
    if (!callback) {
        return;
    }
    // The callback gets a private copy of the data, so the caller's buffer is never handed to the
    // library's thread.
    std::vector<unsigned char> copy;
    if (data && size > 0) {
        copy.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + size);
    }
    const std::thread::id caller = std::this_thread::get_id();
    // Capturing by reference is sound because join waits for the thread before Fire returns, so
    // the callback has finished when the caller gets control back.
    std::thread([&] {
        callback(event, data ? copy.data() : nullptr, size, custom);
        Pad& pad = ThePad();
        std::lock_guard lock(pad.Mutex);
        // The flag is written after the callback returns, so it always describes the callback that
        // finished last.
        pad.CallbackOnOwnThread = std::this_thread::get_id() != caller;
    }).join();
}

} // namespace

#define SIMPAD_API extern "C" SIMPAD_EXPORT

// --- The pad maker's functions ---------------------------------------------------------------

SIMPAD_API std::int32_t SIMPAD_CALL STControlExit_stdcall()
{
    // Only the callback and its custom pointer are dropped; the Open, Backlight and Capturing
    // state is left as it was.
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STControlExit", Args());
    pad.Registered = nullptr;
    pad.CustomPar = nullptr;
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDeviceGetCount_stdcall()
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDeviceGetCount", Args());
    return pad.DeviceCount;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDeviceOpen_stdcall(std::int32_t nIndex, std::int32_t bEraseDisplay)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDeviceOpen", Args(N(nIndex), N(bEraseDisplay)));
    // A negative OpenResult is returned as it is. Otherwise, an index that is not below
    // DeviceCount gives -3: after SimPad_SetDeviceCount(0), STDeviceOpen(0, 1) returns -3 and the
    // pad stays closed.
    if (pad.OpenResult < 0 || nIndex >= pad.DeviceCount) {
        return pad.OpenResult < 0 ? pad.OpenResult : -3;
    }
    pad.Open = true;
    // Hot-spot numbering restarts on each successful open, not on close.
    pad.NextHotSpot = pad.HotSpotBase;
    return pad.OpenResult;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDisplayGetWidth_stdcall()
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDisplayGetWidth", Args());
    return pad.DisplayWidth;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDisplaySetText_stdcall(std::int32_t nXPos, std::int32_t nYPos,
                                                             std::int32_t nAlignment, const char16_t* szText)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDisplaySetText", Args(N(nXPos), N(nYPos), N(nAlignment), Utf8(szText)));
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDisplaySetTextInRect_stdcall(std::int32_t nLeft, std::int32_t nTop,
                                                                   std::int32_t nWidth, std::int32_t nHeight,
                                                                   std::int32_t nAlignment, const char16_t* szText,
                                                                   std::int32_t nOptions)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDisplaySetTextInRect",
           Args(N(nLeft), N(nTop), N(nWidth), N(nHeight), N(nAlignment), Utf8(szText), N(nOptions)));
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STSensorSetSignRect_stdcall(std::int32_t nLeft, std::int32_t nTop,
                                                                std::int32_t nWidth, std::int32_t nHeight)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STSensorSetSignRect", Args(N(nLeft), N(nTop), N(nWidth), N(nHeight)));
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STSensorAddHotSpot_stdcall(std::int32_t nLeft, std::int32_t nTop,
                                                               std::int32_t nWidth, std::int32_t nHeight)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STSensorAddHotSpot", Args(N(nLeft), N(nTop), N(nWidth), N(nHeight)));
    return pad.NextHotSpot++;
}

SIMPAD_API std::int32_t SIMPAD_CALL STControlSetCallback_stdcall(Callback pCallback, void* pCustomPar)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    // Only whether each pointer is null is recorded, so the line reads the same in every run:
    // "callback, custom" or "null, null".
    Record(pad, "STControlSetCallback", Args(pCallback ? "callback" : "null", pCustomPar ? "custom" : "null"));
    pad.Registered = pCallback;
    pad.CustomPar = pCustomPar;
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STSignatureStart_stdcall()
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STSignatureStart", Args());
    // Capture starts only on an open pad; on a closed one it returns -5 and Capturing stays false.
    pad.Capturing = pad.Open;
    return pad.Open ? 0 : -5;
}

SIMPAD_API std::int32_t SIMPAD_CALL STSignatureStop_stdcall()
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STSignatureStop", Args());
    pad.Capturing = false;
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STDeviceClose_stdcall(std::int32_t nIndex)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDeviceClose", Args(N(nIndex)));
    pad.Open = false;
    pad.Capturing = false;
    return 0;
}

#if !defined(SIMPAD_WITHOUT_CANCEL)
// Building with SIMPAD_WITHOUT_CANCEL leaves this export out of the library.
SIMPAD_API std::int32_t SIMPAD_CALL STSignatureCancel_stdcall(std::int32_t nErase)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STSignatureCancel", Args(N(nErase)));
    pad.Capturing = false;
    return 0;
}
#endif

SIMPAD_API std::int32_t SIMPAD_CALL STDisplaySetBacklight_stdcall(std::int32_t nMode)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    Record(pad, "STDisplaySetBacklight", Args(N(nMode)));
    pad.Backlight = nMode;
    return 0;
}

SIMPAD_API std::int32_t SIMPAD_CALL STSignatureSaveAsStreamEx_stdcall(std::uint8_t* pbtImage, std::int32_t* pnSize,
                                                                      std::int32_t nResolution, std::int32_t nWidth,
                                                                      std::int32_t nHeight, std::int32_t nFileType,
                                                                      std::int32_t nPenWidth, std::uint32_t clrPen,
                                                                      std::int32_t nOptions)
{
    Pad& pad = ThePad();
    std::lock_guard lock(pad.Mutex);
    // The size argument is recorded with the value it points to on entry.
    std::string size = "null";
    if (pnSize) {
        size = "&";
        size += N(*pnSize);
    }
    Record(pad, "STSignatureSaveAsStreamEx",
           Args(pbtImage ? "buffer" : "null", size, N(nResolution), N(nWidth), N(nHeight), N(nFileType), N(nPenWidth),
                N(clrPen), N(nOptions)));
    // A negative SaveResult takes precedence, and a null size pointer gives -1 with nothing
    // written.
    if (pad.SaveResult < 0 || !pnSize) {
        return pad.SaveResult < 0 ? pad.SaveResult : -1;
    }
    // The size the library claims, which may differ from the bytes it actually holds.
    const int whole = pad.SizeReported ? pad.ReportedSize : static_cast<int>(pad.Image.size());
    // With no buffer, the call only reports the size, which is the first of the two
    // STSignatureSaveAsStreamEx calls a picture read makes.
    if (!pbtImage) {
        *pnSize = whole;
        return pad.SaveResult;
    }
    // Never more than the caller's buffer, whatever size was reported.
    const int n = std::max(0, std::min({*pnSize, whole, static_cast<int>(pad.Image.size())}));
    // Suppose the image is 100 bytes, the reported size is 500 and the buffer is 500: n = min(500,
    // 500, 100) = 100, and *pnSize becomes 100. The max with 0 keeps a negative size from reaching
    // memcpy.
    std::memcpy(pbtImage, pad.Image.data(), static_cast<std::size_t>(n));
    *pnSize = n;
    return pad.SaveResult;
}

// --- Control of the simulation ---------------------------------------------------------------

SIMPAD_API void SimPad_Reset()
{
    Locked([](Pad& pad) { pad.Reset(); });
}

SIMPAD_API void SimPad_SetDeviceCount(int aCount)
{
    Locked([=](Pad& pad) { pad.DeviceCount = aCount; });
}

SIMPAD_API void SimPad_SetDisplayWidth(int aWidth)
{
    Locked([=](Pad& pad) { pad.DisplayWidth = aWidth; });
}

SIMPAD_API void SimPad_SetOpenResult(int aResult)
{
    Locked([=](Pad& pad) { pad.OpenResult = aResult; });
}

SIMPAD_API void SimPad_SetHotSpotBase(int aBase)
{
    Locked([=](Pad& pad) { pad.HotSpotBase = aBase; });
}

SIMPAD_API void SimPad_SetImage(const unsigned char* aBytes, int aSize)
{
    // A negative size is treated as empty. The bytes are copied, so the caller's buffer need not
    // outlive this call.
    Locked([=](Pad& pad) { pad.Image.assign(aBytes, aBytes + std::max(0, aSize)); });
}

SIMPAD_API void SimPad_SetReportedSize(int aSize)
{
    // Only the reported size changes; Image keeps its bytes.
    Locked([=](Pad& pad) {
        pad.SizeReported = true;
        pad.ReportedSize = aSize;
    });
}

SIMPAD_API void SimPad_ClearReportedSize()
{
    Locked([](Pad& pad) { pad.SizeReported = false; });
}

SIMPAD_API void SimPad_SetSaveResult(int aResult)
{
    Locked([=](Pad& pad) { pad.SaveResult = aResult; });
}

SIMPAD_API void SimPad_TouchHotSpot(int aIndex)
{
    // The index travels as a 4-byte int32 with event 1. Fire copies it, so the local may go out of
    // scope once Fire returns.
    const std::int32_t index = aIndex;
    Fire(1, &index, sizeof index);
}

SIMPAD_API void SimPad_FireEvent(int aEvent, const void* aData, int aSize)
{
    Fire(aEvent, aData, aSize);
}

SIMPAD_API int SimPad_LastCallbackOnOwnThread()
{
    return Locked([](Pad& pad) { return pad.CallbackOnOwnThread ? 1 : 0; });
}

SIMPAD_API int SimPad_CallCount()
{
    return Locked([](Pad& pad) { return static_cast<int>(pad.Calls.size()); });
}

SIMPAD_API const char* SimPad_Call(int aIndex)
{
    // An index out of range gives an empty string, never a null pointer.
    return Locked([=](Pad& pad) {
        const bool known = aIndex >= 0 && aIndex < static_cast<int>(pad.Calls.size());
        pad.Returned = known ? pad.Calls[static_cast<std::size_t>(aIndex)] : std::string();
        return pad.Returned.c_str();
    });
}

SIMPAD_API void SimPad_ClearCalls()
{
    Locked([](Pad& pad) { pad.Calls.clear(); });
}

SIMPAD_API int SimPad_DeviceOpen()
{
    return Locked([](Pad& pad) { return pad.Open ? 1 : 0; });
}

SIMPAD_API int SimPad_Backlight()
{
    return Locked([](Pad& pad) { return pad.Backlight; });
}

SIMPAD_API int SimPad_Capturing()
{
    return Locked([](Pad& pad) { return pad.Capturing ? 1 : 0; });
}

SIMPAD_API int SimPad_CallbackRegistered()
{
    // Non-zero between STControlSetCallback with a callback and either STControlSetCallback(null,
    // null) or STControlExit.
    return Locked([](Pad& pad) { return pad.Registered ? 1 : 0; });
}
