/*
 * Builds and checks length-prefixed frames. AppendFrame writes a four-byte little-endian length
 * and then the body onto a buffer, and MakeFrame does the same into a new buffer reserved to size.
 * ReadFrame inspects the start of a buffer without consuming it.
 */
#include "net/NetFrame.h"

#include <QtEndian>

#include <cstring>

namespace NetFrame {

TFrameRead ReadFrame(QByteArrayView bytes)
{
    if (bytes.size() < kHeaderSize) {
        return {};
    }
    const qint32 length = qFromLittleEndian<qint32>(bytes.data());
    if (length < 0 || length > kMaxBodySize) {
        return {TFrameState::Broken, length};
    }
    // E.g. header 05 00 00 00 followed by three bytes: 3 < 5 gives Incomplete.
    const TFrameState state = bytes.size() - kHeaderSize >= length ? TFrameState::Whole : TFrameState::Incomplete;
    return {state, length};
}

void AppendFrame(QByteArray& out, QByteArrayView body)
{
    const qsizetype at = out.size();
    out.resize(at + kHeaderSize + body.size());
    qToLittleEndian<qint32>(static_cast<qint32>(body.size()), out.data() + at);
    if (!body.isEmpty()) {
        std::memcpy(out.data() + at + kHeaderSize, body.data(), static_cast<size_t>(body.size()));
    }
}

QByteArray MakeFrame(QByteArrayView body)
{
    QByteArray frame;
    frame.reserve(kHeaderSize + body.size());
    AppendFrame(frame, body);
    return frame;
}

} // namespace NetFrame
