// Settings from outside: arbitrary bytes as Virodi32.ini, and the same bytes
// split at blanks into a command line.

#include "client/TClientSettings.h"
#include "support/TMonitorFixed.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// Aborts so the fuzzer records the input as a crash.
void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// What NormalizeSettings promises whatever came in.
void CheckNormalized(const TClientSettings& s)
{
    Check(s.K_Port > 0 && s.K_Port <= 65535);
    Check(s.K_Meritko >= 50 && s.K_Meritko <= 400);
    // Neither size may be 0 or -1.
    Check(s.K_Width != 0 && s.K_Height != 0 && s.K_Width != -1 && s.K_Height != -1);
    // A password is allowed only together with a user.
    Check(!s.K_User.isEmpty() || s.K_Heslo.isEmpty());
    for (const int rate : {s.K_BaudRateScanner, s.K_BaudRateUserChip, s.K_BaudRateComData}) {
        Check(rate > 0 && rate <= 256000);
    }
    // The scanner, user chip and data ports must differ when set, ignoring case; an empty name is
    // always allowed.
    Check(s.K_ComUserChip.isEmpty() || s.K_ComUserChip.compare(s.K_ComScanner, Qt::CaseInsensitive) != 0);
    Check(s.K_ComData.isEmpty() || (s.K_ComData.compare(s.K_ComScanner, Qt::CaseInsensitive) != 0 &&
                                    s.K_ComData.compare(s.K_ComUserChip, Qt::CaseInsensitive) != 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input length's parity picks the monitor, so both are exercised.
    static const TMonitorFixed monitors[] = {{1280, 800, 96}, {1920, 1080, 144}};
    const TMonitor& monitor = monitors[size % 2];
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    TClientSettings settings = ReadSettingsText(bytes, monitor);
    // The read strings must stay within 2047 characters.
    for (const QString& value : {settings.K_IP, settings.K_ExitPass, settings.K_ComScanner}) {
        Check(value.size() <= 2047);
    }

    QStringList params;
    // Splits at each single space, so two spaces in a row give an empty parameter.
    for (const QByteArray& part : bytes.split(' ')) {
        params.append(QString::fromUtf8(part));
    }
    ReadCommandLine(params, settings, monitor);
    // The command line may bring values out of range, so normalizing runs after both sources
    // before the check.
    NormalizeSettings(settings, monitor);
    CheckNormalized(settings);
    return 0;
}
