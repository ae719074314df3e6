#pragma once

#include "client/TShownFormState.h"
#include "net/TStavClienta.h"
#include "net/TTermMessage.h"

#include <QObject>
#include <QString>

class TTermForm;

// The texts the server may replace in its InitClient message.
struct TServerTexts
{
    QString FMsg_KonecKlient = QStringLiteral("Konec klienta");
    QString FMsg_ServisMenu = QStringLiteral("Servisní menu");
    QString FMsg_Klavesnice = QStringLiteral("Klávesnice");
    QString FMsg_Reconnect = QStringLiteral("Reconnect");
    QString FMsg_Zpet = QStringLiteral("Zpět");
    QString FMsg_Konec = QStringLiteral("Ukončení");
    QString FMsg_Heslo = QStringLiteral("Heslo");
    QString FMsg_OK = QStringLiteral("OK");
};

// The main window's view of the conversation with the server: the calls the
// window makes and the signals it reacts to. The real implementation keeps
// the connection, the two form models and the received files; window tests
// use a recording fake.
//
// The link owns the two form models for the program's life, the shown form
// and the spare one into which each received form is read, and the state of
// the shown form.
class TServerLink : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~TServerLink() override = default;

    // Sets the address, puts it into the application title and connects;
    // an empty host does nothing.
    virtual void ConnectToServer(const QString& host, int port) = 0;
    // Closes and reopens the connection.
    virtual void ReconnectToServer() = 0;
    // Announces the terminal (after a change of the form size, too).
    virtual void SendStartClient() = 0;
    // Tells the server the terminal leaves, unless the server asked for it.
    virtual void SendExitClient() = 0;
    virtual void CloseClientSocket() = 0;
    // One terminal message; mtDataForm advances the packet number unless repeat.
    virtual void SendTermMsg(TTypTermMsg typ, const QString& body, bool repeat) = 0;

    // The program is closing: no reconnect, the main timer does nothing.
    virtual void SetUkonceniAplikace(bool value) = 0;
    // Forgets InstanceName and IDTerm: the next connection starts as a new terminal.
    virtual void ForgetTerminal() = 0;
    // Deletes every file received during the run (at shutdown).
    virtual void DeleteReceivedFilesAtExit() = 0;

    virtual TStavClienta StavClienta() const = 0;
    virtual bool ReceiveMsgExitClient() const = 0;
    virtual bool NepodporovanaVerzeDUDiduzuv() const = 0;
    // Monitor density when the size was last announced to the server.
    virtual int LastPPI() const = 0;
    // The server's version from InitClient (list views follow it); 0 before.
    virtual int ServerVerze() const = 0;
    virtual int ServerPodVerze() const = 0;
    virtual const TServerTexts& Texts() const = 0;

    // The shown form and the spare one a received form is read into.
    virtual TTermForm* TermForm() const = 0;
    virtual TTermForm* TermFormPrepare() const = 0;
    // Whether the shown form waits for the operator, is answered, or lies
    // under the camera or exit-password panel. A form swapped in starts
    // unanswered; the presentation and the window change it from there.
    virtual TShownFormState& FormState() = 0;
    virtual const TShownFormState& FormState() const = 0;

    // The form size at zoom 100 (K_Width, K_Height) after the window's limits;
    // StartClient announces it from now on. The window calls it at every
    // layout, before any SendStartClient of its own.
    virtual void SetFormSize(int width, int height) = 0;

Q_SIGNALS:
    // "ZR Virodi32  (host:port)" after ConnectToServer: the application's title.
    void ApplicationTitleChanged(const QString& title);
    // statusText: "host:port" when connected, "=> host:port ....." otherwise.
    void StavClientaChanged(TStavClienta state, const QString& statusText);
    // Disconnected for 5 s: offer the large exit button.
    void ExitButtonDue();
    // A connect attempt to host:port starts (the first one and every retry).
    void ConnectAttempt(const QString& host, int port);
    void ServerTextsChanged();
    // The server sets the form size (while the size is taken from the server).
    void ServerFormSize(int width, int height);
    // The server is too old; the link stays silent from now on.
    void ServerRejected();
    // The server told the terminal to exit.
    void ExitClientReceived();
    // A form definition arrived (a pending resize request is answered).
    void FormDefinitionReceived();
    // The spare form has been swapped in as the shown form: build it.
    void ShowForm();
    // A partial refresh of the shown form was read into the spare form.
    void RefreshForm();
    // A file, shell or script error for the operator; shown after the read handler returned.
    void ErrorOccurred(const QString& text);
    // A message from the server was refused for its size (the connection
    // goes on); statusText tells the operator.
    void MessageRefused(const QString& statusText);
};
