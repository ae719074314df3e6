#include "devices/TSignPad.h"

#include "devices/DevicesLog.h"
#include "form/TPicture.h"

#include <QDir>
#include <QMetaObject>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Hot spot events of the library's callback carry the touched spot's index
// as a 32-bit integer.
constexpr std::int32_t kEventHotSpot = 1;

// The pad's picture: a Windows bitmap at 300 DPI, at its own size, in the
// pad's pen width and in black.
constexpr std::int32_t kResolution = 300;
constexpr std::int32_t kFileTypeBmp = 2;

// The three captions sit in a strip 25 pixels high at the top of the pad's
// display; a line of macrons just under it separates them from the signing
// area. Width 0 reaches the display's right edge, height 0 its bottom.
constexpr int kStripHeight = 25;
constexpr int kCaptionAlignment = 4;

// Texts go to the library as null-terminated UTF-16.
const char16_t* Utf16(const QString& aText)
{
    return reinterpret_cast<const char16_t*>(aText.utf16());
}

} // namespace

TSignPad::TSignPad(const QString& aFolder, QObject* aParent) : TSignPadDevice(aParent)
{
    // Only the program's own folder: a library of that name found anywhere
    // else (the working folder, the system's search path) is not the pad's.
    FHandleDLL.setFileName(QDir(aFolder).absoluteFilePath(u"STPadLib"_s));
}

TSignPad::~TSignPad()
{
    FreeSignPad();
}

void TSignPad::CreateSignPad()
{
    if (FHandleDLL.isLoaded()) {
        return;
    }
    if (FHandleDLL.load()) {
        bool all = true;
        all &= Resolve(STControlExit, "STControlExit_stdcall");
        all &= Resolve(STDeviceGetCount, "STDeviceGetCount_stdcall");
        all &= Resolve(STDeviceOpen, "STDeviceOpen_stdcall");
        all &= Resolve(STDisplayGetWidth, "STDisplayGetWidth_stdcall");
        all &= Resolve(STDisplaySetText, "STDisplaySetText_stdcall");
        all &= Resolve(STDisplaySetTextInRect, "STDisplaySetTextInRect_stdcall");
        all &= Resolve(STSensorSetSignRect, "STSensorSetSignRect_stdcall");
        all &= Resolve(STSensorAddHotSpot, "STSensorAddHotSpot_stdcall");
        all &= Resolve(STControlSetCallback, "STControlSetCallback_stdcall");
        all &= Resolve(STSignatureStart, "STSignatureStart_stdcall");
        all &= Resolve(STSignatureStop, "STSignatureStop_stdcall");
        all &= Resolve(STDeviceClose, "STDeviceClose_stdcall");
        all &= Resolve(STSignatureCancel, "STSignatureCancel_stdcall");
        all &= Resolve(STDisplaySetBacklight, "STDisplaySetBacklight_stdcall");
        all &= Resolve(STSignatureSaveAsStreamEx, "STSignatureSaveAsStreamEx_stdcall");
        FModulReady = all;
    } else {
        // Most terminals have no pad: not worth a warning.
        qCInfo(lcDevices) << "signature pad library not loaded:" << FHandleDLL.errorString();
    }
    ResetDevice();
}

void TSignPad::FreeSignPad()
{
    HideDotazNaPodpis(false);
    FPodpisStream.clear();
    if (FHandleDLL.isLoaded()) {
        if (STControlExit) {
            STControlExit();
        }
        FHandleDLL.unload();
    }
    FModulReady = false;
}

template <typename F>
bool TSignPad::Resolve(F& aFunction, const char* aName)
{
    aFunction = reinterpret_cast<F>(FHandleDLL.resolve(aName));
    if (!aFunction) {
        qCWarning(lcDevices) << "signature pad library" << FHandleDLL.fileName() << "lacks" << aName;
    }
    return aFunction != nullptr;
}

bool TSignPad::Ready() const
{
    return FHandleDLL.isLoaded() && FModulReady && STDeviceGetCount() > 0;
}

void TSignPad::ResetDevice()
{
    // A pad left lit with an old prompt by a previous run goes dark.
    if (!Ready()) {
        return;
    }
    if (STDeviceOpen(0, 1) >= 0) {
        STDisplaySetBacklight(0);
        STDeviceClose(0);
    }
}

void TSignPad::ShowDotazNaPodpis(int aIDDrawBox)
{
    FIDDrawBox = 0;
    HideDotazNaPodpis(false);
    if (!Ready()) {
        return;
    }
    if (STDeviceOpen(0, 1) < 0) {
        qCWarning(lcDevices) << "signature pad did not open";
        Q_EMIT Error(kSignPadError);
        return;
    }
    STDisplaySetBacklight(1);
    const std::int32_t t = STDisplayGetWidth() / 3;

    const QString line(100, QChar(0x00AF));
    STDisplaySetText(0, kStripHeight - 1, 0, Utf16(line));

    const QString zpet = u"Zpět"_s;
    const QString smazat = u"Smazat"_s;
    const QString ok = u"OK"_s;
    STDisplaySetTextInRect(0, 0, t, kStripHeight, kCaptionAlignment, Utf16(zpet), 0);
    STDisplaySetTextInRect(t + 1, 0, t, kStripHeight, kCaptionAlignment, Utf16(smazat), 0);
    STDisplaySetTextInRect(2 * t + 1, 0, 0, kStripHeight, kCaptionAlignment, Utf16(ok), 0);

    STSensorSetSignRect(0, kStripHeight, 0, 0);

    FBtnIndex_Zpet = STSensorAddHotSpot(0, 0, t, kStripHeight);
    FBtnIndex_Smazat = STSensorAddHotSpot(t + 1, 0, t, kStripHeight);
    FBtnIndex_OK = STSensorAddHotSpot(2 * t + 1, 0, 0, kStripHeight);

    ++FRequestNo;
    STControlSetCallback(&TSignPad::PadCallback, this);
    STSignatureStart();
    FAktivni = true;
    FIDDrawBox = aIDDrawBox;
}

void TSignPad::HideDotazNaPodpis(bool aUlozPodpis)
{
    if (!FAktivni) {
        return;
    }
    FAktivni = false;
    ++FRequestNo;
    STSignatureStop();
    STControlSetCallback(nullptr, nullptr);
    STDisplaySetBacklight(0);
    FPodpisStream.clear();
    if (aUlozPodpis) {
        FPodpisStream = ReadPicture();
    }
    STDeviceClose(0);
}

QByteArray TSignPad::ReadPicture()
{
    // First the size, then the bytes into a buffer of that size. A size the
    // library makes up (negative, or more than any picture of a form may
    // take) gives no picture rather than a huge allocation.
    std::int32_t size = 0;
    if (STSignatureSaveAsStreamEx(nullptr, &size, kResolution, 0, 0, kFileTypeBmp, 0, 0, 0) < 0) {
        qCWarning(lcDevices) << "signature pad gave no picture size";
        return {};
    }
    if (size <= 0 || size > TPicture::kMaxImageBytes) {
        qCWarning(lcDevices) << "signature pad reported a picture of" << size << "bytes: ignored";
        return {};
    }
    QByteArray bytes(size, '\0');
    std::int32_t written = size;
    if (STSignatureSaveAsStreamEx(reinterpret_cast<std::uint8_t*>(bytes.data()), &written, kResolution, 0, 0,
                                  kFileTypeBmp, 0, 0, 0) < 0) {
        qCWarning(lcDevices) << "signature pad did not give its picture";
        return {};
    }
    if (written <= 0 || written > size) {
        qCWarning(lcDevices) << "signature pad wrote" << written << "bytes into a buffer of" << size << ": ignored";
        return {};
    }
    bytes.truncate(written);
    return bytes;
}

TTypCallBack TSignPad::CallBack(int aParam)
{
    if (!FAktivni) {
        return tcbNic;
    }
    if (aParam == FBtnIndex_OK) {
        HideDotazNaPodpis(true);
        return tcbOK;
    }
    if (aParam == FBtnIndex_Smazat) {
        STSignatureCancel(1);
        STSignatureStart();
        return tcbSmazat;
    }
    if (aParam == FBtnIndex_Zpet) {
        HideDotazNaPodpis(false);
        return tcbZpet;
    }
    return tcbNic;
}

void VIRODI_STPAD_CALL TSignPad::PadCallback(std::int32_t nEvent, void* pData, std::int32_t nDatasize, void* pCustomPar)
{
    // This may run on the library's own thread: read the event and queue it
    // to the pad's thread, nothing more.
    if (nEvent != kEventHotSpot || !pData || nDatasize != static_cast<std::int32_t>(sizeof(std::int32_t)) ||
        !pCustomPar) {
        return;
    }
    std::int32_t hotSpot = 0;
    std::memcpy(&hotSpot, pData, sizeof hotSpot);
    auto* pad = static_cast<TSignPad*>(pCustomPar);
    const quint64 requestNo = pad->FRequestNo.load();
    QMetaObject::invokeMethod(
        pad, [pad, hotSpot, requestNo] { pad->Touched(hotSpot, requestNo); }, Qt::QueuedConnection);
}

void TSignPad::Touched(int aHotSpot, quint64 aRequestNo)
{
    if (aRequestNo != FRequestNo.load() || !FAktivni) {
        return;
    }
    Q_EMIT HotSpotTouched(aHotSpot);
}
