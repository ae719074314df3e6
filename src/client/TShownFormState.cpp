/*
 * Moves the shown form between its states. Set emits Changed only on a real change, and FAnswered
 * carries the answer across the camera and exit-password panels.
 */
#include "client/TShownFormState.h"

void TShownFormState::NewForm()
{
    FAnswered = false;
    if (FState == fsAnswered) {
        Set(fsWaiting);
    }
}

void TShownFormState::Answer()
{
    if (FState != fsWaiting) {
        return;
    }
    FAnswered = true;
    Set(fsAnswered);
}

void TShownFormState::ShowForm()
{
    // A form answered before a panel covered it comes back as fsAnswered, not waiting.
    Set(FAnswered ? fsAnswered : fsWaiting);
}

void TShownFormState::ShowCamera()
{
    Set(fsCamera);
}

void TShownFormState::ShowExitPass()
{
    Set(fsExitPass);
}

void TShownFormState::Set(TFormState state)
{
    if (FState == state) {
        return;
    }
    FState = state;
    Q_EMIT Changed(state);
}
