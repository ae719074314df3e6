#include "net/TNetSocketBuffer.h"

#include "net/NetFrame.h"
#include "net/TNetMessage.h"
#include "net/VectorState.h"

#include <QtEndian>

#include <cstring>
#include <utility>

namespace {
// Taken bytes are dropped from the front only when they are many and at least
// as many as the pending ones, so each byte is moved at most about once.
constexpr qsizetype kCompactAfter = 64 * 1024;
// Memory kept for the next reads once everything has been taken. A burst (a
// large form, a flood of refreshes after a stall) must not hold its memory for
// the rest of a connection that lives all shift.
constexpr qsizetype kKeepCapacity = 256 * 1024;
} // namespace

TNetSocketBuffer::TNetSocketBuffer(TNetSocket* socket, TTypKodovaniUD kodovani, qint64 maxSizeBuffer)
    : FSocket(socket), FDatumVzniku(DateTimeUtil::Now()), FMaxSizeBuffer(maxSizeBuffer), FTypKodovaniUD(kodovani)
{
}

bool TNetSocketBuffer::AddBufferData(QByteArrayView bytes)
{
    if (IsBroken()) {
        return false;
    }
    if (FSkip > 0) {
        // The rest of a refused frame: dropped without ever being held.
        const qsizetype skipped = qsizetype(qMin<qint64>(FSkip, bytes.size()));
        FSkip -= skipped;
        bytes = bytes.sliced(skipped);
    }
    if (bytes.isEmpty()) {
        return true;
    }
    ClearUpperVectorState();
    Compact();
    FBuffer.append(bytes);
    ScanFrames();
    return !IsBroken();
}

void TNetSocketBuffer::Compact()
{
    const qsizetype pending = FBuffer.size() - FRead;
    if (FRead == 0 || (pending > 0 && (FRead < kCompactAfter || FRead < pending))) {
        return;
    }
    if (pending > 0) {
        std::memmove(FBuffer.data(), FBuffer.constData() + FRead, static_cast<size_t>(pending));
    }
    FBuffer.truncate(pending);
    FScan -= FRead;
    FRead = 0;
    if (FBuffer.capacity() > kKeepCapacity && FBuffer.capacity() > 4 * FBuffer.size()) {
        FBuffer.squeeze();
    }
}

void TNetSocketBuffer::ScanFrames()
{
    for (;;) {
        const NetFrame::TFrameRead frame = NetFrame::ReadFrame(QByteArrayView(FBuffer).sliced(FScan));
        switch (frame.state) {
        case NetFrame::TFrameState::Whole:
            FScan += NetFrame::kHeaderSize + frame.bodyLength;
            continue;
        case NetFrame::TFrameState::Broken:
            if (IsBroken()) {
                break;
            }
            if (frame.bodyLength > NetFrame::kMaxBodySize) {
                Refuse(frame.bodyLength);
                continue;
            }
            FBreak = TBreak::NegativeLength;
            break;
        case NetFrame::TFrameState::Incomplete: {
            if (IsBroken()) {
                break;
            }
            // Bytes waiting for their frame: with -1 the waiting frame may
            // take its declared length plus the slack; before its length is
            // known nothing is bounded (it is fewer than 4 bytes).
            const qint64 waiting = FBuffer.size() - FScan;
            const qint64 limit = FMaxSizeBuffer >= 0     ? FMaxSizeBuffer
                                 : frame.bodyLength >= 0 ? frame.bodyLength + kSlackAfterFrame
                                                         : waiting;
            if (waiting > limit) {
                FBreak = TBreak::Overflow;
            }
            break;
        }
        }
        break;
    }
    if (IsBroken() && FBuffer.size() > FScan) {
        // Nothing past the fault can ever be read: keep only the whole frames before it.
        FBuffer.truncate(FScan);
    }
}

void TNetSocketBuffer::ReleaseTaken()
{
    const qsizetype pending = FBuffer.size() - FRead;
    if (FBuffer.capacity() > kKeepCapacity && pending * 4 < FBuffer.capacity()) {
        // Only the start of the next frame waits: keep it in a buffer of its size.
        FBuffer = QByteArray(FBuffer.constData() + FRead, pending);
    } else if (pending == 0) {
        FBuffer.truncate(0);
    } else {
        return;
    }
    FScan -= FRead;
    FRead = 0;
}

void TNetSocketBuffer::Refuse(qint64 bodyLength)
{
    // The frame's length is known, so the stream stays framed: drop what of
    // it is here and skip the rest as it arrives.
    const qint64 frameSize = NetFrame::kHeaderSize + bodyLength;
    const qsizetype here = qsizetype(qMin<qint64>(frameSize, FBuffer.size() - FScan));
    FBuffer.remove(FScan, here);
    FSkip += frameSize - here;
    FRefusedLength = bodyLength;
}

bool TNetSocketBuffer::TakeRefused(qint64& bodyLength)
{
    if (FRefusedLength < 0) {
        return false;
    }
    bodyLength = std::exchange(FRefusedLength, -1);
    return true;
}

bool TNetSocketBuffer::TakeFrame(QByteArrayView& body)
{
    if (FScan <= FRead) {
        if (FRead > 0) {
            // No whole frame is left; the views handed out before are no
            // longer used.
            ReleaseTaken();
        }
        return false;
    }
    ClearUpperVectorState();
    const qint32 length = qFromLittleEndian<qint32>(FBuffer.constData() + FRead);
    body = QByteArrayView(FBuffer.constData() + FRead + NetFrame::kHeaderSize, length);
    FRead += NetFrame::kHeaderSize + length;
    return true;
}

QByteArray TNetSocketBuffer::TakeBufferAsAnsiString(qsizetype length)
{
    const qsizetype count = qBound<qsizetype>(0, length, PendingSize());
    QByteArray bytes(FBuffer.constData() + FRead, count);
    FRead += count;
    if (count > 0) {
        // The frames checked so far started at the old read offset; look again from the new one.
        FScan = FRead;
        ScanFrames();
    }
    return bytes;
}

QString TNetSocketBuffer::TakeBufferAsUnicodeString(qsizetype length)
{
    const qsizetype count = qMin(PendingSize() & ~qsizetype(1), 2 * qMax<qsizetype>(0, length));
    const QByteArray bytes = TakeBufferAsAnsiString(count);
    return DecodeUtf16LE(bytes.constData(), bytes.size());
}

bool TNetSocketBuffer::TakeNetMessageAsAnsiString(QByteArray& body)
{
    QByteArrayView view;
    if (!TakeFrame(view)) {
        body.clear();
        return false;
    }
    body = view.toByteArray();
    return true;
}

bool TNetSocketBuffer::TakeNetMessageAsUnicodeString(QString& text)
{
    QByteArrayView view;
    if (!TakeFrame(view)) {
        text.clear();
        return false;
    }
    text = DecodeNetText(view, FTypKodovaniUD);
    return true;
}

bool TNetSocketBuffer::TakeNetMessage(TNetMessage& message)
{
    QByteArrayView view;
    if (!TakeFrame(view)) {
        return false;
    }
    message.SetNetMessage(view, FSocket, FTypKodovaniUD);
    return true;
}

QByteArray TNetSocketBuffer::BufferAsAnsiString() const
{
    return Pending().toByteArray();
}

QString TNetSocketBuffer::BufferAsUnicodeString() const
{
    return DecodeUtf16LE(FBuffer.constData() + FRead, PendingSize());
}
