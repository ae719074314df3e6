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
// Form scripts and files run to a few megabytes; anything past this is a
// corrupt length, and waiting for it would hold memory for nothing.
inline constexpr qint64 kMaxBodySize = 256LL * 1024 * 1024;

enum class TFrameState
{
    Whole,      // bodyLength bytes of body follow the header
    Incomplete, // more bytes are needed (bodyLength is known once the header is there)
    Broken,     // the declared length is negative or above kMaxBodySize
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
