#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Frames on the TCP stream, in both directions: a signed 32-bit little-endian
// body length N, then N bytes of body. No magic, no checksum; frames follow
// one another without gaps.
//
// The reader is pure: it looks at the bytes at the start of a stream and says
// whether a whole frame is there, more bytes are needed, or the stream cannot
// be framed any more (a negative length, or a length no peer ever sends).
namespace NetFrame {

inline constexpr qsizetype kHeaderSize = 4;
// The longest body either side takes. Form scripts run to a few megabytes; a
// received file travels as hexadecimal text in UTF-16, four bytes on the wire
// for each of its bytes, so this lets through files of about 64 MiB. A longer
// frame is refused by the receive buffer, and never sent.
inline constexpr qint64 kMaxBodySize = 256LL * 1024 * 1024;

enum class TFrameState
{
    Whole,      // bodyLength bytes of body follow the header
    Incomplete, // more bytes are needed (bodyLength is known once the header is there)
    Broken,     // the declared length is negative or above kMaxBodySize (bodyLength tells which)
};

struct TFrameRead
{
    TFrameState state = TFrameState::Incomplete;
    qint64 bodyLength = -1; // the declared length, -1 while the header is incomplete
};

TFrameRead ReadFrame(QByteArrayView bytes);

// The 4-byte length in front of the body.
QByteArray MakeFrame(QByteArrayView body);
void AppendFrame(QByteArray& out, QByteArrayView body);

} // namespace NetFrame
