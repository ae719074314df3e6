/*
 * Checks the terminal message format from both sides: type names and end markers, the DataForm
 * packet counter, the layout BuildTermMessage writes, and what ParseTermMessage reads back.
 * BuildTermMessage takes a type, a body and a TTermHeader, given directly or through
 * TTermHeader::Client, and in one test a seeded QRandomGenerator. ParseTermMessage turns text into
 * a TTermMessage whose Ini is null exactly when the text is a ping.
 */
#include "net/TTermMessage.h"

#include "common/QtPrinters.h"

#include "net/NetScramble.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(TTermMessage, TypesHaveNamesAndEndMarkers)
{
    // Indexed by type value, so names[n] must be the name of type n.
    const QString names[] = {u"Ping"_s,     u"StartClient"_s, u"InitClient"_s, u"ExitClient"_s, u"DefForm"_s,
                             u"DataForm"_s, u"Nic"_s,         u"File"_s,       u"RefreshForm"_s};
    // Each type maps to its name and back, and its end marker is "[END0" plus the value between CR
    // LF pairs, e.g. type 5 gives \r\n[END05]\r\n; every marker has the same length,
    // kEndMarkerSize.
    for (int n = 0; n < kTermMsgTypeCount; ++n) {
        const auto typ = static_cast<TTypTermMsg>(n);
        EXPECT_EQ(TermMsgTypeName(typ), names[n]);
        EXPECT_EQ(TermMsgTypeFromName(names[n]), typ);
        EXPECT_EQ(TermMsgEndMarker(typ), u"\r\n[END0"_s + QString::number(n) + u"]\r\n"_s);
        EXPECT_EQ(TermMsgEndMarker(typ).size(), kEndMarkerSize);
    }
    // A name is read regardless of case and surrounding blanks, but an inner blank, an empty name
    // or an unknown one gives mtNic.
    const struct
    {
        QString name;
        TTypTermMsg typ;
    } read[] = {
        {u"  defform\t"_s, mtDefForm},
        {u"REFRESHFORM"_s, mtRefreshForm},
        {QString(), mtNic},
        {u"Def Form"_s, mtNic},
        {u"Pong"_s, mtNic},
        {u"ping"_s, mtPing},
    };
    for (const auto& r : read) {
        EXPECT_EQ(TermMsgTypeFromName(r.name), r.typ) << r.name.toStdString();
    }
}

TEST(TTermMessage, FormPacketNumberWrapsToOne)
{
    // The number goes up by one until 2000000000 and then starts again at 1; 0 also steps to 1, so
    // 0 is never produced.
    const std::pair<int, int> steps[] = {{0, 1}, {41, 42}, {1999999999, 2000000000}, {2000000000, 1}};
    for (const auto& [before, after] : steps) {
        EXPECT_EQ(NextFormPacketID(before), after) << before;
    }
}

TEST(TTermMessage, DataFormFromTheClientHasItsLayout)
{
    // A fixed seed makes the built text the same on every run.
    QRandomGenerator random(1);
    const QString body = u"[DataForm]\r\nExitObjID=60001\r\n\r\n"_s;
    const QString text = BuildTermMessage(mtDataForm, body, TTermHeader::Client(mtDataForm, u"Srv-1"_s, 7, 3), random);

    // The end marker follows the scrambled part in plain text, so chopping kEndMarkerSize
    // characters leaves just the payload, which starts with character 1.
    ASSERT_TRUE(text.endsWith(u"\r\n[END05]\r\n"_s));
    const QString payload = text.chopped(kEndMarkerSize);
    EXPECT_EQ(payload[0], QChar(u'\x0001'));
    // Unscrambled, the header section with its four keys comes first, then an empty line, then the
    // body unchanged.
    EXPECT_EQ(UnscrambleMsgText(payload), u"[Hlavicka]\r\nInstanceName=Srv-1\r\nIDTerm=7\r\nPacketID=3\r\n"
                                          u"TypDat=DataForm\r\n\r\n"_s +
                                              body);
}

TEST(TTermMessage, OnlyDataFormCarriesTheClientsPacketNumber)
{
    for (TTypTermMsg typ : {mtStartClient, mtExitClient, mtDataForm}) {
        // Every header asks for PacketID 99, yet only DataForm brings it back; the other types
        // parse with kNoPacketID.
        const TTermHeader header = TTermHeader::Client(typ, u"S"_s, 1, 99);
        const TTermMessage parsed = ParseTermMessage(BuildTermMessage(typ, QString(), header));
        EXPECT_EQ(parsed.Typ, typ);
        EXPECT_EQ(parsed.PacketID, typ == mtDataForm ? 99 : TTermMessage::kNoPacketID);
    }
}

TEST(TTermMessage, PingIsTheEndMarkerAlone)
{
    // A ping carries no header or body: whatever the header holds, the text is just the ping's end
    // marker.
    EXPECT_EQ(BuildTermMessage(mtPing, QString(), TTermHeader{u"S"_s, 5, 1}), u"\r\n[END00]\r\n"_s);
}

TEST(TTermMessage, TakesMessagesApart)
{
    const QString marker = TermMsgEndMarker(mtDefForm);
    const QString plainHeader = u"[Hlavicka]\r\nInstanceName=X\r\nIDTerm=12\r\nTypDat= RefreshForm \r\n"_s;
    // Ping is true only when no header is read, and then Ini is null. Blanks and control
    // characters before a marker of any type still make a ping, while text shorter than a marker
    // is parsed, not cut. Unscrambled text is parsed as it stands. The type comes from the trimmed
    // TypDat, not from the marker, and a missing or unknown TypDat leaves mtNic while keys such as
    // IDTerm are still read.
    const struct
    {
        const char* name;
        QString text;
        bool ping;
        TTypTermMsg typ;
        QString instanceName;
        int idTerm;
    } cases[] = {
        {"empty body", QString(), true, mtPing, QString(), 0},
        {"end marker of any type alone", marker, true, mtPing, QString(), 0},
        {"blanks and controls before the marker", u" \t\r\n\x0001"_s + marker, true, mtPing, QString(), 0},
        {"short text is not cut", u"[Hlavicka]"_s, false, mtNic, QString(), 0},
        {"unscrambled text is read as it is", plainHeader + marker, false, mtRefreshForm, u"X"_s, 12},
        {"the marker is not inspected", plainHeader + u"\r\n[END04]\r\n"_s, false, mtRefreshForm, u"X"_s, 12},
        {"no TypDat", u"[Hlavicka]\r\nIDTerm=3\r\n"_s + marker, false, mtNic, QString(), 3},
        {"unknown TypDat", u"[Hlavicka]\r\nTypDat=Hello\r\n"_s + marker, false, mtNic, QString(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TTermMessage m = ParseTermMessage(c.text);
        EXPECT_EQ(m.Ping, c.ping);
        EXPECT_EQ(m.Typ, c.typ);
        EXPECT_EQ(m.InstanceName, c.instanceName);
        EXPECT_EQ(m.IDTerm, c.idTerm);
        EXPECT_EQ(m.Ini == nullptr, c.ping);
    }
}

// The server's DefForm: its own header with a PacketID and a form script.
TEST(TTermMessage, ServerFormReachesTheClient)
{
    const QString script =
        u"[DefForm]\r\nID=1000001\r\nCaption=Čekejte prosím \\n\r\n\r\n[Objekt1]\r\nTyp=Label\r\n\r\n"_s;
    // PacketID 2000000000, the highest the counter reaches, must pass through unchanged.
    const QString text = BuildTermMessage(mtDefForm, script, TTermHeader{u"ZODozuzo#2"_s, 31, 2000000000});

    const TTermMessage m = ParseTermMessage(text);
    ASSERT_FALSE(m.Ping);
    EXPECT_EQ(m.Typ, mtDefForm);
    EXPECT_EQ(m.InstanceName, u"ZODozuzo#2"_s);
    EXPECT_EQ(m.IDTerm, 31);
    EXPECT_EQ(m.PacketID, 2000000000);
    ASSERT_NE(m.Ini, nullptr);
    EXPECT_EQ(m.Ini->ReadInteger(u"DefForm"_s, u"ID"_s, 0), 1000001);
    // The caption's \n escape reads back as CR LF, and the blank in front of it is gone.
    EXPECT_EQ(m.Ini->ReadString(u"DefForm"_s, u"Caption"_s, QString()), u"Čekejte prosím\r\n"_s);
    EXPECT_EQ(m.Ini->ReadString(u"Objekt1"_s, u"Typ"_s, QString()), u"Label"_s);
}
