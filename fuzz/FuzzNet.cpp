// Bytes from the network: fed in chunks into a receive buffer, cut into
// frames, decoded, unscrambled and parsed as INI text or as item messages.
//
// Input: byte 0 chooses the buffer (bits 0-1 encoding, bit 2 a fixed limit,
// bit 3 raw takes between reads), byte 1 the read size; the rest is the stream.

#include "net/NetScramble.h"
#include "net/TNetMessage.h"
#include "net/TNetSocketBuffer.h"
#include "net/TTermMessage.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr qint64 kFixedLimit = 4096;

void Check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void UseTermText(QString text)
{
    // Scrambling what was received and unscrambling it again gives it back.
    if (text.size() < 2000) {
        const NetScramble::TRandomKey key = {1, 2, 3, 4, 5, 6, 7, 8, 9, 65535};
        Check(UnscrambleMsgText(ScrambleMsgText(text, key)) == text);
    }
    const TTermMessage message = ParseTermMessage(std::move(text));
    Check(message.Ping == (message.Ini == nullptr));
    if (message.Ini) {
        QStringList sections;
        message.Ini->ReadSections(sections);
        for (const QString& section : sections) {
            QStringList names;
            message.Ini->ReadSection(section, names);
            for (const QString& name : names) {
                message.Ini->ReadString(section, name, QString());
            }
        }
        message.Ini->GetString();
    }
}

void UseItemMessage(const TNetMessage& message)
{
    message.MsgNo();
    for (int i = -1; i <= message.ItemCount() + 1; ++i) {
        const TNetMessageItem& item = message.ReadItem(i);
        item.AsString();
        item.AsBoolean();
        item.AsInteger();
        item.AsFloat();
        item.AsDateTime();
    }
    // Written out again, the items read back the same.
    const TNetMessage again(message.GetNetMessage(false), nullptr, message.TypKodovaniUD());
    Check(again.Items().size() == qMax<qsizetype>(1, message.Items().size()));
}

void TakeFrames(TNetSocketBuffer& buffer, int& frameNo)
{
    for (;;) {
        switch (frameNo++ % 3) {
        case 0: {
            QString text;
            if (!buffer.TakeNetMessageAsUnicodeString(text)) {
                return;
            }
            UseTermText(std::move(text));
            break;
        }
        case 1: {
            TNetMessage message;
            if (!buffer.TakeNetMessage(message)) {
                return;
            }
            UseItemMessage(message);
            break;
        }
        default: {
            QByteArray body;
            if (!buffer.TakeNetMessageAsAnsiString(body)) {
                return;
            }
            UseTermText(DecodeNetText(body, tkUTF8));
            break;
        }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    constexpr TTypKodovaniUD kKodovani[4] = {tkUnicode, tkUnicode, tkUTF8, tkNULL};
    const TTypKodovaniUD kodovani = kKodovani[data[0] & 3];
    const qint64 limit = data[0] & 4 ? kFixedLimit : -1;
    const bool rawTakes = data[0] & 8;
    const qsizetype chunk = 1 + data[1];
    const QByteArrayView stream(reinterpret_cast<const char*>(data) + 2, static_cast<qsizetype>(size) - 2);

    TNetSocketBuffer buffer(nullptr, kodovani, limit);
    int frameNo = 0;
    for (qsizetype pos = 0; pos < stream.size(); pos += chunk) {
        const qsizetype before = buffer.PendingSize();
        const bool wasBroken = buffer.IsBroken();
        const bool kept = buffer.AddBufferData(stream.sliced(pos, qMin(chunk, stream.size() - pos)));
        Check(kept == !buffer.IsBroken());
        // A broken stream takes nothing more.
        Check(!wasBroken || buffer.PendingSize() == before);
        TakeFrames(buffer, frameNo);
        // Whole frames are gone; what waits for its frame stays within the limit.
        Check(buffer.IsBroken() || limit < 0 || buffer.PendingSize() <= limit);
        if (rawTakes && buffer.ExistBufferData()) {
            buffer.TakeBufferAsUnicodeString(1);
            TakeFrames(buffer, frameNo);
        }
    }
    buffer.BufferAsUnicodeString();
    return 0;
}
