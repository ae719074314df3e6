// Reads arbitrary text as a form script the way the terminal does, then works
// with the result: nothing may crash, hang or allocate without bound, however
// broken the script or its pictures.
//
// Input: UTF-8 text of an INI document (header, DefForm, Objekt1, ...).
// The same form is then read by a server that writes it for a smaller
// terminal, which resizes and re-encodes its pictures.

#include "FuzzQtApplication.h"

#include "form/TTermForm.h"
#include "net/TStrIniFile.h"

#include <QGuiApplication>
#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Pictures (SVG text in particular) are rendered with the GUI module.
    (void)argc;
    StartQtApplication<QGuiApplication>((*argv)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const TStrIniFile ini(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));

    auto client = TTermForm::CreateCli();
    (void)client->NactiScriptINI(ini, QString(), false);
    client->OtocitPoradiObjektu();
    client->SetNextFocus(0);
    (void)client->getAktivniObj();
    (void)client->GetMaxHeight(true, false);
    (void)client->GenerujTermData();

    TTerminalInfo terminal;
    terminal.ScreenWidth = 400;
    terminal.ScreenHeight = 300;
    auto server = TTermForm::CreateSrv(terminal, 0, QString(), QString());
    if (server->NactiScriptINI(ini, QString(), false)) {
        server->SetWidth(800);
        server->SetHeight(600);
        (void)server->GenerujScript(QStringLiteral("DefForm"), 1, QString(), 1);
    }
    return 0;
}
