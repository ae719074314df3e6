#pragma once

#include "form/TTerminalInfo.h"

#include <QByteArray>
#include <QString>

class TSeznamJazyku;
class TTermForm;

// What the tour asks of the connection that carries it to the terminal.
//
// The tour decides what the terminal shows; the connection writes the forms
// for the terminal's screen, numbers them and sends them. Whatever the tour
// sends in answer to one operator's answer is remembered by the connection,
// so that a repeated answer gets the same reply without being handled twice.
class TTourHost
{
public:
    virtual ~TTourHost() = default;

    // The form as a new form definition. A slow form is preceded by the
    // wait-message form.
    virtual void ShowForm(TTermForm& aForm, bool aSlow) = 0;
    // A partial refresh of the shown form: only the objects named in the
    // comma-separated list.
    virtual void RefreshForm(TTermForm& aForm, const QString& aSeznamSysName) = 0;
    // A file to store on the terminal; aAkce "Open", "Print" or "Nic".
    virtual void SendFile(const QString& aFileName, const QByteArray& aBytes, const QString& aAkce) = 0;
    // Tells the terminal to leave; the terminal's state ends with it.
    virtual void ExitClient() = 0;
    // One line of the server's log.
    virtual void Log(const QString& aLine) = 0;

    // The server's dictionary; null when it has none (texts stay Czech).
    virtual TSeznamJazyku* Jazyky() const = 0;

    virtual const TTerminalInfo& Terminal() const = 0;
    virtual int IDTerm() const = 0;
    // Terminals connected to the server now.
    virtual int TerminalCount() const = 0;
};
