/*
 * Wraps a QIODevice held through a QPointer, so a deleted device reads as null and calls then do
 * nothing or report failure. Receiving drains the device into the optional receive buffer. Sending
 * checks size and connection, frames the bytes and writes them in one call. Text and item messages
 * are encoded in the buffer's encoding.
 */
#include "net/TNetSocket.h"

#include "net/NetFrame.h"
#include "net/TNetMessage.h"

#include <QAbstractSocket>
#include <QIODevice>

TNetSocket::TNetSocket(QIODevice* device) : FDevice(device) {}

TNetSocket::~TNetSocket() = default;

void TNetSocket::SetDevice(QIODevice* device)
{
    FDevice = device;
}

void TNetSocket::InitSocketBuffer(TTypKodovaniUD kodovani, qint64 maxSizeBuffer)
{
    FBuffer = std::make_unique<TNetSocketBuffer>(this, kodovani, maxSizeBuffer);
}

void TNetSocket::FreeSocketBuffer()
{
    FBuffer.reset();
}

TTypKodovaniUD TNetSocket::TypKodovaniUD() const
{
    return FBuffer ? FBuffer->TypKodovaniUD() : tkUnicode;
}

qint64 TNetSocket::ReceiveSocketData()
{
    if (!FDevice || !FDevice->isOpen()) {
        return 0;
    }
    const QByteArray bytes = FDevice->readAll();
    if (FBuffer) {
        FBuffer->AddBufferData(bytes);
    }
    // The count is what was read, even when no buffer took the bytes.
    return bytes.size();
}

bool TNetSocket::IsConnected() const
{
    if (!FDevice) {
        return false;
    }
    // A socket that is connecting or closing is not connected, even while it is open.
    if (const auto* socket = qobject_cast<const QAbstractSocket*>(FDevice.data())) {
        return socket->state() == QAbstractSocket::ConnectedState;
    }
    return FDevice->isOpen() && FDevice->isWritable();
}

bool TNetSocket::SendNetData(QByteArrayView bytes)
{
    if (bytes.size() > NetFrame::kMaxBodySize || !IsConnected()) {
        return false;
    }
    const QByteArray frame = NetFrame::MakeFrame(bytes);
    // A failed write (-1) or a short write counts as refused.
    return FDevice->write(frame) == frame.size();
}

bool TNetSocket::SendNetText(QStringView text)
{
    return SendNetData(EncodeNetText(text, TypKodovaniUD()));
}

bool TNetSocket::SendNetMessage(int msgNo, const QList<TNetArg>& args)
{
    return SendNetData(TNetMessage(msgNo, args, TypKodovaniUD()).GetNetMessage(false));
}

void TNetSocket::CloseClientSocket(bool flush)
{
    if (!FDevice) {
        return;
    }
    if (auto* socket = qobject_cast<QAbstractSocket*>(FDevice.data())) {
        if (flush) {
            socket->disconnectFromHost();
        } else {
            socket->abort();
        }
        return;
    }
    FDevice->close();
}
