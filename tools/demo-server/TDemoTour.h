#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class TDemoJazyk;
class TTermForm;
class TTourHost;

struct TTourSettings
{
    // Where signatures are saved as JPEG files; empty: the working folder.
    QString WorkFolder;
    // The indicator form is refreshed this often while it is shown.
    int RefreshIntervalMs = 1000;
    // AutoRefreshInterval of the automatic refresh form, in seconds.
    int AutoRefreshSeconds = 2;
    int OrdersCount = 5000;
    int OrdersPageSize = 100;
};

// The guided tour of one terminal: which form it shows, what each answer
// leads to, and what the operator did so far.
//
// The tour keeps a stack of forms: the login at the bottom, or the main menu
// once an operator is logged in, and above it the forms opened from there
// (the orders browser and an order's detail, say). Each form keeps its state
// while forms above it are shown, so going back finds the browser sorted and
// paged as the operator left it.
//
// The tour outlives a connection: when the terminal reconnects it continues
// where it was (Attach with the new connection).
class TDemoTour final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TDemoTour)

public:
    explicit TDemoTour(const TTourSettings& aSettings, QObject* aParent = nullptr);
    ~TDemoTour() override;

    // The connection the tour speaks through; null while the terminal is
    // away (the refresh timer stops).
    void Attach(TTourHost* aHost);
    // Shows the login form.
    void Start();
    // The form on the terminal's screen; null before Start.
    TTermForm* CurrentForm() const;
    // The current form holds the operator's answer (the connection has read
    // it): acts on it.
    void OnAnswer();
    // The language the operator chose at the login ("cesky" until then).
    const QString& Jazyk() const { return FJazyk; }

private:
    void Show(bool aSlow = false);
    void Push(std::unique_ptr<TTermForm> aForm, bool aSlow = false);
    void Replace(std::unique_ptr<TTermForm> aForm);
    // Back to the main menu with a message.
    void BackToMenu(const QString& aZprava, bool aChyba = false);
    void BackTo(int aFormID);
    void ToLogin(const QString& aZprava, bool aChyba);
    void UpdateTimer();
    void Refresh();

    void OnLogin(TTermForm& F);
    void OnMenu(TTermForm& F);
    void OnOrders(TTermForm& F);
    void OnScan(TTermForm& F);
    void OnScanResult(TTermForm& F);
    void OnIndicators(TTermForm& F);
    void OnAutoRefresh(TTermForm& F);
    void OnSignature(TTermForm& F);
    void OnFiles(TTermForm& F);
    void OnInputs(TTermForm& F);

    void SaveSignature(TTermForm& F);
    // The texts the tour puts together, in the operator's language.
    TDemoJazyk J() const;
    QByteArray DemoFile() const;

    TTourSettings FSettings;
    TTourHost* FHost = nullptr;
    std::vector<std::unique_ptr<TTermForm>> FStack;
    QTimer FRefreshTimer;

    QString FJazyk = QStringLiteral("cesky");
    QString FUzivatel;
    QString FZapamatovanyUzivatel;
    QString FSmena; // shift date and start time as entered
    QSet<QString> FHotovo;
    QString FCip;
    QString FData;
    int FTik = 0;
    int FAutoObnova = 0;
};
