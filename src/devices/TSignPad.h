#pragma once

#include "devices/TSignPadDevice.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <atomic>
#include <cstdint>

// The pad maker's library uses the standard Windows calling convention on
// 32-bit Windows and the platform's C convention everywhere else.
#if defined(_WIN32) && !defined(_WIN64)
#define VIRODI_STPAD_CALL __stdcall
#else
#define VIRODI_STPAD_CALL
#endif

// The electronic signature pad with its own small display, driven through
// the pad maker's library "STPadLib" (STPadLib.dll, libSTPadLib.so) loaded
// at run time from the program's folder.
//
// A request shows three touch buttons on the pad ("Zpět", "Smazat", "OK")
// above the signing area; "OK" leaves the signature picture (a BMP) in
// PodpisStream for the signature box the request belongs to (IDDrawBox).
// At most one request runs at a time; every form action and panel switch
// ends it without a picture.
//
// The library reports touches through a callback, possibly from a thread of
// its own. The callback only queues the touch to this object's thread, where
// HotSpotTouched is emitted; everything else happens on that thread. The pad
// itself never shows anything on the screen: a device that does not open is
// reported through Error, and the window tells the operator.
class TSignPad final : public TSignPadDevice
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TSignPad)

public:
    static inline const QString kSignPadError = QStringLiteral("SignPad error.");

    // aFolder: where the library is looked for (the program's folder).
    explicit TSignPad(const QString& aFolder, QObject* aParent = nullptr);
    // FreeSignPad, if the window has not called it.
    ~TSignPad() override;

    // Loads the library and resets the pad: its display is erased and its
    // backlight switched off. A missing library, a missing function or no
    // pad attached leave the pad not Ready, silently.
    void CreateSignPad() override;
    // Ends a running request without a picture and unloads the library.
    void FreeSignPad() override;

    // The library is loaded with all its functions and a pad is attached.
    // The pad is counted anew on every call: it may be unplugged at any time.
    bool Ready() const override;

    // Starts a signature request for the signature box aIDDrawBox; a running
    // request ends first, without a picture. Nothing happens on a pad that is
    // not Ready; a pad that does not open emits Error.
    void ShowDotazNaPodpis(int aIDDrawBox) override;
    // Ends a running request; with aUlozPodpis the pad's picture is read into
    // PodpisStream (empty when the library gives none or an implausible one).
    void HideDotazNaPodpis(bool aUlozPodpis) override;
    // Reacts to the touched hot spot aParam of the running request.
    TTypCallBack CallBack(int aParam) override;

    bool Aktivni() const { return FAktivni; }
    // The signature box of the last request (0 before any).
    int IDDrawBox() const override { return FIDDrawBox; }
    // The picture of the last request ended with "OK"; empty when none.
    QByteArray PodpisStream() const override { return FPodpisStream; }

    // Diagnostics: the library was found, and with all its functions.
    bool Loaded() const { return FHandleDLL.isLoaded(); }
    bool ModulReady() const { return FModulReady; }

private:
    using TStPadCallback = void(VIRODI_STPAD_CALL*)(std::int32_t nEvent, void* pData, std::int32_t nDatasize,
                                                    void* pCustomPar);
    using TSTControlExit = std::int32_t(VIRODI_STPAD_CALL*)();
    using TSTDeviceGetCount = std::int32_t(VIRODI_STPAD_CALL*)();
    using TSTDeviceOpen = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nIndex, std::int32_t bEraseDisplay);
    using TSTDisplayGetWidth = std::int32_t(VIRODI_STPAD_CALL*)();
    using TSTDisplaySetText = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nXPos, std::int32_t nYPos,
                                                               std::int32_t nAlignment, const char16_t* szText);
    using TSTDisplaySetTextInRect = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nLeft, std::int32_t nTop,
                                                                     std::int32_t nWidth, std::int32_t nHeight,
                                                                     std::int32_t nAlignment, const char16_t* szText,
                                                                     std::int32_t nOptions);
    using TSTSensorSetSignRect = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nLeft, std::int32_t nTop,
                                                                  std::int32_t nWidth, std::int32_t nHeight);
    using TSTSensorAddHotSpot = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nLeft, std::int32_t nTop,
                                                                 std::int32_t nWidth, std::int32_t nHeight);
    using TSTControlSetCallback = std::int32_t(VIRODI_STPAD_CALL*)(TStPadCallback pCallback, void* pCustomPar);
    using TSTSignatureStart = std::int32_t(VIRODI_STPAD_CALL*)();
    using TSTSignatureStop = std::int32_t(VIRODI_STPAD_CALL*)();
    using TSTDeviceClose = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nIndex);
    using TSTSignatureCancel = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nErase);
    using TSTDisplaySetBacklight = std::int32_t(VIRODI_STPAD_CALL*)(std::int32_t nMode);
    using TSTSignatureSaveAsStreamEx = std::int32_t(VIRODI_STPAD_CALL*)(std::uint8_t* pbtImage, std::int32_t* pnSize,
                                                                        std::int32_t nResolution, std::int32_t nWidth,
                                                                        std::int32_t nHeight, std::int32_t nFileType,
                                                                        std::int32_t nPenWidth, std::uint32_t clrPen,
                                                                        std::int32_t nOptions);

    // Called by the library, on any thread.
    static void VIRODI_STPAD_CALL PadCallback(std::int32_t nEvent, void* pData, std::int32_t nDatasize,
                                              void* pCustomPar);
    // The queued touch, on this object's thread.
    void Touched(int aHotSpot, quint64 aRequestNo);

    template <typename F>
    bool Resolve(F& aFunction, const char* aName);
    void ResetDevice();
    QByteArray ReadPicture();

    QLibrary FHandleDLL;
    bool FModulReady = false;
    bool FAktivni = false;
    int FBtnIndex_OK = -1;
    int FBtnIndex_Smazat = -1;
    int FBtnIndex_Zpet = -1;

    TSTControlExit STControlExit = nullptr;
    TSTDeviceGetCount STDeviceGetCount = nullptr;
    TSTDeviceOpen STDeviceOpen = nullptr;
    TSTDisplayGetWidth STDisplayGetWidth = nullptr;
    TSTDisplaySetText STDisplaySetText = nullptr;
    TSTDisplaySetTextInRect STDisplaySetTextInRect = nullptr;
    TSTSensorSetSignRect STSensorSetSignRect = nullptr;
    TSTSensorAddHotSpot STSensorAddHotSpot = nullptr;
    TSTControlSetCallback STControlSetCallback = nullptr;
    TSTSignatureStart STSignatureStart = nullptr;
    TSTSignatureStop STSignatureStop = nullptr;
    TSTDeviceClose STDeviceClose = nullptr;
    TSTSignatureCancel STSignatureCancel = nullptr;
    TSTDisplaySetBacklight STDisplaySetBacklight = nullptr;
    TSTSignatureSaveAsStreamEx STSignatureSaveAsStreamEx = nullptr;

    int FIDDrawBox = 0;
    QByteArray FPodpisStream;
    // Numbers the requests, so that a touch still queued when its request
    // ended (the operator touched "OK" on the pad while pressing another
    // box's button) never answers the next request.
    std::atomic<quint64> FRequestNo{0};
};
