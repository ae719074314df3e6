#pragma once

#include "net/TNetArg.h"
#include "net/TNetSocketBuffer.h"
#include "net/TTypKodovaniUD.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QPointer>
#include <QStringView>

#include <memory>

// One end of a connection on the wire: the socket (or any QIODevice), its
// receive buffer and its text encoding. The client's connection and every
// connection of a server peer own one each and feed it from their socket's
// signals; this class holds no signals and no timers of its own.
//
// Sending puts whole frames into the device's write buffer. A QTcpSocket keeps
// what the system does not take at once and writes it when it can, so a frame
// is never cut and the caller never waits; a frame is dropped only when the
// connection is not connected.
class TNetSocket
{
public:
    explicit TNetSocket(QIODevice* device = nullptr);
    ~TNetSocket();
    TNetSocket(const TNetSocket&) = delete;
    TNetSocket& operator=(const TNetSocket&) = delete;

    QIODevice* Device() const { return FDevice; }
    void SetDevice(QIODevice* device);

    // A fresh receive buffer (the old one, if any, is freed). maxSizeBuffer -1:
    // the waiting frame's declared length plus 100000.
    void InitSocketBuffer(TTypKodovaniUD kodovani, qint64 maxSizeBuffer);
    void FreeSocketBuffer();
    TNetSocketBuffer* SocketBuffer() const { return FBuffer.get(); }

    // The buffer's encoding; tkUnicode while there is no buffer.
    TTypKodovaniUD TypKodovaniUD() const;

    // Reads every byte the device has available and appends them to the
    // buffer, if there is one. Returns the number of bytes read. Afterwards
    // the caller takes whole frames and checks SocketBuffer()->IsBroken().
    qint64 ReceiveSocketData();

    // A QAbstractSocket in ConnectedState, or any other device open for writing.
    bool IsConnected() const;

    // Puts the 4-byte length in front and queues the whole frame. False when
    // the frame was dropped: not connected, too long for a frame, or refused.
    bool SendNetData(QByteArrayView bytes);
    // The text in the connection's encoding, as one frame.
    bool SendNetText(QStringView text);
    // An item message in the connection's encoding, as one frame.
    bool SendNetMessage(int msgNo, const QList<TNetArg>& args);

    // Closes the connection; errors are ignored. With flush, frames still in
    // the write buffer go out first (a QAbstractSocket closes once they are
    // written); without, they are discarded and the socket closes at once.
    void CloseClientSocket(bool flush = true);

private:
    QPointer<QIODevice> FDevice;
    std::unique_ptr<TNetSocketBuffer> FBuffer;
};
