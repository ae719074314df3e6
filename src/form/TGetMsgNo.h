#pragma once

#include <QString>

#include <functional>

// The server's translation of message numbers: the text of aMsgNo in the
// language (an empty language: the server's default), or aDefault when the
// dictionary has none. The form model asks it for every text that carries a
// message number; the dictionary itself lies outside the form model.
using TGetMsgNo =
    std::function<QString(const QString& aJazyk, int aMsgNo, const QString& aDefault, const QString& aModulName)>;
