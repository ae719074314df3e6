/*
 * Gives gtest a readable print of TClientSettings, so a failing comparison shows every field by
 * name instead of raw bytes. Text fields are quoted, and each serial port is printed as port@baud.
 */
#pragma once

// Readable gtest failures for the client's settings record.

#include "client/TClientSettings.h"

#include <ostream>

inline void PrintTo(const TClientSettings& s, std::ostream* os)
{
    // Quotes a text field so that an empty value still shows as "" and spaces at either end stay
    // visible.
    const auto q = [](const QString& v) { return '"' + v.toStdString() + '"'; };
    *os << "{IP=" << q(s.K_IP) << " Port=" << s.K_Port << " User=" << q(s.K_User) << " Heslo=" << q(s.K_Heslo)
        << " Pracoviste=" << q(s.K_Pracoviste) << " Databaze=" << q(s.K_Databaze) << " ExitPass=" << q(s.K_ExitPass)
        << " Width=" << s.K_Width << " Height=" << s.K_Height << " Menu=" << s.K_Menu
        << " EmulaceScaneru=" << s.K_EmulaceScaneru << " StatusBar=" << s.K_StatusBar
        << " FullScreen=" << s.K_FullScreen << " Meritko=" << s.K_Meritko << " VirtKlavesnice=" << s.K_VirtKlavesnice
        << " ComScanner=" << q(s.K_ComScanner) << '@' << s.K_BaudRateScanner
        << " BarCodePrefix=" << s.K_TypBarCodePrefix << " ComUserChip=" << q(s.K_ComUserChip) << '@'
        << s.K_BaudRateUserChip << " ComData=" << q(s.K_ComData) << '@' << s.K_BaudRateComData
        << " ComReopen=" << s.K_ComReopen << " Zvuk=" << s.K_Zvuk << " WedgePrefix=" << q(s.K_WedgePrefix)
        << " PrevzitRozmer=" << s.FPrevzitRozmerOknaZeServeru << '}';
}
