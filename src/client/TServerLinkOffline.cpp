/*
 * Builds the offline link's two form models with TTermForm::CreateCli; the link owns both until it
 * is destroyed.
 */
#include "client/TServerLinkOffline.h"

#include "form/TTermForm.h"

TServerLinkOffline::TServerLinkOffline(QObject* parent)
    : TServerLink(parent), FTermForm(TTermForm::CreateCli()), FTermFormPrepare(TTermForm::CreateCli())
{
}

TServerLinkOffline::~TServerLinkOffline() = default;
