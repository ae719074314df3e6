#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

// What the form area shows while the terminal has lost its server: a veil
// over the whole area that greys the stale form and keeps taps off it, and
// across it a band "Spojení se serverem přerušeno – připojuji k host:port…"
// with the number of the current connect attempt.
//
// The veil lies over the area it is given (as that area's child, following
// its size) and never takes the focus: the control that had it keeps it, and
// nothing modal stops the operator from reaching the window's own buttons
// (the exit buttons lie above the area). A short drop (the server restarting
// a connection) shows nothing: the band comes only after the connection has
// been down for the show delay, and goes the moment a form arrives, since
// until then the form under it is still the stale one.
class TOfflineBand final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TOfflineBand)

public:
    static constexpr int kShowDelay = 2000;

    // aArea: the form area the veil covers; it outlives the band.
    explicit TOfflineBand(QWidget* aArea);

    // The connection went down (or has not come up yet): the band shows after
    // the show delay unless a connection comes first.
    void ConnectionLost();
    // A new attempt to reach aHost:aPort starts: the text says so.
    void ConnectAttempt(const QString& aHost, int aPort);
    // The connection is up again: a band not shown yet never shows; a shown
    // one stays until the server's next form replaces the stale one.
    void Connected();
    // A form has arrived: the band goes.
    void FormArrived();
    // The terminal tries no more (the server was rejected): no band, now or
    // later, whatever the form area shows instead.
    void Stop();

    // Zoom in percent: the band's text grows with the form's.
    void SetMeritko(int aMeritko);
    void SetShowDelay(int aMs) { FShowTimer.setInterval(aMs); }

    // The band is due: shown, or waiting only for the area to be shown.
    bool Due() const { return FDue; }
    // Attempts since the connection was lost.
    int Attempts() const { return FAttempts; }
    // The text on the band, both lines.
    QString Text() const;
    // The band across the veil, in the veil's coordinates.
    QRect BandRect() const;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    bool event(QEvent* aEvent) override;
    void paintEvent(QPaintEvent* aEvent) override;

private:
    void ShowBand();
    void FollowArea();

    QPointer<QWidget> FArea;
    QTimer FShowTimer;
    QString FHost;
    int FPort = 0;
    int FAttempts = 0;
    int FMeritko = 100;
    bool FDown = false;
    bool FDue = false;
    bool FStopped = false;
};
