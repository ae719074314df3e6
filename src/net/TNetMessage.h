#pragma once

#include "net/TNetArg.h"
#include "net/TNetMessageItem.h"
#include "net/TTypKodovaniUD.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

class TNetSocket;

// An item message: the second payload form of a frame, used by the server
// and its modules. The body is a sequence of items, each a signed 32-bit
// little-endian length and that many bytes. Item 0 is the message number as
// decimal text, items 1 to n the arguments.
//
// With tkNULL the message has no encoding of its own and uses its
// connection's (a connection without a receive buffer counts as tkUnicode,
// no connection at all as UTF-16LE too).
class TNetMessage
{
public:
    explicit TNetMessage(TTypKodovaniUD kodovani = tkNULL);
    TNetMessage(QByteArrayView body, const TNetSocket* socket, TTypKodovaniUD kodovani);
    TNetMessage(int msgNo, const QList<TNetArg>& args, TTypKodovaniUD kodovani);
    TNetMessage(const TNetMessage& other);
    TNetMessage(TNetMessage&& other) noexcept;
    TNetMessage& operator=(const TNetMessage& other);
    TNetMessage& operator=(TNetMessage&& other) noexcept;

    // Items while at least 4 bytes remain, the length is not negative and the
    // item is complete; the rest is ignored.
    void SetNetMessage(QByteArrayView body, const TNetSocket* socket, TTypKodovaniUD kodovani);
    void SetNetMessage(int msgNo, const QList<TNetArg>& args, TTypKodovaniUD kodovani);

    // The item sequence; with withLength the 4-byte total length in front,
    // which makes it a whole frame. A message without items is one empty item.
    QByteArray GetNetMessage(bool withLength) const;
    // Same encoding, same connection, copies of all items.
    TNetMessage GetCopyNetMessage() const { return *this; }

    // Arguments, not counting item 0; never below 0.
    int ItemCount() const;
    // The item at index (0 is the message number), or an empty item.
    const TNetMessageItem& ReadItem(int index) const;
    const QList<TNetMessageItem>& Items() const { return FItemsList; }
    // The item at index for changing it, or null outside the list.
    TNetMessageItem* Item(int index);
    int MsgNo() const;

    const TNetSocket* Socket() const { return FSocket; }
    TTypKodovaniUD TypKodovaniUD() const { return FTypKodovaniUD; }
    // The encoding items are read and written in, tkNULL resolved.
    TTypKodovaniUD EffectiveKodovani() const;

private:
    void Adopt();

    QList<TNetMessageItem> FItemsList;
    TNetMessageItem FEmptyArg;
    const TNetSocket* FSocket = nullptr;
    TTypKodovaniUD FTypKodovaniUD;
};
