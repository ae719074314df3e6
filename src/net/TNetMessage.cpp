/*
 * Parses and builds item messages. Each item keeps a pointer back to its message and decodes its
 * text in that message's effective encoding. For that reason, copies, moves and assignments
 * re-point every item with Adopt, and each object builds its own empty fallback item. Building
 * from arguments encodes the number and each argument in one encoding resolved at the start.
 * GetNetMessage writes each item as a length-prefixed frame.
 */
#include "net/TNetMessage.h"

#include "net/NetFrame.h"
#include "net/TNetSocket.h"
#include "net/ValueText.h"

#include <QtEndian>

QString TNetMessageItem::AsString() const
{
    // An item without a message reads as tkUnicode.
    return DecodeNetText(FData, FNetMessage ? FNetMessage->EffectiveKodovani() : tkUnicode);
}

void TNetMessageItem::SetAsString(const QString& text)
{
    FData = EncodeNetText(text, FNetMessage ? FNetMessage->EffectiveKodovani() : tkUnicode);
}

bool TNetMessageItem::AsBoolean() const
{
    const QString text = AsString();
    // Only the first character counts, so "TRUE" and "10" are true while "true" and "" are not.
    return !text.isEmpty() && (text[0] == u'1' || text[0] == u'A' || text[0] == u'T');
}

int TNetMessageItem::AsIntegerDef(int def) const
{
    return ValueText::StrToIntDef(AsString(), def);
}

double TNetMessageItem::AsFloatDef(double def) const
{
    return ValueText::StrToFloatDef(AsString(), def);
}

TDateTime TNetMessageItem::AsDateTimeDef(TDateTime def) const
{
    return ValueText::StrToDateTimeDef(AsString(), def, false);
}

// FEmptyArg points at this object, so ReadItem's fallback decodes in this message's encoding.
TNetMessage::TNetMessage(TTypKodovaniUD kodovani) : FEmptyArg(this, QByteArray()), FTypKodovaniUD(kodovani) {}

TNetMessage::TNetMessage(QByteArrayView body, const TNetSocket* socket, TTypKodovaniUD kodovani) : TNetMessage(kodovani)
{
    SetNetMessage(body, socket, kodovani);
}

TNetMessage::TNetMessage(int msgNo, const QList<TNetArg>& args, TTypKodovaniUD kodovani) : TNetMessage(kodovani)
{
    SetNetMessage(msgNo, args, kodovani);
}

TNetMessage::TNetMessage(const TNetMessage& other)
    : FItemsList(other.FItemsList), FEmptyArg(this, QByteArray()), FSocket(other.FSocket),
      FTypKodovaniUD(other.FTypKodovaniUD)
{
    Adopt();
}

TNetMessage::TNetMessage(TNetMessage&& other) noexcept
    : FItemsList(std::move(other.FItemsList)), FEmptyArg(this, QByteArray()), FSocket(other.FSocket),
      FTypKodovaniUD(other.FTypKodovaniUD)
{
    Adopt();
}

TNetMessage& TNetMessage::operator=(const TNetMessage& other)
{
    if (this != &other) {
        FItemsList = other.FItemsList;
        FSocket = other.FSocket;
        FTypKodovaniUD = other.FTypKodovaniUD;
        Adopt();
    }
    return *this;
}

TNetMessage& TNetMessage::operator=(TNetMessage&& other) noexcept
{
    if (this != &other) {
        FItemsList = std::move(other.FItemsList);
        FSocket = other.FSocket;
        FTypKodovaniUD = other.FTypKodovaniUD;
        Adopt();
    }
    return *this;
}

// Items read their text through the message that holds them.
void TNetMessage::Adopt()
{
    for (TNetMessageItem& item : FItemsList) {
        item.FNetMessage = this;
    }
}

void TNetMessage::SetNetMessage(QByteArrayView body, const TNetSocket* socket, TTypKodovaniUD kodovani)
{
    FSocket = socket;
    FTypKodovaniUD = kodovani;
    FItemsList.clear();
    qsizetype pos = 0;
    // For example, a body of length bytes 05 00 00 00, five data bytes and two more bytes gives
    // one 5-byte item; the last two bytes are too few for a length and are ignored.
    while (body.size() - pos >= NetFrame::kHeaderSize) {
        const qint32 length = qFromLittleEndian<qint32>(body.data() + pos);
        pos += NetFrame::kHeaderSize;
        // A negative or overlong length stops parsing, and the items read so far are kept.
        if (length < 0 || length > body.size() - pos) {
            break;
        }
        FItemsList.append(TNetMessageItem(this, body.sliced(pos, length).toByteArray()));
        pos += length;
    }
}

void TNetMessage::SetNetMessage(int msgNo, const QList<TNetArg>& args, TTypKodovaniUD kodovani)
{
    FSocket = nullptr;
    FTypKodovaniUD = kodovani;
    FItemsList.clear();
    FItemsList.reserve(args.size() + 1);
    // FSocket was just cleared, so with tkNULL this stays tkNULL and every item is encoded with
    // it.
    const TTypKodovaniUD effective = EffectiveKodovani();
    FItemsList.append(TNetMessageItem(this, EncodeNetText(QString::number(msgNo), effective)));
    for (const TNetArg& arg : args) {
        FItemsList.append(TNetMessageItem(this, arg.ToItemBytes(effective)));
    }
}

QByteArray TNetMessage::GetNetMessage(bool withLength) const
{
    QByteArray items;
    if (FItemsList.isEmpty()) {
        // An empty message still writes one empty item, so the body is never empty.
        NetFrame::AppendFrame(items, QByteArrayView());
    }
    for (const TNetMessageItem& item : FItemsList) {
        NetFrame::AppendFrame(items, item.FData);
    }
    return withLength ? NetFrame::MakeFrame(items) : items;
}

int TNetMessage::ItemCount() const
{
    // Item 0 is the message number, so a message with 3 items has 2 arguments, and an empty list
    // gives 0.
    return qMax<int>(0, static_cast<int>(FItemsList.size()) - 1);
}

const TNetMessageItem& TNetMessage::ReadItem(int index) const
{
    return index >= 0 && index < FItemsList.size() ? FItemsList[index] : FEmptyArg;
}

TNetMessageItem* TNetMessage::Item(int index)
{
    return index >= 0 && index < FItemsList.size() ? &FItemsList[index] : nullptr;
}

int TNetMessage::MsgNo() const
{
    return FItemsList.isEmpty() ? 0 : FItemsList.first().AsInteger();
}

TTypKodovaniUD TNetMessage::EffectiveKodovani() const
{
    // An explicit encoding wins. tkNULL falls back to the socket's encoding, which is tkUnicode
    // while the socket has no buffer.
    if (FTypKodovaniUD != tkNULL) {
        return FTypKodovaniUD;
    }
    return FSocket ? FSocket->TypKodovaniUD() : tkNULL;
}
