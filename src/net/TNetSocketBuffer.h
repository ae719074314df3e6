#pragma once

#include "net/TDateTime.h"
#include "net/TTypKodovaniUD.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class TNetMessage;
class TNetSocket;

// The receive buffer of one connection: the bytes received and not yet taken,
// cut into frames. It lives from the connection's open to its close.
//
// Frames are taken from a read offset; the pending bytes are moved to the
// front only now and then, so taking thousands of small frames out of one
// large read costs no more than reading them.
//
// A stream that can no longer be framed is marked broken: a frame with a
// negative length, or more unframed bytes than the limit allows. Whole frames
// ahead of the fault can still be taken; everything after it is dropped,
// further data included. The connection then closes and reconnects instead of
// misreading every later frame.
//
// A frame longer than NetFrame::kMaxBodySize is refused, not kept: its bytes
// are dropped as they arrive and the frames after it are read as usual, so
// the stream stays framed and the memory bounded. The caller learns of it
// through TakeRefused.
//
// The limit (MaxSizeBuffer) bounds the bytes that wait for their frame to
// complete; whole frames are bounded by the caller taking them. A limit of -1
// means the declared length of the waiting frame plus 100000.
class TNetSocketBuffer
{
public:
    enum class TBreak
    {
        None,
        NegativeLength, // a frame declared a negative length
        Overflow,       // more unframed bytes than the limit
    };

    static constexpr qint64 kSlackAfterFrame = 100000;

    TNetSocketBuffer(TNetSocket* socket, TTypKodovaniUD kodovani, qint64 maxSizeBuffer);
    TNetSocketBuffer(const TNetSocketBuffer&) = delete;
    TNetSocketBuffer& operator=(const TNetSocketBuffer&) = delete;

    // Appends received bytes. Returns false (and keeps nothing) once the stream is broken.
    bool AddBufferData(QByteArrayView bytes);
    bool ExistBufferData() const { return FBuffer.size() > FRead; }
    qsizetype PendingSize() const { return FBuffer.size() - FRead; }
    // Memory the buffer holds, pending bytes and room for more.
    qsizetype HeldBytes() const { return FBuffer.capacity(); }

    // The first `length` bytes (a negative length counts as 0).
    QByteArray TakeBufferAsAnsiString(qsizetype length);
    // An even number of bytes, all pending ones or 2 * length when fewer,
    // decoded as UTF-16LE.
    QString TakeBufferAsUnicodeString(qsizetype length);

    // The body of the first whole frame; false and an empty result when none is pending.
    bool TakeNetMessageAsAnsiString(QByteArray& body);
    // The same, decoded in the buffer's encoding.
    bool TakeNetMessageAsUnicodeString(QString& text);
    // The same, parsed as an item message of this buffer's connection and encoding.
    bool TakeNetMessage(TNetMessage& message);

    // The pending bytes, not removed: as they are, and decoded as UTF-16LE.
    QByteArray BufferAsAnsiString() const;
    QString BufferAsUnicodeString() const;

    TNetSocket* Socket() const { return FSocket; }
    TDateTime DatumVzniku() const { return FDatumVzniku; }
    TTypKodovaniUD TypKodovaniUD() const { return FTypKodovaniUD; }
    qint64 MaxSizeBuffer() const { return FMaxSizeBuffer; }
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    bool IsBroken() const { return FBreak != TBreak::None; }
    TBreak BreakReason() const { return FBreak; }

    // The declared body length of the last frame refused for its size since
    // the previous call; false when none was.
    bool TakeRefused(qint64& bodyLength);
    // Bytes of a refused frame still to come (they will be dropped).
    qint64 SkipPending() const { return FSkip; }

private:
    QByteArrayView Pending() const { return QByteArrayView(FBuffer).sliced(FRead); }
    // A view of the next whole frame's body, valid until the next AddBufferData.
    bool TakeFrame(QByteArrayView& body);
    void Compact();
    void ScanFrames();
    void Refuse(qint64 bodyLength);
    // No whole frame is left: drop the taken bytes and give a burst's memory back.
    void ReleaseTaken();

    TNetSocket* FSocket;
    TDateTime FDatumVzniku;
    QByteArray FBuffer;
    qsizetype FRead = 0; // start of the pending bytes in FBuffer
    qsizetype FScan = 0; // end of the whole frames checked so far (FRead <= FScan)
    qint64 FMaxSizeBuffer;
    int FTag = 0;
    TTypKodovaniUD FTypKodovaniUD;
    TBreak FBreak = TBreak::None;
    qint64 FSkip = 0;           // bytes of a refused frame not received yet
    qint64 FRefusedLength = -1; // last refused frame's body length, until taken
};
