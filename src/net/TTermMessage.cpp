/*
 * Names, builds and takes apart terminal messages. BuildTermMessage writes the header section with
 * a TStrIniFile, appends the body, scrambles the whole and adds the end marker; a ping skips the
 * header and the scrambling. ParseTermMessage reverses this: it cuts the marker, reports a blank
 * payload as a ping, then unscrambles, parses and reads the header fields. Type names are looked
 * up by the enum's value.
 */
#include "net/TTermMessage.h"

#include "net/NetScramble.h"
#include "net/ValueText.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

const std::array<QString, kTermMsgTypeCount>& TypeNames()
{
    // The order must follow the TTypTermMsg numbering, because the enum value is the index; the
    // array is built once, on first call.
    static const std::array<QString, kTermMsgTypeCount> names = {
        u"Ping"_s,     u"StartClient"_s, u"InitClient"_s, u"ExitClient"_s,  u"DefForm"_s,
        u"DataForm"_s, u"Nic"_s,         u"File"_s,       u"RefreshForm"_s,
    };
    return names;
}

} // namespace

QString TermMsgTypeName(TTypTermMsg typ)
{
    const int i = static_cast<int>(typ);
    // An out-of-range value, such as 9 or -1, yields "Nic".
    return i >= 0 && i < kTermMsgTypeCount ? TypeNames()[i] : TypeNames()[mtNic];
}

TTypTermMsg TermMsgTypeFromName(QStringView name)
{
    const QStringView trimmed = ValueText::TrimControls(name);
    // A linear search in enum order: " dataform " trims and matches index 5, so it gives
    // mtDataForm.
    for (int i = 0; i < kTermMsgTypeCount; ++i) {
        if (trimmed.compare(TypeNames()[i], Qt::CaseInsensitive) == 0) {
            return static_cast<TTypTermMsg>(i);
        }
    }
    return mtNic;
}

QString TermMsgEndMarker(TTypTermMsg typ)
{
    // Every type number is one digit, so the length stays 11 (2+5+1+1+2); type 5 gives
    // "\r\n[END05]\r\n".
    return u"\r\n[END0"_s + QString::number(static_cast<int>(typ)) + u"]\r\n"_s;
}

int NextFormPacketID(int packetID)
{
    constexpr int kLast = 2000000000;
    // 5 gives 6, 2000000000 gives 1, and -3 gives 1; 0 gives 1, so the sequence restarts at 1.
    return packetID >= kLast || packetID < 0 ? 1 : packetID + 1;
}

TTermHeader TTermHeader::Client(TTypTermMsg typ, const QString& instanceName, int idTerm, int sendFormPacketID)
{
    TTermHeader header{instanceName, idTerm, std::nullopt};
    if (typ == mtDataForm) {
        header.PacketID = sendFormPacketID;
    }
    return header;
}

QString BuildTermMessage(TTypTermMsg typ, const QString& body, const TTermHeader& header, QRandomGenerator& random)
{
    QString payload;
    if (typ == mtPing) {
        payload = body;
    } else {
        TStrIniFile ini;
        ini.WriteString(kSekceHlavicka, u"InstanceName"_s, header.InstanceName);
        ini.WriteInteger(kSekceHlavicka, u"IDTerm"_s, header.IDTerm);
        // The optional's presence is checked, not its value, so a PacketID of 0 is still written.
        if (header.PacketID) {
            ini.WriteInteger(kSekceHlavicka, u"PacketID"_s, *header.PacketID);
        }
        ini.WriteString(kSekceHlavicka, u"TypDat"_s, TermMsgTypeName(typ));
        payload = ini.GetString() + body;
    }
    return ScrambleMsgText(payload, random) + TermMsgEndMarker(typ);
}

QString BuildTermMessage(TTypTermMsg typ, const QString& body, const TTermHeader& header)
{
    return BuildTermMessage(typ, body, header, *QRandomGenerator::global());
}

TTermMessage ParseTermMessage(QString text)
{
    TTermMessage message;
    // Text shorter than the marker is kept whole: 5 characters give a payload of 5.
    const qsizetype payload = text.size() >= kEndMarkerSize ? text.size() - kEndMarkerSize : text.size();
    if (ValueText::TrimControls(QStringView(text).first(payload)).isEmpty()) {
        message.Ping = true;
        message.Typ = mtPing;
        return message;
    }
    text.truncate(payload);
    message.Ini = std::make_unique<TStrIniFile>(UnscrambleMsgText(std::move(text)));
    const TStrIniFile& ini = *message.Ini;
    message.InstanceName = ini.ReadString(kSekceHlavicka, u"InstanceName"_s, QString());
    message.IDTerm = ini.ReadInteger(kSekceHlavicka, u"IDTerm"_s, 0);
    // Without a PacketID line, the field holds kNoPacketID (-999).
    message.PacketID = ini.ReadInteger(kSekceHlavicka, u"PacketID"_s, TTermMessage::kNoPacketID);
    message.Typ = TermMsgTypeFromName(ini.ReadString(kSekceHlavicka, u"TypDat"_s, QString()));
    return message;
}
