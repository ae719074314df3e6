#pragma once

#include "demo-server/DemoTexts.h"

#include <QString>
#include <QVariantList>

#include <array>

class TSeznamJazyku;

// The language a terminal's operator chose, with the server's dictionary:
// the texts the tour puts together itself (messages with names and numbers)
// in that language. Texts that stand as they are travel with their message
// numbers and are translated as the form is sent.
class TDemoJazyk
{
public:
    struct TVolba
    {
        const char16_t* Jazyk; // the dictionary's name
        const char16_t* Nazev; // as the login form offers it
    };
    // The languages the login form offers; the first is the server's default.
    static constexpr std::array<TVolba, 2> kJazyky{{{u"cesky", u"Čeština"}, {u"english", u"English"}}};

    // Czech from the texts themselves, without a dictionary.
    TDemoJazyk() = default;
    TDemoJazyk(TSeznamJazyku* aJazyky, const QString& aJazyk) : FJazyky(aJazyky), FJazyk(aJazyk) {}

    const QString& Jazyk() const { return FJazyk; }
    QString operator()(const TDemoText& aText) const;
    QString Format(const TDemoText& aText, const QVariantList& aArgs) const;

    // The language of a name the login form offers; empty for none.
    static QString JazykZNazvu(const QString& aNazev);
    static QString NazevJazyka(const QString& aJazyk);

private:
    TSeznamJazyku* FJazyky = nullptr;
    QString FJazyk = QString::fromUtf16(kJazyky[0].Jazyk);
};
